/*
 * Tests text from the choice of a font resource to the pixels a canvas draws. The same path serves
 * measuring and drawing: ChooseFont maps a font to a resource and size, OpenFontFace gives its
 * face, and MeasureText gives the width that WidthOf returns. The drawing tests then compare that
 * width with the ink TextRect leaves in a pixel buffer, which Inked finds by colour. Exact glyph
 * shapes are not fixed here, so most position checks are bounds rather than exact pixels.
 */
#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pattern.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font_choice.h"
#include "platform/graphics/services.h"
#include "platform/resources/resources.h"

namespace {

// The width a label lays the text out at in the font.
int WidthOf(const TFont& font, std::string_view text) {
    return MeasureText(OpenFontFace(ChooseFont(font)), text);
}

TFont DialogFont(TFontStyles style = 0) {
    TFont font;
    font.Style = style;
    return font;
}

// The columns and rows that hold a pixel of the colour, as a rectangle.
TRect Inked(const TPixelBuffer& pixels, TColor colour) {
    // Starts inside out so that the first hit sets all four sides: one pixel at 3, 4 gives {3, 4,
    // 4, 5}. With no hit the result keeps Left at the width and Right at 0.
    TRect ink{pixels.Width(), pixels.Height(), 0, 0};
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.Pixel(x, y) == colour) {
                ink = TRect{std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                            std::max(ink.Bottom, y + 1)};
            }
        }
    }
    return ink;
}

} // namespace

TEST(ChooseFont, MapsTheDialogFontToLiberationSans) {
    struct Case {
        TFont Font;
        TFontChoice Expected;
    };
    TFont larger = DialogFont();
    // A negative height leaves out the face's internal leading and a positive one counts the whole
    // cell, so -22 gives size 20 while 13 gives 10, the same as the default font.
    larger.Height = -22;
    TFont cell = DialogFont();
    cell.Height = 13;
    TFont byName = DialogFont(fsItalic);
    byName.Name = "Liberation Sans";
    const Case cases[] = {
        {DialogFont(), {SansFontResource, 10, false}},
        {DialogFont(fsBold), {SansBoldFontResource, 10, false}},
        {larger, {SansFontResource, 20, false}},
        {cell, {SansFontResource, 10, false}},
        {byName, {SansFontResource, 10, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseFont(c.Font), c.Expected) << c.Font.Name << " " << c.Font.Height;
    }
}

TEST(ChooseFont, AnUnknownFontIsAnError) {
    TFont font;
    font.Name = "Courier";
    // The matcher calls what it is given and catches the exception itself, hence a lambda and not
    // the result of the call.
    EXPECT_THAT([&] { ChooseFont(font); }, testing::ThrowsMessage<EResourceError>(
                                               testing::HasSubstr("no font named 'Courier'")));
}

// The main window's labels, in the boxes the window gives them: each must fit on one line.
TEST(TCanvasText, TheWindowsTextsFitTheirBoxes) {
    struct Case {
        const char* Text;
        TFontStyles Style;
        int BoxWidth;
    };
    const Case cases[] = {
        {"Left/Right arrows move.", 0, 114},
        {"Space/up rotates.", 0, 86},
        {"Down arrow drops.", 0, 89},
        {"Next Piece:", fsBold, 113},
        {"Score:", 0, 31},
        {"Level:", 0, 29},
    };
    // One pixel is enough, since the canvas is used here for its font and for measuring and
    // nothing is drawn.
    TPixelBuffer target(1, 1);
    TCanvas canvas(target);
    for (const Case& c : cases) {
        // The font goes onto the canvas first because TextHeight measures with the canvas's own
        // font.
        canvas.Font = DialogFont(c.Style);
        EXPECT_LE(WidthOf(canvas.Font, c.Text), c.BoxWidth) << c.Text;
        // Fitting by shrinking the face would be no fit: the lines stay a readable height.
        EXPECT_LE(canvas.TextHeight(c.Text), 13) << c.Text;
        EXPECT_GE(canvas.TextHeight(c.Text), 11) << c.Text;
    }
}

TEST(TCanvasText, GlyphsAreCrispPixelsOfTheFontColour) {
    // On a patterned background a glyph edge blended with what lies beneath would give some third
    // colour, which the loop below catches.
    TPixelBuffer target = Pattern(120, 16);
    const TPixelBuffer before = target;
    TCanvas canvas(target);
    canvas.Font.Color = RGB(10, 20, 30);
    canvas.TextRect(TRect{2, 1, 120, 16}, "Down arrow drops.", taLeftJustify, false);
    int inked = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (target.Pixel(x, y) != before.Pixel(x, y)) {
                EXPECT_EQ(target.Pixel(x, y), RGB(10, 20, 30)) << x << ", " << y;
                ++inked;
            }
        }
    }
    // Without this the loop would also pass when nothing was drawn.
    EXPECT_GT(inked, 100);
    const TRect ink = Inked(target, RGB(10, 20, 30));
    EXPECT_GE(ink.Left, 2);
    EXPECT_LE(ink.Right, 2 + WidthOf(canvas.Font, "Down arrow drops."));
    EXPECT_GE(ink.Top, 1);
    EXPECT_LE(ink.Bottom, 1 + canvas.TextHeight("D"));
}

TEST(TCanvasText, TextRectCentresEachLineAndWrapsOneLineHeightApart) {
    TPixelBuffer target(101, 40, clWhite);
    TCanvas canvas(target);
    const TRect box{0, 0, 101, 40};

    canvas.TextRect(box, "Score:", taCenter, false);
    const int width = WidthOf(canvas.Font, "Score:");
    const TRect ink = Inked(target, clBlack);
    // The line starts where centring puts it; glyphs may not ink their first or last column.
    EXPECT_GE(ink.Left, (101 - width) / 2);
    EXPECT_LE(ink.Right, (101 - width) / 2 + width);
    // Left plus Right is twice the middle of the ink and 101 is twice the middle of the box, so a
    // difference of 3 allows the ink to sit one and a half pixels off centre.
    EXPECT_LE(std::abs((ink.Left + ink.Right) - 101), 3);

    TPixelBuffer wrapped(60, 40, clWhite);
    TCanvas wrapCanvas(wrapped);
    wrapCanvas.TextRect(TRect{0, 0, 60, 40}, "Down arrow drops.", taLeftJustify, true);
    const int lineHeight = wrapCanvas.TextHeight("D");
    // These two conditions make the comparison below meaningful: the whole text is too wide for 60
    // pixels but "Down arrow" fits, so the wrap has to fall before "drops.".
    ASSERT_GT(WidthOf(wrapCanvas.Font, "Down arrow drops."), 60);
    ASSERT_LE(WidthOf(wrapCanvas.Font, "Down arrow"), 60);
    TPixelBuffer lines(60, 40, clWhite);
    TCanvas linesCanvas(lines);
    linesCanvas.TextRect(TRect{0, 0, 60, 40}, "Down arrow", taLeftJustify, false);
    // Drawing the second line by hand, one line height down, gives the picture the wrapped call
    // must match pixel for pixel.
    linesCanvas.TextRect(TRect{0, lineHeight, 60, 40}, "drops.", taLeftJustify, false);
    EXPECT_TRUE(SamePixels(wrapped, lines));
}
