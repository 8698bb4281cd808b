/*
 * Reads and checks the headers of bitmap and icon files before pixels are decoded. Both formats
 * share the image header: ReadBitmapHeaders passes ReadDibHeader the bytes after the file header,
 * while an icon image starts with it directly. TableBytes and RowBytes turn a checked header into
 * sizes, which are then compared with the bytes present. Faults found in the data are thrown as
 * EResourceError starting with the caller's description.
 */
#include "picture_headers.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "../resources/resources.h"
#include "little_endian.h"

namespace {

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t BitFields = 3;

bool KnownHeaderSize(std::uint32_t size) {
    return size == CoreHeaderSize || size == InfoHeaderSize || size == 52 || size == 56 ||
           size == 108 || size == 124;
}

// ReadDibHeader has already limited the depth to the six known values, so compression 0 needs no
// further test.
bool ValidCompression(int bitCount, std::uint32_t compression) {
    switch (compression) {
    case 0:
        return true;
    case 1:
        return bitCount == 8;
    case 2:
        return bitCount == 4;
    case BitFields:
        return bitCount == 16 || bitCount == 32;
    default:
        return false;
    }
}

} // namespace

// A colour count of 0 means a full table: at 8 bits that is 256 entries, 1024 bytes, or 768 after
// a core header with its 3-byte entries. Above 8 bits only the three 4-byte channel masks that
// follow a 40-byte header count; larger headers hold the masks within themselves.
std::size_t TDibHeader::TableBytes() const {
    if (BitCount <= 8) {
        const std::size_t entries = ColoursUsed != 0 ? ColoursUsed : std::size_t{1} << BitCount;
        return entries * (HeaderSize == CoreHeaderSize ? 3 : 4);
    }
    return Compression == BitFields && HeaderSize == InfoHeaderSize ? 12 : 0;
}

// Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 * 4
// gives 12 bytes. The icon decoder also uses this for mask rows, with BitCount set to 1.
std::size_t TDibHeader::RowBytes() const {
    return (static_cast<std::size_t>(Width) * static_cast<std::size_t>(BitCount) + 31) / 32 * 4;
}

TDibHeader ReadDibHeader(std::span<const std::byte> bytes, int maxSide, const std::string& what) {
    auto fault = [&what](const std::string& text) {
        return EResourceError(what + ": " + text);
    };
    if (bytes.size() < 4) {
        throw fault("the image header is cut off");
    }
    TDibHeader header;
    header.HeaderSize = ReadU32(bytes, 0);
    if (!KnownHeaderSize(header.HeaderSize)) {
        throw fault("the image header has an unknown size of " + std::to_string(header.HeaderSize) +
                    " bytes");
    }
    // Accepted sizes other than 12 are at least 40, so this check covers the furthest field read
    // below, which ends at byte 36.
    if (bytes.size() < header.HeaderSize) {
        throw fault("the image header is cut off");
    }
    // The core header has 16-bit unsigned sides and no compression or colour count, so those two
    // fields keep their initial values.
    if (header.HeaderSize == CoreHeaderSize) {
        header.Width = ReadU16(bytes, 4);
        header.Height = ReadU16(bytes, 6);
        header.Planes = ReadU16(bytes, 8);
        header.BitCount = ReadU16(bytes, 10);
    } else {
        header.Width = ReadI32(bytes, 4);
        // Read as signed because a negative height is valid and marks rows stored top-down.
        header.Height = ReadI32(bytes, 8);
        header.Planes = ReadU16(bytes, 12);
        header.BitCount = ReadU16(bytes, 14);
        header.Compression = ReadU32(bytes, 16);
        header.ColoursUsed = ReadU32(bytes, 32);
    }
    // Checked before negating, since the smallest int has no positive partner.
    if (header.Width <= 0 || header.Width > maxSide || header.Height == 0 ||
        header.Height < -maxSide || header.Height > maxSide) {
        throw fault("the image claims an impossible size of " + std::to_string(header.Width) +
                    " x " + std::to_string(header.Height) + " pixels");
    }
    if (header.Planes != 1) {
        throw fault("the image has " + std::to_string(header.Planes) +
                    " colour planes instead of 1");
    }
    const int bitCount = header.BitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        throw fault("the image has an unknown depth of " + std::to_string(bitCount) +
                    " bits per pixel");
    }
    if (!ValidCompression(bitCount, header.Compression)) {
        throw fault("the image uses compression " + std::to_string(header.Compression) +
                    ", which does not fit " + std::to_string(bitCount) + " bits per pixel");
    }
    // TableBytes trusts ColoursUsed, so this limit must hold before it is called. At 4 bits, 16
    // colours pass and 17 are refused.
    if (bitCount <= 8 && header.ColoursUsed > (1u << bitCount)) {
        throw fault("the colour table claims " + std::to_string(header.ColoursUsed) +
                    " colours, more than " + std::to_string(bitCount) + " bits can index");
    }
    return header;
}

// The bytes must start at the image header, not at the file header, and hold the whole table;
// otherwise ReadU8 throws std::out_of_range. Deeper images give an empty table.
std::vector<TColor> ReadColourTable(std::span<const std::byte> bytes, const TDibHeader& header) {
    if (header.BitCount > 8) {
        return {};
    }
    const std::size_t entrySize = header.HeaderSize == CoreHeaderSize ? 3 : 4;
    const std::size_t entries = header.TableBytes() / entrySize;
    std::vector<TColor> table;
    table.reserve(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = header.HeaderSize + i * entrySize;
        // Entries are stored blue, green, red, so the offsets run backwards to give RGB its red
        // first.
        table.push_back(RGB(ReadU8(bytes, at + 2), ReadU8(bytes, at + 1), ReadU8(bytes, at)));
    }
    return table;
}

