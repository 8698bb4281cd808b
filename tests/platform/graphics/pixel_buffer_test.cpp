#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/pixel_buffer.h"

// A window learns its client width and height one at a time, in either order, so a buffer
// may grow from a side of zero.
TEST(TPixelBuffer, GrowsFromASideOfZeroInEitherOrder) {
    struct Case {
        int FirstWidth;
        int FirstHeight;
    };
    for (const Case c : {Case{0, 7}, Case{5, 0}, Case{0, 0}}) {
        TPixelBuffer buffer(c.FirstWidth, c.FirstHeight, clWhite);
        buffer.Resize(5, 7);
        ASSERT_EQ(buffer.Width(), 5);
        ASSERT_EQ(buffer.Height(), 7);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(buffer.Pixel(x, y), clBlack) << "from " << c.FirstWidth << " x "
                                                       << c.FirstHeight << " at " << x << ", " << y;
            }
        }
    }
}

TEST(TPixelBuffer, KeepsThePixelsThatStillFit) {
    TPixelBuffer buffer(3, 2, clWhite);
    buffer.SetPixel(2, 1, clFuchsia);
    buffer.Resize(4, 3);
    EXPECT_EQ(buffer.Pixel(2, 1), clFuchsia);
    EXPECT_EQ(buffer.Pixel(0, 0), clWhite);
    EXPECT_EQ(buffer.Pixel(3, 0), clBlack);
    EXPECT_EQ(buffer.Pixel(0, 2), clBlack);
    buffer.Resize(2, 2);
    EXPECT_EQ(buffer.Pixel(1, 1), clWhite);
}

// A framebuffer may draw straight into a window system's pixels. Whatever is made of it later
// owns its pixels, so nothing goes on aliasing them once their owner lets them go.
TEST(TPixelBuffer, DrawsIntoBorrowedPixelsAndEveryCopyOrResizeOwnsItsOwn) {
    std::vector<std::uint32_t> lender(3 * 2, 0);
    TPixelBuffer buffer;
    buffer.Borrow(lender.data(), 3, 2);
    buffer.SetPixel(2, 1, clFuchsia);
    EXPECT_EQ(lender[5], TPixelBuffer::Pack(clFuchsia))
        << "drawing did not land in the lent pixels";

    const TPixelBuffer copy = buffer;
    TPixelBuffer resized = buffer;
    resized.Borrow(lender.data(), 3, 2);
    resized.Resize(3, 2);
    TPixelBuffer moved = std::move(buffer);
    std::fill(lender.begin(), lender.end(), 0u);
    for (const TPixelBuffer* owner : {&copy, static_cast<const TPixelBuffer*>(&resized)}) {
        EXPECT_FALSE(owner->Borrowed());
        EXPECT_EQ(owner->Pixel(2, 1), clFuchsia) << "a copy still reads the lent pixels";
    }
    EXPECT_TRUE(moved.Borrowed());
    EXPECT_EQ(moved.Row(0), lender.data());
    EXPECT_EQ(buffer.Width(), 0);

    EXPECT_THROW(buffer.Borrow(nullptr, 2, 2), std::invalid_argument);
}
