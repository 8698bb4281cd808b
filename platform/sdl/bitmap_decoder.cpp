#include "bitmap_decoder.h"

#include <cstdlib>
#include <string>

#include "../resources/resources.h"
#include "dib_header.h"
#include "little_endian.h"
#include "sdl_surface.h"

namespace {

constexpr std::size_t FileHeaderSize = 14;

// The headers are checked against the data before the decoder reads a byte, so that a header
// that lies about the size can neither run the decoder past the end nor make it allocate an
// absurd amount.
void CheckHeaders(std::span<const std::byte> bytes, const std::string& what) {
    auto fault = [&what](const std::string& text) {
        return EResourceError(what + ": " + text);
    };
    if (bytes.size() < FileHeaderSize || ReadU8(bytes, 0) != 'B' || ReadU8(bytes, 1) != 'M') {
        throw fault("it is not a Windows bitmap (it does not start with \"BM\")");
    }
    const std::size_t pixelOffset = ReadU32(bytes, 10);
    const TDibHeader header = ReadDibHeader(bytes.subspan(FileHeaderSize), MaxBitmapSide, what);
    const std::size_t tableEnd = FileHeaderSize + header.HeaderSize + header.TableBytes();
    if (tableEnd > bytes.size()) {
        throw fault("the colour table is cut off");
    }
    if (pixelOffset < tableEnd || pixelOffset >= bytes.size()) {
        throw fault("the pixel data offset " + std::to_string(pixelOffset) +
                    " lies outside bytes " + std::to_string(tableEnd) + " to " +
                    std::to_string(bytes.size()) + ", between the colour table and the end");
    }
    if (header.Uncompressed()) {
        const std::size_t rows = static_cast<std::size_t>(std::abs(header.Height));
        const std::size_t needed = header.RowBytes() * rows;
        if (needed > bytes.size() - pixelOffset) {
            throw fault("the pixel rows are cut off: " + std::to_string(needed) +
                        " bytes are needed and " + std::to_string(bytes.size() - pixelOffset) +
                        " are there");
        }
    }
}

} // namespace

TPixelBuffer DecodeCheckedBitmap(std::span<const std::byte> bytes, const std::string& subject) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const TSurface decoded(SDL_LoadBMP_RW(stream, 1));
    if (!decoded) {
        throw EResourceError(subject + " cannot be decoded (" + SDL_GetError() + ")");
    }
    const TSurface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_XRGB8888, 0));
    if (!converted) {
        throw EResourceError(subject + " cannot be converted (" + SDL_GetError() + ")");
    }
    TPixelBuffer pixels(converted->w, converted->h);
    const auto* base = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * converted->pitch);
        std::uint32_t* target = pixels.Row(y);
        for (int x = 0; x < converted->w; ++x) {
            target[x] = row[x] & 0x00FFFFFF;
        }
    }
    return pixels;
}

TPixelBuffer DecodeBitmap(std::string_view name, std::span<const std::byte> bytes) {
    const std::string what = "bitmap resource '" + std::string(name) + "'";
    CheckHeaders(bytes, what);
    return DecodeCheckedBitmap(bytes, what + ": it");
}
