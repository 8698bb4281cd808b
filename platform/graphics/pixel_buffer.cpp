/*
 * Keeps pixel words in one packed block that the buffer either owns or has been lent. Reading and
 * drawing go through data_ alone, so they work the same in both cases; pixels_ only settles who
 * frees the memory. Copying ends in owned storage, while moving hands over whichever kind the
 * source had.
 */
#include "pixel_buffer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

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
    // Both sides are widened before multiplying: 70000 x 70000 is 4,900,000,000, more than a
    // 32-bit int holds.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    pixels_ = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    data_ = pixels_.get();
    std::fill_n(data_, count, Pack(fill));
}

// Relies on the declaration order of the members: pixels_ is allocated before data_ takes its
// address. borrowed_ keeps its default of false, whatever the source had.
TPixelBuffer::TPixelBuffer(const TPixelBuffer& other)
    : width_(other.width_), height_(other.height_),
      pixels_(std::make_unique_for_overwrite<std::uint32_t[]>(
          static_cast<std::size_t>(other.width_) * other.height_)),
      data_(pixels_.get()) {
    std::copy_n(other.data_, static_cast<std::size_t>(width_) * height_, data_);
}

TPixelBuffer& TPixelBuffer::operator=(const TPixelBuffer& other) {
    // The copy is finished in a temporary and then moved in, so a failed allocation leaves this
    // buffer as it was.
    if (this != &other) {
        *this = TPixelBuffer(other);
    }
    return *this;
}

TPixelBuffer::TPixelBuffer(TPixelBuffer&& other) noexcept {
    *this = std::move(other);
}

// Moving the storage keeps it where it is, so the first pixel stays valid either way; what is
// moved from is left empty.
TPixelBuffer& TPixelBuffer::operator=(TPixelBuffer&& other) noexcept {
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        pixels_ = std::move(other.pixels_);
        data_ = std::exchange(other.data_, nullptr);
        borrowed_ = std::exchange(other.borrowed_, false);
    }
    return *this;
}

void TPixelBuffer::Borrow(std::uint32_t* pixels, int width, int height) {
    // Both checks come before any change, so a refused call leaves the old pixels in place. A null
    // pointer passes when a side is zero.
    CheckSize(width, height);
    if (pixels == nullptr && width > 0 && height > 0) {
        throw std::invalid_argument("a pixel buffer cannot borrow pixels that are not there");
    }
    pixels_.reset();
    width_ = width;
    height_ = height;
    data_ = pixels;
    borrowed_ = true;
}

void TPixelBuffer::Resize(int width, int height) {
    // Borrowed pixels of the right size still go on to be copied, since the result must own its
    // storage.
    if (width == width_ && height == height_ && !borrowed_) {
        return;
    }
    TPixelBuffer resized(width, height);
    const int keptWidth = std::min(width, width_);
    // A side of zero keeps nothing; there may be no row to copy from or to.
    const int keptHeight = keptWidth > 0 ? std::min(height, height_) : 0;
    for (int y = 0; y < keptHeight; ++y) {
        std::copy_n(Row(y), keptWidth, resized.Row(y));
    }
    *this = std::move(resized);
}

TColor TPixelBuffer::Pixel(int x, int y) const {
    CheckInside(*this, x, y);
    return Unpack(Row(y)[x]);
}

void TPixelBuffer::SetPixel(int x, int y, TColor colour) {
    CheckInside(*this, x, y);
    Row(y)[x] = Pack(colour);
}
