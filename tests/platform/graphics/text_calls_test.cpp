// What the canvas asks of the text functions, counted. This program defines them itself, in
// place of the SDL room's: a face of fixed metrics whose every glyph is a solid block.
#include <string>

#include <gtest/gtest.h>

#include "platform/graphics/canvas.h"
#include "platform/graphics/services.h"

namespace {

constexpr int GlyphWidth = 5;
constexpr int LineHeight = 12;

struct TCalls {
    int Lookups = 0;
    int Measured = 0;
    int Drawn = 0;
};
TCalls Calls;

} // namespace

struct TFontFace {};

TFontFace& OpenFontFace(const TFontChoice&) {
    static TFontFace face;
    ++Calls.Lookups;
    return face;
}

int FaceHeight(TFontFace&) {
    return LineHeight;
}

int MeasureText(TFontFace&, std::string_view text) {
    ++Calls.Measured;
    return static_cast<int>(text.size()) * GlyphWidth;
}

TTextLine DrawText(TFontFace&, std::string_view text) {
    ++Calls.Drawn;
    const int width = static_cast<int>(text.size()) * GlyphWidth;
    return TTextLine{width, LineHeight,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * LineHeight, 1)};
}

TEST(TCanvasText, TextRectLooksItsFaceUpOnceAndPlacesALineByTheWidthItWasDrawnAt) {
    TPixelBuffer target(60, 60, clWhite);
    TCanvas canvas(target);
    canvas.TextRect(TRect{0, 0, 60, 60}, "Down arrow drops the piece.", taCenter, true);
    EXPECT_EQ(Calls.Lookups, 1) << "the face was looked up again for a line";
    EXPECT_GE(Calls.Drawn, 3);
    EXPECT_GT(Calls.Measured, 0) << "the wrapping measured nothing, so it could not fit the box";

    Calls = TCalls{};
    TPixelBuffer line(60, 20, clWhite);
    TCanvas lineCanvas(line);
    lineCanvas.TextRect(TRect{0, 0, 60, 20}, "Score:", taRightJustify, false);
    EXPECT_EQ(Calls.Lookups, 1);
    EXPECT_EQ(Calls.Measured, 0) << "an aligned line was measured besides being drawn";
    // Six glyphs of 5 pixels end at the box's right edge.
    EXPECT_EQ(line.Pixel(29, 0), clWhite);
    EXPECT_EQ(line.Pixel(30, 0), lineCanvas.Font.Color);
    EXPECT_EQ(line.Pixel(59, LineHeight - 1), lineCanvas.Font.Color);
    EXPECT_EQ(line.Pixel(59, LineHeight), clWhite);
}
