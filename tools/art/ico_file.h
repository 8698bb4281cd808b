#pragma once

#include <cstdint>
#include <vector>

#include "indexed_image.h"

// An icon file holding the pictures in the order given, each a 256-colour bitmap with an AND
// mask that is set wherever the picture shows the transparent colour. Icons are square and at
// most 256 pixels a side; anything else is refused with std::invalid_argument.
std::vector<std::uint8_t> EncodeIco(const std::vector<TIndexedImage>& images, TRgb transparent);
