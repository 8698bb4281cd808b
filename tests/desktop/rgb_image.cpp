/*
 * Stores a picture of packed colour words as a binary PPM and loads it again. Writing splits each
 * word into red, green and blue bytes and reading joins them in the same order, so the colours
 * survive the round trip. The top byte of a word is not written and comes back as 0. The loader
 * needs the sizes from the header first, then reads the pixel bytes in one go and builds the words
 * from them.
 */
#include "rgb_image.h"

#include <fstream>
#include <limits>
#include <stdexcept>

void WritePpm(const std::string& path, const TRgbImage& image) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot write the picture '" + path + "'");
    }
    out << "P6\n" << image.Width << ' ' << image.Height << "\n255\n";
    // The header states Width and Height but the loop follows Pixels, so the file is whole only if
    // Pixels holds Width * Height words.
    for (const std::uint32_t pixel : image.Pixels) {
        const char rgb[3] = {static_cast<char>((pixel >> 16) & 0xff),
                             static_cast<char>((pixel >> 8) & 0xff),
                             static_cast<char>(pixel & 0xff)};
        out.write(rgb, 3);
    }
    if (!out.flush()) {
        throw std::runtime_error("could not finish writing the picture '" + path + "'");
    }
}

namespace {

// White space is skipped again after each # line, so several comment lines in a row are passed
// over before the number is read.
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

TRgbImage ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open the picture '" + path + "'");
    }
    std::string magic;
    if (!(in >> magic) || magic != "P6") {
        throw std::runtime_error("'" + path + "' is not a binary PPM picture (no P6 at its start)");
    }
    constexpr int LargestSide = 16384;
    TRgbImage image;
    image.Width = ReadHeaderNumber(in, path, "width", LargestSide);
    image.Height = ReadHeaderNumber(in, path, "height", LargestSide);
    if (ReadHeaderNumber(in, path, "largest channel value", 255) != 255) {
        throw std::runtime_error("'" + path + "' does not keep 8 bits a channel");
    }
    // Drops just the one byte after 255; a formatted read here would also skip pixel bytes that
    // look like white space.
    in.get();
    const std::size_t count =
        static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height);
    std::vector<unsigned char> bytes(count * 3);
    if (!in.read(reinterpret_cast<char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("'" + path + "' ends before its " + std::to_string(count) +
                                 " pixels");
    }
    image.Pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The bytes 0x12, 0x34 and 0x56 become 0x00123456.
        image.Pixels[i] = (std::uint32_t{bytes[3 * i]} << 16) |
                          (std::uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
    }
    return image;
}
