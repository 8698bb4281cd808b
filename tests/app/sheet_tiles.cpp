#include "sheet_tiles.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace {

constexpr TColor Magenta = RGB(255, 0, 255);

// Brick code -> where its picture lies on the sheet: the six bricks (grey twice, for codes 0
// and 1), the face's left column, its right column, the capsule's two halves. The game has the
// same table; this one is written from the sheet on purpose, because the start-up test compares
// the game's images with these tiles, and a place copied from the game's table would let a
// wrong place pass.
constexpr std::array<TPoint, 15> SheetPlaces{{
    {0, 0},
    {0, 0},
    {16, 0},
    {0, 16},
    {16, 16},
    {32, 0},
    {32, 16},
    {0, 32},
    {0, 48},
    {0, 64},
    {16, 32},
    {16, 48},
    {16, 64},
    {48, 0},
    {48, 16},
}};

std::vector<TSheetTile> CutSheet() {
    TBitmap sheet;
    sheet.LoadFromResourceName(HInstance, "WELL_BRICKS");
    std::vector<TSheetTile> tiles;
    for (const TPoint& place : SheetPlaces) {
        TSheetTile tile{};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const TColor colour = sheet.Pixels().Pixel(place.X + x, place.Y + y);
                tile.Colour[y * 16 + x] = colour;
                tile.SeeThrough[y * 16 + x] = colour == Magenta;
            }
        }
        tiles.push_back(tile);
    }
    return tiles;
}

} // namespace

const TSheetTile& SheetTile(BrickCode code) {
    static const std::vector<TSheetTile> tiles = CutSheet();
    if (code >= tiles.size()) {
        throw std::out_of_range("no brick has the code " + std::to_string(code));
    }
    return tiles[code];
}
