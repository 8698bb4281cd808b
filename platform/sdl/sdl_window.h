#pragma once

#include <SDL.h>

#include "../backend.h"

// A real window on the desktop, fixed at the form's client size. Pixels reach it through the
// window system's own framebuffer: the changed rectangles of the form's framebuffer are copied
// into the window surface and only those rectangles are sent to the screen.
class TSdlWindow : public TNativeWindow {
public:
    TSdlWindow(const TWindowSpec& spec, SDL_Surface* icon);
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    Uint32 Id() const { return SDL_GetWindowID(window_); }

    void SetCaption(std::string_view caption) override;
    void Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) override;

private:
    SDL_Window* window_;
};
