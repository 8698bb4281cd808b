#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bmp_reader.h"

// One entry of an icon file's directory, as stored (a side of 0 means 256).
struct TIconEntry {
    std::uint8_t Width = 0;
    std::uint8_t Height = 0;
    std::uint8_t ColourCount = 0;
    std::uint16_t Planes = 0;
    std::uint16_t BitCount = 0;
    std::uint32_t Size = 0;
    std::uint32_t Offset = 0;
};

// One picture of an icon: its directory entry, its bitmap's information header, the picture
// and its AND mask as one flag a pixel, top row first.
struct TIconImage {
    TIconEntry Entry;
    TBitmapInfo Info;
    TDecodedPicture Picture;
    std::vector<bool> Transparent;

    bool TransparentAt(int x, int y) const {
        return Transparent[static_cast<std::size_t>(y * Picture.Width + x)];
    }
};

struct TIcoFile {
    std::uint16_t Reserved = 0;
    std::uint16_t Type = 0;
    std::vector<TIconImage> Images;
};

// Throws std::runtime_error naming the file and what is wrong with it.
TIcoFile ReadIco(const std::string& path);
