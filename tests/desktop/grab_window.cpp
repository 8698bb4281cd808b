// Copies a rectangle of an X11 window's pixels, as the X server shows them, into a PPM file, so
// a script can compare what the window showed before and after an input.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "ppm_file.h"

namespace {

long NumberArgument(const char* text, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 0);
    if (end == text || *end != '\0') {
        throw std::invalid_argument(std::string("the ") + what + " '" + text + "' is not a number");
    }
    return value;
}

// A channel of a true-colour pixel as 8 bits: its top 8 bits when it has more, its bits at the
// top of the byte when it has fewer, so that a screen of any depth keeps its own top bits.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1) == 0) {
        ++shift;
    }
    int width = 0;
    while (((mask >> (shift + width)) & 1) != 0) {
        ++width;
    }
    const unsigned long value = (pixel & mask) >> shift;
    return static_cast<std::uint32_t>(width >= 8 ? value >> (width - 8) : value << (8 - width));
}

TPixelBuffer Grab(Display* display, Window window, int x, int y, int width, int height) {
    // A window that does not exist is an X error; Xlib's own handler then names the failed
    // request and ends the program.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    // SDL may pick a direct-colour visual; its colour map is the identity ramp unless a
    // program changes it, which ours never do.
    if (attributes.visual->c_class != TrueColor && attributes.visual->c_class != DirectColor) {
        throw std::runtime_error("the window's visual holds no red, green and blue channels");
    }
    if (x < 0 || y < 0 || x + width > attributes.width || y + height > attributes.height) {
        throw std::runtime_error(
            "the rectangle " + std::to_string(width) + "x" + std::to_string(height) + "+" +
            std::to_string(x) + "+" + std::to_string(y) + " does not lie inside the " +
            std::to_string(attributes.width) + "x" + std::to_string(attributes.height) + " window");
    }
    XImage* shot = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (shot == nullptr) {
        throw std::runtime_error("cannot read the window's pixels");
    }
    TPixelBuffer image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(shot, column, row);
            image.Row(row)[column] = (Channel(pixel, shot->red_mask) << 16) |
                                     (Channel(pixel, shot->green_mask) << 8) |
                                     Channel(pixel, shot->blue_mask);
        }
    }
    XDestroyImage(shot);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: grab_window WINDOW-ID X Y WIDTH HEIGHT OUTPUT.ppm\n");
        return 2;
    }
    try {
        const auto window = static_cast<Window>(NumberArgument(argv[1], "window id"));
        const int x = static_cast<int>(NumberArgument(argv[2], "left edge"));
        const int y = static_cast<int>(NumberArgument(argv[3], "top edge"));
        const int width = static_cast<int>(NumberArgument(argv[4], "width"));
        const int height = static_cast<int>(NumberArgument(argv[5], "height"));
        if (width < 1 || height < 1) {
            throw std::invalid_argument("the rectangle to grab is empty");
        }
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            throw std::runtime_error("cannot open the display");
        }
        try {
            WritePpm(argv[6], Grab(display, window, x, y, width, height));
        } catch (...) {
            XCloseDisplay(display);
            throw;
        }
        XCloseDisplay(display);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grab_window: %s\n", error.what());
        return 1;
    }
}
