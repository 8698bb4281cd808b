#pragma once

#include <array>

#include "game/brick_code.h"
#include "platform/graphics/graphics.h"

// A brick's picture as the test reads it off the sheet itself: its 16 x 16 colours and which of
// them are magenta, that is, see-through.
struct TSheetTile {
    std::array<TColor, 256> Colour;
    std::array<bool, 256> SeeThrough;

    TColor At(int x, int y) const { return Colour[y * 16 + x]; }
    bool IsSeeThrough(int x, int y) const { return SeeThrough[y * 16 + x]; }
};

// The tile that shows brick code 0 to 14, cut from WELL_BRICKS on first use.
const TSheetTile& SheetTile(BrickCode code);
