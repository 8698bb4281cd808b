/*
 * Checks BitBlt between canvases that draw into pixel buffers. Expected works out the right
 * picture one pixel at a time from a copy of the target, and the tests compare the buffer with it
 * after the call. Further tests cover origins and clipping, overlapping copies within one canvas,
 * null handles and an operation other than SRCCOPY.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pattern.h"
#include "platform/graphics/canvas.h"

namespace {

// The pixels BitBlt should leave: the target, with every pixel of the block that has a source
// pixel replaced by it.
TPixelBuffer Expected(const TPixelBuffer& target, const TPixelBuffer& source, TRect block,
                      TPoint from) {
    TPixelBuffer expected = target;
    for (int y = block.Top; y < block.Bottom; ++y) {
        for (int x = block.Left; x < block.Right; ++x) {
            // The block's top left corner maps to from. With a block at (4, 4) and from (-5, -3),
            // target (4, 4) maps outside the source and keeps its colour, while target (9, 7) gets
            // source pixel (0, 0).
            const TPoint s{from.X + x - block.Left, from.Y + y - block.Top};
            if (source.Bounds().Contains(s) && target.Bounds().Contains(TPoint{x, y})) {
                expected.SetPixel(x, y, source.Pixel(s.X, s.Y));
            }
        }
    }
    return expected;
}

} // namespace

TEST(BitBlt, CopiesTheBlockExactlyAndOnlyWhatTheSourceHolds) {
    struct Case {
        const char* What;
        TRect Block;
        TPoint From;
    };
    // The source is 48 by 40 and the target 40 by 32. From (40, 30) only 8 columns and 10 rows
    // exist to copy; to (30, 20) only 10 columns and 12 rows fit. The call must return true even
    // when nothing is copied.
    const Case cases[] = {
        {"a tile from inside", TRect::FromSize(0, 0, 16, 16), TPoint{16, 32}},
        {"to the middle", TRect::FromSize(7, 9, 16, 16), TPoint{33, 5}},
        {"from beyond the left and top", TRect::FromSize(4, 4, 16, 16), TPoint{-5, -3}},
        {"from beyond the right and bottom", TRect::FromSize(4, 4, 16, 16), TPoint{40, 30}},
        {"to beyond the target's edges", TRect::FromSize(30, 20, 16, 16), TPoint{0, 0}},
        {"entirely outside the source", TRect::FromSize(0, 0, 16, 16), TPoint{60, 0}},
        {"nothing", TRect::FromSize(3, 3, 0, 16), TPoint{0, 0}},
    };
    TPixelBuffer sourcePixels(48, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 48; ++x) {
            sourcePixels.SetPixel(x, y, PatternColour(100 + x, 100 + y));
        }
    }
    TCanvas source(sourcePixels);
    for (const Case& c : cases) {
        TPixelBuffer target = Pattern(40, 32);
        // Worked out before the call, since the canvas draws straight into target.
        const TPixelBuffer expected = Expected(target, sourcePixels, c.Block, c.From);
        TCanvas canvas(target);
        EXPECT_TRUE(BitBlt(canvas.Handle(), c.Block.Left, c.Block.Top, c.Block.Width(),
                           c.Block.Height(), source.Handle(), c.From.X, c.From.Y, SRCCOPY))
            << c.What;
        EXPECT_TRUE(SamePixels(target, expected)) << c.What;
    }
}

TEST(BitBlt, HonoursBothOriginsAndTheTargetsClip) {
    TPixelBuffer sourcePixels = Pattern(32, 32);
    TCanvas source(sourcePixels);
    source.SetOrigin(TPoint{8, 8});
    TPixelBuffer target(40, 40, clBlack);
    TCanvas canvas(target);
    canvas.SetOrigin(TPoint{10, 10});
    // The clip is in buffer pixels and is not moved by the origin. The block lands on pixels 6 to
    // 21 each way, so the clip cuts it on all four sides.
    canvas.SetClipRect(TRect{10, 10, 20, 20});
    BitBlt(canvas.Handle(), -4, -4, 16, 16, source.Handle(), 0, 0, SRCCOPY);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = TRect{10, 10, 20, 20}.Contains(TPoint{x, y});
            // Target pixel (x, y) is canvas (x - 10, y - 10), block offset +4, source +8.
            EXPECT_EQ(target.Pixel(x, y), inside ? PatternColour(x + 2, y + 2) : clBlack)
                << x << ", " << y;
        }
    }
}

TEST(BitBlt, CopiesWithinOneCanvasAsIfFromACopy) {
    // Source and destination overlap for each shift. Copying row by row from the top would read
    // rows already overwritten when moving down 3, and from the bottom when moving up 3, so no
    // single fixed order passes both.
    for (TPoint shift : {TPoint{0, 3}, TPoint{0, -3}, TPoint{2, 0}, TPoint{-2, 1}}) {
        TPixelBuffer pixels = Pattern(24, 24);
        const TPixelBuffer before = pixels;
        const TPixelBuffer expected = Expected(
            pixels, before, TRect::FromSize(4 + shift.X, 4 + shift.Y, 12, 12), TPoint{4, 4});
        TCanvas canvas(pixels);
        BitBlt(canvas.Handle(), 4 + shift.X, 4 + shift.Y, 12, 12, canvas.Handle(), 4, 4, SRCCOPY);
        EXPECT_TRUE(SamePixels(pixels, expected)) << shift.X << ", " << shift.Y;
    }
}

TEST(BitBlt, RefusesANullHandle) {
    TPixelBuffer pixels(4, 4);
    TCanvas canvas(pixels);
    // A null handle on either side is reported by the return value, not by an exception.
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 4, 4, canvas.Handle(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(canvas.Handle(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
}

TEST(BitBlt, DrawsNothingButAnExactCopy) {
    TPixelBuffer pixels = Pattern(4, 4);
    const TPixelBuffer before = pixels;
    TCanvas canvas(pixels);
    constexpr TRasterOp SourceInvert = 0x00660046;
    EXPECT_THAT([&] { BitBlt(canvas.Handle(), 1, 1, 2, 2, canvas.Handle(), 0, 0, SourceInvert); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::HasSubstr("not raster operation 0x660046")));
    // The refusal has to come before any pixel is written, so the buffer must still match its
    // copy.
    EXPECT_TRUE(SamePixels(pixels, before));
}
