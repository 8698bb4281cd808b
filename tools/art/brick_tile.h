#pragma once

#include "indexed_image.h"
#include "rgb.h"

// The two colours that give an ordinary brick its look: its centre pixel (8, 8) and its deepest
// pixel (14, 14), at the bottom-right end of the gradient.
struct TBrickColours {
    TRgb Centre;
    TRgb Deepest;
};

// Draws a 16 × 16 brick with its top-left corner at (x, y): white along the top row and left
// column, black along the right column and bottom row, and inside a diagonal gradient from
// almost white at the top-left through the centre colour to the deepest colour.
void DrawBrickTile(TIndexedImage& sheet, int x, int y, TBrickColours colours);
