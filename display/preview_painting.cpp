/*
 * Paints the next-piece preview: the fill first, then the piece's bricks over it.
 */
#include "preview_painting.h"

#include "cell_geometry.h"

void PaintPreview(TCanvas& canvas, int width, int height, const TImageList& brickImages,
                  const PieceMatrix& nextPiece) {
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect(TRect{0, 0, width, height});
    ForEachBrick(nextPiece, [&](int i, int j, BrickCode code) {
        // Matrix cell (1, 1) lands at pixel (16, 16).
        const TPoint at = PreviewCellOrigin(i, j);
        brickImages.Draw(canvas, at.X, at.Y, code);
    });
}
