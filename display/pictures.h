#pragma once

#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"

// Every brick is a 16 x 16 picture, and the well and the preview lay their cells on that grid.
inline constexpr int CellSize = 16;

// One 16 x 16 image per brick code, 0 to 14, cut from the brick sheet WELL_BRICKS with magenta
// as the see-through colour. Image 0 repeats the grey brick so that every index is the code it
// shows; it is never drawn.
std::unique_ptr<TImageList> CutBrickImages();

// The brick-wall picture BACK_1 behind the well, 190 x 330; only its top 320 rows ever show.
std::unique_ptr<TBitmap> LoadWellBackground();

// What the well is drawn from besides the model: the brick images and the wall behind them.
// Neither changes while the well is painted.
struct TWellPictures {
    const TImageList& BrickImages;
    const TBitmap& WellBackground;
};
