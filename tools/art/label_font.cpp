/*
 * Draws short texts with a small built-in font, without needing any font from the system.
 * DrawLabel looks up each character with GlyphOf and paints its inked cells as filled squares,
 * while LabelWidth works out the space a text takes from the same cell sizes, so that a caller can
 * place it beforehand.
 */
#include "label_font.h"

#include <array>
#include <stdexcept>
#include <string>

#include "preview_drawing.h"

namespace {

// A glyph's size in cells, before scaling. The strings in the table are laid out for these
// numbers, so changing one means redrawing every glyph.
constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;
constexpr int Spacing = 1;

struct TLabelGlyph {
    char Letter;
    // Seven rows of five cells, '#' inked, rows parted by a space.
    std::string_view Rows;
};

// Each string has 7 * 5 cells and 6 spaces, 41 characters in all. Of the small letters only 'x' is
// here; the others are refused by GlyphOf.
constexpr std::array<TLabelGlyph, 41> Glyphs = {{
    {'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."},
    {'D', "####. #...# #...# #...# #...# #...# ####."},
    {'E', "##### #.... #.... ####. #.... #.... #####"},
    {'F', "##### #.... #.... ####. #.... #.... #...."},
    {'G', ".###. #...# #.... #.### #...# #...# .####"},
    {'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {'I', ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {'L', "#.... #.... #.... #.... #.... #.... #####"},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {'O', ".###. #...# #...# #...# #...# #...# .###."},
    {'P', "####. #...# #...# ####. #.... #.... #...."},
    {'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {'S', ".#### #.... #.... .###. ....# ....# ####."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'U', "#...# #...# #...# #...# #...# #...# .###."},
    {'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {'5', "##### #.... ####. ....# ....# #...# .###."},
    {'6', "..##. .#... #.... ####. #...# #...# .###."},
    {'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {'8', ".###. #...# #...# .###. #...# #...# .###."},
    {'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {'_', "..... ..... ..... ..... ..... ..... #####"},
    {'-', "..... ..... ..... ##### ..... ..... ....."},
    {'.', "..... ..... ..... ..... ..... .##.. .##.."},
    {'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {' ', "..... ..... ..... ..... ..... ..... ....."},
}};

// A plain search through the table. A character without a glyph throws and is not skipped, so a
// label cannot silently lose a letter.
const TLabelGlyph& GlyphOf(char letter) {
    for (const TLabelGlyph& glyph : Glyphs) {
        if (glyph.Letter == letter) {
            return glyph;
        }
    }
    throw std::invalid_argument(std::string("the label font has no character '") + letter + "'");
}

} // namespace

// (x, y) is the top-left corner of the first character. Characters are looked up as they are
// reached, so when one is missing, those before it have already been drawn.
void DrawLabel(TPixelBuffer& image, int x, int y, std::string_view text, TRgb colour, int scale) {
    for (const char letter : text) {
        const std::string_view rows = GlyphOf(letter).Rows;
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < GlyphWidth; ++column) {
                // The space after each row makes a row 6 characters long in the string: row 2,
                // column 3 is at 2 * 6 + 3 = 15.
                if (rows[static_cast<std::size_t>(row * (GlyphWidth + 1) + column)] == '#') {
                    // One cell becomes a square of scale by scale pixels; cells without ink leave
                    // the image as it was.
                    FillRect(image, x + column * scale, y + row * scale, scale, scale, colour);
                }
            }
        }
        // Moves on by the glyph and its gap, 12 pixels at scale 2. A space draws nothing but still
        // takes this step.
        x += (GlyphWidth + Spacing) * scale;
    }
}

// The gap after the last character is taken off again: two characters at scale 2 give 2 * 6 * 2 -
// 2 = 22 pixels.
int LabelWidth(std::string_view text, int scale) {
    return static_cast<int>(text.size()) * (GlyphWidth + Spacing) * scale - Spacing * scale;
}
