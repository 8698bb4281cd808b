#pragma once

#include <SDL.h>

#include "../backend.h"

// A real window on the desktop, fixed at the form's client size, times the scale of a dense
// screen. Pixels reach it through the window system's own framebuffer: the changed rectangles of
// the form's framebuffer are copied into the window surface, each pixel enlarged to a block of
// the surface's pixels on a dense screen, and only those rectangles are sent to the screen.
class TSdlWindow : public TNativeWindow {
public:
    TSdlWindow(const TWindowRequest& request, SDL_Surface* icon);
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    Uint32 Id() const { return SDL_GetWindowID(window_); }
    // How many of the window's units a form pixel takes each way: 1, or more on a dense X11
    // screen. The pointer is reported in these units; a Wayland output of scale 2 keeps them at
    // 1 and doubles the surface's pixels instead.
    int Scale() const { return scale_; }

    void SetCaption(std::string_view caption) override;
    void Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) override;

private:
    SDL_Window* window_;
    int scale_ = 1;
    // The window surface last drawn into, and how many of its pixels a form pixel takes.
    SDL_Surface* surface_ = nullptr;
    int pixelScale_ = 0;
    // The form's pixels already enlarged, kept only when a form pixel takes more than one.
    TPixelBuffer image_;
};
