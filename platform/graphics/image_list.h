#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bitmap.h"
#include "canvas.h"

// Images of one size, each with a one-bit mask, drawn transparently through the mask.
class TImageList {
public:
    static std::unique_ptr<TImageList> CreateSize(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }

    // Appends the bitmap's top-left Width x Height pixels as the next image. Every pixel equal
    // to maskColour becomes transparent, every other one opaque. Returns the new image's index.
    int AddMasked(const TBitmap& bitmap, TColor maskColour);

    // Draws image index with its top-left pixel at (x, y): opaque pixels replace the canvas's,
    // transparent ones leave it alone. Throws std::out_of_range for an index not in the list.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

private:
    TImageList(int width, int height) : width_(width), height_(height) {}

    // Keep holds, per pixel, the bits of the canvas pixel that survive drawing: all of them
    // where the image is transparent, none where it is opaque. Transparent colours are black,
    // so drawing a pixel is (canvas & keep) | colour, without a branch.
    struct Image {
        std::vector<std::uint32_t> Colour;
        std::vector<std::uint32_t> Keep;
    };

    int width_;
    int height_;
    std::vector<Image> images_;
};
