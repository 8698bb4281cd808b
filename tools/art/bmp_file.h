#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "indexed_image.h"

// A Windows bitmap file of the picture: file header, 40-byte information header, the full
// colour table and uncompressed rows stored bottom-up, each padded to four bytes.
std::vector<std::uint8_t> EncodeBmp(const TIndexedImage& image);

// The same picture as an icon stores it: information header (with the height doubled for the
// mask), colour table, rows, then the one-bit AND mask. Pixels of the transparent colour get
// mask bit 1 and are stored black.
std::vector<std::uint8_t> EncodeIconBitmap(const TIndexedImage& image, TRgb transparent);
