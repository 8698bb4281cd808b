#pragma once

#include "platform/graphics/graphics.h"

// One colour as the pictures store it: red, green, blue, 0 to 255 each, the framework's own
// colour, so that a preview draws into the framework's pixel buffer as it is.
using TRgb = TColor;

inline constexpr TRgb Black{0, 0, 0};
inline constexpr TRgb White{255, 255, 255};
// The sheet's mask colour: whatever is drawn in it is transparent in the game.
inline constexpr TRgb Magenta{255, 0, 255};
