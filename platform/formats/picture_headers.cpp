/*
 * Checks the headers of bitmap and icon files against the bytes at hand, and cuts a single image
 * out of an icon. Both kinds of file pass through ReadDibHeader, whose limits on sides, depth and
 * colour count keep the later size arithmetic small. ReadBitmapHeaders then places the table and
 * the pixel rows within the file. CutOutIconImage goes from the directory to a check of each image
 * of the asked size, and rebuilds the chosen one as a bitmap file and a mask. Nothing is kept
 * between calls.
 */
#include "picture_headers.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "../resources/resources.h"

namespace {

// Little-endian fields. Callers check lengths before reading, so an out-of-range read here is a
// fault in the caller, not in the file.
template <class TField>
TField ReadLittleEndian(std::span<const std::byte> bytes, std::size_t at) {
    // Comparing the field's size with the bytes left after `at`, rather than adding the two, keeps
    // a huge `at` from wrapping round and passing.
    if (at > bytes.size() || sizeof(TField) > bytes.size() - at) {
        throw std::out_of_range("a field read runs past the end of its bytes");
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof(TField); ++i) {
        // Each byte is widened to 32 unsigned bits before it is shifted, so even the fourth can
        // move up by 24. The bytes 34 12 give 0x34 | 0x1200 = 0x1234.
        value |= std::to_integer<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    return static_cast<TField>(value);
}

constexpr auto ReadU8 = ReadLittleEndian<std::uint8_t>;
constexpr auto ReadU16 = ReadLittleEndian<std::uint16_t>;
constexpr auto ReadU32 = ReadLittleEndian<std::uint32_t>;

EResourceError Fault(const std::string& what, const std::string& text) {
    return EResourceError(what + ": " + text);
}

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t BitFields = 3;

bool KnownHeaderSize(std::uint32_t size) {
    return size == CoreHeaderSize || size == InfoHeaderSize || size == 52 || size == 56 ||
           size == 108 || size == 124;
}

// None, run lengths of 8 or 4 bits a pixel, or the three colour masks of 16 or 32.
bool ValidCompression(int bitCount, std::uint32_t compression) {
    return compression == 0 || (compression == 1 && bitCount == 8) ||
           (compression == 2 && bitCount == 4) ||
           (compression == BitFields && (bitCount == 16 || bitCount == 32));
}

} // namespace

// Up to 8 bits a pixel, a ColoursUsed of 0 stands for a full table. At 4 bits that is 1 << 4 = 16
// entries: 64 bytes, or 48 after a core header, whose entries take 3 bytes.
std::size_t TDibHeader::TableBytes() const {
    if (BitCount <= 8) {
        const std::size_t entries = ColoursUsed != 0 ? ColoursUsed : std::size_t{1} << BitCount;
        return entries * (HeaderSize == CoreHeaderSize ? 3 : 4);
    }
    // The three 4-byte masks follow only the 40-byte header. The longer headers hold the masks
    // within themselves, so nothing is added for those.
    return Compression == BitFields && HeaderSize == InfoHeaderSize ? 12 : 0;
}

// Rounds the row's bits up to whole words: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
// words, so 32 bytes. A negative width would become huge in the cast, so it must be ruled out
// first.
std::size_t RowBytes(int width, int bitCount) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

TDibHeader ReadDibHeader(std::span<const std::byte> bytes, int maxSide, const std::string& what) {
    // The header's size field takes four bytes by itself, and the rest can be measured only once
    // that size is known.
    if (bytes.size() < 4) {
        throw Fault(what, "the image header is cut off");
    }
    TDibHeader header;
    header.HeaderSize = ReadU32(bytes, 0);
    if (!KnownHeaderSize(header.HeaderSize)) {
        throw Fault(what, "the image header has an unknown size of " +
                              std::to_string(header.HeaderSize) + " bytes");
    }
    if (bytes.size() < header.HeaderSize) {
        throw Fault(what, "the image header is cut off");
    }
    // The core header has unsigned 16-bit sides and neither a compression nor a colour count.
    // Those two fields stay 0, which the later code takes as uncompressed with a full table.
    if (header.HeaderSize == CoreHeaderSize) {
        header.Width = ReadU16(bytes, 4);
        header.Height = ReadU16(bytes, 6);
        header.BitCount = ReadU16(bytes, 10);
    } else {
        header.Width = static_cast<std::int32_t>(ReadU32(bytes, 4));
        header.Height = static_cast<std::int32_t>(ReadU32(bytes, 8));
        header.BitCount = ReadU16(bytes, 14);
        header.Compression = ReadU32(bytes, 16);
        header.ColoursUsed = ReadU32(bytes, 32);
    }
    // Checked before negating, since the smallest int has no positive partner.
    if (header.Width <= 0 || header.Width > maxSide || header.Height == 0 ||
        header.Height < -maxSide || header.Height > maxSide) {
        throw Fault(what, "the image claims an impossible size of " + std::to_string(header.Width) +
                              " x " + std::to_string(header.Height) + " pixels");
    }
    const int planes = ReadU16(bytes, header.HeaderSize == CoreHeaderSize ? 8 : 12);
    if (planes != 1) {
        throw Fault(what,
                    "the image has " + std::to_string(planes) + " colour planes instead of 1");
    }
    const int bitCount = header.BitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        throw Fault(what, "the image has an unknown depth of " + std::to_string(bitCount) +
                              " bits per pixel");
    }
    if (!ValidCompression(bitCount, header.Compression)) {
        throw Fault(what, "the image uses compression " + std::to_string(header.Compression) +
                              ", which does not fit " + std::to_string(bitCount) +
                              " bits per pixel");
    }
    // Without this cap a count near the 32-bit limit would make TableBytes claim gigabytes. At 4
    // bits, 16 colours pass and 17 are refused. For deeper pictures the count is not checked,
    // because TableBytes does not use it.
    if (bitCount <= 8 && header.ColoursUsed > (1u << bitCount)) {
        throw Fault(what, "the colour table claims " + std::to_string(header.ColoursUsed) +
                              " colours, more than " + std::to_string(bitCount) +
                              " bits can index");
    }
    return header;
}

