#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/image_list.h"
#include "platform/graphics/pixel_buffer.h"

// A picture with a different colour at every pixel of up to 256 x 256, so that a pixel copied
// from the wrong place, or touched at all, shows.
inline TColor PatternColour(int x, int y) {
    return RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
               static_cast<std::uint8_t>(x * 7 + y * 13));
}

inline TPixelBuffer Pattern(int width, int height) {
    TPixelBuffer buffer(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            buffer.SetPixel(x, y, PatternColour(x, y));
        }
    }
    return buffer;
}

inline bool SamePixels(const TPixelBuffer& a, const TPixelBuffer& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// An image of a list as drawing shows it: over black and over white, a pixel that comes out the
// same is the image's own, and one that follows the background is transparent.
struct TShownImage {
    TPixelBuffer OverBlack;
    TPixelBuffer OverWhite;

    bool Transparent(int x, int y) const {
        return OverBlack.Pixel(x, y) == clBlack && OverWhite.Pixel(x, y) == clWhite;
    }
    bool Opaque(int x, int y) const { return OverBlack.Pixel(x, y) == OverWhite.Pixel(x, y); }
    TColor Colour(int x, int y) const { return OverBlack.Pixel(x, y); }
};

inline TShownImage ShowImage(const TImageList& images, int index) {
    TShownImage shown{TPixelBuffer(images.Width(), images.Height(), clBlack),
                      TPixelBuffer(images.Width(), images.Height(), clWhite)};
    for (TPixelBuffer* background : {&shown.OverBlack, &shown.OverWhite}) {
        TCanvas canvas(*background);
        images.Draw(canvas, 0, 0, index);
    }
    return shown;
}

// The target pixels that a canvas can draw on, found by filling all it reaches: its clip within
// its buffer. The canvas is left noting no damage.
inline std::vector<TRect> Reach(TCanvas& canvas) {
    TRegion reached;
    canvas.SetDamageRegion(&reached);
    canvas.FillRect(TRect{-10000, -10000, 10000, 10000});
    canvas.SetDamageRegion(nullptr);
    return reached.Rects;
}
