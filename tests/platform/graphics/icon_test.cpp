/*
 * Loads single images by size from the icon resource SAMPLEICON and compares them with what
 * SampleIconPicture makes for the same size. Pixels come as 32-bit values, row by row from the
 * top, with alpha in the highest byte. A size the icon lacks is an error rather than a scaled
 * neighbour.
 */
#include <gtest/gtest.h>

#include "fixtures/windows_images.h"
#include "platform/graphics/icon.h"
#include "platform/resources/resources.h"

namespace {

// Packs a colour as fully opaque: RGB(1, 2, 3) becomes 0xFF010203.
std::uint32_t Argb(TColor c) {
    return 0xFF000000u | (std::uint32_t{c.R} << 16) | (std::uint32_t{c.G} << 8) | c.B;
}

} // namespace

TEST(LoadIconImage, GivesEachSizeItsOwnPixelsAndTransparency) {
    for (int size : {16, 32, 48}) {
        const TIconPicture expected = SampleIconPicture(size);
        const TIconImage image = LoadIconImage("SAMPLEICON", size);
        ASSERT_EQ(image.Width, size);
        ASSERT_EQ(image.Height, size);
        ASSERT_EQ(image.Pixels.size(), static_cast<std::size_t>(size * size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t pixel = image.Pixels[y * size + x];
                if (expected.Transparent[y * size + x]) {
                    // Only alpha is compared, as the colour of a fully transparent pixel does not
                    // show.
                    EXPECT_EQ(pixel >> 24, 0u) << size << " at " << x << ", " << y;
                } else {
                    EXPECT_EQ(pixel, Argb(expected.Picture.Colour(x, y)))
                        << size << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(LoadIconImage, NamesTheSizeThatIsMissing) {
    try {
        LoadIconImage("SAMPLEICON", 24);
        FAIL() << "a 24 x 24 image was found";
    } catch (const EResourceError& error) {
        EXPECT_STREQ(error.what(), "icon resource 'SAMPLEICON': it has no 24 x 24 image, only "
                                   "16 x 16, 32 x 32, 48 x 48");
    }
}

TEST(LoadIconImage, NamesAMissingOrMistypedResource) {
    EXPECT_THROW(LoadIconImage("MAINICON", 16), EResourceError);
    // INDEXED does exist, but as a bitmap, so the lookup has to go by type as well as by name.
    EXPECT_THROW(LoadIconImage("INDEXED", 16), EResourceError);
}
