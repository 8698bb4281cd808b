#include "painting.h"

#include <algorithm>

namespace {

// The top-left pixel of well cell (col, row) on the well's paint box; both count from 1.
constexpr TPoint WellCellOrigin(int col, int row) {
    return TPoint{CellSize * (col - 1), CellSize * (row - 1)};
}

// The preview leaves one empty cell's margin on the left and at the top, so matrix cell (i, j)
// stands at (16 i, 16 j) rather than 16 (i - 1).
constexpr TPoint PreviewCellOrigin(int i, int j) {
    return TPoint{CellSize * i, CellSize * j};
}

} // namespace

void PaintWellContents(TCanvas& canvas, const TWellPictures& pictures, const WellGrid& well) {
    canvas.Draw(0, 0, pictures.WellBackground);
    for (int col = 1; col <= WellColumns; ++col) {
        for (int row = 1; row <= WellRows; ++row) {
            if (well(col, row) != NoBrick) {
                const TPoint at = WellCellOrigin(col, row);
                pictures.BrickImages.Draw(canvas, at.X, at.Y, well(col, row));
            }
        }
    }
}

void DrawPieceOnWell(TCanvas& canvas, const TImageList& brickImages, const PieceMatrix& piece,
                     int col, int row) {
    ForEachBrick(piece, [&](int i, int j, BrickCode code) {
        const TPoint at = WellCellOrigin(col + i - 1, row + j - 1);
        brickImages.Draw(canvas, at.X, at.Y, code);
    });
}

void ErasePieceBox(TCanvas& canvas, const TWellPictures& pictures, const WellGrid& well, int col,
                   int row) {
    // The background first, as a repaint lays it: a face tile is partly see-through, and drawn
    // alone it would leave the falling piece showing through it. The box's cells inside the
    // well take it in one copy, which draws what one copy a cell would.
    const int lastCol = std::min(col + PieceMatrix::ColumnCount - 1, WellColumns);
    const int lastRow = std::min(row + PieceMatrix::RowCount - 1, WellRows);
    if (lastCol >= col && lastRow >= row) {
        const TPoint at = WellCellOrigin(col, row);
        BitBlt(canvas.Handle(), at.X, at.Y, CellSize * (lastCol - col + 1),
               CellSize * (lastRow - row + 1), pictures.WellBackground.Canvas().Handle(), at.X,
               at.Y, SRCCOPY);
    }
    for (int c = col; c <= lastCol; ++c) {
        for (int r = row; r <= lastRow; ++r) {
            if (well(c, r) != NoBrick) {
                const TPoint at = WellCellOrigin(c, r);
                pictures.BrickImages.Draw(canvas, at.X, at.Y, well(c, r));
            }
        }
    }
}

void PaintPreview(TCanvas& canvas, int width, int height, const TImageList& brickImages,
                  const PieceMatrix& nextPiece) {
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect(TRect{0, 0, width, height});
    ForEachBrick(nextPiece, [&](int i, int j, BrickCode code) {
        const TPoint at = PreviewCellOrigin(i, j);
        brickImages.Draw(canvas, at.X, at.Y, code);
    });
}

void PaintTitle(TCanvas& canvas) {
    TBitmap title;
    title.LoadFromResourceName(HInstance, "TITLE");
    canvas.Draw(0, 0, title);
}
