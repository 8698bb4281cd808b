/*
 * Builds a valid bitmap or icon file in memory, damages a copy of it for each table entry, and
 * checks that decoding throws an EResourceError whose message starts with the kind and name of the
 * resource and contains the text for that fault. ExpectErrors runs the tables. Each damage
 * function takes the bytes by value, so faults do not add up from one case to the next. The
 * offsets written to have to match the layout that the fixture builders produce.
 */
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixtures/windows_images.h"
#include "platform/graphics/services.h"
#include "platform/resources/resources.h"

// Every damaged file gives an error that names the resource and what is wrong with it, never a
// crash (the sanitizers watch) and never a picture made up of whatever the header claimed.

namespace {

using TBytes = std::vector<std::byte>;

// Writes the low `width` bytes of the value, least significant first, as Windows image files store
// their numbers: a value of 300 with width 4 becomes the bytes 2C 01 00 00. An offset outside the
// file makes at() throw std::out_of_range, which ExpectErrors does not catch, so a wrong offset
// fails the test instead of writing past the buffer.
void Set(TBytes& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.at(at + i) = static_cast<std::byte>(value >> (8 * i));
    }
}

// The byte count of the icon image whose directory entry starts at `entry`.
std::uint32_t EntrySize(const TBytes& bytes, std::size_t entry) {
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) {
        // The size is the four-byte field at offset 8 of the entry, put together least significant
        // byte first, the reverse of Set.
        size |= std::to_integer<std::uint32_t>(bytes.at(entry + 8 + i)) << (8 * i);
    }
    return size;
}

// The size must not exceed the file's: resize would then pad it with zero bytes instead of cutting
// it.
TBytes Cut(TBytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// One fault: the label shown on a failure, the function that turns a sound file into the damaged
// one, and a piece of text the error must contain.
struct TCorruptFile {
    const char* What;
    std::function<TBytes(TBytes)> Damage;
    std::string Expected;
};

// The decoder is called for its exception alone. An exception of another type is not caught here,
// so it fails the test and ends it before the remaining cases run.
template <typename Decode>
void ExpectErrors(const TBytes& sound, const std::vector<TCorruptFile>& cases, Decode decode,
                  const std::string& resource) {
    for (const TCorruptFile& c : cases) {
        const TBytes damaged = c.Damage(sound);
        try {
            decode(damaged);
            ADD_FAILURE() << c.What << ": decoded without an error";
        } catch (const EResourceError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(resource + ": ")) << c.What;
            EXPECT_THAT(error.what(), testing::HasSubstr(c.Expected)) << c.What;
        }
    }
}

// Offsets in a bitmap file: the file header, then the 40-byte information header.
constexpr std::size_t PixelOffset = 10;
// Header fields are addressed from here: width at + 4, height at + 8, planes at + 12, bits per
// pixel at + 14, compression at + 16 and the number of colours at + 32.
constexpr std::size_t Info = 14;

} // namespace

