#pragma once

#include <initializer_list>

#include "brick_grid.h"

// One piece layout; its bricks always touch column 1 and row 1, so the piece's origin is the
// well cell of its leftmost column and topmost row.
using PieceMatrix = TBrickGrid<4, 4>;

struct TLayoutBrick {
    int Col;
    int Row;
    BrickCode Code;
};

struct TLayoutCell {
    int Col;
    int Row;
};

constexpr PieceMatrix MakeLayout(std::initializer_list<TLayoutBrick> bricks) {
    PieceMatrix layout;
    for (const TLayoutBrick& brick : bricks) {
        layout(brick.Col, brick.Row) = brick.Code;
    }
    return layout;
}

// For the shapes built of one brick code throughout.
constexpr PieceMatrix MakeLayout(BrickCode code, std::initializer_list<TLayoutCell> cells) {
    PieceMatrix layout;
    for (const TLayoutCell& cell : cells) {
        layout(cell.Col, cell.Row) = code;
    }
    return layout;
}

// Visits the bricks of a layout column by column, top to bottom within a column, skipping empty
// cells; visit(col, row, code) sees matrix coordinates.
template <typename Visit>
constexpr void ForEachBrick(const PieceMatrix& layout, Visit visit) {
    for (int col = 1; col <= PieceMatrix::ColumnCount; ++col) {
        for (int row = 1; row <= PieceMatrix::RowCount; ++row) {
            if (layout(col, row) != NoBrick) {
                visit(col, row, layout(col, row));
            }
        }
    }
}
