#pragma once

#include <span>
#include <string_view>

#include "indexed_image.h"
#include "rgb.h"

// A hand-drawn picture written as text: one character a pixel, one line a row, and a legend
// that gives each character its colour.
struct TLegendEntry {
    char Symbol;
    TRgb Colour;
};

struct TTextArt {
    std::string_view Name;
    int Width;
    int Height;
    // The rows, each ended by a newline; a newline before the first row is allowed, so that a
    // drawing can start on its own line in a raw string.
    std::string_view Text;
    std::span<const TLegendEntry> Legend;
};

// Copies the drawing into the picture with its top-left corner at (x, y). A drawing that is not
// Width × Height, or that uses a character missing from its legend, is refused with
// std::invalid_argument naming the drawing, the row and the column.
void DrawTextArt(TIndexedImage& target, int x, int y, const TTextArt& art);
