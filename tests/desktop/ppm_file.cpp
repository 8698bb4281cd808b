/*
 * Writes a pixel buffer out as a binary PPM and reads such a file back. Both directions use one
 * layout: a text header of P6, width, height and 255, then three bytes a pixel, row by row from y
 * = 0. The reader takes the header in that order from a single stream, each step starting where
 * the last one stopped, and checks the sizes before it allocates memory for the pixels.
 */
#include "ppm_file.h"

#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

void WritePpm(const std::string& path, const TPixelBuffer& image) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot write the picture '" + path + "'");
    }
    out << "P6\n" << image.Width() << ' ' << image.Height() << "\n255\n";
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const TColor colour = image.Pixel(x, y);
            const char rgb[3] = {static_cast<char>(colour.R), static_cast<char>(colour.G),
                                 static_cast<char>(colour.B)};
            out.write(rgb, 3);
        }
    }
    // Output is buffered, so a full disk may show only here; an earlier failed write leaves the
    // stream failed as well.
    if (!out.flush()) {
        throw std::runtime_error("could not finish writing the picture '" + path + "'");
    }
}

namespace {

// Skips white space and # comment lines, which a header may hold between its fields. The stream is
// left just behind the last digit, and the step before the pixels relies on that.
int ReadHeaderNumber(std::istream& in, const std::string& path, const char* what, int largest) {
    in >> std::ws;
    while (in.peek() == '#') {
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        in >> std::ws;
    }
    long value = 0;
    if (!(in >> value) || value < 1 || value > largest) {
        throw std::runtime_error("'" + path + "' is not a picture this test can read: its " + what +
                                 " is missing or not between 1 and " + std::to_string(largest));
    }
    return static_cast<int>(value);
}

} // namespace

TPixelBuffer ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open the picture '" + path + "'");
    }
    std::string magic;
    if (!(in >> magic) || magic != "P6") {
        throw std::runtime_error("'" + path + "' is not a binary PPM picture (no P6 at its start)");
    }
    constexpr int LargestSide = 16384;
    const int width = ReadHeaderNumber(in, path, "width", LargestSide);
    const int height = ReadHeaderNumber(in, path, "height", LargestSide);
    if (ReadHeaderNumber(in, path, "largest channel value", 255) != 255) {
        throw std::runtime_error("'" + path + "' does not keep 8 bits a channel");
    }
    // One white-space byte parts the header from the pixels. Skipping more could eat pixels, as a
    // first red value of 10 or 32 is itself a white-space character.
    in.get();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<unsigned char> bytes(count * 3);
    if (!in.read(reinterpret_cast<char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("'" + path + "' ends before its " + std::to_string(count) +
                                 " pixels");
    }
    TPixelBuffer image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // In a picture 4 wide, pixel (1, 2) starts at byte 3 * (2 * 4 + 1) = 27.
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + x);
            image.SetPixel(x, y, RGB(bytes[at], bytes[at + 1], bytes[at + 2]));
        }
    }
    return image;
}
