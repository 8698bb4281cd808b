/*
 * Paints indexed pictures into the framework's pixel buffer by turning each source pixel into a
 * filled square. Both picture functions go through FillRect, which is where clipping happens, so
 * they need no bounds checks of their own.
 */
#include "preview_drawing.h"

#include <algorithm>

void DrawPicture(TPixelBuffer& target, int x, int y, const TIndexedImage& image, int scale) {
    for (int sy = 0; sy < image.Height(); ++sy) {
        for (int sx = 0; sx < image.Width(); ++sx) {
            FillRect(target, x + sx * scale, y + sy * scale, scale, scale, image.At(sx, sy));
        }
    }
}

void DrawPictureMasked(TPixelBuffer& target, int x, int y, const TIndexedImage& image, int scale,
                       TRgb transparent) {
    for (int sy = 0; sy < image.Height(); ++sy) {
        for (int sx = 0; sx < image.Width(); ++sx) {
            if (image.At(sx, sy) != transparent) {
                FillRect(target, x + sx * scale, y + sy * scale, scale, scale, image.At(sx, sy));
            }
        }
    }
}

void FillRect(TPixelBuffer& target, int x, int y, int width, int height, TRgb colour) {
    // Clipping once here lets the loop write straight through row pointers, which check nothing
    // themselves.
    const TRect inside = TRect::FromSize(x, y, width, height).Intersect(target.Bounds());
    for (int py = inside.Top; py < inside.Bottom; ++py) {
        std::fill(target.Row(py) + inside.Left, target.Row(py) + inside.Right,
                  TPixelBuffer::Pack(colour));
    }
}
