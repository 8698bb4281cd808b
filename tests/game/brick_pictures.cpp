/*
 * Turns text pictures of bricks into grids and grids back into text, so that tests can state and
 * compare boards as strings. One character stands for one cell, and both directions agree on the
 * characters, so a row filled from a text reads back as that text. Rows and columns count from 1.
 */
#include "brick_pictures.h"

#include <stdexcept>

namespace {

// The picture serves only the error message. '0' is refused, as an empty cell is written '.'; 'c'
// gives 'c' - 'a' + 10 = 12.
BrickCode CodeOf(char brick, std::string_view picture) {
    if (brick == '.') {
        return NoBrick;
    }
    if (brick >= '1' && brick <= '9') {
        return static_cast<BrickCode>(brick - '0');
    }
    if (brick >= 'a' && brick <= 'e') {
        return static_cast<BrickCode>(brick - 'a' + 10);
    }
    throw std::invalid_argument("brick picture \"" + std::string(picture) +
                                "\" holds the character '" + brick + "', which is no brick code");
}

} // namespace

PieceMatrix Layout(std::string_view picture) {
    PieceMatrix layout;
    int row = 1;
    int col = 1;
    for (const char brick : picture) {
        if (brick == '/') {
            ++row;
            col = 1;
            continue;
        }
        // Checked for each brick, so a fifth brick in a row throws, while a short row leaves its
        // other cells as PieceMatrix starts them.
        if (!PieceMatrix::Contains(col, row)) {
            throw std::invalid_argument("layout picture \"" + std::string(picture) +
                                        "\" reaches beyond 4 x 4");
        }
        layout(col++, row) = CodeOf(brick, picture);
    }
    return layout;
}

// Each row is checked just before it is written, so when a bad row throws, the rows before it are
// already in the well.
void FillRows(WellGrid& well, int firstRow, std::initializer_list<std::string_view> rows) {
    int row = firstRow;
    for (const std::string_view text : rows) {
        if (text.size() != WellColumns || row < 1 || row > WellRows) {
            throw std::invalid_argument("well row " + std::to_string(row) + " \"" +
                                        std::string(text) +
                                        "\" must be 12 bricks on one of rows 1 to 20");
        }
        for (int col = 1; col <= WellColumns; ++col) {
            well(col, row) = CodeOf(text[static_cast<std::size_t>(col - 1)], text);
        }
        ++row;
    }
}

char BrickChar(BrickCode code) {
    // The position in the string is the code: 12 finds 'c', and 15 is past the end.
    static constexpr std::string_view Chars = ".123456789abcde";
    return code < Chars.size() ? Chars[code] : '?';
}

std::string RowText(const WellGrid& well, int row) {
    std::string text;
    for (int col = 1; col <= WellColumns; ++col) {
        text += BrickChar(well(col, row));
    }
    return text;
}
