/*
 * Moves icons between memory and PNG files by way of SDL surfaces, with one 32-bit ARGB word for
 * each pixel in both directions. Saving wraps the icon's own pixels in a surface without copying
 * them, while loading converts whatever SDL_image decoded and copies it into a vector with no gaps
 * between rows.
 */
#include "icon_png.h"

#include <cstdint>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

void SaveIconPng(const TIconImage& icon, const std::string& path) {
    // SDL only reads the pixels, whatever its signature says.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(icon.Pixels.data()), icon.Width, icon.Height, 32, icon.Width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw std::runtime_error("cannot wrap the icon for " + path + ": " + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    // The surface only borrows the icon's pixels, so freeing it leaves them intact. It goes before
    // the check so that a failed save does not leak it.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

TIconImage LoadIconPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        throw std::runtime_error("cannot convert " + path + ": " + SDL_GetError());
    }
    TIconImage icon{argb->w, argb->h, {}};
    icon.Pixels.reserve(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found on a byte pointer
        // before the cast.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        icon.Pixels.insert(icon.Pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return icon;
}
