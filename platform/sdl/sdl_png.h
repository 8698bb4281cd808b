#pragma once

#include <string>

#include "../graphics/icon.h"
#include "../graphics/pixel_buffer.h"

// PNG files through SDL_image, for pictures a person or another program looks at. Each throws
// std::runtime_error naming the file when it cannot write or read it.

// The pixels, opaque.
void WritePng(const TPixelBuffer& pixels, const std::string& path);
// The icon with its transparency.
void WritePng(const TIconImage& icon, const std::string& path);
// A PNG file of any colour type, as an icon image.
TIconImage ReadPng(const std::string& path);
