#include "desktop_density.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include <SDL_syswm.h>
#include <X11/Xresource.h>

#include "../scale/display_scale.h"

namespace {

// The Xft.dpi resource that X11 desktops set for the windows they scale, if it holds a number.
std::optional<double> XftDpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (resources == nullptr) {
        return std::nullopt;
    }
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    std::optional<double> dpi;
    char* type = nullptr;
    XrmValue value{};
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) == True &&
        value.addr != nullptr) {
        char* end = nullptr;
        const double parsed = std::strtod(value.addr, &end);
        if (end != value.addr && parsed > 0) {
            dpi = parsed;
        }
    }
    XrmDestroyDatabase(database);
    return dpi;
}

// The density of the window's X screen from its size in millimetres, as the server was told it.
std::optional<double> XScreenDpi(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.screen == nullptr) {
        return std::nullopt;
    }
    const int millimetres = WidthMMOfScreen(attributes.screen);
    if (millimetres <= 0) {
        return std::nullopt;
    }
    return WidthOfScreen(attributes.screen) * 25.4 / millimetres;
}

} // namespace

double DesktopDpi(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return LayoutDpi;
    }
    Display* display = info.info.x11.display;
    if (const std::optional<double> dpi = XftDpi(display)) {
        return *dpi;
    }
    return XScreenDpi(display, info.info.x11.window).value_or(LayoutDpi);
}
