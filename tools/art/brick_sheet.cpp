#include "brick_sheet.h"

#include <array>

#include "brick_tile.h"
#include "capsule_drawing.h"
#include "face_drawing.h"

namespace {

constexpr int SheetSide = 160;

struct TPlacedBrick {
    int X;
    int Y;
    TBrickColours Colours;
};

// The bricks in code order: grey, orange, red, green, blue, brown.
constexpr std::array<TPlacedBrick, 6> Bricks = {{
    {0, 0, {{189, 189, 189}, {140, 140, 140}}},
    {16, 0, {{239, 173, 123}, {222, 107, 16}}},
    {32, 0, {{255, 123, 123}, {255, 8, 8}}},
    {0, 16, {{165, 214, 140}, {82, 173, 33}}},
    {16, 16, {{132, 132, 255}, {33, 33, 255}}},
    {32, 16, {{173, 148, 123}, {107, 49, 8}}},
}};

// The capsule stands in the middle of the column of tiles at x 48, its top 8 pixels down.
constexpr int CapsuleX = 51;
constexpr int CapsuleY = 8;
constexpr int FaceX = 0;
constexpr int FaceY = 32;

} // namespace

TIndexedImage MakeBrickSheet() {
    TIndexedImage sheet("WELL_BRICKS", SheetSide, SheetSide, 256, Magenta);
    for (const TPlacedBrick& brick : Bricks) {
        DrawBrickTile(sheet, brick.X, brick.Y, brick.Colours);
    }
    DrawTextArt(sheet, CapsuleX, CapsuleY, CapsuleDrawing());
    DrawTextArt(sheet, FaceX, FaceY, FaceDrawing());
    return sheet;
}
