// Compares two PNG pictures pixel for pixel, whatever bytes their files hold: the same pixels
// compress differently from one zlib to another. Prints how many pixels differ and where, and
// exits 1 when any does.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <iostream>

#include "tools/picture_files/picture_files.h"

// Exits 0 when the pictures match, 1 when they differ or one cannot be read, and 2 when the
// arguments are wrong.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: same_pixels EXPECTED.png ACTUAL.png\n";
        return 2;
    }
    try {
        const TIconImage expected = ReadPng(argv[1]);
        const TIconImage actual = ReadPng(argv[2]);
        // Sizes must agree before the loop, because one index, worked out from the expected width,
        // is used in both pixel lists.
        if (expected.Width != actual.Width || expected.Height != actual.Height) {
            std::cout << argv[2] << " is " << actual.Width << " x " << actual.Height << ", "
                      << argv[1] << " " << expected.Width << " x " << expected.Height << '\n';
            return 1;
        }
        int differing = 0;
        // The box of differences starts inside out, so the first differing pixel sets all four
        // sides: a lone one at (5, 7) gives x 5..5, y 7..7.
        int left = expected.Width, top = expected.Height, right = -1, bottom = -1;
        for (int y = 0; y < expected.Height; ++y) {
            for (int x = 0; x < expected.Width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * expected.Width + x;
                // Whole ARGB words are compared, so a difference in alpha alone counts too.
                if (expected.Pixels[at] != actual.Pixels[at]) {
                    ++differing;
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // The box means something only once a pixel has differed, and both its ends are inclusive.
        if (differing > 0) {
            std::cout << argv[2] << " differs from " << argv[1] << " in " << differing
                      << " pixels, all within x " << left << ".." << right << ", y " << top << ".."
                      << bottom << '\n';
            return 1;
        }
        std::cout << "the " << expected.Width << " x " << expected.Height
                  << " pixels are the same\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "same_pixels: " << error.what() << '\n';
        return 1;
    }
}
