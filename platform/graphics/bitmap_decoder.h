#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "pixel_buffer.h"

// Decodes a Windows bitmap file, the bytes of the named bitmap resource, to its pixels at the
// stored size. Throws EResourceError naming the resource and the fault when the headers do not
// match the data or the file cannot be decoded.
TPixelBuffer DecodeBitmap(std::string_view name, std::span<const std::byte> bytes);
