#pragma once

#include "indexed_image.h"
#include "platform/graphics/pixel_buffer.h"
#include "rgb.h"

// Drawing the full-colour previews, the overview of all pictures and mock-ups, into a pixel
// buffer. Pixels outside the buffer are left alone, so pictures may overhang.

// Copies the picture with its top-left corner at (x, y), each pixel as a scale × scale block.
void DrawPicture(TPixelBuffer& target, int x, int y, const TIndexedImage& image, int scale);
// As DrawPicture, but pixels of the transparent colour leave what lies beneath.
void DrawPictureMasked(TPixelBuffer& target, int x, int y, const TIndexedImage& image, int scale,
                       TRgb transparent);
void FillRect(TPixelBuffer& target, int x, int y, int width, int height, TRgb colour);
