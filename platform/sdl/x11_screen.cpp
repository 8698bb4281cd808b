#include "x11_screen.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>
#include <X11/Xlib.h>

namespace {

// X11 is tried when the person named no driver and an X display is set, or named X11 among the
// drivers SDL is to try.
bool X11MayBeTried() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return false;
    }
    const char* drivers = std::getenv("SDL_VIDEODRIVER");
    if (drivers == nullptr || *drivers == '\0') {
        return true;
    }
    std::string_view rest = drivers;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (rest.substr(0, comma) == "x11") {
            return true;
        }
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return false;
}

} // namespace

TX11VideoChoice PrepareX11Video() {
    if (!X11MayBeTried()) {
        return {};
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return {};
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
    return TX11VideoChoice{channelBits <= 8};
}
