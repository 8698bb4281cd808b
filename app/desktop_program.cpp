#include "desktop_program.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <wayland-client.h>

#include "platform/sdl/sdl_program.h"
#include "platform/wayland/wayland_backend.h"
#include "platform/wayland/wayland_socket.h"

namespace {

// The compositor the environment points at, by the name the person knows it by; empty when
// it points at none. A name without a folder lives in XDG_RUNTIME_DIR, and without
// WAYLAND_DISPLAY a compositor's first socket there, wayland-0, is the one.
std::string WaylandDisplayName() {
    const std::string named = Environment("WAYLAND_DISPLAY");
    if (!named.empty()) {
        return named;
    }
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    struct stat socket{};
    if (!runtime.empty() && stat((runtime + "/wayland-0").c_str(), &socket) == 0 &&
        S_ISSOCK(socket.st_mode)) {
        return "wayland-0";
    }
    return "";
}

} // namespace

TDesktopProgram::TDesktopProgram(std::string_view desktopId) {
    const std::string driver = Environment("SDL_VIDEODRIVER");
    const std::string name = WaylandDisplayName();
    // Why the game's own Wayland backend was passed over, when it was tried.
    std::string failure;
    if (driver == "wayland" || (driver.empty() && !name.empty())) {
        // Insisted on, Wayland is the only display tried; otherwise X11 may still serve.
        const bool insisted = driver == "wayland";
        std::string tried;
        if (insisted) {
            tried = "with SDL_VIDEODRIVER \"wayland\"" +
                    (name.empty() ? "" : ", WAYLAND_DISPLAY \"" + name + "\"");
        }
        const bool fallBack = !insisted && !Environment("DISPLAY").empty();
        if (name.empty()) {
            failure = "no Wayland display is set (WAYLAND_DISPLAY)";
        } else if (const std::optional<std::string> unreachable = WaylandUnreachable()) {
            failure =
                "cannot connect to the Wayland display \"" + name + "\" (" + *unreachable + ")";
        } else if (wl_display* display = wl_display_connect(name.c_str())) {
            backend_ = std::make_unique<TWaylandBackend>(display, name);
            return;
        } else {
            failure = "cannot connect to the Wayland display \"" + name + "\"";
        }
        if (!fallBack) {
            throw std::runtime_error("cannot reach the window system" +
                                     (tried.empty() ? "" : " " + tried) + ": " + failure);
        }
    } else if (driver.empty() && Environment("DISPLAY").empty()) {
        throw std::runtime_error("cannot reach the window system: no display is set (DISPLAY for "
                                 "X11, WAYLAND_DISPLAY for Wayland)");
    }
    // Should X11 fail too, SDL says so, and why Wayland was passed over.
    backend_ = MakeSdlBackend(desktopId, failure);
}
