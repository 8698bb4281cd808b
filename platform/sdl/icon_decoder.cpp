#include "icon_decoder.h"

#include <string>

#include "../resources/resources.h"
#include "bitmap_decoder.h"
#include "little_endian.h"
#include "picture_headers.h"

namespace {

// "\x89PNG" read as a little-endian word.
constexpr std::uint32_t PngSignature = 0x474E5089;

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Checks that the image's own header agrees with the directory and that its colour, pixel and
// mask rows are all there, so the decoder never reads past the image.
TDibHeader CheckImage(const TIconEntry& entry, const std::string& what) {
    auto fault = [&what](const std::string& text) {
        return EResourceError(what + ": " + text);
    };
    if (entry.Image.size() >= 4 && ReadU32(entry.Image, 0) == PngSignature) {
        throw fault("the " + SizeText(entry.Width, entry.Height) +
                    " image is stored as PNG; only uncompressed icon images are read");
    }
    const TDibHeader header = ReadDibHeader(entry.Image, MaxIconSide, what);
    if (header.Width != entry.Width || header.Height != 2 * entry.Height) {
        throw fault("the " + SizeText(entry.Width, entry.Height) + " image has a header of " +
                    SizeText(header.Width, header.Height / 2));
    }
    if (header.Compression != 0) {
        throw fault("the " + SizeText(entry.Width, entry.Height) + " image is compressed");
    }
    TDibHeader mask = header;
    mask.BitCount = 1;
    const std::size_t rows = static_cast<std::size_t>(entry.Height);
    const std::size_t needed =
        header.HeaderSize + header.TableBytes() + (header.RowBytes() + mask.RowBytes()) * rows;
    if (needed > entry.Image.size()) {
        throw fault("the " + SizeText(entry.Width, entry.Height) +
                    " image is cut off: " + std::to_string(needed) + " bytes are needed and " +
                    std::to_string(entry.Image.size()) + " are there");
    }
    return header;
}

// The chosen image as a bitmap file of its own: a file header in front, and the height halved
// so that the bitmap decoder reads the colour rows and stops where the mask begins.
std::vector<std::byte> ColourBitmap(const TIconEntry& entry, const TDibHeader& header) {
    constexpr std::uint32_t CoreHeaderSize = 12;
    std::vector<std::byte> file(BitmapFileHeaderSize);
    file.insert(file.end(), entry.Image.begin(), entry.Image.end());
    auto put = [&file](std::size_t at, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            file[at + i] = static_cast<std::byte>(value >> (8 * i));
        }
    };
    put(0, 'B', 1);
    put(1, 'M', 1);
    put(2, static_cast<std::uint32_t>(file.size()), 4);
    put(10,
        static_cast<std::uint32_t>(BitmapFileHeaderSize + header.HeaderSize + header.TableBytes()),
        4);
    const auto height = static_cast<std::uint32_t>(entry.Height);
    if (header.HeaderSize == CoreHeaderSize) {
        put(BitmapFileHeaderSize + 6, height, 2);
    } else {
        put(BitmapFileHeaderSize + 8, height, 4);
    }
    return file;
}

// The mask follows the colour rows: one bit a pixel, set where the icon is transparent, rows
// bottom-up and padded to 32 bits. CheckImage has seen that every mask row is there.
std::vector<bool> ReadMask(const TIconEntry& entry, const TDibHeader& header) {
    TDibHeader mask = header;
    mask.BitCount = 1;
    const std::size_t rows = static_cast<std::size_t>(entry.Height);
    const std::size_t start = header.HeaderSize + header.TableBytes() + header.RowBytes() * rows;
    std::vector<bool> transparent(rows * static_cast<std::size_t>(entry.Width));
    for (std::size_t y = 0; y < rows; ++y) {
        const std::size_t row = start + (rows - 1 - y) * mask.RowBytes();
        for (int x = 0; x < entry.Width; ++x) {
            const std::uint8_t bits = ReadU8(entry.Image, row + static_cast<std::size_t>(x) / 8);
            transparent[y * entry.Width + x] = ((bits >> (7 - x % 8)) & 1) != 0;
        }
    }
    return transparent;
}

} // namespace

TIconImage DecodeIcon(std::string_view name, std::span<const std::byte> bytes, int size) {
    const std::string what = "icon resource '" + std::string(name) + "'";
    const std::vector<TIconEntry> entries = ReadIconDirectory(bytes, what).Entries;
    // Of several images of the asked size, the one with the most colours.
    const TIconEntry* chosen = nullptr;
    TDibHeader chosenHeader;
    std::string sizes;
    for (const TIconEntry& entry : entries) {
        sizes += (sizes.empty() ? "" : ", ") + SizeText(entry.Width, entry.Height);
        if (entry.Width == size && entry.Height == size) {
            const TDibHeader header = CheckImage(entry, what);
            if (chosen == nullptr || header.BitCount > chosenHeader.BitCount) {
                chosen = &entry;
                chosenHeader = header;
            }
        }
    }
    if (chosen == nullptr) {
        throw EResourceError(what + ": it has no " + SizeText(size, size) + " image, only " +
                             sizes);
    }
    const std::vector<bool> transparent = ReadMask(*chosen, chosenHeader);
    const std::vector<std::byte> colours = ColourBitmap(*chosen, chosenHeader);
    const std::string subject = what + ": the " + SizeText(size, size) + " image";
    const TPixelBuffer pixels = DecodeCheckedBitmap(colours, subject);
    if (pixels.Width() != size || pixels.Height() != size) {
        throw EResourceError(subject + " decodes to the wrong size");
    }
    TIconImage image{size, size, {}};
    image.Pixels.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        const std::uint32_t* row = pixels.Row(y);
        for (int x = 0; x < size; ++x) {
            image.Pixels.push_back(transparent[y * size + x] ? row[x] : row[x] | 0xFF000000);
        }
    }
    return image;
}
