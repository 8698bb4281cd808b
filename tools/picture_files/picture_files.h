#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/graphics/icon.h"
#include "platform/graphics/pixel_buffer.h"

// Picture files for the tests and tools; the game reads its pictures from its own resources and
// writes none. Each throws std::runtime_error naming the file when it cannot write or read it.

// The bytes of a file, for a test or tool that reads a Windows picture from disk.
std::vector<std::byte> ReadPictureFile(const std::string& path);

// PNG files through SDL_image, for pictures a person or another program looks at.

// The pixels, opaque.
void WritePng(const TPixelBuffer& pixels, const std::string& path);
// The icon with its transparency.
void WritePng(const TIconImage& icon, const std::string& path);
// A PNG file of any colour type, as an icon image.
TIconImage ReadPng(const std::string& path);
