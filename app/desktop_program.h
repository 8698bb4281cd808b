#pragma once

#include <memory>
#include <string_view>

#include "platform/backend.h"

// Chooses the backend of the window system the game meets, and keeps it. A Wayland compositor
// that can be reached (WAYLAND_DISPLAY, else wayland-0 in XDG_RUNTIME_DIR) gets the game's own
// Wayland backend; otherwise SDL's X11 is used. SDL_VIDEODRIVER=x11 (or any other of SDL's
// drivers, or a list of them) chooses SDL under a Wayland session too, and
// SDL_VIDEODRIVER=wayland insists on Wayland. Made before the application, so that it outlives
// the application's windows.
class TDesktopProgram {
public:
    // The desktop id names the game's desktop file to the window system. Throws
    // std::runtime_error when Wayland was insisted on and cannot be reached, or when no display
    // is set at all.
    explicit TDesktopProgram(std::string_view desktopId);
    TDesktopProgram(const TDesktopProgram&) = delete;
    TDesktopProgram& operator=(const TDesktopProgram&) = delete;

    TBackend& Backend() { return *backend_; }

private:
    std::unique_ptr<TBackend> backend_;
};
