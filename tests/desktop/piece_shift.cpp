// Says how far the falling piece moved between two grabs of the well. The piece's pixels are
// those that differ from the well's background picture; the move is the shift of their
// outline, and it counts only if nearly every pixel of the piece shows the same colour at its
// new place. A handful may differ where a brick's colour happens to equal the background
// beneath it. Once bricks have settled they differ from the background too, but not from one
// grab to the other: then the move is the whole cells' shift that carries every pixel the
// piece newly covers from where it was in the first grab.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/services.h"
#include "ppm_file.h"
#include "tools/picture_files/picture_files.h"

namespace {

struct TPiecePixel {
    int X = 0;
    int Y = 0;
    std::uint32_t Colour = 0;
};

struct TPiece {
    std::vector<TPiecePixel> Pixels;
    int Left = 0;
    int Top = 0;
};

TPiece PieceIn(const TPixelBuffer& well, const TPixelBuffer& background, const char* which) {
    if (well.Width() > background.Width() || well.Height() > background.Height()) {
        throw std::runtime_error(
            std::string("the ") + which + " grab (" + std::to_string(well.Width()) + "x" +
            std::to_string(well.Height()) + ") is larger than the background picture");
    }
    TPiece piece;
    piece.Left = well.Width();
    piece.Top = well.Height();
    for (int y = 0; y < well.Height(); ++y) {
        for (int x = 0; x < well.Width(); ++x) {
            if (well.Row(y)[x] != background.Row(y)[x]) {
                piece.Pixels.push_back({x, y, well.Row(y)[x]});
                piece.Left = std::min(piece.Left, x);
                piece.Top = std::min(piece.Top, y);
            }
        }
    }
    if (piece.Pixels.empty()) {
        throw std::runtime_error(std::string("the ") + which +
                                 " grab shows the bare background: no piece is falling");
    }
    return piece;
}

// How many pixels of the piece show their colour again in the other grab, moved by (dx, dy).
std::size_t Matching(const TPiece& piece, const TPixelBuffer& other, int dx, int dy) {
    std::size_t matching = 0;
    for (const TPiecePixel& pixel : piece.Pixels) {
        const int x = pixel.X + dx;
        const int y = pixel.Y + dy;
        if (x >= 0 && y >= 0 && x < other.Width() && y < other.Height() &&
            other.Row(y)[x] == pixel.Colour) {
            ++matching;
        }
    }
    return matching;
}

// The pixels that the piece newly covers in after, and those it left in before.
struct TChange {
    std::vector<TPiecePixel> Covered;
    std::vector<TPiecePixel> Left;
};

TChange ChangeBetween(const TPixelBuffer& before, const TPixelBuffer& after,
                      const TPixelBuffer& background) {
    TChange change;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            if (after.Row(y)[x] == before.Row(y)[x]) {
                continue;
            }
            if (after.Row(y)[x] != background.Row(y)[x]) {
                change.Covered.push_back({x, y, after.Row(y)[x]});
            }
            if (before.Row(y)[x] != background.Row(y)[x]) {
                change.Left.push_back({x, y, before.Row(y)[x]});
            }
        }
    }
    return change;
}

// The shift by whole cells that carries nearly every newly covered pixel from its colour in
// before, and nearly every left pixel to its colour in after; none when no shift does.
std::optional<std::pair<int, int>> CellShift(const TChange& change, const TPixelBuffer& before,
                                             const TPixelBuffer& after) {
    constexpr int Cell = 16;
    if (change.Covered.empty()) {
        return std::nullopt;
    }
    std::optional<std::pair<int, int>> best;
    std::size_t bestMatching = 0;
    for (int dy = -before.Height() / Cell * Cell; dy <= before.Height(); dy += Cell) {
        for (int dx = -before.Width() / Cell * Cell; dx <= before.Width(); dx += Cell) {
            TPiece covered{change.Covered, 0, 0};
            TPiece left{change.Left, 0, 0};
            const std::size_t forth = Matching(covered, before, -dx, -dy);
            const std::size_t back = Matching(left, after, dx, dy);
            if (forth * 100 >= change.Covered.size() * 98 &&
                back * 100 >= change.Left.size() * 98 && forth + back > bestMatching) {
                best = std::make_pair(dx, dy);
                bestMatching = forth + back;
            }
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: piece_shift BACKGROUND.bmp BEFORE.ppm AFTER.ppm\n");
        return 2;
    }
    try {
        const TPixelBuffer background = DecodeBitmap(argv[1], ReadPictureFile(argv[1]));
        const TPixelBuffer before = ReadPpm(argv[2]);
        const TPixelBuffer after = ReadPpm(argv[3]);
        const TPiece was = PieceIn(before, background, "first");
        const TPiece is = PieceIn(after, background, "second");
        const int dx = is.Left - was.Left;
        const int dy = is.Top - was.Top;
        const std::size_t forth = Matching(was, after, dx, dy);
        const std::size_t back = Matching(is, before, -dx, -dy);
        // Nearly all: the piece keeps its pixels, whichever grab they are counted from.
        const auto nearlyAll = [](std::size_t part, std::size_t whole) {
            return part * 100 >= whole * 98;
        };
        if (!nearlyAll(forth, was.Pixels.size()) || !nearlyAll(back, is.Pixels.size())) {
            if (const auto shift =
                    CellShift(ChangeBetween(before, after, background), before, after)) {
                std::printf("moved %d %d\n", shift->first, shift->second);
                return 0;
            }
            std::printf("reshaped: the piece's outline moved by %d %d, but only %zu of its %zu "
                        "pixels, and %zu of %zu back, show the same colours there\n",
                        dx, dy, forth, was.Pixels.size(), back, is.Pixels.size());
            return 1;
        }
        std::printf("moved %d %d\n", dx, dy);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "piece_shift: %s\n", error.what());
        return 2;
    }
}
