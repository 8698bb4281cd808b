#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "game/piece_matrix.h"
#include "game/well.h"

// Bricks written as one character each: '.' is empty, '1' to '9' are codes 1 to 9 and 'a' to
// 'e' codes 10 to 14. A layout is its rows from the top separated by '/', as in "22./.22".
// Malformed pictures throw std::invalid_argument naming the picture.
PieceMatrix Layout(std::string_view picture);

// Writes the rows, top to bottom, into the well from firstRow on; each row is 12 characters.
void FillRows(WellGrid& well, int firstRow, std::initializer_list<std::string_view> rows);

// The picture character of a code, '?' for a code that no brick has.
char BrickChar(BrickCode code);

std::string RowText(const WellGrid& well, int row);

// Lets test failures show a layout or a well as its picture.
template <int Columns, int Rows>
void PrintTo(const TBrickGrid<Columns, Rows>& grid, std::ostream* out) {
    for (int row = 1; row <= Rows; ++row) {
        *out << (row == 1 ? "" : "/");
        for (int col = 1; col <= Columns; ++col) {
            *out << BrickChar(grid(col, row));
        }
    }
}
