// Says whether a grab of a Wayland compositor's screen shows the game's own title bar as the
// window draws it, pixel for pixel: the bar of a window of WIDTH units whose surface lies at
// (LEFT, TOP) of the grab, drawn at SCALE with the CAPTION. Prints "active" or "inactive" for the
// look it matched, or where the grab differs from the nearer look.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/wayland/title_bar_picture.h"
#include "ppm_file.h"

namespace {

int Number(const char* text, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000) {
        throw std::invalid_argument(std::string("the ") + what + " '" + text +
                                    "' is not a number from 0 to 100000");
    }
    return static_cast<int>(value);
}

struct TDifference {
    int Count = 0;
    int X = 0;
    int Y = 0;
    std::uint32_t Wanted = 0;
    std::uint32_t Seen = 0;
};

TDifference Compare(const TPixelBuffer& grab, const TPixelBuffer& bar, int left, int top) {
    TDifference difference;
    for (int y = 0; y < bar.Height(); ++y) {
        for (int x = 0; x < bar.Width(); ++x) {
            const std::uint32_t wanted = bar.Row(y)[x];
            const std::uint32_t seen = grab.Row(top + y)[left + x];
            if (wanted != seen && difference.Count++ == 0) {
                difference.X = x;
                difference.Y = y;
                difference.Wanted = wanted;
                difference.Seen = seen;
            }
        }
    }
    return difference;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: wayland_title_bar GRAB.ppm LEFT TOP SCALE WIDTH CAPTION\n");
        return 2;
    }
    try {
        const TPixelBuffer grab = ReadPpm(argv[1]);
        const int left = Number(argv[2], "left");
        const int top = Number(argv[3], "top");
        const int scale = Number(argv[4], "scale");
        const int width = Number(argv[5], "width");
        const int barTop = top - TitleBarHeight * scale;
        if (scale < 1 || barTop < 0 || left + width * scale > grab.Width() || top > grab.Height()) {
            throw std::invalid_argument("a title bar above (" + std::string(argv[2]) + ", " +
                                        argv[3] + ") at scale " + argv[4] +
                                        " does not fit in the grab");
        }
        TDifference nearer;
        for (const bool active : {true, false}) {
            TPixelBuffer bar(width * scale, TitleBarHeight * scale);
            PaintTitleBar(bar, scale, argv[6], active);
            const TDifference difference = Compare(grab, bar, left, barTop);
            if (difference.Count == 0) {
                std::printf("%s\n", active ? "active" : "inactive");
                return 0;
            }
            if (active || difference.Count < nearer.Count) {
                nearer = difference;
            }
        }
        std::printf("%d pixels differ, the first at (%d, %d) of the bar: %06x wanted, %06x seen\n",
                    nearer.Count, nearer.X, nearer.Y, nearer.Wanted, nearer.Seen);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wayland_title_bar: %s\n", error.what());
        return 2;
    }
}
