// Says what a grab of a window shows around a rectangle inside it: "uniform R G B" when every
// pixel outside the rectangle has that one colour, "nothing" when the rectangle covers the whole
// grab, or where the first pixel of another colour stands. A window that shows the game in the
// middle of a larger window shows the form's colour all around it.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "ppm_file.h"

namespace {

int NumberArgument(const char* text, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 1 << 20) {
        throw std::invalid_argument(std::string("the ") + what + " '" + text +
                                    "' is not a size in pixels");
    }
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: surround GRAB.ppm LEFT TOP WIDTH HEIGHT\n");
        return 2;
    }
    try {
        const TPixelBuffer grab = ReadPpm(argv[1]);
        const TRect inside =
            TRect::FromSize(NumberArgument(argv[2], "left"), NumberArgument(argv[3], "top"),
                            NumberArgument(argv[4], "width"), NumberArgument(argv[5], "height"));
        std::optional<TColor> around;
        for (int y = 0; y < grab.Height(); ++y) {
            for (int x = 0; x < grab.Width(); ++x) {
                if (inside.Contains(TPoint{x, y})) {
                    continue;
                }
                const TColor pixel = grab.Pixel(x, y);
                if (!around) {
                    around = pixel;
                } else if (pixel != *around) {
                    std::printf("%d %d is %d %d %d, not %d %d %d like the rest\n", x, y, pixel.R,
                                pixel.G, pixel.B, around->R, around->G, around->B);
                    return 0;
                }
            }
        }
        if (around) {
            std::printf("uniform %d %d %d\n", around->R, around->G, around->B);
        } else {
            std::printf("nothing\n");
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "surround: %s\n", error.what());
        return 1;
    }
}
