/*
 * Reads files as raw bytes and carries pictures to and from PNG through SDL surfaces. Both kinds
 * of picture are written by one helper and differ only in the pixel format they pass, which
 * decides whether the top byte counts as alpha. Surfaces are held by an owning pointer, so a throw
 * at any step still frees them.
 */
#include "picture_files.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace {

struct TSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using TSurface = std::unique_ptr<SDL_Surface, TSurfaceDeleter>;

// SDL only reads the pixels, whatever its signature says.
void Write(const std::uint32_t* pixels, int width, int height, std::uint32_t format,
           const std::string& what, const std::string& path) {
    // The pitch of width * 4 requires rows that follow each other without gaps. The surface
    // borrows the pixels, so they must outlive it.
    const TSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels), width, height, 32, width * 4, format));
    if (!surface) {
        throw std::runtime_error("cannot wrap " + what + " for " + path + ": " + SDL_GetError());
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

} // namespace

std::vector<std::byte> ReadPictureFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path + ": cannot be opened");
    }
    // Stream buffer iterators take every byte as it is, whitespace included; an empty file gives
    // an empty vector.
    const std::vector<char> text{std::istreambuf_iterator<char>(file),
                                 std::istreambuf_iterator<char>()};
    const auto* first = reinterpret_cast<const std::byte*>(text.data());
    return {first, first + text.size()};
}

void WritePng(const TPixelBuffer& pixels, const std::string& path) {
    // Checked first because the call below asks for row 0, which an empty buffer does not have.
    if (pixels.Bounds().IsEmpty()) {
        throw std::runtime_error("cannot write " + path + ": there are no pixels");
    }
    // This format has 32 bits a pixel but ignores the top byte, so the picture comes out opaque
    // whatever that byte holds.
    Write(pixels.Row(0), pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGB888, "the framebuffer",
          path);
}

void WritePng(const TIconImage& icon, const std::string& path) {
    Write(icon.Pixels.data(), icon.Width, icon.Height, SDL_PIXELFORMAT_ARGB8888, "the icon", path);
}

TIconImage ReadPng(const std::string& path) {
    const TSurface loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    }
    // Palette, grey and colour files all become ARGB words here, so the copy below needs only one
    // pixel layout.
    const TSurface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        throw std::runtime_error("cannot convert " + path + ": " + SDL_GetError());
    }
    TIconImage icon{argb->w, argb->h, {}};
    icon.Pixels.reserve(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        icon.Pixels.insert(icon.Pixels.end(), row, row + argb->w);
    }
    return icon;
}
