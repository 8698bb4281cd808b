#include "icon_png.h"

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
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}
