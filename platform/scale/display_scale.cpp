/*
 * Relates form pixels to screen pixels by a whole-number scale. DisplayScaleFor derives a scale
 * from the density and ScaleThatFits lowers it to suit the usable area; the placement functions
 * then work on sizes already in screen pixels. ScalePixels enlarges the framebuffer, and
 * FormPointOf maps points back the other way.
 */
#include "display_scale.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// X servers keep a screen's size in whole millimetres, so a 192-dpi screen may well report 191.
constexpr double MillimetreSlack = 1.01;
// No screen is denser than this; a larger figure comes from a display that misreports its size.
constexpr int LargestScale = 8;

// Division in C++ truncates towards zero, which would put window point -1 at scale 2 on form pixel
// 0. The correction gives -1, while -4 / 2 has no remainder and stays -2. The divisor must be
// positive.
int FloorDivide(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

int DisplayScaleFor(double dpi) {
    if (!std::isfinite(dpi) || dpi < LayoutDpi) {
        return 1;
    }
    // A reported 191 dpi gives 191 * 1.01 / 96 = 2.009, so scale 2, while 190 gives 1.999 and
    // stays at 1. The cap is applied before the cast, so a huge figure cannot overflow the int.
    return static_cast<int>(std::min(dpi * MillimetreSlack / LayoutDpi, double{LargestScale}));
}

int ScaleThatFits(int scale, int clientWidth, int clientHeight, const TRect& usableArea) {
    // A 400 x 500 client at scale 3 needs 1200 x 1500; in a 1920 x 1040 area the loop stops at 2,
    // with 800 x 1000.
    while (scale > 1 && (clientWidth * scale > usableArea.Width() ||
                         clientHeight * scale > usableArea.Height())) {
        --scale;
    }
    return std::max(scale, 1);
}

TPoint WindowPlace(int width, int height, const TRect& usableArea) {
    return TPoint{usableArea.Left + std::max(0, (usableArea.Width() - width) / 2),
                  usableArea.Top + std::max(0, (usableArea.Height() - height) / 2)};
}

TPoint DesignedPlace(TPoint place, int width, int height, const TRect& usableArea) {
    const auto along = [](int at, int size, int first, int end) {
        // The lower bound is applied last, so it wins when the window is too large. In an area
        // from 0 to 1000, a size of 300 at 900 moves to 700; a size of 1200 gives -200 and then 0.
        return std::max(first, std::min(at, end - size));
    };
    return TPoint{along(place.X, width, usableArea.Left, usableArea.Right),
                  along(place.Y, height, usableArea.Top, usableArea.Bottom)};
}

TPoint FormPointOf(TPoint windowPoint, int scale) {
    return TPoint{FloorDivide(windowPoint.X, scale), FloorDivide(windowPoint.Y, scale)};
}

TRect ScaledRect(const TRect& formRect, int scale) {
    return TRect{formRect.Left * scale, formRect.Top * scale, formRect.Right * scale,
                 formRect.Bottom * scale};
}

void ScalePixels(const TPixelBuffer& framebuffer, const TRect& area, int scale,
                 TPixelBuffer& image) {
    if (scale < 1) {
        throw std::invalid_argument("a window cannot show a form at scale " +
                                    std::to_string(scale));
    }
    if (image.Width() != framebuffer.Width() * scale ||
        image.Height() != framebuffer.Height() * scale) {
        throw std::invalid_argument("a window image of " + std::to_string(image.Width()) + " x " +
                                    std::to_string(image.Height()) + " pixels cannot show a " +
                                    std::to_string(framebuffer.Width()) + " x " +
                                    std::to_string(framebuffer.Height()) +
                                    " framebuffer at scale " + std::to_string(scale));
    }
    // With the image size checked above, clipping to the framebuffer keeps both the reads and the
    // scaled writes inside their buffers.
    const TRect part = area.Intersect(framebuffer.Bounds());
    if (part.IsEmpty()) {
        return;
    }
    for (int y = part.Top; y < part.Bottom; ++y) {
        const std::uint32_t* source = framebuffer.Row(y);
        std::uint32_t* first = image.Row(y * scale);
        // At scale 1 the row is copied whole: a pixel at a time, the copy was most of a Wayland
        // window's work for a drop tick.
        if (scale == 1) {
            std::copy_n(source + part.Left, part.Width(), first + part.Left);
        } else {
            for (int x = part.Left; x < part.Right; ++x) {
                std::fill_n(first + x * scale, scale, source[x]);
            }
        }
        // The first screen row of each block is already complete, so the other scale - 1 rows are
        // copies of it.
        for (int copy = 1; copy < scale; ++copy) {
            std::copy_n(first + part.Left * scale, part.Width() * scale,
                        image.Row(y * scale + copy) + part.Left * scale);
        }
    }
}