TEST(CorruptBitmap, EachFaultGivesItsOwnError) {
    // Seven one-byte pixels are padded to 8 bytes a row, so the five rows take 40 bytes, the
    // figure that the cut-off cases below count from.
    const TIndexedPicture picture = SamplePicture(7, 5, 17);
    const TBytes sound = IndexedBitmapFile(picture);
    // 14 + 40 + 68 = 122, the offset of the first pixel byte; a table entry takes four bytes.
    const std::size_t tableEnd = Info + 40 + 17 * 4;
    const std::vector<TCorruptFile> cases = {
        {"empty", [](TBytes) { return TBytes{}; }, "it is not a Windows bitmap"},
        {"only the signature", [](TBytes b) { return Cut(b, 2); }, "it is not a Windows bitmap"},
        {"wrong signature",
         [](TBytes b) {
             Set(b, 0, 'X', 1);
             return b;
         },
         "it is not a Windows bitmap"},
        {"cut inside the header", [](TBytes b) { return Cut(b, 30); },
         "the image header is cut off"},
        {"unknown header size",
         [](TBytes b) {
             Set(b, Info, 20, 4);
             return b;
         },
         "the image header has an unknown size of 20 bytes"},
        {"no width",
         [](TBytes b) {
             Set(b, Info + 4, 0, 4);
             return b;
         },
         "impossible size of 0 x 5 pixels"},
        {"absurd size",
         [](TBytes b) {
             Set(b, Info + 4, 100000, 4);
             Set(b, Info + 8, 100000, 4);
             return b;
         },
         "impossible size of 100000 x 100000 pixels"},
        {"most negative height",
         [](TBytes b) {
             // Read as a signed number this is -2147483648. A negative height means rows stored
             // from the top down, but this one has no positive counterpart in 32 bits, so it
             // cannot simply be negated.
             Set(b, Info + 8, 0x80000000u, 4);
             return b;
         },
         "impossible size of 7 x -2147483648 pixels"},
        {"two planes",
         [](TBytes b) {
             Set(b, Info + 12, 2, 2);
             return b;
         },
         "2 colour planes instead of 1"},
        {"unknown depth",
         [](TBytes b) {
             Set(b, Info + 14, 7, 2);
             return b;
         },
         "unknown depth of 7 bits per pixel"},
        {"compression of another depth",
         [](TBytes b) {
             // Compression 2 is the run-length coding for 4 bits per pixel, and the sample has 8.
             Set(b, Info + 16, 2, 4);
             return b;
         },
         "compression 2, which does not fit 8 bits per pixel"},
        {"too many colours",
         [](TBytes b) {
             // An 8-bit pixel can tell only 256 colours apart.
             Set(b, Info + 32, 300, 4);
             return b;
         },
         "the colour table claims 300 colours"},
        {"cut inside the colour table", [](TBytes b) { return Cut(b, Info + 40 + 20); },
         "the colour table is cut off"},
        {"pixels beyond the end",
         [](TBytes b) {
             Set(b, PixelOffset, 100000, 4);
             return b;
         },
         "the pixel data offset 100000 lies outside"},
        {"pixels inside the header",
         [](TBytes b) {
             // Byte 20 is within the file but inside the information header, so a check against
             // the file's length alone would accept it.
             Set(b, PixelOffset, 20, 4);
             return b;
         },
         "the pixel data offset 20 lies outside"},
        {"last row cut off", [&](TBytes b) { return Cut(b, b.size() - 4); },
         "the pixel rows are cut off: 40 bytes are needed and 36 are there"},
        {"taller than its rows",
         [](TBytes b) {
             // 50 rows of 8 bytes need 400 bytes, and the file still has the 40 of its five rows.
             Set(b, Info + 8, 50, 4);
             return b;
         },
         "the pixel rows are cut off: 400 bytes are needed and 40 are there"},
        {"a pixel beyond the colour table",
         [&](TBytes b) {
             // The first pixel becomes index 200, while the table holds indices 0 to 16. The
             // headers stay valid, so only the pixel data gives the fault away.
             Set(b, tableEnd, 200, 1);
             return b;
         },
         "it cannot be decoded"},
    };
    ExpectErrors(
        sound, cases, [](const TBytes& b) { DecodeBitmap("CORRUPT", b); },
        "bitmap resource 'CORRUPT'");
}

