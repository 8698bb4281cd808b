#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "../graphics/graphics.h"

// The headers of the Windows picture files the game reads. The decoders check a file's headers
// against its data with these before SDL's loader reads a byte; the resource tests read the
// committed pictures' formats with them. Each reader throws EResourceError naming `what` and
// the fault. They read bytes and nothing else, so they need no library and are fuzzed alone.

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
};

// One row of uncompressed pixels of that width and depth, padded to whole 32-bit words as
// stored. An icon's mask rows are rows of depth 1.
std::size_t RowBytes(int width, int bitCount);

inline constexpr int MaxBitmapSide = 16384;
inline constexpr int MaxIconSide = 256;

// Reads and checks the information header at the start of `bytes`: a known header size, a
// positive size no larger than maxSide either way, one plane, a bit count and compression that
// go together.
TDibHeader ReadDibHeader(std::span<const std::byte> bytes, int maxSide, const std::string& what);

// The colour table that follows the information header at the start of `bytes`; empty for a
// picture of more than 8 bits a pixel. The caller has checked that the table is all there.
std::vector<TColor> ReadColourTable(std::span<const std::byte> bytes, const TDibHeader& header);

// A bitmap file's two headers.
// The reader has checked that the file starts with "BM".
struct TBitmapHeaders {
    // As the file header states it.
    std::uint32_t FileSize = 0;
    std::uint32_t PixelOffset = 0;
    TDibHeader Info;
    std::vector<TColor> ColourTable;
};

inline constexpr std::size_t BitmapFileHeaderSize = 14;

// Reads the headers and checks them against the data: the colour table is all there, the pixel
// data starts after it and inside the file, and uncompressed rows are all there, so that a
// header that lies about the size can neither run a decoder past the end nor make it allocate
// an absurd amount.
TBitmapHeaders ReadBitmapHeaders(std::span<const std::byte> bytes, const std::string& what);

// One entry of an icon file's directory.
struct TIconEntry {
    // A stored side of 0 stands for 256.
    int Width = 0;
    int Height = 0;
    // As stored: 0 for 256 colours or more.
    int ColourCount = 0;
    int Planes = 0;
    int BitCount = 0;
    // The image's bytes, which start with its information header.
    std::span<const std::byte> Image;
};

// Reads an icon file's directory, checking that it is an icon's (its first two fields are 0 and
// 1, not 2 as for a cursor) and that every entry lies inside the file.
std::vector<TIconEntry> ReadIconDirectory(std::span<const std::byte> bytes,
                                          const std::string& what);

// The size x size image of an icon file, cut out for a bitmap decoder. The directory is read
// here rather than by SDL's loader, which would pick one image by a rule of its own; of several
// images of that size, the one with the most colours is taken.
struct TIconBitmap {
    // The image's colour rows as a bitmap file of their own, its headers checked.
    std::vector<std::byte> Colours;
    // True where the icon is transparent, rows top to bottom.
    std::vector<bool> Transparent;
    // Names the image in errors: "icon resource 'MAINICON': the 16 x 16 image".
    std::string Subject;
};
TIconBitmap CutOutIconImage(std::span<const std::byte> bytes, int size, const std::string& what);
