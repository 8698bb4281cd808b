/*
 * Holds a full-colour picture in memory, row by row, and draws indexed pictures into it. All
 * drawing ends in Set, which drops pixels outside the picture, while reading outside it is an
 * error.
 */
#include "rgb_image.h"

#include <stdexcept>

TRgbImage::TRgbImage(int width, int height, TRgb ground) : width_(width), height_(height) {
    // Checked before the sizes are cast to unsigned, where a negative one would turn into a huge
    // allocation.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a preview picture needs a positive size");
    }
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ground);
}

void TRgbImage::Set(int x, int y, TRgb colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        // The factors are widened before they are multiplied, so the index of a large picture does
        // not overflow int.
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = colour;
    }
}

TRgb TRgbImage::At(int x, int y) const {
    // Throws where Set stays silent: there is no colour to return for a pixel that does not exist.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("preview pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside the picture");
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void TRgbImage::Draw(int x, int y, const TIndexedImage& image, int scale) {
    for (int sy = 0; sy < image.Height(); ++sy) {
        for (int sx = 0; sx < image.Width(); ++sx) {
            FillRect(x + sx * scale, y + sy * scale, scale, scale, image.At(sx, sy));
        }
    }
}

void TRgbImage::DrawMasked(int x, int y, const TIndexedImage& image, int scale, TRgb transparent) {
    for (int sy = 0; sy < image.Height(); ++sy) {
        for (int sx = 0; sx < image.Width(); ++sx) {
            if (image.At(sx, sy) != transparent) {
                FillRect(x + sx * scale, y + sy * scale, scale, scale, image.At(sx, sy));
            }
        }
    }
}

void TRgbImage::FillRect(int x, int y, int width, int height, TRgb colour) {
    // Walks the whole rectangle, even the part outside the picture, and leaves the clipping to
    // Set.
    for (int py = y; py < y + height; ++py) {
        for (int px = x; px < x + width; ++px) {
            Set(px, py, colour);
        }
    }
}
