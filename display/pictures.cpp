#include "pictures.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::string_view BrickSheetName = "WELL_BRICKS";

// Where each brick code's picture lies on the sheet, in code order: the six bricks, the face
// tiles column by column, then the capsule's two halves.
constexpr std::array<TPoint, 15> TileOrigins{{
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

} // namespace

std::unique_ptr<TImageList> CutBrickImages() {
    std::unique_ptr<TImageList> images = TImageList::CreateSize(CellSize, CellSize);
    TBitmap scratch;
    scratch.SetWidth(CellSize);
    scratch.SetHeight(CellSize);
    TBitmap sheet;
    sheet.LoadFromResourceName(HInstance, BrickSheetName);
    for (std::size_t code = 0; code < TileOrigins.size(); ++code) {
        // Image 1 is the grey brick already in the scratch bitmap for image 0: copied once,
        // added twice.
        if (code != 1) {
            BitBlt(scratch.Canvas().Handle(), 0, 0, CellSize, CellSize, sheet.Canvas().Handle(),
                   TileOrigins[code].X, TileOrigins[code].Y, SRCCOPY);
        }
        images->AddMasked(scratch, clFuchsia);
    }
    return images;
}

std::unique_ptr<TBitmap> LoadWellBackground() {
    auto background = std::make_unique<TBitmap>();
    background->LoadFromResourceName(HInstance, "BACK_1");
    return background;
}
