/*
 * Turns bitmap bytes into a TPixelBuffer through SDL. DecodeBitmap checks the headers first, while
 * DecodeCheckedBitmap relies on its caller having done so.
 */
#include "bitmap_decoder.h"

#include <string>

#include "../resources/resources.h"
#include "picture_headers.h"
#include "sdl_surface.h"

TPixelBuffer DecodeCheckedBitmap(std::span<const std::byte> bytes, const std::string& subject) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the stream, even when loading fails.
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
        // Pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * converted->pitch);
        std::uint32_t* target = pixels.Row(y);
        for (int x = 0; x < converted->w; ++x) {
            // Clears the unused top byte, which DecodeIcon later fills for opaque pixels.
            target[x] = row[x] & 0x00FFFFFF;
        }
    }
    return pixels;
}

TPixelBuffer DecodeBitmap(std::string_view name, std::span<const std::byte> bytes) {
    const std::string what = "bitmap resource '" + std::string(name) + "'";
    // Called for its exceptions; the headers it returns are not needed.
    ReadBitmapHeaders(bytes, what);
    return DecodeCheckedBitmap(bytes, what + ": it");
}
