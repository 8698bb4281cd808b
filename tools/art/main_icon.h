#pragma once

#include <vector>

#include "indexed_image.h"

// The program's icon MAINICON: the face at 16 × 16, 32 × 32 and 48 × 48 pixels, 256 colours,
// magenta where it is transparent.
std::vector<TIndexedImage> MakeMainIcon();
