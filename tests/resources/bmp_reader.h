#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_reader.h"

struct TColourEntry {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    friend bool operator==(const TColourEntry&, const TColourEntry&) = default;
};

// The fields of a bitmap's information header that the game's pictures fix.
struct TBitmapInfo {
    std::uint32_t HeaderSize = 0;
    std::int32_t Width = 0;
    // As stored: positive for rows stored bottom-up; an icon stores twice the picture's height.
    std::int32_t Height = 0;
    std::uint16_t Planes = 0;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0;
    std::uint32_t ColoursUsed = 0;
};

// An 8-bit picture as decoded from its file, pixels top row first.
struct TDecodedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<TColourEntry> ColourTable;
    std::vector<std::uint8_t> Indices;

    TColourEntry At(int x, int y) const;
};

// Reads a 40-byte information header, refusing anything but an uncompressed 8-bit picture
// with a table of at most 256 entries, and then the colour table after it.
TBitmapInfo ReadInfoHeader(const std::string& name, TByteReader& reader);
std::vector<TColourEntry> ReadColourTable(TByteReader& reader, const TBitmapInfo& info);

// Reads height rows of 8-bit pixels, stored bottom-up and padded to four bytes, checking that
// every index lies inside the colour table.
TDecodedPicture ReadRows(const std::string& name, TByteReader& reader, int width, int height,
                         std::vector<TColourEntry> table);

// A Windows bitmap file: the file header's fields, the information header and the picture.
struct TBmpFile {
    std::uint16_t Magic = 0;
    std::uint32_t FileSize = 0;
    std::uint32_t PixelOffset = 0;
    std::size_t ActualSize = 0;
    TBitmapInfo Info;
    TDecodedPicture Picture;
};

// Throws std::runtime_error naming the file and what is wrong with it, also for rows stored
// top-down.
TBmpFile ReadBmp(const std::string& path);
