#pragma once

#include <cstdint>
#include <vector>

#include "rgb_image.h"

// A PNG file of the picture: 8-bit RGB, no interlace, compressed with zlib.
std::vector<std::uint8_t> EncodePng(const TRgbImage& image);
