/*
 * Copies a text drawing into an indexed image one character at a time. RowsOf splits the text and
 * checks its whole shape before a pixel is set, so a drawing of the wrong size leaves the target
 * as it was. ColourOf looks characters up during the copying, so an unknown one is reported after
 * the pixels before it are already written.
 */
#include "text_art.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string Place(const TTextArt& art, std::size_t row) {
    return std::string(art.Name) + ", row " + std::to_string(row + 1);
}

// The rows are views into art.Text, not copies, so they last only as long as that text.
std::vector<std::string_view> RowsOf(const TTextArt& art) {
    std::string_view text = art.Text;
    // Just one newline is skipped; a second one would count as an empty row.
    if (text.starts_with('\n')) {
        text.remove_prefix(1);
    }
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            throw std::invalid_argument(Place(art, rows.size()) + ": the last row has no newline");
        }
        rows.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (std::ssize(rows) != art.Height) {
        throw std::invalid_argument(std::string(art.Name) + ": " + std::to_string(rows.size()) +
                                    " rows, expected " + std::to_string(art.Height));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (std::ssize(rows[row]) != art.Width) {
            throw std::invalid_argument(Place(art, row) + ": " + std::to_string(rows[row].size()) +
                                        " characters, expected " + std::to_string(art.Width));
        }
    }
    return rows;
}

TRgb ColourOf(const TTextArt& art, char symbol, std::size_t row, std::size_t column) {
    // If a symbol is listed twice, the first entry wins.
    const auto entry = std::find_if(art.Legend.begin(), art.Legend.end(),
                                    [&](const TLegendEntry& e) { return e.Symbol == symbol; });
    if (entry == art.Legend.end()) {
        throw std::invalid_argument(Place(art, row) + ", column " + std::to_string(column + 1) +
                                    ": '" + std::string(1, symbol) + "' is not in the legend");
    }
    return entry->Colour;
}

} // namespace

void DrawTextArt(TIndexedImage& target, int x, int y, const TTextArt& art) {
    const std::vector<std::string_view> rows = RowsOf(art);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            target.Set(x + static_cast<int>(column), y + static_cast<int>(row),
                       ColourOf(art, rows[row][column], row, column));
        }
    }
}
