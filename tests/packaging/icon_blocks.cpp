/*
 * Tries factors from the shorter side down to 2 and returns the first that divides both sides and
 * leaves every block one colour, so the largest wins.
 */
#include "icon_blocks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Alpha is the top byte, so 0x00123456 and 0x00FFFFFF both read as 0.
std::uint32_t Colour(const TIconImage& image, int x, int y) {
    const std::uint32_t pixel =
        image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) +
                     static_cast<std::size_t>(x)];
    return (pixel >> 24) == 0 ? 0 : pixel;
}

bool IsMadeOfBlocks(const TIconImage& image, int factor) {
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            // Compares with the block's top left pixel: for factor 4, column 10 looks at column 8.
            if (Colour(image, x, y) != Colour(image, x - x % factor, y - y % factor)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::optional<int> EnlargementFactor(const TIconImage& image) {
    for (int factor = std::min(image.Width, image.Height); factor >= 2; --factor) {
        if (image.Width % factor == 0 && image.Height % factor == 0 &&
            IsMadeOfBlocks(image, factor)) {
            return factor;
        }
    }
    return std::nullopt;
}
