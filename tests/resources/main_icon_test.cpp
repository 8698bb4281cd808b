/*
 * Checks the program's main icon at three levels: the directory and bitmap headers as stored, the
 * decoded pixels and their transparency, and the 48-pixel picture against the brick sheet it
 * shows. The fixture loads the file and decodes it once for each side, and the tests read those
 * shared results without changing them.
 */
#include <gtest/gtest.h>

#include "platform/formats/picture_headers.h"
#include "platform/graphics/services.h"
#include "resource_path.h"

namespace {

// The brick sheet's background colour, which the icon shows as transparent.
constexpr TColor Magenta{255, 0, 255};
constexpr int Sides[] = {16, 32, 48};

// The colour stored at (x, y), whether the mask shows it or not.
TColor ColourAt(const TIconImage& image, int x, int y) {
    return TPixelBuffer::Unpack(image.Pixels[static_cast<std::size_t>(y * image.Width + x)]);
}

bool TransparentAt(const TIconImage& image, int x, int y) {
    // The top eight bits of a packed pixel hold its opacity, and 0 there counts as transparent.
    return image.Pixels[static_cast<std::size_t>(y * image.Width + x)] >> 24 == 0;
}

class MainIcon : public testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test, so the results have to be static.
    // Images follows the order of Sides, which makes Images[2] the 48-pixel one.
    static void SetUpTestSuite() {
        Bytes = ResourceBytes("MAINICON.ico");
        Entries = ReadIconDirectory(Bytes, "MAINICON.ico");
        for (const int side : Sides) {
            Images.push_back(DecodeIcon("MAINICON", Bytes, side));
        }
    }
    static inline std::vector<std::byte> Bytes;
    static inline std::vector<TIconEntry> Entries;
    static inline std::vector<TIconImage> Images;
};

TEST_F(MainIcon, HoldsTheThreeSizesAs256ColourBitmaps) {
    ASSERT_EQ(Entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const TIconEntry& entry = Entries[i];
        // Pairs entries with sides by position, so the directory must list 16, 32 and 48 in that
        // order.
        const int side = Sides[i];
        SCOPED_TRACE(std::to_string(side) + " pixels");
        EXPECT_EQ(entry.Width, side);
        EXPECT_EQ(entry.Height, side);
        EXPECT_EQ(entry.ColourCount, 0) << "0 stands for 256 colours";
        EXPECT_EQ(entry.Planes, 1);
        EXPECT_EQ(entry.BitCount, 8);
        const TDibHeader info = ReadDibHeader(entry.Image, MaxIconSide, "MAINICON.ico");
        EXPECT_EQ(info.HeaderSize, 40u);
        EXPECT_EQ(info.BitCount, 8);
        EXPECT_EQ(info.Compression, 0u);
        EXPECT_EQ(info.Width, side);
        EXPECT_EQ(info.Height, 2 * side) << "picture and mask";
        EXPECT_EQ(ReadColourTable(entry.Image, info).size(), 256u);
    }
}

TEST_F(MainIcon, ShowsTheFaceOpaqueAndTheCornersTransparent) {
    for (const TIconImage& image : Images) {
        const int last = image.Width - 1;
        SCOPED_TRACE(std::to_string(image.Width) + " pixels");
        EXPECT_TRUE(TransparentAt(image, 0, 0));
        EXPECT_TRUE(TransparentAt(image, last, 0));
        EXPECT_TRUE(TransparentAt(image, last, last));
        // The middle pixel, rounded down: (7, 7) at 16 pixels and (23, 23) at 48.
        EXPECT_FALSE(TransparentAt(image, last / 2, last / 2));
        int opaque = 0;
        for (int y = 0; y <= last; ++y) {
            for (int x = 0; x <= last; ++x) {
                const TColor colour = ColourAt(image, x, y);
                if (TransparentAt(image, x, y)) {
                    // Pixels behind the mask are checked for their stored colour and then left out
                    // of the opaque count and the grey test.
                    EXPECT_EQ(colour, clBlack) << "stored black behind the mask";
                    continue;
                }
                ++opaque;
                EXPECT_TRUE(colour.R == colour.G && colour.G == colour.B)
                    << "a black-and-white face, not (" << int{colour.R} << ", " << int{colour.G}
                    << ", " << int{colour.B} << ") at (" << x << ", " << y << ")";
            }
        }
        // More than a third must be opaque: at 48 pixels, over 2304 / 3 = 768.
        EXPECT_GT(opaque, (last + 1) * (last + 1) / 3) << "the face fills the icon";
    }
}

TEST_F(MainIcon, LargestSizeIsTheFaceOfTheBrickSheetUnscaled) {
    const TPixelBuffer sheet = DecodeBitmap("WELL_BRICKS", ResourceBytes("WELL_BRICKS.bmp"));
    ASSERT_EQ(Images.size(), 3u);
    const TIconImage& large = Images[2];
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // The face is 32 pixels wide and centred in 48, leaving 8 columns on each side. Icon
            // column 8 is sheet column 0, and icon row 0 is sheet row 32, so the comparison covers
            // sheet rows 32 to 79.
            const bool onFace = x >= 8 && x < 40;
            const TColor face = onFace ? sheet.Pixel(x - 8, 32 + y) : Magenta;
            ASSERT_EQ(TransparentAt(large, x, y), face == Magenta)
                << "at (" << x << ", " << y << ")";
            if (!(face == Magenta)) {
                ASSERT_EQ(ColourAt(large, x, y), face) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

} // namespace
