// Reads what the screen shows of an X11 window and checks that it is made of scale x scale
// blocks of one colour each, as a form enlarged without smoothing must be. Prints the window's
// size; can also write the part on screen as a PNG file for a person to look at.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/graphics/pixel_buffer.h"
#include "tools/picture_files/picture_files.h"

namespace {

// Where a colour channel sits in a pixel of the screen's visual.
struct TChannel {
    unsigned long Mask;
    int Shift = 0;

    explicit TChannel(unsigned long mask) : Mask(mask) {
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++Shift;
        }
    }
    std::uint8_t Of(unsigned long pixel) const {
        return static_cast<std::uint8_t>((pixel & Mask) >> Shift);
    }
};

unsigned long Number(const char* text, const char* what) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 0);
    if (end == text || *end != '\0') {
        std::fprintf(stderr, "window_pixels: '%s' is not %s\n", text, what);
        std::exit(2);
    }
    return value;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: window_pixels WINDOW-ID SCALE [PNG]\n");
        return 2;
    }
    const Window window = Number(argv[1], "a window id");
    const int scale = static_cast<int>(Number(argv[2], "a scale"));
    if (scale < 1) {
        std::fprintf(stderr, "window_pixels: the scale must be 1 or more\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_pixels: cannot open the display\n");
        return 1;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        std::fprintf(stderr, "window_pixels: there is no window %s\n", argv[1]);
        return 1;
    }
    int left = 0;
    int top = 0;
    Window child = 0;
    const Window root = attributes.root;
    XTranslateCoordinates(display, window, root, 0, 0, &left, &top, &child);
    std::printf("%dx%d\n", attributes.width, attributes.height);

    // Only what lies on the screen can be read; a window taller than the screen is read in part,
    // from the first whole row of blocks on screen.
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const auto firstBlock = [scale](int offScreen) {
        return offScreen <= 0 ? 0 : (offScreen + scale - 1) / scale * scale;
    };
    const int x0 = firstBlock(-left);
    const int y0 = firstBlock(-top);
    const int width = std::min(attributes.width, screenWidth - left) - x0;
    const int height = std::min(attributes.height, screenHeight - top) - y0;
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "window_pixels: the window is not on the screen\n");
        return 1;
    }
    XImage* image =
        XGetImage(display, root, left + x0, top + y0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "window_pixels: cannot read the window's pixels\n");
        return 1;
    }
    const TChannel red(image->red_mask);
    const TChannel green(image->green_mask);
    const TChannel blue(image->blue_mask);
    const unsigned long colour = image->red_mask | image->green_mask | image->blue_mask;

    int status = 0;
    TPixelBuffer picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.SetPixel(x, y, RGB(red.Of(pixel), green.Of(pixel), blue.Of(pixel)));
            const unsigned long blockCorner = XGetPixel(image, x - x % scale, y - y % scale);
            if (status == 0 && (pixel & colour) != (blockCorner & colour)) {
                std::fprintf(stderr,
                             "window_pixels: window pixel %d, %d differs from the corner of its "
                             "%d x %d block\n",
                             x0 + x, y0 + y, scale, scale);
                status = 1;
            }
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    if (argc == 4) {
        try {
            WritePng(picture, argv[3]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "window_pixels: %s\n", error.what());
            return 1;
        }
    }
    return status;
}
