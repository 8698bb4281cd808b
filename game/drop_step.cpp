#include <string>

#include "game.h"
#include "score.h"
#include "well_rows.h"

namespace {

constexpr std::int32_t PointsPerRow = 100;
constexpr std::int32_t PointsPerFaceRow = 33;

} // namespace

void TGame::DownCurrPiece() {
    if (!CannotFall()) {
        screen_.EraseCurrPiece();
        ++CurrRow;
        screen_.DrawCurrPiece();
        return;
    }
    // Blocked before leaving the top row: the game is lost and starts over at once, without
    // stamping or scoring anything, whatever the piece rests on.
    if (CurrRow == 1) {
        ResetGame();
        return;
    }
    if (CurrKind == PieceKind::Capsule) {
        LandCapsule();
    } else {
        LandPiece();
    }
}

void TGame::BtnDownClick() {
    DownCurrPiece();
}

bool TGame::CannotFall() const {
    bool blocked = false;
    ForEachBrick(CurrPiece, [&](int i, int j, BrickCode) {
        const int col = CurrCol + i - 1;
        const int row = CurrRow + j - 1;
        if (row >= WellRows || Well(col, row + 1) != NoBrick) {
            blocked = true;
        }
    });
    return blocked;
}

// The capsule never joins the well. Resting on the top tile of a face it takes that face away,
// and any face of the same two columns directly beneath it.
void TGame::LandCapsule() {
    const int below = CurrRow + 2;
    if (below <= WellRows) {
        if (Well(CurrCol, below) == FaceTopLeft) {
            RemoveFaceColumn(below, IsFaceLeftTile, +1);
        } else if (Well(CurrCol, below) == FaceTopRight) {
            RemoveFaceColumn(below, IsFaceRightTile, -1);
        }
    }
    screen_.EraseCurrPiece();
    GetNextPiece();
    screen_.DrawCurrPiece();
}

// Only the capsule's own column is tested; the other column of each face row goes with it,
// whatever it holds.
void TGame::RemoveFaceColumn(int fromRow, bool (*isTileOfColumn)(BrickCode), int neighbourOffset) {
    for (int row = fromRow; row <= WellRows && isTileOfColumn(Well(CurrCol, row)); ++row) {
        AddToScore(PointsPerFaceRow);
        Well(CurrCol, row) = NoBrick;
        Well(CurrCol + neighbourOffset, row) = NoBrick;
    }
    screen_.RepaintWell();
}

// The landed bricks are already on the screen where they now lie, so they are not erased.
// The next piece is dealt before the rows are scanned; every full row scores and repaints on
// its own.
void TGame::LandPiece() {
    ForEachBrick(CurrPiece, [&](int i, int j, BrickCode code) {
        Well(CurrCol + i - 1, CurrRow + j - 1) = code;
    });
    GetNextPiece();
    for (int row = 1; row <= WellRows; ++row) {
        if (IsFullRow(Well, row)) {
            AddToScore(PointsPerRow);
            RemoveRow(Well, row);
            screen_.RepaintWell();
        }
    }
    screen_.DrawCurrPiece();
}

void TGame::AddToScore(std::int32_t points) {
    Score += points;
    screen_.SetScoreCaption(std::to_string(Score));
}
