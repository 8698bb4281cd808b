/*
 * Turns the bytes of an icon file into the pixels of one square image. The directory is read and
 * bounds-checked first, then each image of the asked size has its own header checked, and the
 * deepest of them is wrapped as a one-image file for SDL_image to decode. The result is converted
 * to a fixed pixel format and copied out, so nothing returned refers to the resource or to a
 * surface. Faults are thrown as EResourceError, with the resource's name in front.
 */
#include "icon_decoder.h"

#include <string>

#include <SDL_image.h>

#include "dib_header.h"
#include "little_endian.h"
#include "resources.h"
#include "sdl_surface.h"

namespace {

constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;
constexpr int MaxIconSide = 256;
// "\x89PNG" read as a little-endian word.
constexpr std::uint32_t PngSignature = 0x474E5089;

// Image is a view into the resource's bytes, not a copy, so an entry is usable only while those
// bytes exist.
struct TIconEntry {
    int Width = 0;
    int Height = 0;
    std::span<const std::byte> Image;
};

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The directory is read here rather than by the decoder, which would pick one image by a rule of
// its own; every entry is checked to lie inside the file before any of it is used.
std::vector<TIconEntry> ReadDirectory(std::span<const std::byte> bytes, const std::string& what) {
    auto fault = [&what](const std::string& text) {
        return EResourceError(what + ": " + text);
    };
    if (bytes.size() < DirectorySize || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1) {
        throw fault("it is not an icon file (its first six bytes are not an icon directory)");
    }
    const std::size_t count = ReadU16(bytes, 4);
    if (count == 0) {
        throw fault("the icon holds no images");
    }
    // The count is a 16-bit value, so this sum cannot overflow; three images give 6 + 3 * 16 = 54,
    // the first offset an image may have.
    const std::size_t directoryEnd = DirectorySize + count * EntrySize;
    if (directoryEnd > bytes.size()) {
        throw fault("the icon directory lists " + std::to_string(count) +
                    " images but the file ends inside it");
    }
    std::vector<TIconEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = DirectorySize + i * EntrySize;
        // A side is stored in one byte, where 0 stands for 256.
        const int width = ReadU8(bytes, at) == 0 ? MaxIconSide : ReadU8(bytes, at);
        const int height = ReadU8(bytes, at + 1) == 0 ? MaxIconSide : ReadU8(bytes, at + 1);
        const std::size_t size = ReadU32(bytes, at + 8);
        const std::size_t offset = ReadU32(bytes, at + 12);
        // The order matters: once the offset is known to lie within the file, the subtraction
        // cannot wrap, whereas testing offset + size could where std::size_t has 32 bits.
        if (offset < directoryEnd || offset > bytes.size() || size > bytes.size() - offset) {
            throw fault("image " + std::to_string(i + 1) + " claims bytes " +
                        std::to_string(offset) + " to " + std::to_string(offset + size) +
                        ", outside bytes " + std::to_string(directoryEnd) + " to " +
                        std::to_string(bytes.size()) + ", where the images lie");
        }
        entries.push_back(TIconEntry{width, height, bytes.subspan(offset, size)});
    }
    return entries;
}

