/*
 * Checks the stored form of the game's bitmaps, one test instance a file, with the expected size
 * and table length as parameters. The headers are compared field by field, and the file's length
 * is then worked out from them, so a gap or trailing bytes would fail the test.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/formats/picture_headers.h"
#include "platform/graphics/services.h"
#include "resource_path.h"

namespace {

struct TPictureFormat {
    const char* File;
    int Width;
    int Height;
    std::size_t TableLength;
};

// GoogleTest finds this by its name and prints the file in messages in place of the struct's raw
// bytes.
void PrintTo(const TPictureFormat& format, std::ostream* out) {
    *out << format.File;
}

class PictureFormat : public testing::TestWithParam<TPictureFormat> {};

TEST_P(PictureFormat, IsAnUncompressedBottomUpEightBitBitmap) {
    const TPictureFormat& expected = GetParam();
    const std::vector<std::byte> bytes = ResourceBytes(expected.File);
    const TBitmapHeaders bmp = ReadBitmapHeaders(bytes, expected.File);

    EXPECT_EQ(bmp.FileSize, bytes.size());
    EXPECT_EQ(bmp.Info.HeaderSize, 40u);
    EXPECT_EQ(bmp.Info.Width, expected.Width);
    EXPECT_EQ(bmp.Info.Height, expected.Height) << "positive: rows stored bottom-up";
    EXPECT_EQ(bmp.Info.BitCount, 8);
    EXPECT_EQ(bmp.Info.Compression, 0u);
    EXPECT_EQ(bmp.ColourTable.size(), expected.TableLength);
    // File header, information header and four bytes a colour: the 17 colours of TITLE.bmp put its
    // rows at 14 + 40 + 68 = 122.
    EXPECT_EQ(bmp.PixelOffset, 14 + 40 + 4 * expected.TableLength)
        << "the rows follow the colour table at once";
    // Rows are padded to four bytes: TITLE.bmp's 141 pixels take 144, so its 70 rows end at 122 +
    // 10080 = 10202.
    const std::size_t stride = (static_cast<std::size_t>(expected.Width) + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), bmp.PixelOffset + stride * static_cast<std::size_t>(expected.Height))
        << "the file ends with the last row";
    EXPECT_NO_THROW(DecodeBitmap(expected.File, bytes)) << "every pixel's colour is in the table";
}

INSTANTIATE_TEST_SUITE_P(GamePictures, PictureFormat,
                         testing::Values(TPictureFormat{"WELL_BRICKS.bmp", 160, 160, 256},
                                         TPictureFormat{"BACK_1.bmp", 190, 330, 256},
                                         TPictureFormat{"TITLE.bmp", 141, 70, 17}),
                         [](const testing::TestParamInfo<TPictureFormat>& info) {
                             // A test name may not contain a dot, so the extension is cut off:
                             // BACK_1.bmp becomes BACK_1.
                             std::string name = info.param.File;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
