#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The information header that starts the pixels of a bitmap file and of every icon image.
struct TDibHeader {
    std::uint32_t HeaderSize = 0;
    int Width = 0;
    // Negative for rows stored top-down.
    int Height = 0;
    int BitCount = 0;
    std::uint32_t Compression = 0;
    std::uint32_t ColoursUsed = 0;

    bool Uncompressed() const { return Compression == 0 || Compression == 3; }
    // What follows the header before the pixels: the colour table, or the three colour masks.
    std::size_t TableBytes() const;
    // One row of uncompressed pixels, padded to whole 32-bit words as stored.
    std::size_t RowBytes() const;
};

inline constexpr int MaxBitmapSide = 16384;

// Reads and checks the information header at the start of `bytes`: a known header size, a
// positive size no larger than maxSide either way, a bit count and compression that go
// together. `what` names the resource in the EResourceError thrown for a fault.
TDibHeader ReadDibHeader(std::span<const std::byte> bytes, int maxSide, const std::string& what);