std::vector<TColor> ReadColourTable(std::span<const std::byte> bytes, const TDibHeader& header) {
    const std::size_t entrySize = header.HeaderSize == CoreHeaderSize ? 3 : 4;
    // The depth is tested first because TableBytes also counts colour masks: the 12 mask bytes of
    // a 16-bit picture would otherwise come out as three colours.
    std::vector<TColor> table(header.BitCount > 8 ? 0 : header.TableBytes() / entrySize);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::size_t at = header.HeaderSize + i * entrySize;
        // Entries are stored as blue, green, red, hence the falling offsets. The fourth byte of a
        // 4-byte entry is not read.
        table[i] = RGB(ReadU8(bytes, at + 2), ReadU8(bytes, at + 1), ReadU8(bytes, at));
    }
    return table;
}

TBitmapHeaders ReadBitmapHeaders(std::span<const std::byte> bytes, const std::string& what) {
    // The length test must come first, since ReadU8 on too short a file would throw
    // std::out_of_range instead of this message.
    if (bytes.size() < BitmapFileHeaderSize || ReadU8(bytes, 0) != 'B' || ReadU8(bytes, 1) != 'M') {
        throw Fault(what, "it is not a Windows bitmap (it does not start with \"BM\")");
    }
    // The information header's offsets count from its own start, while the pixel offset read below
    // counts from the start of the file.
    const std::span<const std::byte> image = bytes.subspan(BitmapFileHeaderSize);
    const TDibHeader info = ReadDibHeader(image, MaxBitmapSide, what);
    // For a 40-byte header at 8 bits with a full table this is 14 + 40 + 1024 = 1078, the lowest
    // pixel offset that is accepted.
    const std::size_t tableEnd = BitmapFileHeaderSize + info.HeaderSize + info.TableBytes();
    if (tableEnd > bytes.size()) {
        throw Fault(what, "the colour table is cut off");
    }
    const std::uint32_t pixelOffset = ReadU32(bytes, 10);
    if (pixelOffset < tableEnd || pixelOffset >= bytes.size()) {
        throw Fault(what, "the pixel data offset " + std::to_string(pixelOffset) +
                              " lies outside bytes " + std::to_string(tableEnd) + " to " +
                              std::to_string(bytes.size()) +
                              ", between the colour table and the end");
    }
    // The length of run-length data does not follow from the picture's size, so for such files
    // only the start of the pixels is checked.
    if (info.Uncompressed()) {
        const std::size_t rows = static_cast<std::size_t>(std::abs(info.Height));
        // With both sides at most 16384 and 32 bits a pixel, this reaches 65536 * 16384 = 2^30 at
        // most, so it cannot overflow.
        const std::size_t needed = RowBytes(info.Width, info.BitCount) * rows;
        if (needed > bytes.size() - pixelOffset) {
            throw Fault(what, "the pixel rows are cut off: " + std::to_string(needed) +
                                  " bytes are needed and " +
                                  std::to_string(bytes.size() - pixelOffset) + " are there");
        }
    }
    return TBitmapHeaders{ReadU32(bytes, 2), pixelOffset, info, ReadColourTable(image, info)};
}

