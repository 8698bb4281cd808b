/*
 * Encodes an indexed picture as bitmap bytes, either as a complete file or as the block an icon
 * holds. Both encoders share the writers for the information header, the colour table and the
 * rows; they differ in the file header, the stored height and the mask. The sizes go into the
 * headers before the data is written, so the size functions and the writers must agree to the
 * byte.
 */
#include "bmp_file.h"

#include <algorithm>
#include <stdexcept>

#include "byte_writer.h"

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;

// Rounds up to a multiple of four: 9 bytes become 12, while 8 stay 8.
std::uint32_t RowStride(int bytesOfPixels) {
    return (static_cast<std::uint32_t>(bytesOfPixels) + 3u) & ~3u;
}

std::uint32_t PixelBytes(const TIndexedImage& image) {
    return RowStride(image.Width()) * static_cast<std::uint32_t>(image.Height());
}

// One bit a pixel, rounded up to whole bytes and then to the stride: a width of 48 takes 6 bytes,
// stored as 8.
std::uint32_t MaskBytes(const TIndexedImage& image) {
    return RowStride((image.Width() + 7) / 8) * static_cast<std::uint32_t>(image.Height());
}

std::uint32_t TableBytes(const TIndexedImage& image) {
    return 4u * static_cast<std::uint32_t>(image.TableLength());
}

void WriteInfoHeader(TByteWriter& out, const TIndexedImage& image, int storedHeight,
                     std::uint32_t imageBytes) {
    out.U32(InfoHeaderSize);
    out.I32(image.Width());
    out.I32(storedHeight);
    // One plane, eight bits a pixel, and then 0 for no compression.
    out.U16(1);
    out.U16(8);
    out.U32(0);
    out.U32(imageBytes);
    // 96 pixels per inch, in pixels per metre.
    out.I32(3780);
    out.I32(3780);
    out.U32(static_cast<std::uint32_t>(image.TableLength()));
    out.U32(0);
}

void WriteColourTable(TByteWriter& out, const TIndexedImage& image) {
    for (int i = 0; i < image.TableLength(); ++i) {
        // Unused entries are written too, because TableBytes counts the full length and the pixel
        // offset rests on it.
        const TRgb colour = i < std::ssize(image.Colours()) ? image.Colours()[i] : Black;
        out.U8(colour.B);
        out.U8(colour.G);
        out.U8(colour.R);
        out.U8(0);
    }
}

// The caller's function picks the index for each pixel, which lets the icon swap its transparent
// pixels without a copy of the picture.
template <typename IndexOfPixel>
void WriteRows(TByteWriter& out, const TIndexedImage& image, IndexOfPixel indexOfPixel) {
    const std::uint32_t padding =
        RowStride(image.Width()) - static_cast<std::uint32_t>(image.Width());
    for (int y = image.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width(); ++x) {
            out.U8(indexOfPixel(x, y));
        }
        for (std::uint32_t i = 0; i < padding; ++i) {
            out.U8(0);
        }
    }
}

void WriteMask(TByteWriter& out, const TIndexedImage& image, TRgb transparent) {
    const int bytesOfBits = (image.Width() + 7) / 8;
    const std::uint32_t stride = RowStride(bytesOfBits);
    for (int y = image.Height() - 1; y >= 0; --y) {
        // The row starts as zeros at full stride, so the padding is already in place.
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) == transparent) {
                // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.Bytes(row);
    }
}

// Searches only the colours in use; the black that pads the table does not count.
std::uint8_t BlackEntry(const TIndexedImage& image) {
    const auto& colours = image.Colours();
    const auto black = std::find(colours.begin(), colours.end(), Black);
    if (black == colours.end()) {
        throw std::invalid_argument(image.Name() + ": an icon picture needs black in its " +
                                    "colour table, for the pixels behind its mask");
    }
    return static_cast<std::uint8_t>(black - colours.begin());
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const TIndexedImage& image) {
    // With a table of 256 entries this is 14 + 40 + 1024 = 1078.
    const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + TableBytes(image);
    TByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(pixelOffset + PixelBytes(image));
    out.U32(0);
    out.U32(pixelOffset);
    WriteInfoHeader(out, image, image.Height(), PixelBytes(image));
    WriteColourTable(out, image);
    WriteRows(out, image, [&](int x, int y) { return image.IndexAt(x, y); });
    return out.Take();
}

std::vector<std::uint8_t> EncodeIconBitmap(const TIndexedImage& image, TRgb transparent) {
    // Looked up first, so a picture without black throws before any encoding.
    const std::uint8_t black = BlackEntry(image);
    TByteWriter out;
    WriteInfoHeader(out, image, 2 * image.Height(), PixelBytes(image) + MaskBytes(image));
    WriteColourTable(out, image);
    WriteRows(out, image, [&](int x, int y) {
        // Windows combines these pixels with the background by XOR where the mask bit is set, so
        // black leaves the background as it is.
        return image.At(x, y) == transparent ? black : image.IndexAt(x, y);
    });
    WriteMask(out, image, transparent);
    return out.Take();
}
