#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rgb.h"

// A picture of up to 256 colours, one byte a pixel, as the game's bitmaps store it. The colour
// table grows as colours are used and is padded with black to its full length when written.
class TIndexedImage {
public:
    // Every pixel starts in the ground colour, which becomes entry 0 of the table.
    TIndexedImage(std::string name, int width, int height, int tableLength, TRgb ground);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int TableLength() const { return tableLength_; }
    // The colours in use, in table order; shorter than TableLength() until the table is full.
    const std::vector<TRgb>& Colours() const { return colours_; }

    // Throws std::out_of_range naming the picture for a pixel outside it, and std::length_error
    // when a new colour would not fit in the table.
    void Set(int x, int y, TRgb colour);
    TRgb At(int x, int y) const;
    std::uint8_t IndexAt(int x, int y) const;
    // The table entry of the colour, added to the table when it is new.
    std::uint8_t IndexOf(TRgb colour);

private:
    std::size_t Offset(int x, int y) const;

    std::string name_;
    int width_;
    int height_;
    int tableLength_;
    std::vector<TRgb> colours_;
    std::map<std::uint32_t, std::uint8_t> indexOfColour_;
    std::vector<std::uint8_t> pixels_;
};
