/*
 * Owns an SDL surface through a unique_ptr that calls SDL_FreeSurface.
 */
#pragma once

#include <memory>

#include <SDL.h>

struct TSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using TSurface = std::unique_ptr<SDL_Surface, TSurfaceDeleter>;
