#pragma once

#include "platform/graphics/graphics.h"

// Every brick is a 16 x 16 picture, and the well and the preview lay their cells on that grid.
inline constexpr int CellSize = 16;

// The top-left pixel of well cell (col, row) on the well's paint box; both count from 1.
constexpr TPoint WellCellOrigin(int col, int row) {
    return TPoint{CellSize * (col - 1), CellSize * (row - 1)};
}

// The preview leaves one empty cell's margin on the left and at the top, so matrix cell (i, j)
// stands at (16 i, 16 j) rather than 16 (i - 1).
constexpr TPoint PreviewCellOrigin(int i, int j) {
    return TPoint{CellSize * i, CellSize * j};
}