namespace {

constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;

// "\x89PNG" read as a little-endian word.
constexpr std::uint32_t PngSignature = 0x474E5089;

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Where an icon image's mask begins: after its header, its colour table and its rows of colour
// pixels.
std::size_t MaskStart(const TDibHeader& header, std::size_t rows) {
    // The rows are passed in because the header's own height counts the mask too. A 16 x 16 image
    // at 4 bits with a 40-byte header and a full table gives 40 + 64 + 8 * 16 = 232.
    return header.HeaderSize + header.TableBytes() + RowBytes(header.Width, header.BitCount) * rows;
}

// Checks that the image's own header agrees with the directory and that its colour, pixel and
// mask rows are all there, so that nothing reads past the image.
TDibHeader CheckIconImage(const TIconEntry& entry, const std::string& what) {
    const std::string image = "the " + SizeText(entry.Width, entry.Height) + " image";
    // Tested before the header is read, as ReadDibHeader would take the signature for an unknown
    // header size and report that instead.
    if (entry.Image.size() >= 4 && ReadU32(entry.Image, 0) == PngSignature) {
        throw Fault(what, image + " is stored as PNG; only uncompressed icon images are read");
    }
    const TDibHeader header = ReadDibHeader(entry.Image, MaxIconSide, what);
    // An icon's header counts colour and mask rows together, so a 32 x 32 image states a height of
    // 64. The directory's height is positive, so this also refuses top-down rows, which ReadMask
    // and MaskStart do not expect.
    if (header.Width != entry.Width || header.Height != 2 * entry.Height) {
        throw Fault(what, image + " has a header of " + SizeText(header.Width, header.Height / 2));
    }
    // Stricter than Uncompressed(), which lets colour masks through. After this, TableBytes is 0
    // for images of more than 8 bits.
    if (header.Compression != 0) {
        throw Fault(what, image + " is compressed");
    }
    const std::size_t rows = static_cast<std::size_t>(entry.Height);
    // The mask is required at every depth, 32 bits included. The 16 x 16 image at 4 bits needs 232
    // + 4 * 16 = 296 bytes.
    const std::size_t needed = MaskStart(header, rows) + RowBytes(entry.Width, 1) * rows;
    if (needed > entry.Image.size()) {
        throw Fault(what, image + " is cut off: " + std::to_string(needed) +
                              " bytes are needed and " + std::to_string(entry.Image.size()) +
                              " are there");
    }
    return header;
}

// The image as a bitmap file of its own: a file header in front, and the height halved so that
// a bitmap decoder reads the colour rows and stops where the mask begins.
std::vector<std::byte> ColourBitmap(const TIconEntry& entry, const TDibHeader& header) {
    // The vector starts zeroed, which leaves the file header's reserved bytes 6 to 9 at 0. The
    // mask bytes are copied along and trail the colour rows.
    std::vector<std::byte> file(BitmapFileHeaderSize + entry.Image.size());
    std::copy(entry.Image.begin(), entry.Image.end(), file.begin() + BitmapFileHeaderSize);
    // Writes the low `width` bytes of the value, least significant first: 1078 in four bytes
    // becomes 36 04 00 00.
    auto put = [&file](std::size_t at, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            file[at + i] = static_cast<std::byte>(value >> (8 * i));
        }
    };
    put(0, 'B', 1);
    put(1, 'M', 1);
    put(2, static_cast<std::uint32_t>(file.size()), 4);
    // Counted from the start of the new file: 14 + 40 + 64 = 118 at 4 bits with a full table.
    put(10,
        static_cast<std::uint32_t>(BitmapFileHeaderSize + header.HeaderSize + header.TableBytes()),
        4);
    const auto height = static_cast<std::uint32_t>(entry.Height);
    // The core header's height is two bytes wide, and writing four would overwrite the plane count
    // that follows it.
    if (header.HeaderSize == CoreHeaderSize) {
        put(BitmapFileHeaderSize + 6, height, 2);
    } else {
        put(BitmapFileHeaderSize + 8, height, 4);
    }
    return file;
}

