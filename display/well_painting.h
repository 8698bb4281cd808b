#pragma once

#include "game/piece_matrix.h"
#include "game/well.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

// What the well is drawn from besides the model: the brick images and the wall behind them.
// Neither changes; the background is held by a plain reference only because a block copy
// reads it through its canvas.
struct TWellPictures {
    const TImageList& BrickImages;
    TBitmap& WellBackground;
};

// The canvas is the well's paint box, whose clip hides the two pixel columns of column 12
// that do not fit.

// The background whole and every settled brick, column by column; the falling piece is drawn
// on top by whoever paints the well.
void PaintWellContents(TCanvas& canvas, const TWellPictures& pictures, const WellGrid& well);

// The piece's bricks through their masks, with matrix cell (1, 1) on well cell (col, row);
// whatever shows around a face or a capsule stays.
void DrawPieceOnWell(TCanvas& canvas, const TImageList& brickImages, const PieceMatrix& piece,
                     int col, int row);

// Restores the 4 x 4 cells from (col, row) to what the well holds there: settled bricks drawn
// again, empty cells copied from the background. Cells beyond the well are skipped.
void ErasePieceBox(TCanvas& canvas, const TWellPictures& pictures, const WellGrid& well, int col,
                   int row);
