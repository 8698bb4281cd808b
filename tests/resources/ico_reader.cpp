/*
 * Decodes an icon file: the whole directory is read first, then each entry's bitmap through a
 * reader of its own, started at the entry's offset. The bitmap functions supply the header, colour
 * table and pixel rows, and the AND mask behind them is unpacked here into flags in the same
 * top-down order as the pixels.
 */
#include "ico_reader.h"

#include <stdexcept>

#include "byte_reader.h"

namespace {

TIconEntry ReadEntry(TByteReader& reader) {
    TIconEntry entry;
    entry.Width = reader.U8();
    entry.Height = reader.U8();
    entry.ColourCount = reader.U8();
    reader.U8();
    entry.Planes = reader.U16();
    entry.BitCount = reader.U16();
    entry.Size = reader.U32();
    entry.Offset = reader.U32();
    return entry;
}

std::vector<bool> ReadMask(TByteReader& reader, int width, int height) {
    std::vector<bool> transparent(static_cast<std::size_t>(width * height));
    // One bit a pixel, rounded up to whole bytes and then to four: width 48 needs 6 bytes and
    // takes 8.
    const int stride = ((width + 7) / 8 + 3) / 4 * 4;
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row;
        for (int i = 0; i < stride; ++i) {
            row.push_back(reader.U8());
        }
        for (int x = 0; x < width; ++x) {
            // The highest bit is the leftmost pixel: x = 10 looks at byte 1 with 0x80 >> 2 = 0x20.
            // A set bit means transparent.
            transparent[static_cast<std::size_t>(y * width + x)] =
                (row[static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
        }
    }
    return transparent;
}

TIconImage ReadImage(const std::string& name, const std::vector<std::uint8_t>& bytes,
                     const TIconEntry& entry) {
    if (static_cast<std::size_t>(entry.Offset) + entry.Size > bytes.size()) {
        throw std::runtime_error(name + ": an entry claims bytes " + std::to_string(entry.Offset) +
                                 " to " + std::to_string(entry.Offset + entry.Size) +
                                 " of a file of " + std::to_string(bytes.size()));
    }
    TByteReader reader(name, bytes, entry.Offset);
    TIconImage image{entry, ReadInfoHeader(name, reader), {}, {}};
    // The stored height counts the picture and the mask together, so 96 means 48 rows of each; an
    // odd number could not be halved.
    if (image.Info.Height % 2 != 0 || image.Info.Height <= 0) {
        throw std::runtime_error(name + ": an icon bitmap must store twice its height, not " +
                                 std::to_string(image.Info.Height));
    }
    const int height = image.Info.Height / 2;
    // Table, pixel rows and mask lie one after the other, so these three calls share the reader
    // and must keep this order.
    std::vector<TColourEntry> table = ReadColourTable(reader, image.Info);
    image.Picture = ReadRows(name, reader, image.Info.Width, height, std::move(table));
    image.Transparent = ReadMask(reader, image.Info.Width, height);
    return image;
}

} // namespace

TIcoFile ReadIco(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    TByteReader reader(path, bytes);
    TIcoFile ico;
    ico.Reserved = reader.U16();
    ico.Type = reader.U16();
    const std::uint16_t count = reader.U16();
    std::vector<TIconEntry> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back(ReadEntry(reader));
    }
    for (const TIconEntry& entry : entries) {
        ico.Images.push_back(ReadImage(path, bytes, entry));
    }
    return ico;
}
