/*
 * Packs sample pictures into bitmap and icon files in memory, reads the headers back and compares
 * them with the pictures they came from. For icons the readers form a chain: ReadIconDirectory
 * gives each entry's image bytes, ReadDibHeader reads the header from those, and ReadColourTable
 * needs both. ReadPictureFile is tested on a real file in the temporary directory.
 */
#include <fstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixtures/windows_images.h"
#include "platform/formats/picture_headers.h"
#include "tools/picture_files/picture_files.h"

// The header readers the decoders and the resource tests share report the fields as stored:
// the colour table in red, green, blue order as the file's blue, green, red bytes, and each
// icon entry's own fields beside the header of its image.

namespace {

TEST(PictureHeaders, ABitmapFileGivesItsHeadersAndColourTable) {
    const TIndexedPicture picture = SamplePicture(7, 5, 17);
    const std::vector<std::byte> bytes = IndexedBitmapFile(picture);
    const TBitmapHeaders headers = ReadBitmapHeaders(bytes, "the sample");
    EXPECT_EQ(headers.FileSize, bytes.size());
    // The pixels follow the file header, the information header and 17 table entries of four
    // bytes: 14 + 40 + 68 = 122.
    EXPECT_EQ(headers.PixelOffset, 14u + 40u + 4u * 17u);
    EXPECT_EQ(headers.Info.HeaderSize, 40u);
    EXPECT_EQ(headers.Info.Width, 7);
    EXPECT_EQ(headers.Info.Height, 5);
    EXPECT_EQ(headers.Info.BitCount, 8);
    EXPECT_EQ(headers.Info.Compression, 0u);
    EXPECT_EQ(headers.ColourTable, picture.Palette);

    // A 24-bit pixel carries its colour itself, so the file has no table.
    EXPECT_TRUE(ReadBitmapHeaders(TrueColourBitmapFile(picture), "24 bits").ColourTable.empty());
}

TEST(PictureHeaders, AnIconDirectoryGivesEachEntryAndItsImage) {
    const std::vector<TIconPicture> images = {SampleIconPicture(16), SampleIconPicture(32)};
    const std::vector<std::byte> bytes = IconFile(images);
    const std::vector<TIconEntry> entries = ReadIconDirectory(bytes, "the sample icon");
    ASSERT_EQ(entries.size(), 2u);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const TIndexedPicture& picture = images[i].Picture;
        const TIconEntry& entry = entries[i];
        SCOPED_TRACE(std::to_string(picture.Width) + " pixels");
        EXPECT_EQ(entry.Width, picture.Width);
        EXPECT_EQ(entry.Height, picture.Height);
        // The field is a single byte, so a palette of 256 colours is stored as 0, while one of 17
        // is stored as 17.
        EXPECT_EQ(entry.ColourCount, static_cast<int>(picture.Palette.size() % 256));
        EXPECT_EQ(entry.Planes, 1);
        EXPECT_EQ(entry.BitCount, 8);
        const TDibHeader info = ReadDibHeader(entry.Image, MaxIconSide, "the sample icon");
        EXPECT_EQ(info.Width, picture.Width);
        // The height in the header covers the colour rows and the mask rows: 32 for the 16-pixel
        // image, 64 for the 32-pixel one.
        EXPECT_EQ(info.Height, 2 * picture.Height);
        EXPECT_EQ(ReadColourTable(entry.Image, info), picture.Palette);
    }
}

TEST(PictureHeaders, APictureFileIsReadWholeOrRefusedByName) {
    const std::string path = testing::TempDir() + "picture_headers_test.bmp";
    const std::vector<std::byte> bytes = IndexedBitmapFile(SamplePicture(3, 2, 4));
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before ReadPictureFile opens it. Binary mode keeps Windows from changing line-end bytes
    // within the picture.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(ReadPictureFile(path), bytes);

    const std::string missing = testing::TempDir() + "no_such_picture.bmp";
    EXPECT_THAT([&] { ReadPictureFile(missing); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(missing)));
}

} // namespace
