#pragma once

#include <vector>

// A picture of one bit a pixel: where something is drawn. Pixels outside it read as unset and
// are ignored when set, so shapes may be placed partly off the edge.
class TPixelMask {
public:
    TPixelMask(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool At(int x, int y) const;
    void Set(int x, int y, bool on);

    // Twice the size, with the stair steps of its diagonals rounded off: where two neighbours
    // of a pixel agree across a corner, that quarter of the pixel takes their value.
    TPixelMask Doubled() const;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::vector<bool> bits_;
};
