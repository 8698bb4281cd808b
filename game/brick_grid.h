#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "brick_code.h"

// A rectangle of brick codes addressed as (column, row), both counted from 1, row 1 at the top,
// the way the game talks about its well and pieces. Keeping the 1-based indexing here means no
// caller ever writes an offset, and a debug build catches any cell read outside the grid.
template <int Columns, int Rows>
class TBrickGrid {
public:
    static constexpr int ColumnCount = Columns;
    static constexpr int RowCount = Rows;

    static constexpr bool Contains(int col, int row) {
        return col >= 1 && col <= Columns && row >= 1 && row <= Rows;
    }

    constexpr BrickCode& operator()(int col, int row) {
        assert(Contains(col, row));
        return cells_[Index(col, row)];
    }

    constexpr BrickCode operator()(int col, int row) const {
        assert(Contains(col, row));
        return cells_[Index(col, row)];
    }

    constexpr void Clear() { cells_.fill(NoBrick); }

    // Every cell, column by column, for checks that look at the whole grid at once.
    constexpr const std::array<BrickCode, Columns * Rows>& Cells() const { return cells_; }

    friend constexpr bool operator==(const TBrickGrid&, const TBrickGrid&) = default;

private:
    static constexpr std::size_t Index(int col, int row) {
        return static_cast<std::size_t>(col - 1) * Rows + static_cast<std::size_t>(row - 1);
    }

    std::array<BrickCode, Columns * Rows> cells_{};
};