// Checks that the image's own header agrees with the directory and that its colour, pixel and
// mask rows are all there, so the decoder never reads past the image.
TDibHeader CheckImage(const TIconEntry& entry, const std::string& what) {
    auto fault = [&what](const std::string& text) {
        return EResourceError(what + ": " + text);
    };
    // This comes before the header is read, because a PNG image does not begin with a bitmap
    // header; the size test keeps the four-byte read inside the image.
    if (entry.Image.size() >= 4 && ReadU32(entry.Image, 0) == PngSignature) {
        throw fault("the " + SizeText(entry.Width, entry.Height) +
                    " image is stored as PNG; only uncompressed icon images are read");
    }
    const TDibHeader header = ReadDibHeader(entry.Image, MaxIconSide, what);
    // An icon's bitmap header counts the colour rows and the mask rows together, so a 32 x 32
    // image has a header of 32 x 64.
    if (header.Width != entry.Width || header.Height != 2 * entry.Height) {
        throw fault("the " + SizeText(entry.Width, entry.Height) + " image has a header of " +
                    SizeText(header.Width, header.Height / 2));
    }
    if (header.Compression != 0) {
        throw fault("the " + SizeText(entry.Width, entry.Height) + " image is compressed");
    }
    // The mask has the same width at one bit a pixel, so a copy of the header with that depth
    // gives its row size. At 32 x 32 and 32 bits a colour row takes 128 bytes and a mask row 4,
    // which makes 132 * 32 = 4224 bytes after the header and colour table.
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

// The chosen image as an icon file of its own, which is what the decoder takes.
std::vector<std::byte> SingleImageIcon(const TIconEntry& entry, int bitCount) {
    // The bytes start as zero, so the reserved fields and the colour count need no writing.
    std::vector<std::byte> file(DirectorySize + EntrySize);
    auto put = [&file](std::size_t at, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            file[at + i] = static_cast<std::byte>(value >> (8 * i));
        }
    };
    put(2, 1, 2);
    put(4, 1, 2);
    // The remainder turns 256 back into the stored 0 and leaves smaller sides as they are.
    put(6, static_cast<std::uint32_t>(entry.Width % MaxIconSide), 1);
    put(7, static_cast<std::uint32_t>(entry.Height % MaxIconSide), 1);
    put(10, 1, 2);
    put(12, static_cast<std::uint32_t>(bitCount), 2);
    put(14, static_cast<std::uint32_t>(entry.Image.size()), 4);
    // The image follows the directory and its single entry directly, at byte 6 + 16 = 22.
    put(18, DirectorySize + EntrySize, 4);
    file.insert(file.end(), entry.Image.begin(), entry.Image.end());
    return file;
}

} // namespace

TIconImage DecodeIcon(std::string_view name, std::span<const std::byte> bytes, int size) {
    const std::string what = "icon resource '" + std::string(name) + "'";
    const std::vector<TIconEntry> entries = ReadDirectory(bytes, what);
    // Of several images of the asked size, the one with the most colours.
    const TIconEntry* chosen = nullptr;
    int chosenBits = 0;
    std::string sizes;
    for (const TIconEntry& entry : entries) {
        sizes += (sizes.empty() ? "" : ", ") + SizeText(entry.Width, entry.Height);
        // Only images of the asked size are checked, so a damaged image of another size does not
        // stop this one from loading. The depth comes from the image's own header, and between
        // equal depths the earlier image stays chosen.
        if (entry.Width == size && entry.Height == size) {
            const int bits = CheckImage(entry, what).BitCount;
            if (chosen == nullptr || bits > chosenBits) {
                chosen = &entry;
                chosenBits = bits;
            }
        }
    }
    if (chosen == nullptr) {
        throw EResourceError(what + ": it has no " + SizeText(size, size) + " image, only " +
                             sizes);
    }
    // The stream reads from this vector without copying it, so it has to outlive the decoding.
    const std::vector<std::byte> single = SingleImageIcon(*chosen, chosenBits);
    SDL_RWops* stream = SDL_RWFromConstMem(single.data(), static_cast<int>(single.size()));
    const TSurface decoded(IMG_LoadICO_RW(stream));
    // The ICO loader leaves the stream open, so it is closed here, ahead of the check, to be
    // released on failure too.
    SDL_RWclose(stream);
    if (!decoded) {
        throw EResourceError(what + ": the " + SizeText(size, size) + " image cannot be decoded (" +
                             IMG_GetError() + ")");
    }
    const TSurface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        throw EResourceError(what + ": the " + SizeText(size, size) +
                             " image cannot be converted (" + SDL_GetError() + ")");
    }
    // The copy below reads size pixels from each of size rows, so a smaller surface would be read
    // past its end.
    if (converted->w != size || converted->h != size) {
        throw EResourceError(what + ": the " + SizeText(size, size) +
                             " image decodes to the wrong size");
    }
    TIconImage image{size, size, {}};
    image.Pixels.reserve(static_cast<std::size_t>(size) * size);
    const auto* base = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < size; ++y) {
        // The pitch is in bytes and may include padding after the pixels, so each row is found
        // from the byte pointer and copied separately.
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * converted->pitch);
        image.Pixels.insert(image.Pixels.end(), row, row + size);
    }
    return image;
}
