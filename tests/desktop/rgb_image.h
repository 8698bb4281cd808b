#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture grabbed from the screen: 0x00RRGGBB words, top row first.
struct TRgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

// Binary PPM (P6, 8 bits a channel), the simplest file a script can keep between two grabs.
// Both throw std::runtime_error naming the file and what is wrong.
void WritePpm(const std::string& path, const TRgbImage& image);
TRgbImage ReadPpm(const std::string& path);
