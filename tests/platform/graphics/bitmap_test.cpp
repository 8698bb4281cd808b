/*
 * Checks how a TBitmap gets its size and pixels, either from SetWidth and SetHeight or from a
 * named resource. Pixels are read back one by one through Pixels(), and Reach shows how far the
 * bitmap's own canvas can draw once a load has changed the size. The expected pictures come from
 * SamplePicture, so its arguments have to agree with the pictures in the embedded resources.
 */
#include <gtest/gtest.h>

#include "fixtures/windows_images.h"
#include "pattern.h"
#include "platform/graphics/bitmap.h"
#include "platform/resources/resources.h"

TEST(TBitmap, SetToSixteenBySixteenIsBlank) {
    TBitmap bitmap;
    bitmap.SetWidth(16);
    bitmap.SetHeight(16);
    ASSERT_EQ(bitmap.Width(), 16);
    ASSERT_EQ(bitmap.Height(), 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(bitmap.Pixels().Pixel(x, y), clBlack);
        }
    }
    // The canvas reaches the whole of the grown bitmap.
    bitmap.Canvas().Brush.Color = clFuchsia;
    // Right and bottom edges are exclusive, so this is the single pixel (15, 15).
    bitmap.Canvas().FillRect(TRect{15, 15, 16, 16});
    EXPECT_EQ(bitmap.Pixels().Pixel(15, 15), clFuchsia);
}

TEST(TBitmap, LoadsAResourceAtItsStoredSizeWithEveryColourExact) {
    struct Case {
        const char* Name;
        TIndexedPicture Expected;
    };
    const Case cases[] = {
        {"INDEXED", SamplePicture(7, 5, 17)},
        {"INDEXED_FULL", SamplePicture(256, 2, 256)},
        {"INDEXED_TOP_DOWN", SamplePicture(7, 5, 17)},
        {"TRUE_COLOUR", SamplePicture(5, 3, 9)},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        // Starting at 16 x 16 makes the load replace an existing size: 7 x 5 shrinks it, 256 x 2
        // widens it.
        bitmap.SetWidth(16);
        bitmap.SetHeight(16);
        bitmap.LoadFromResourceName(HInstance, c.Name);
        ASSERT_EQ(bitmap.Width(), c.Expected.Width) << c.Name;
        ASSERT_EQ(bitmap.Height(), c.Expected.Height) << c.Name;
        for (int y = 0; y < c.Expected.Height; ++y) {
            for (int x = 0; x < c.Expected.Width; ++x) {
                EXPECT_EQ(bitmap.Pixels().Pixel(x, y), c.Expected.Colour(x, y))
                    << c.Name << " at " << x << ", " << y;
            }
        }
        // A canvas still clipped to the old 16 x 16 would reach only {0, 0, 16, 2} of the 256 x 2
        // picture.
        EXPECT_EQ(Reach(bitmap.Canvas()), std::vector<TRect>{bitmap.Pixels().Bounds()}) << c.Name;
    }
}

TEST(TBitmap, NamesAResourceThatIsMissing) {
    TBitmap bitmap;
    try {
        bitmap.LoadFromResourceName(HInstance, "BACK_1");
        FAIL() << "a missing bitmap loaded";
    } catch (const EResourceError& error) {
        EXPECT_STREQ(error.what(),
                     "the bitmap resource 'BACK_1' is missing: the program was built without it");
    }
    EXPECT_EQ(bitmap.Width(), 0);
}
