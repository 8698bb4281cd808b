/*
 * Packs square pictures into one icon file: a directory header, one entry for each picture, then
 * the bitmaps. All bitmaps are encoded first, because each entry states the size and offset of its
 * data.
 */
#include "ico_file.h"

#include <stdexcept>

#include "bmp_file.h"
#include "byte_writer.h"

namespace {

constexpr std::uint32_t DirectorySize = 6;
constexpr std::uint32_t EntrySize = 16;

// The directory stores a side of 256 as 0.
std::uint8_t StoredSide(int side) {
    // A byte holds at most 255, hence the special case.
    return static_cast<std::uint8_t>(side == 256 ? 0 : side);
}

} // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<TIndexedImage>& images, TRgb transparent) {
    if (images.empty()) {
        throw std::invalid_argument("an icon file needs at least one picture");
    }
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (const TIndexedImage& image : images) {
        // Checked before encoding, so StoredSide later sees no side above 256.
        if (image.Width() != image.Height() || image.Width() > 256) {
            throw std::invalid_argument(image.Name() + ": an icon picture must be square and " +
                                        "at most 256 pixels a side");
        }
        bitmaps.push_back(EncodeIconBitmap(image, transparent));
    }

    TByteWriter out;
    out.U16(0);
    out.U16(1);
    out.U16(static_cast<std::uint16_t>(images.size()));
    // The first bitmap follows the whole directory: with two pictures it starts at 6 + 2 * 16 =
    // 38.
    auto offset = static_cast<std::uint32_t>(DirectorySize + EntrySize * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.U8(StoredSide(images[i].Width()));
        out.U8(StoredSide(images[i].Height()));
        // 0 colours means 256 or more.
        out.U8(images[i].TableLength() == 256 ? 0
                                              : static_cast<std::uint8_t>(images[i].TableLength()));
        out.U8(0);
        out.U16(1);
        out.U16(8);
        out.U32(static_cast<std::uint32_t>(bitmaps[i].size()));
        out.U32(offset);
        // Each bitmap starts where the one before it ends, so the loop below must write them in
        // this same order.
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const auto& bitmap : bitmaps) {
        out.Bytes(bitmap);
    }
    return out.Take();
}
