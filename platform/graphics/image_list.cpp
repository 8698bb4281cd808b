/*
 * Stores equally sized images with one transparent colour and draws them onto a canvas. The
 * transparency is settled once, when an image is added, by splitting it into a colour plane and a
 * keep plane; drawing then combines both with the target without a test per pixel. Drawing uses
 * the canvas's own origin, clip and damage region.
 */
#include "image_list.h"

#include <stdexcept>
#include <string>

namespace {

constexpr std::uint32_t KeepAll = 0x00FFFFFF;

} // namespace

std::unique_ptr<TImageList> TImageList::CreateSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("an image list cannot hold images of " + std::to_string(width) +
                                    " x " + std::to_string(height) + " pixels");
    }
    return std::unique_ptr<TImageList>(new TImageList(width, height));
}

// Only the top-left part of a larger bitmap is taken. The returned index is the one Draw expects.
int TImageList::AddMasked(const TBitmap& bitmap, TColor maskColour) {
    if (bitmap.Width() < width_ || bitmap.Height() < height_) {
        throw std::invalid_argument(
            "a " + std::to_string(bitmap.Width()) + " x " + std::to_string(bitmap.Height()) +
            " bitmap is too small for an image list of " + std::to_string(width_) + " x " +
            std::to_string(height_) + " images");
    }
    const std::uint32_t mask = TPixelBuffer::Pack(maskColour);
    const std::size_t pixelCount = static_cast<std::size_t>(width_) * height_;
    Image image{std::vector<std::uint32_t>(pixelCount), std::vector<std::uint32_t>(pixelCount)};
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = bitmap.Pixels().Row(y);
        for (int x = 0; x < width_; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
            const bool transparent = row[x] == mask;
            // Exactly one plane is nonzero at a transparent pixel: the colour is 0 there, so the
            // OR in Draw adds nothing to the kept target.
            image.Colour[at] = transparent ? 0 : row[x];
            image.Keep[at] = transparent ? KeepAll : 0;
        }
    }
    images_.push_back(std::move(image));
    return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("image " + std::to_string(index) + " is not in a list of " +
                                std::to_string(Count()) + " images");
    }
    const Image& image = images_[static_cast<std::size_t>(index)];
    const TRect visible = canvas.Visible(TRect::FromSize(x, y, width_, height_));
    if (visible.IsEmpty()) {
        return;
    }
    // The image's top-left pixel, in target pixels.
    const TPoint corner{x + canvas.origin_.X, y + canvas.origin_.Y};
    const int width = visible.Width();
    for (int row = visible.Top; row < visible.Bottom; ++row) {
        // Clipping can cut off the image's left and top, so reading starts that far in: with
        // 16-pixel rows, a corner at x = -3 and the second row, from is 1 * 16 + 3 = 19.
        const std::size_t from =
            static_cast<std::size_t>(row - corner.Y) * width_ + (visible.Left - corner.X);
        const std::uint32_t* colour = &image.Colour[from];
        const std::uint32_t* keep = &image.Keep[from];
        std::uint32_t* target = canvas.target_.Row(row) + visible.Left;
        for (int i = 0; i < width; ++i) {
            target[i] = (target[i] & keep[i]) | colour[i];
        }
    }
    canvas.Damaged(visible);
}
