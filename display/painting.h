#pragma once

#include "game/piece_matrix.h"
#include "game/well.h"
#include "pictures.h"
#include "platform/graphics/canvas.h"

// The well's canvas is its paint box, whose clip hides the two pixel columns of column 12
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

// Wipes the whole preview box to the button face and draws the next piece in it, one cell in
// from the top-left corner.
void PaintPreview(TCanvas& canvas, int width, int height, const TImageList& brickImages,
                  const PieceMatrix& nextPiece);

// Draws the title picture TITLE at the canvas's origin. It is read from the executable on every
// paint and let go at once, so nothing is held between paints.
void PaintTitle(TCanvas& canvas);