TBitmapHeaders ReadBitmapHeaders(std::span<const std::byte> bytes, const std::string& what) {
    auto fault = [&what](const std::string& text) {
        return EResourceError(what + ": " + text);
    };
    // The length is tested first, so a file too short for its header gets this message and not the
    // out_of_range of a field read.
    if (bytes.size() < BitmapFileHeaderSize || ReadU8(bytes, 0) != 'B' || ReadU8(bytes, 1) != 'M') {
        throw fault("it is not a Windows bitmap (it does not start with \"BM\")");
    }
    TBitmapHeaders headers;
    headers.Magic = ReadU16(bytes, 0);
    headers.FileSize = ReadU32(bytes, 2);
    headers.PixelOffset = ReadU32(bytes, 10);
    const std::span<const std::byte> image = bytes.subspan(BitmapFileHeaderSize);
    headers.Info = ReadDibHeader(image, MaxBitmapSide, what);
    const TDibHeader& info = headers.Info;
    // PixelOffset counts from the start of the file while the image header's sizes count from
    // after the file header, so the file header's size is added before the two are compared.
    const std::size_t tableEnd = BitmapFileHeaderSize + info.HeaderSize + info.TableBytes();
    if (tableEnd > bytes.size()) {
        throw fault("the colour table is cut off");
    }
    const std::size_t pixelOffset = headers.PixelOffset;
    // A gap between table and pixels is allowed, an overlap is not. Keeping the offset below the
    // file size also means the subtraction further down cannot wrap.
    if (pixelOffset < tableEnd || pixelOffset >= bytes.size()) {
        throw fault("the pixel data offset " + std::to_string(pixelOffset) +
                    " lies outside bytes " + std::to_string(tableEnd) + " to " +
                    std::to_string(bytes.size()) + ", between the colour table and the end");
    }
    // Compressed rows have no length that follows from the header, so only uncompressed ones can
    // be measured here. A 16 x 16 image at 24 bits needs 48 * 16 = 768 bytes.
    if (info.Uncompressed()) {
        // Top-down images have a negative height; ReadDibHeader has bounded it, so abs cannot
        // overflow.
        const std::size_t rows = static_cast<std::size_t>(std::abs(info.Height));
        const std::size_t needed = info.RowBytes() * rows;
        if (needed > bytes.size() - pixelOffset) {
            throw fault("the pixel rows are cut off: " + std::to_string(needed) +
                        " bytes are needed and " + std::to_string(bytes.size() - pixelOffset) +
                        " are there");
        }
    }
    headers.ColourTable = ReadColourTable(image, info);
    return headers;
}

namespace {

constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;

} // namespace

// The directory is read here rather than by SDL's loader, which would pick one image by a rule
// of its own; every entry is checked to lie inside the file before any of it is used.
TIconDirectory ReadIconDirectory(std::span<const std::byte> bytes, const std::string& what) {
    auto fault = [&what](const std::string& text) {
        return EResourceError(what + ": " + text);
    };
    if (bytes.size() < DirectorySize || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1) {
        throw fault("it is not an icon file (its first six bytes are not an icon directory)");
    }
    TIconDirectory directory{ReadU16(bytes, 0), ReadU16(bytes, 2), {}};
    const std::size_t count = ReadU16(bytes, 4);
    if (count == 0) {
        throw fault("the icon holds no images");
    }
    // Two images put the end at 6 + 2 * 16 = 38, the lowest offset at which image data may start.
    const std::size_t directoryEnd = DirectorySize + count * EntrySize;
    if (directoryEnd > bytes.size()) {
        throw fault("the icon directory lists " + std::to_string(count) +
                    " images but the file ends inside it");
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = DirectorySize + i * EntrySize;
        TIconEntry entry;
        // A side byte holds at most 255, so 0 stands for MaxIconSide.
        entry.Width = ReadU8(bytes, at) == 0 ? MaxIconSide : ReadU8(bytes, at);
        entry.Height = ReadU8(bytes, at + 1) == 0 ? MaxIconSide : ReadU8(bytes, at + 1);
        entry.ColourCount = ReadU8(bytes, at + 2);
        entry.Planes = ReadU16(bytes, at + 4);
        entry.BitCount = ReadU16(bytes, at + 6);
        const std::size_t size = ReadU32(bytes, at + 8);
        const std::size_t offset = ReadU32(bytes, at + 12);
        // The offset is tested against the file size before it is subtracted, so the remainder
        // cannot wrap. Images are not compared with each other, so two entries may share bytes.
        if (offset < directoryEnd || offset > bytes.size() || size > bytes.size() - offset) {
            throw fault("image " + std::to_string(i + 1) + " claims bytes " +
                        std::to_string(offset) + " to " + std::to_string(offset + size) +
                        ", outside bytes " + std::to_string(directoryEnd) + " to " +
                        std::to_string(bytes.size()) + ", where the images lie");
        }
        // This is a view into the caller's bytes, which must outlive the directory. The image's
        // own header is not read here; DecodeIcon checks it for entries of the size it wants.
        entry.Image = bytes.subspan(offset, size);
        directory.Entries.push_back(entry);
    }
    return directory;
}

// Binary mode keeps the bytes as stored, with no newline translation. An empty file gives an empty
// vector, which the header readers then refuse.
std::vector<std::byte> ReadPictureFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path + ": cannot be opened");
    }
    // Stream iterators yield char, which does not convert implicitly to std::byte, so the text is
    // collected first and then copied through a byte pointer.
    const std::vector<char> text{std::istreambuf_iterator<char>(file),
                                 std::istreambuf_iterator<char>()};
    const auto* first = reinterpret_cast<const std::byte*>(text.data());
    return {first, first + text.size()};
}
