/*
 * Runs a table of drawing calls, each on a fresh patterned 40 x 30 buffer, and compares the result
 * with a copy taken before the call. A pixel that differs must lie inside the clip and inside some
 * reported rectangle, and no reported rectangle may extend past the clip. A second test shows a
 * clip rectangle being cut down to the buffer it belongs to.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "pattern.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

// Every drawing call keeps to the canvas's clip rectangle, and the damage it reports covers
// every pixel it changed. The calls all aim well past the clip on every side.

namespace {

// The clip is in buffer coordinates, while the calls are moved by Origin: a picture meant to cover
// the buffer from its top left corner is drawn at (-5, -4).
constexpr TRect Clip{10, 8, 30, 22};
constexpr TPoint Origin{5, 4};

struct TDrawingCall {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
};

// The tile has no pixel of the mask colour clFuchsia, so it draws as a full 16 x 16 square.
std::unique_ptr<TImageList> OpaqueTiles() {
    TBitmap tile;
    tile.SetWidth(16);
    tile.SetHeight(16);
    tile.Canvas().Brush.Color = RGB(1, 2, 3);
    tile.Canvas().FillRect(TRect{0, 0, 16, 16});
    std::unique_ptr<TImageList> tiles = TImageList::CreateSize(16, 16);
    tiles->AddMasked(tile, clFuchsia);
    return tiles;
}

} // namespace

TEST(Clipping, EveryDrawingCallStaysInsideTheClipAndReportsWhatItChanged) {
    TBitmap bitmap;
    bitmap.SetWidth(40);
    bitmap.SetHeight(30);
    bitmap.Canvas().Brush.Color = RGB(9, 9, 9);
    bitmap.Canvas().FillRect(TRect{0, 0, 40, 30});
    TPixelBuffer sourcePixels(40, 30, RGB(7, 7, 7));
    TCanvas source(sourcePixels);
    const std::unique_ptr<TImageList> tiles = OpaqueTiles();

    // Some of the lambdas hold bitmap, source and tiles by reference, so the table must not
    // outlive these locals.
    const std::vector<TDrawingCall> calls = {
        {"FillRect",
         [](TCanvas& c) {
             c.FillRect(TRect{-10, -10, 50, 50});
         }},
        {"Rectangle",
         [](TCanvas& c) {
             c.Rectangle(-2, -2, 40, 40);
         }},
        {"Draw",
         [&](TCanvas& c) {
             c.Draw(-5, -4, bitmap);
         }},
        {"BitBlt",
         [&](TCanvas& c) {
             BitBlt(c.Handle(), -5, -4, 40, 30, source.Handle(), 0, 0, SRCCOPY);
         }},
        {"image list, top left",
         [&](TCanvas& c) {
             // Lands at (2, 1) and ends before (18, 17), so only the part from (10, 8) on is
             // inside the clip.
             tiles->Draw(c, -3, -3, 0);
         }},
        {"image list, bottom right",
         [&](TCanvas& c) {
             // Lands at (25, 18) and ends before (41, 34), past the clip's edges at 30 and 22 and
             // past the buffer's at 40 and 30.
             tiles->Draw(c, 20, 14, 0);
         }},
        {"TextRect, one line",
         [](TCanvas& c) {
             c.TextRect(TRect{-2, 0, 200, 40}, "Wide enough to cross the clip WWWW", taLeftJustify,
                        false);
         }},
        {"TextRect",
         [](TCanvas& c) {
             c.TextRect(TRect{-5, -6, 60, 40}, "Wide enough to cross the clip on the right",
                        taCenter, true);
         }},
    };
    for (const TDrawingCall& call : calls) {
        TPixelBuffer target = Pattern(40, 30);
        // A copy of a TPixelBuffer owns its pixels, so this one keeps the state from before the
        // call.
        const TPixelBuffer before = target;
        TCanvas canvas(target);
        canvas.SetOrigin(Origin);
        canvas.SetClipRect(Clip);
        canvas.Brush.Color = RGB(200, 0, 0);
        canvas.Pen.Color = RGB(0, 200, 0);
        canvas.Pen.Width = 3;
        canvas.Font.Color = RGB(0, 0, 200);
        TRegion region;
        canvas.SetDamageRegion(&region);

        call.Draw(canvas);
        const std::vector<TRect>& damage = region.Rects;

        // Counted because a call that draws nothing would otherwise pass the checks in the loop.
        int changed = 0;
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                if (target.Pixel(x, y) == before.Pixel(x, y)) {
                    continue;
                }
                ++changed;
                EXPECT_TRUE(Clip.Contains(TPoint{x, y})) << call.Name << " at " << x << ", " << y;
                const bool reported =
                    std::any_of(damage.begin(), damage.end(),
                                [&](const TRect& r) { return r.Contains(TPoint{x, y}); });
                EXPECT_TRUE(reported) << call.Name << " did not report " << x << ", " << y;
            }
        }
        EXPECT_GT(changed, 0) << call.Name << " drew nothing";
        for (const TRect& rect : damage) {
            // Intersecting with the clip leaves a rectangle as it was only if it lies wholly
            // inside.
            EXPECT_EQ(rect.Intersect(Clip), rect) << call.Name << " reported beyond the clip";
        }
    }
}

TEST(Clipping, TheClipNeverReachesBeyondTheBuffer) {
    TPixelBuffer target(20, 10);
    TCanvas canvas(target);
    EXPECT_EQ(Reach(canvas), (std::vector<TRect>{TRect{0, 0, 20, 10}}));
    canvas.SetClipRect(TRect{-5, 5, 100, 100});
    EXPECT_EQ(Reach(canvas), (std::vector<TRect>{TRect{0, 5, 20, 10}}));
    // Drawing far outside the buffer touches nothing and reports nothing.
    TRegion damage;
    canvas.SetDamageRegion(&damage);
    canvas.FillRect(TRect{-50, -50, -10, -10});
    // Rows 0 to 4 are in the buffer but above the clip, which starts at row 5.
    canvas.FillRect(TRect{0, 0, 20, 5});
    EXPECT_TRUE(damage.Rects.empty());
}
