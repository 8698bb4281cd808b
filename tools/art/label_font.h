#pragma once

#include <string_view>

#include "platform/graphics/pixel_buffer.h"
#include "rgb.h"

// Writes a caption into a preview in a small 5 × 7 pixel font, each font pixel a scale × scale
// block. The font has capitals, digits, space, '_', '-' and a small 'x'; any other character
// is refused with std::invalid_argument.
void DrawLabel(TPixelBuffer& image, int x, int y, std::string_view text, TRgb colour, int scale);

// The width in pixels that DrawLabel takes for the text.
int LabelWidth(std::string_view text, int scale);
