/*
 * Checks the look of the title picture by sorting its pixels into brightness classes and comparing
 * their shares, so the test does not depend on the exact drawing. The colour table is then
 * searched for pure white.
 */
#include <gtest/gtest.h>

#include "platform/formats/picture_headers.h"
#include "platform/graphics/services.h"
#include "resource_path.h"

namespace {

TEST(TitlePicture, IsBrightLetteringOnAFaintlySpeckledBlackGround) {
    const std::vector<std::byte> bytes = ResourceBytes("TITLE.bmp");
    const TPixelBuffer title = DecodeBitmap("TITLE", bytes);
    int black = 0, speckle = 0, white = 0;
    for (int y = 0; y < title.Height(); ++y) {
        for (int x = 0; x < title.Width(); ++x) {
            const TColor colour = title.Pixel(x, y);
            // Whole-number mean of the channels, so a sum of 1 or 2 still counts as black. Values
            // from 40 to 199 fall into no class.
            const int brightness = (colour.R + colour.G + colour.B) / 3;
            black += brightness == 0 ? 1 : 0;
            speckle += brightness > 0 && brightness < 40 ? 1 : 0;
            white += brightness >= 200 ? 1 : 0;
        }
    }
    const int all = title.Width() * title.Height();
    EXPECT_GT(black + speckle, all / 2) << "mostly black";
    EXPECT_GT(speckle, all / 50) << "a dark speckle on the black";
    EXPECT_LT(speckle, black) << "the speckle stays faint";
    // With 141 x 70 = 9870 pixels, more than 1645 must be bright.
    EXPECT_GT(white, all / 6) << "big, bold letters";

    bool hasWhite = false;
    for (const TColor entry : ReadBitmapHeaders(bytes, "TITLE.bmp").ColourTable) {
        hasWhite = hasWhite || entry == clWhite;
    }
    EXPECT_TRUE(hasWhite);
}

} // namespace
