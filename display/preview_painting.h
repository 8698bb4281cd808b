#pragma once

#include "game/piece_matrix.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

// Wipes the whole preview box to the button face and draws the next piece in it, one cell in
// from the top-left corner.
void PaintPreview(TCanvas& canvas, int width, int height, const TImageList& brickImages,
                  const PieceMatrix& nextPiece);
