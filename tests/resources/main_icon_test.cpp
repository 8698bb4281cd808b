#include <gtest/gtest.h>

#include "bmp_reader.h"
#include "ico_reader.h"
#include "resource_path.h"

namespace {

constexpr TColourEntry Magenta{255, 0, 255};

class MainIcon : public testing::Test {
protected:
    static void SetUpTestSuite() { Icon = ReadIco(ResourcePath("MAINICON.ico")); }
    static inline TIcoFile Icon;
};

TEST_F(MainIcon, HoldsTheThreeSizesAs256ColourBitmaps) {
    EXPECT_EQ(Icon.Reserved, 0);
    EXPECT_EQ(Icon.Type, 1) << "an icon, not a cursor";
    ASSERT_EQ(Icon.Images.size(), 3u);
    const int sides[] = {16, 32, 48};
    for (std::size_t i = 0; i < 3; ++i) {
        const TIconImage& image = Icon.Images[i];
        const int side = sides[i];
        SCOPED_TRACE(std::to_string(side) + " pixels");
        EXPECT_EQ(image.Entry.Width, side);
        EXPECT_EQ(image.Entry.Height, side);
        EXPECT_EQ(image.Entry.ColourCount, 0) << "0 stands for 256 colours";
        EXPECT_EQ(image.Entry.Planes, 1);
        EXPECT_EQ(image.Entry.BitCount, 8);
        EXPECT_EQ(image.Info.Width, side);
        EXPECT_EQ(image.Info.Height, 2 * side) << "picture and mask";
        EXPECT_EQ(image.Picture.ColourTable.size(), 256u);
    }
}

TEST_F(MainIcon, ShowsTheFaceOpaqueAndTheCornersTransparent) {
    for (const TIconImage& image : Icon.Images) {
        const int last = image.Picture.Width - 1;
        SCOPED_TRACE(std::to_string(image.Picture.Width) + " pixels");
        EXPECT_TRUE(image.TransparentAt(0, 0));
        EXPECT_TRUE(image.TransparentAt(last, 0));
        EXPECT_TRUE(image.TransparentAt(last, last));
        EXPECT_FALSE(image.TransparentAt(last / 2, last / 2));
        int opaque = 0;
        for (int y = 0; y <= last; ++y) {
            for (int x = 0; x <= last; ++x) {
                const TColourEntry colour = image.Picture.At(x, y);
                if (image.TransparentAt(x, y)) {
                    EXPECT_EQ(colour, (TColourEntry{0, 0, 0})) << "stored black behind the mask";
                    continue;
                }
                ++opaque;
                EXPECT_TRUE(colour.R == colour.G && colour.G == colour.B)
                    << "a black-and-white face, not (" << int{colour.R} << ", " << int{colour.G}
                    << ", " << int{colour.B} << ") at (" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(opaque, (last + 1) * (last + 1) / 3) << "the face fills the icon";
    }
}

TEST_F(MainIcon, LargestSizeIsTheFaceOfTheBrickSheetUnscaled) {
    const TDecodedPicture sheet = ReadBmp(ResourcePath("WELL_BRICKS.bmp")).Picture;
    ASSERT_EQ(Icon.Images.size(), 3u);
    const TIconImage& large = Icon.Images[2];
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const bool onFace = x >= 8 && x < 40;
            const TColourEntry face = onFace ? sheet.At(x - 8, 32 + y) : Magenta;
            ASSERT_EQ(large.TransparentAt(x, y), face == Magenta)
                << "at (" << x << ", " << y << ")";
            if (!(face == Magenta)) {
                ASSERT_EQ(large.Picture.At(x, y), face) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

} // namespace
