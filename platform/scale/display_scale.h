#pragma once

#include "../graphics/graphics.h"
#include "../graphics/pixel_buffer.h"

// Forms are laid out in pixels of a 96-dpi screen and always draw into their framebuffer at that
// size. On a denser screen the window shows every form pixel as a Scale x Scale block of screen
// pixels, a whole number so that the pixel art stays sharp, and maps the pointer back.
inline constexpr int LayoutDpi = 96;

// The scale for a screen of this density: 1 up to just below 192 dpi, 2 from 192, 3 from 288,
// and never more than 8. Scales are always at least 1.
int DisplayScaleFor(double dpi);

// The largest scale, at most the one asked, at which a window of this client size still fits
// the screen's usable area; never below 1. An enlarged window that hangs off the screen would
// hide its title bar and part of the well.
int ScaleThatFits(int scale, int clientWidth, int clientHeight, const TRect& usableArea);

// Where a centred window of this size stands: in the middle of the usable area, or, along a side
// where it is larger than the area, at the area's own edge, so that its top-left corner (the
// title bar, the top of the well) can always be reached.
TPoint WindowPlace(int width, int height, const TRect& usableArea);

// Where a window of this size designed to stand at place stands: moved the least that keeps it
// wholly on the usable area, or at the area's edge along a side where it is larger.
TPoint DesignedPlace(TPoint place, int width, int height, const TRect& usableArea);

// The form pixel under a point of the scaled window. It rounds down, so a point just left of or
// above the window stays outside the form.
TPoint FormPointOf(TPoint windowPoint, int scale);

// The window pixels that show a rectangle of form pixels.
TRect ScaledRect(const TRect& formRect, int scale);

// Copies the part of the form's framebuffer in area (form pixels) into the window's image, scale
// times the framebuffer's size, every pixel as a scale x scale block. Throws
// std::invalid_argument when the scale is below 1 or the image is not of that size.
void ScalePixels(const TPixelBuffer& framebuffer, const TRect& area, int scale,
                 TPixelBuffer& image);