TEST(CorruptIcon, EachFaultGivesItsOwnError) {
    const TBytes sound = IconFile({SampleIconPicture(16), SampleIconPicture(32)});
    // The directory: six bytes, then sixteen an image; the first image starts at byte 38.
    constexpr std::size_t First = 6;
    // Within a directory entry, the image's byte count is at + 8 and its offset in the file at +
    // 12.
    constexpr std::size_t Second = 6 + 16;
    constexpr std::size_t Image = 38;
    const std::vector<TCorruptFile> cases = {
        {"empty", [](TBytes) { return TBytes{}; }, "it is not an icon file"},
        {"reserved field set",
         [](TBytes b) {
             Set(b, 0, 1, 2);
             return b;
         },
         "it is not an icon file"},
        {"a cursor",
         [](TBytes b) {
             // The second field is the file's type: 1 for an icon, 2 for a cursor.
             Set(b, 2, 2, 2);
             return b;
         },
         "it is not an icon file"},
        {"no images",
         [](TBytes b) {
             Set(b, 4, 0, 2);
             return b;
         },
         "the icon holds no images"},
        {"directory longer than the file",
         [](TBytes b) {
             Set(b, 4, 9000, 2);
             return b;
         },
         "the icon directory lists 9000 images but the file ends inside it"},
        {"image beyond the end",
         [](TBytes b) {
             Set(b, First + 12, 1u << 30, 4);
             return b;
         },
         "image 1 claims bytes 1073741824 to"},
        {"image longer than the file",
         [](TBytes b) {
             Set(b, Second + 8, 1u << 30, 4);
             return b;
         },
         "image 2 claims bytes"},
        {"image inside the directory",
         [](TBytes b) {
             // Offset 0 is within the file but overlaps the directory, so the lower bound needs a
             // check as well as the end.
             Set(b, First + 12, 0, 4);
             return b;
         },
         "image 1 claims bytes 0 to"},
        {"offset and size that wrap around",
         [](TBytes b) {
             // In 32 bits, 0xFFFFFFF0 + 0x20 wraps round to 0x10, which would look like an end
             // inside the file. The end has to be worked out without that wrap for this case to be
             // refused.
             Set(b, First + 12, 0xFFFFFFF0u, 4);
             Set(b, First + 8, 0x20, 4);
             return b;
         },
         "image 1 claims bytes 4294967280 to"},
        {"header of another size",
         [](TBytes b) {
             // The directory entry still says 16, so the image's own header now disagrees with it.
             Set(b, Image + 4, 17, 4);
             return b;
         },
         "the 16 x 16 image has a header of 17 x 16"},
        {"absurd header size",
         [](TBytes b) {
             // An icon's header height counts the colour rows and the mask rows together, 32 for
             // the 16 x 16 image. The message gives the field as stored, not halved.
             Set(b, Image + 8, 100000, 4);
             return b;
         },
         "impossible size of 16 x 100000 pixels"},
        {"unknown depth",
         [](TBytes b) {
             Set(b, Image + 14, 7, 2);
             return b;
         },
         "unknown depth of 7 bits per pixel"},
        {"compressed",
         [](TBytes b) {
             Set(b, Image + 16, 1, 4);
             return b;
         },
         "the 16 x 16 image is compressed"},
        {"image cut off",
         [](TBytes b) {
             // The 8-bit pixels alone take 16 * 16 = 256 bytes, so 200 cannot hold the image.
             Set(b, First + 8, 200, 4);
             return b;
         },
         "the 16 x 16 image is cut off"},
        {"mask cut off by its last byte",
         [](TBytes b) {
             // The mask comes last, so the missing byte is padding of its final row; the size
             // check has to count that padding too.
             Set(b, First + 8, EntrySize(b, First) - 1, 4);
             return b;
         },
         "the 16 x 16 image is cut off"},
        {"mask missing",
         [](TBytes b) {
             // Sixteen mask rows of 16 bits, each padded to four bytes.
             Set(b, First + 8, EntrySize(b, First) - 16 * 4, 4);
             return b;
         },
         "the 16 x 16 image is cut off"},
        {"stored as PNG",
         [](TBytes b) {
             // The bytes 89 50 4E 47 that open a PNG file, read as one little-endian number where
             // the header size would be.
             Set(b, Image, 0x474E5089u, 4);
             return b;
         },
         "the 16 x 16 image is stored as PNG"},
    };
    ExpectErrors(
        sound, cases, [](const TBytes& b) { DecodeIcon("CORRUPT", b, 16); },
        "icon resource 'CORRUPT'");
}

TEST(CorruptIcon, ASizeItLacksIsNamedWithTheSizesItHas) {
    const TBytes icon = IconFile({SampleIconPicture(16)});
    // Given a plain string, ThrowsMessage compares the whole message, not just a part of it as the
    // tables do.
    EXPECT_THAT([&] { DecodeIcon("ONE", icon, 48); },
                testing::ThrowsMessage<EResourceError>(
                    "icon resource 'ONE': it has no 48 x 48 image, only 16 x 16"));
}
