/*
 * Stores a yes-or-no picture row by row and can double it with smoother diagonals. Both accessors
 * check the bounds before they index, and Doubled relies on this when it asks for neighbours
 * beyond the edge.
 */
#include "pixel_mask.h"

TPixelMask::TPixelMask(int width, int height)
    : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height)) {}

bool TPixelMask::At(int x, int y) const {
    return Inside(x, y) && bits_[static_cast<std::size_t>(y * width_ + x)];
}

void TPixelMask::Set(int x, int y, bool on) {
    if (Inside(x, y)) {
        bits_[static_cast<std::size_t>(y * width_ + x)] = on;
    }
}

TPixelMask TPixelMask::Doubled() const {
    TPixelMask doubled(width_ * 2, height_ * 2);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const bool centre = At(x, y);
            const bool up = At(x, y - 1);
            const bool down = At(x, y + 1);
            const bool left = At(x - 1, y);
            const bool right = At(x + 1, y);
            // With left and up set, and right, down and the centre unset, only this quarter
            // becomes set, which fills the inner corner of a step. Swapping set and unset trims an
            // outer corner in the same way.
            doubled.Set(2 * x, 2 * y, left == up && left != down && up != right ? up : centre);
            doubled.Set(2 * x + 1, 2 * y,
                        up == right && up != left && right != down ? right : centre);
            doubled.Set(2 * x, 2 * y + 1,
                        down == left && down != right && left != up ? left : centre);
            doubled.Set(2 * x + 1, 2 * y + 1,
                        right == down && right != up && down != left ? down : centre);
        }
    }
    return doubled;
}
