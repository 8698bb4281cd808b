#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "../graphics/pixel_buffer.h"

// Decodes a Windows bitmap file, the bytes of the named bitmap resource, to its pixels at the
// stored size. Throws EResourceError naming the resource and the fault when the headers do not
// match the data or the file cannot be decoded.
TPixelBuffer DecodeBitmap(std::string_view name, std::span<const std::byte> bytes);

// Decodes a bitmap file whose headers were already checked against its data. subject names it
// in errors ("bitmap resource 'TITLE': it", "... the 16 x 16 image").
TPixelBuffer DecodeCheckedBitmap(std::span<const std::byte> bytes, const std::string& subject);
