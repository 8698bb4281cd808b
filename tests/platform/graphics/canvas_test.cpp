/*
 * Draws on a patterned TPixelBuffer through a TCanvas and compares the whole buffer with the
 * expected result, pixels outside the shape included. Because Pattern gives each pixel its own
 * colour, a stray write or a copy shifted by one pixel shows as a mismatch. Where an origin is
 * set, the calls take coordinates relative to it, while the expected rectangles are in buffer
 * coordinates.
 */
#include <vector>

#include <gtest/gtest.h>

#include "pattern.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

TEST(TCanvas, FillRectFillsExactlyTheRectangleThroughTheOrigin) {
    TPixelBuffer target = Pattern(30, 20);
    TCanvas canvas(target);
    canvas.SetOrigin(TPoint{4, 3});
    canvas.Brush.Color = clBtnFace;
    TRegion damage;
    canvas.SetDamageRegion(&damage);

    canvas.FillRect(TRect{2, 1, 9, 6});

    // The origin (4, 3) is added to {2, 1, 9, 6}: 2 + 4 = 6, 1 + 3 = 4, 9 + 4 = 13, 6 + 3 = 9. The
    // damage is expected in these buffer coordinates too.
    const TRect filled{6, 4, 13, 9};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            const TColor expected = filled.Contains(TPoint{x, y}) ? clBtnFace : PatternColour(x, y);
            EXPECT_EQ(target.Pixel(x, y), expected) << x << ", " << y;
        }
    }
    EXPECT_EQ(damage.Rects, std::vector<TRect>{filled});
}

TEST(TCanvas, RectangleDrawsItsPenInsideAndFillsTheRest) {
    struct Case {
        int PenWidth;
        int Band;
    };
    // A width of 0 still draws a line; a pen wider than half the rectangle leaves no inside.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {6, 6}};
    const TRect outline{3, 2, 13, 10};
    for (const Case& c : cases) {
        TPixelBuffer target = Pattern(16, 12);
        TCanvas canvas(target);
        canvas.Pen.Color = clBlack;
        canvas.Pen.Width = c.PenWidth;
        canvas.Brush.Color = clBtnFace;
        canvas.Rectangle(outline.Left, outline.Top, outline.Right, outline.Bottom);
        // A band of 3 leaves {6, 5, 10, 7}. A band of 6 gives {9, 8, 7, 4}, whose edges have
        // crossed, so it contains no point and the whole outline is expected in the pen's colour.
        const TRect inside{outline.Left + c.Band, outline.Top + c.Band, outline.Right - c.Band,
                           outline.Bottom - c.Band};
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                const TPoint p{x, y};
                const TColor expected = !outline.Contains(p) ? PatternColour(x, y)
                                        : inside.Contains(p) ? clBtnFace
                                                             : clBlack;
                EXPECT_EQ(target.Pixel(x, y), expected)
                    << "pen " << c.PenWidth << " at " << x << ", " << y;
            }
        }
    }
}

TEST(TCanvas, DrawCopiesTheWholeBitmapOpaquely) {
    TBitmap bitmap;
    bitmap.SetWidth(5);
    bitmap.SetHeight(4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The pattern is shifted by (100, 200) to colours the 12 x 10 target does not hold, so
            // a copied pixel cannot pass for an untouched one.
            bitmap.Canvas().Brush.Color = PatternColour(100 + x, 200 + y);
            bitmap.Canvas().FillRect(TRect::FromSize(x, y, 1, 1));
        }
    }
    TPixelBuffer target = Pattern(12, 10);
    TCanvas canvas(target);
    canvas.SetOrigin(TPoint{1, 2});
    canvas.Draw(3, 2, bitmap);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Position (3, 2) plus origin (1, 2) puts the 5 x 4 bitmap at (4, 4), ending before
            // (9, 8).
            const bool inside = TRect{4, 4, 9, 8}.Contains(TPoint{x, y});
            EXPECT_EQ(target.Pixel(x, y),
                      inside ? PatternColour(100 + x - 4, 200 + y - 4) : PatternColour(x, y))
                << x << ", " << y;
        }
    }
}
