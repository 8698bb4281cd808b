#pragma once

#include "platform/graphics/icon.h"

// The icon enlarged by a whole factor, each pixel becoming a factor x factor block, so a small
// pixel drawing stays sharp at the sizes a desktop's menus and software centres ask for.
// Throws std::invalid_argument when the factor is below 1.
TIconImage ScaleIcon(const TIconImage& icon, int factor);
