#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include "../formats/xsettings.h"
#include "../scale/display_scale.h"
#include "x11.h"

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

// The property's bytes, or nothing when no settings manager runs for the screen or it has gone
// by the time its property is asked for.
std::optional<std::vector<unsigned char>> SettingsProperty(Display* display) {
    const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    const Window manager =
        XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False));
    if (manager == None) {
        return std::nullopt;
    }
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, manager, settings, 0, 0x7fffffffL, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) != Success) {
        return std::nullopt;
    }
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (type == None) {
        return std::nullopt;
    }
    if (type != settings || format != 8) {
        throw std::runtime_error("the desktop's settings (XSettings) are not readable: the "
                                 "property holds " +
                                 std::to_string(format) +
                                 "-bit items of another type, not the settings' bytes");
    }
    return std::vector<unsigned char>(data, data + count);
}

// The window-manager hints of the Motif toolkit, which every common X11 window manager still
// reads: which functions the frame offers and which decorations it draws.
constexpr long HintFunctions = 1L << 0;
constexpr long HintDecorations = 1L << 1;
constexpr long FunctionMove = 1L << 2;
constexpr long FunctionClose = 1L << 5;
constexpr long DecorationBorder = 1L << 1;
constexpr long DecorationTitle = 1L << 3;
constexpr long DecorationMenu = 1L << 4;

} // namespace

TX11Window X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    return TX11Window{info.info.x11.display, info.info.x11.window};
}

bool PrepareX11Video() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return true;
    }
    const int screen = DefaultScreen(display);
    const int depth = DefaultDepth(display, screen);
    const Visual* visual = DefaultVisual(display, screen);
    const int channelBits =
        std::max({std::popcount(visual->red_mask), std::popcount(visual->green_mask),
                  std::popcount(visual->blue_mask)});
    XCloseDisplay(display);
    if (depth < 15) {
        throw std::runtime_error("cannot draw on a screen of " + std::to_string(depth) +
                                 " bits a pixel: the game needs a screen of 15 bits or more");
    }
    // SDL lists every screen's outputs, all of them at the same place, and opens a window on
    // the first that holds its position. Without the outputs it lists the named screen alone.
    if (screen != 0) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "0");
    }
    return channelBits <= 8;
}

double DesktopDpi(const TX11Window& window) {
    if (window.Display == nullptr) {
        return LayoutDpi;
    }
    if (const std::optional<double> dpi = XftDpi(window.Display)) {
        return *dpi;
    }
    return XScreenDpi(window.Display, window.Window).value_or(LayoutDpi);
}

void AskForDialogFrame(const TX11Window& window) {
    if (window.Display == nullptr) {
        return;
    }
    Display* display = window.Display;
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    const long hints[5] = {HintFunctions | HintDecorations, FunctionMove | FunctionClose,
                           DecorationBorder | DecorationTitle | DecorationMenu, 0, 0};
    XChangeProperty(display, window.Window, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
}

bool X11WindowManagerHoldsSize(const TX11Window& window) {
    if (window.Display == nullptr) {
        return false;
    }
    Display* display = window.Display;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom held[] = {XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                         XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False),
                         XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Another program may have set the property in any form: only a list of atoms is read.
    if (XGetWindowProperty(display, window.Window, state, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &remaining, &data) != Success) {
        return false;
    }
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (type != XA_ATOM || format != 32) {
        return false;
    }
    const std::span atoms(reinterpret_cast<const Atom*>(data), count);
    return std::ranges::find_first_of(atoms, held) != atoms.end();
}

TDoubleClickLimits DesktopDoubleClickLimits(const TX11Window& window) {
    if (window.Display == nullptr) {
        return TDoubleClickLimits{};
    }
    try {
        const std::optional<std::vector<unsigned char>> bytes = SettingsProperty(window.Display);
        return bytes ? DoubleClickLimitsOf(ParseXSettings(*bytes)) : TDoubleClickLimits{};
    } catch (const std::runtime_error& error) {
        const TDoubleClickLimits conventional;
        std::cerr << program_invocation_short_name << ": " << error.what()
                  << "; double clicks take " << conventional.Milliseconds << " ms and "
                  << conventional.Distance << " pixels" << std::endl;
        return conventional;
    }
}
