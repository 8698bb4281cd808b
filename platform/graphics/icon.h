#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// One image of an icon: Width x Height pixels, each 0xAARRGGBB, rows top to bottom. Alpha is 0
// where the icon is transparent.
struct TIconImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// The size x size image of the named icon resource (the program's icon has 16, 32 and 48).
// Throws EResourceError naming the resource when it is missing, has no image of that size or
// cannot be decoded.
TIconImage LoadIconImage(std::string_view name, int size);
