/*
 * Stores a picture as one table index for each pixel and builds the colour table as colours are
 * first used. Set goes through IndexOf, which finds or adds the colour, and At turns the index
 * back into a colour. Each pixel access passes through the range check in Offset.
 */
#include "indexed_image.h"

#include <stdexcept>
#include <utility>

namespace {

// Packs the channels into one number to serve as map key: (1, 2, 3) becomes 0x010203.
std::uint32_t Key(TRgb colour) {
    return (std::uint32_t{colour.R} << 16) | (std::uint32_t{colour.G} << 8) | colour.B;
}

} // namespace

TIndexedImage::TIndexedImage(std::string name, int width, int height, int tableLength, TRgb ground)
    : name_(std::move(name)), width_(width), height_(height), tableLength_(tableLength) {
    if (width <= 0 || height <= 0 || tableLength < 1 || tableLength > 256) {
        // The message uses name_ because the parameter has already been moved from.
        throw std::invalid_argument(name_ + ": a picture needs a positive size and a colour " +
                                    "table of 1 to 256 entries");
    }
    // The table is still empty here, which is why the ground colour gets index 0.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   IndexOf(ground));
}

void TIndexedImage::Set(int x, int y, TRgb colour) {
    pixels_[Offset(x, y)] = IndexOf(colour);
}

TRgb TIndexedImage::At(int x, int y) const {
    return colours_[pixels_[Offset(x, y)]];
}

std::uint8_t TIndexedImage::IndexAt(int x, int y) const {
    return pixels_[Offset(x, y)];
}

std::uint8_t TIndexedImage::IndexOf(TRgb colour) {
    const auto found = indexOfColour_.find(Key(colour));
    if (found != indexOfColour_.end()) {
        return found->second;
    }
    // Tested before adding: with at most 256 entries, the new index is at most 255 and fits its
    // byte.
    if (std::ssize(colours_) == tableLength_) {
        throw std::length_error(name_ + ": more than " + std::to_string(tableLength_) +
                                " colours are used, which its colour table cannot hold");
    }
    const auto index = static_cast<std::uint8_t>(colours_.size());
    // The list and the map must grow together, or later lookups would give wrong indices.
    colours_.push_back(colour);
    indexOfColour_.emplace(Key(colour), index);
    return index;
}

std::size_t TIndexedImage::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range(name_ + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside the " + std::to_string(width_) + " x " +
                                std::to_string(height_) + " picture");
    }
    // Pixels lie row by row: in a picture 10 wide, (3, 2) is at 23.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}
