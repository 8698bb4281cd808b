#include "pixel_buffer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

void CheckSize(int width, int height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("a pixel buffer cannot be " + std::to_string(width) + " x " +
                                    std::to_string(height) + " pixels");
    }
}

void CheckInside(const TPixelBuffer& buffer, int x, int y) {
    if (!buffer.Bounds().Contains(TPoint{x, y})) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside a " + std::to_string(buffer.Width()) + " x " +
                                std::to_string(buffer.Height()) + " pixel buffer");
    }
}

} // namespace

TPixelBuffer::TPixelBuffer(int width, int height, TColor fill) {
    CheckSize(width, height);
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pack(fill));
}

void TPixelBuffer::Resize(int width, int height) {
    Reshape(width, height, true);
}

void TPixelBuffer::ResizeForPainting(int width, int height) {
    Reshape(width, height, false);
}

void TPixelBuffer::Reshape(int width, int height, bool blacken) {
    CheckSize(width, height);
    if (width == width_ && height == height_) {
        return;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    TPixels resized = blacken ? TPixels(count, Pack(clBlack)) : TPixels(count);
    const int keptWidth = std::min(width, width_);
    // A side of zero keeps nothing; there may be no row to copy from or to.
    const int keptHeight = keptWidth > 0 ? std::min(height, height_) : 0;
    for (int y = 0; y < keptHeight; ++y) {
        const std::uint32_t* from = Row(y);
        std::copy(from, from + keptWidth, &resized[static_cast<std::size_t>(y) * width]);
    }
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

TColor TPixelBuffer::Pixel(int x, int y) const {
    CheckInside(*this, x, y);
    return Unpack(Row(y)[x]);
}

void TPixelBuffer::SetPixel(int x, int y, TColor colour) {
    CheckInside(*this, x, y);
    Row(y)[x] = Pack(colour);
}