// The mask: one bit a pixel, set where the icon is transparent, rows bottom-up and padded to 32
// bits. CheckIconImage has seen that every mask row is there.
std::vector<bool> ReadMask(const TIconEntry& entry, const TDibHeader& header) {
    const std::size_t rows = static_cast<std::size_t>(entry.Height);
    const std::size_t start = MaskStart(header, rows);
    std::vector<bool> transparent(rows * static_cast<std::size_t>(entry.Width));
    for (std::size_t y = 0; y < rows; ++y) {
        // Here y counts from the top, while the stored rows start at the bottom. With 16 rows of 4
        // bytes, y = 0 reads stored row 15, 60 bytes after the start.
        const std::size_t row = start + (rows - 1 - y) * RowBytes(entry.Width, 1);
        for (int x = 0; x < entry.Width; ++x) {
            const std::uint8_t bits = ReadU8(entry.Image, row + static_cast<std::size_t>(x) / 8);
            // The leftmost pixel is the highest bit of its byte: x = 10 is bit 7 - 2 = 5 of the
            // row's second byte.
            transparent[y * entry.Width + x] = ((bits >> (7 - x % 8)) & 1) != 0;
        }
    }
    return transparent;
}

} // namespace

std::vector<TIconEntry> ReadIconDirectory(std::span<const std::byte> bytes,
                                          const std::string& what) {
    if (bytes.size() < DirectorySize || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1) {
        throw Fault(what, "it is not an icon file (its first six bytes are not an icon directory)");
    }
    const std::size_t count = ReadU16(bytes, 4);
    if (count == 0) {
        throw Fault(what, "the icon holds no images");
    }
    const std::size_t directoryEnd = DirectorySize + count * EntrySize;
    if (directoryEnd > bytes.size()) {
        throw Fault(what, "the icon directory lists " + std::to_string(count) +
                              " images but the file ends inside it");
    }
    std::vector<TIconEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = DirectorySize + i * EntrySize;
        const std::size_t size = ReadU32(bytes, at + 8);
        const std::size_t offset = ReadU32(bytes, at + 12);
        // The offset is checked first, so the subtraction cannot wrap. An empty image passes here
        // and is refused by ReadDibHeader if it is chosen for checking.
        if (offset < directoryEnd || offset > bytes.size() || size > bytes.size() - offset) {
            throw Fault(what, "image " + std::to_string(i + 1) + " claims bytes " +
                                  std::to_string(offset) + " to " + std::to_string(offset + size) +
                                  ", outside bytes " + std::to_string(directoryEnd) + " to " +
                                  std::to_string(bytes.size()) + ", where the images lie");
        }
        // Image is a view into `bytes`, so the entries must not outlive the file's data. Planes
        // and BitCount are passed on as the directory states them, without a check.
        entries.push_back(
            {.Width = ReadU8(bytes, at) == 0 ? MaxIconSide : ReadU8(bytes, at),
             .Height = ReadU8(bytes, at + 1) == 0 ? MaxIconSide : ReadU8(bytes, at + 1),
             .ColourCount = ReadU8(bytes, at + 2),
             .Planes = ReadU16(bytes, at + 4),
             .BitCount = ReadU16(bytes, at + 6),
             .Image = bytes.subspan(offset, size)});
    }
    return entries;
}

TIconBitmap CutOutIconImage(std::span<const std::byte> bytes, int size, const std::string& what) {
    const std::vector<TIconEntry> entries = ReadIconDirectory(bytes, what);
    // Of several images of the asked size, the one with the most colours.
    const TIconEntry* chosen = nullptr;
    TDibHeader chosenHeader;
    std::string sizes;
    for (const TIconEntry& entry : entries) {
        sizes += (sizes.empty() ? "" : ", ") + SizeText(entry.Width, entry.Height);
        if (entry.Width == size && entry.Height == size) {
            // Each image of the asked size is checked, even one that would lose, so a single
            // faulty candidate fails the call. Images of other sizes are not looked into.
            const TDibHeader header = CheckIconImage(entry, what);
            // The depth comes from the image's own header, not from the directory. The strict
            // comparison lets the first listed image win a tie.
            if (chosen == nullptr || header.BitCount > chosenHeader.BitCount) {
                chosen = &entry;
                chosenHeader = header;
            }
        }
    }
    if (chosen == nullptr) {
        throw Fault(what, "it has no " + SizeText(size, size) + " image, only " + sizes);
    }
    return TIconBitmap{ColourBitmap(*chosen, chosenHeader), ReadMask(*chosen, chosenHeader),
                       what + ": the " + SizeText(size, size) + " image"};
}
