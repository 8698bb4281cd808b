/*
 * Finds the desktop's XSettings manager as the owner of a per-screen selection, reads the property
 * on its window, and has the bytes parsed into double-click limits. A missing manager or property
 * is an ordinary case and quietly gives the default limits. A property of the wrong type or item
 * size throws, and the public function turns that into one line on standard error and the same
 * defaults.
 */
#include "x11_settings.h"

#include <cerrno>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL_syswm.h>

#include "xsettings.h"

namespace {

// The property's bytes, or nothing when no settings manager runs for the screen or it has gone
// by the time its property is asked for.
std::optional<std::vector<unsigned char>> SettingsProperty(Display* display) {
    // Each screen has a selection of its own: screen 0 gives _XSETTINGS_S0.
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
    // The length counts 32-bit units, so this one read asks for the whole property;
    // AnyPropertyType leaves judging the type to the checks below.
    if (XGetWindowProperty(display, manager, settings, 0, 0x7fffffffL, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) != Success) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes;
    if (data != nullptr) {
        if (format == 8) {
            bytes.assign(data, data + count);
        }
        XFree(data);
    }
    // Xlib reports a property that does not exist as Success with type None, so this must come
    // before the type check, which would throw.
    if (type == None) {
        return std::nullopt;
    }
    if (type != settings || format != 8) {
        throw std::runtime_error("the desktop's settings (XSettings) are not readable: the "
                                 "property holds " +
                                 std::to_string(format) +
                                 "-bit items of another type, not the settings' bytes");
    }
    return bytes;
}

} // namespace

TDoubleClickLimits DesktopDoubleClickLimits(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it is filled in before the
    // query.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return TDoubleClickLimits{};
    }
    try {
        const std::optional<std::vector<unsigned char>> bytes =
            SettingsProperty(info.info.x11.display);
        return bytes ? DoubleClickLimitsOf(ParseXSettings(*bytes)) : TDoubleClickLimits{};
    } catch (const std::runtime_error& error) {
        const TDoubleClickLimits conventional;
        std::cerr << program_invocation_short_name << ": " << error.what()
                  << "; double clicks take " << conventional.Milliseconds << " ms and "
                  << conventional.Distance << " pixels" << std::endl;
        return conventional;
    }
}
