#pragma once

#include <optional>

#include "platform/graphics/icon.h"

// The largest whole factor of 2 or more by which the image is a smaller image enlarged
// nearest-neighbour, every factor x factor block one colour, or nothing when there is none.
// Fully transparent pixels count as one colour whatever their colour channels hold.
std::optional<int> EnlargementFactor(const TIconImage& image);
