#pragma once

#include <SDL.h>

#include "../backend.h"

// A real window on the desktop, fixed at the form's client size, times the scale of a dense
// screen. Pixels reach it through the window system's own framebuffer, SDL's window surface.
// Where that surface holds the form's layout at the form's size, the form draws straight into
// it; otherwise the changed rectangles of the form's framebuffer are copied into it, each pixel
// enlarged to a block of the surface's pixels on a dense screen. Only the changed rectangles
// are sent to the screen.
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
    std::optional<TLentPixels> LendPixels(int width, int height) override;
    bool Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) override;

private:
    // The window surface, made anew by SDL when it has let the last one go. A surface this
    // window has drawn into carries the window as its user data, so a new one is known even
    // where it takes the old one's place in memory.
    SDL_Surface* Surface();
    bool IsNew(const SDL_Surface* surface) const { return surface->userdata != this; }
    void SendToScreen(std::span<const TRect> changed, int pixelScale);

    SDL_Window* window_;
    int scale_ = 1;
    // The pixels lent to the form, while it draws into them.
    std::uint32_t* lent_ = nullptr;
    // How many of the surface's pixels a form pixel takes.
    int pixelScale_ = 0;
    // The form's pixels already enlarged, kept only when a form pixel takes more than one.
    TPixelBuffer image_;
};
