#pragma once

#include <string>
#include <vector>

#include "indexed_image.h"
#include "rgb.h"

// A full-colour picture for previews: the overview of all pictures and mock-ups.
class TRgbImage {
public:
    TRgbImage(int width, int height, TRgb ground);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Pixels outside the picture are left alone when drawing, so pictures may overhang.
    void Set(int x, int y, TRgb colour);
    TRgb At(int x, int y) const;

    // Copies the picture with its top-left corner at (x, y), each pixel as a scale × scale block.
    void Draw(int x, int y, const TIndexedImage& image, int scale);
    // As Draw, but pixels of the transparent colour leave what lies beneath.
    void DrawMasked(int x, int y, const TIndexedImage& image, int scale, TRgb transparent);
    void FillRect(int x, int y, int width, int height, TRgb colour);

private:
    int width_;
    int height_;
    std::vector<TRgb> pixels_;
};
