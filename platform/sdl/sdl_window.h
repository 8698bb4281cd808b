#pragma once

#include <SDL.h>

#include "../backend.h"

// A real window on the desktop, fixed at the form's client size, times the scale of a dense
// screen. Pixels reach it through the window system's own framebuffer: the changed rectangles of
// the form's framebuffer are copied into the window surface, each pixel enlarged to a
// Scale x Scale block on a dense screen, and only those rectangles are sent to the screen.
class TSdlWindow : public TNativeWindow {
public:
    TSdlWindow(const TWindowRequest& request, SDL_Surface* icon);
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    Uint32 Id() const { return SDL_GetWindowID(window_); }
    // How many screen pixels a form pixel takes each way: 1, or more on a dense screen.
    int Scale() const { return scale_; }

    void SetCaption(std::string_view caption) override;
    void Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) override;

private:
    void Enlarge(const TWindowRequest& request);

    SDL_Window* window_;
    int scale_ = 1;
    // The form's pixels already enlarged, kept only on a dense screen.
    TPixelBuffer image_;
};
