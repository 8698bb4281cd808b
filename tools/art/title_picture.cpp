/*
 * Builds the title by laying out the letters as a mask and then colouring the canvas from it.
 * Lettering doubles the glyphs of each line and centres them; MakeTitlePicture walks the pixels
 * and picks letter, shadow, speckle or background, in that order. Lettering and LineTopOf compute
 * the same line positions separately, so a change to the layout has to be made in both.
 */
#include "title_picture.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pixel_mask.h"
#include "random.h"
#include "title_font.h"

namespace {

constexpr int Width = 141;
constexpr int Height = 70;
constexpr std::uint64_t Seed = 0x7171E32;

constexpr int Scale = 2;
constexpr int LetterGap = 2;
constexpr int LineHeight = TitleGlyphHeight * Scale;
constexpr std::array<std::string_view, 2> Lines = {"CRUMLET", "-32"};
constexpr int LineGap = 10;

// Eleven steps from pure white at the top of a line to a pale grey at its foot, two shadow
// greys and three speckle greys: with black, the seventeen colours of the title.
constexpr int LetterSteps = 11;
constexpr std::array<TRgb, 2> Shadow = {{{92, 92, 100}, {48, 48, 54}}};
constexpr std::array<TRgb, 3> Speckle = {{{14, 14, 16}, {22, 22, 25}, {31, 31, 35}}};
constexpr double SpeckleChance = 0.12;

// Row 0 gives step 0 and grey 255, row 12 gives 120 / 23 = step 5 and grey 230, and the last row,
// 23, gives step 10 and grey 205.
TRgb LetterColour(int rowInLine) {
    const int step = rowInLine * (LetterSteps - 1) / (LineHeight - 1);
    const auto grey = static_cast<std::uint8_t>(255 - 5 * step);
    return {grey, grey, grey};
}

TPixelMask GlyphCells(const TTitleGlyph& glyph) {
    TPixelMask cells(glyph.Width, TitleGlyphHeight);
    std::string_view rows = glyph.Rows;
    for (int y = 0; y < TitleGlyphHeight; ++y) {
        const std::size_t end = rows.find('\n');
        // A missing newline makes find return npos, which differs from the width too, so this one
        // test also catches text that ends too early.
        if (end != static_cast<std::size_t>(glyph.Width)) {
            throw std::invalid_argument(std::string("title letter '") + glyph.Letter + "', row " +
                                        std::to_string(y + 1) + ": expected " +
                                        std::to_string(glyph.Width) + " cells");
        }
        for (int x = 0; x < glyph.Width; ++x) {
            const char cell = rows[static_cast<std::size_t>(x)];
            if (cell != '#' && cell != '.') {
                throw std::invalid_argument(std::string("title letter '") + glyph.Letter +
                                            "', row " + std::to_string(y + 1) + ": '" + cell +
                                            "' is neither '#' nor '.'");
            }
            cells.Set(x, y, cell == '#');
        }
        rows.remove_prefix(end + 1);
    }
    return cells;
}

int LineWidth(std::string_view line) {
    int width = 0;
    for (const char letter : line) {
        width += TitleGlyph(letter).Width * Scale;
    }
    // Gaps lie between letters only, so the three letters of "-32" have two.
    return width + LetterGap * (static_cast<int>(line.size()) - 1);
}

TPixelMask Lettering() {
    TPixelMask letters(Width, Height);
    // The block is 24 * 2 + 10 = 58 rows high, so the lines start at rows 6 and 40 of the 70.
    const int blockHeight = LineHeight * static_cast<int>(Lines.size()) + LineGap;
    int top = (Height - blockHeight) / 2;
    for (const std::string_view line : Lines) {
        int left = (Width - LineWidth(line)) / 2;
        for (const char letter : line) {
            const TTitleGlyph& glyph = TitleGlyph(letter);
            const TPixelMask shape = GlyphCells(glyph).Doubled();
            for (int y = 0; y < shape.Height(); ++y) {
                for (int x = 0; x < shape.Width(); ++x) {
                    if (shape.At(x, y)) {
                        letters.Set(left + x, top + y, true);
                    }
                }
            }
            left += shape.Width() + LetterGap;
        }
        top += LineHeight + LineGap;
    }
    return letters;
}

int LineTopOf(int y) {
    const int blockHeight = LineHeight * static_cast<int>(Lines.size()) + LineGap;
    const int top = (Height - blockHeight) / 2;
    // The gap is split in the middle: rows up to 34 belong to the line that starts at 6, later
    // ones to the line that starts at 40.
    return y < top + LineHeight + LineGap / 2 ? top : top + LineHeight + LineGap;
}

} // namespace

TIndexedImage MakeTitlePicture() {
    const TPixelMask letters = Lettering();
    TRandom random(Seed);
    // A new shade needs a larger limit here, as the letters, shadows, speckles and black can
    // already use all 17 places.
    TIndexedImage title("TITLE", Width, Height, 17, Black);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Drawn for every pixel, so the speckle does not shift when the letters change.
            const double speckleRoll = random.Unit();
            const int speckleShade = random.Between(0, static_cast<int>(Speckle.size()) - 1);
            // The order decides what shows where the layers overlap. The shadow tests look up and
            // to the left, as far as -2 at the edges, so the mask must answer for points outside
            // itself.
            if (letters.At(x, y)) {
                title.Set(x, y, LetterColour(std::clamp(y - LineTopOf(y), 0, LineHeight - 1)));
            } else if (letters.At(x - 1, y - 1)) {
                title.Set(x, y, Shadow[0]);
            } else if (letters.At(x - 2, y - 2)) {
                title.Set(x, y, Shadow[1]);
            } else if (speckleRoll < SpeckleChance) {
                title.Set(x, y, Speckle[static_cast<std::size_t>(speckleShade)]);
            }
        }
    }
    return title;
}
