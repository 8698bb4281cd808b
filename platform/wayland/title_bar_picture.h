#pragma once

#include <string_view>

#include "../graphics/graphics.h"
#include "../graphics/pixel_buffer.h"

// The title bar that the game draws itself above its window where the compositor draws none: a
// band of the window's width with the caption on its left and a close box on its right, in the
// colours of the window's focus. Sizes are in the window's own units, which are the form's pixels.
inline constexpr int TitleBarHeight = 20;

// Where the close box lies in a bar of that width.
TRect CloseBoxOf(int width);

// Paints the bar into a picture of width x TitleBarHeight times the scale: every shape as blocks
// of scale x scale pixels, the caption in a face of the scale's size, so the bar is as sharp as
// the window below it. Throws std::invalid_argument when the picture is not of that size.
void PaintTitleBar(TPixelBuffer& picture, int scale, std::string_view caption, bool active);
