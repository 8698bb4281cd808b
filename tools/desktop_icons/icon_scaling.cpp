/*
 * Enlarges by nearest neighbour: each target pixel divides its coordinates by the factor to find
 * its source, so no colours are blended.
 */
#include "icon_scaling.h"

#include <stdexcept>
#include <string>

TIconImage ScaleIcon(const TIconImage& icon, int factor) {
    if (factor < 1) {
        throw std::invalid_argument("an icon can only be enlarged by a whole factor of 1 or "
                                    "more, not " +
                                    std::to_string(factor));
    }
    TIconImage scaled;
    scaled.Width = icon.Width * factor;
    scaled.Height = icon.Height * factor;
    scaled.Pixels.reserve(static_cast<std::size_t>(scaled.Width) * scaled.Height);
    for (int y = 0; y < scaled.Height; ++y) {
        // Whole division repeats a source row: at factor 3, target rows 0 to 2 read row 0, rows 3
        // to 5 row 1.
        const std::uint32_t* sourceRow =
            &icon.Pixels[static_cast<std::size_t>(y / factor) * icon.Width];
        for (int x = 0; x < scaled.Width; ++x) {
            scaled.Pixels.push_back(sourceRow[x / factor]);
        }
    }
    return scaled;
}
