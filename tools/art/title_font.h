#pragma once

#include <string_view>

// The title's letters, drawn on a coarse grid of cells; the title doubles them smoothly.
inline constexpr int TitleGlyphHeight = 12;

struct TTitleGlyph {
    char Letter;
    int Width;
    // Height rows of Width cells each, '#' filled, '.' empty, each row ended by a newline.
    std::string_view Rows;
};

// The glyph of a letter of "CRUMLET-32"; std::invalid_argument for any other character.
const TTitleGlyph& TitleGlyph(char letter);
