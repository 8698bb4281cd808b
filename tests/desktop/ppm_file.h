#pragma once

#include <string>

#include "platform/graphics/pixel_buffer.h"

// Binary PPM (P6, 8 bits a channel), the simplest file a script can keep between two grabs of
// the screen. Both throw std::runtime_error naming the file and what is wrong.
void WritePpm(const std::string& path, const TPixelBuffer& image);
TPixelBuffer ReadPpm(const std::string& path);
