#include "game.h"

#include <string>

#include "level_table.h"
#include "piece_draw.h"
#include "pieces.h"

std::int32_t Score = 0;

namespace {

constexpr std::int32_t PointsPerRow = 100;
constexpr std::int32_t PointsPerFaceRow = 33;

} // namespace

void TGame::ResetGame() {
    Score = 0;
    screen_.SetDropInterval(FirstLevel.Interval);
    screen_.SetLevelCaption(FirstLevel.Caption);
    screen_.SetScoreCaption(std::to_string(Score));
    Well.Clear();
    MakeNextPiece();
    GetNextPiece();
    // Also wipes the last game's falling piece, which is never erased on its own.
    screen_.RepaintWell();
}

// The level follows the score only here, so points won by a key press show in the pace at the
// next tick.
void TGame::TimerDropTimer() {
    DownCurrPiece();
    for (const TLevelStep& step : LevelSteps) {
        if (Score > step.ScoreAbove) {
            screen_.SetDropInterval(step.Interval);
            screen_.SetLevelCaption(step.Caption);
        }
    }
}

void TGame::MakeNextPiece() {
    const int draw = DrawPiece(clock_.UtcTimeOfDay());
    NextKind = static_cast<PieceKind>(draw + 1);
    NextPiece = SpawnLayout(NextKind);
    screen_.RepaintPreview();
}

void TGame::GetNextPiece() {
    CurrPiece = NextPiece;
    CurrKind = NextKind;
    CurrCol = 4;
    CurrRow = 1;
    CurrRotation = 0;
    // Whether the new piece already covers settled bricks is left to the next drop step, which
    // ends the game if it cannot fall.
    MakeNextPiece();
    screen_.DrawCurrPiece();
}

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

// The left wall is tested at the origin alone: every layout has a brick in matrix column 1, so
// the origin column is the piece's leftmost column.
void TGame::BtnLeftClick() {
    bool blocked = false;
    ForEachBrick(CurrPiece, [&](int i, int j, BrickCode) {
        if (CurrCol <= 1 || Well(CurrCol + i - 2, CurrRow + j - 1) != NoBrick) {
            blocked = true;
        }
    });
    if (blocked) {
        return;
    }
    screen_.EraseCurrPiece();
    --CurrCol;
    screen_.DrawCurrPiece();
}

// Layouts differ in width, so the right wall is tested brick by brick.
void TGame::BtnRightClick() {
    bool blocked = false;
    ForEachBrick(CurrPiece, [&](int i, int j, BrickCode) {
        const int col = CurrCol + i - 1;
        const int row = CurrRow + j - 1;
        if (col >= WellColumns || Well(col + 1, row) != NoBrick) {
            blocked = true;
        }
    });
    if (blocked) {
        return;
    }
    screen_.EraseCurrPiece();
    ++CurrCol;
    screen_.DrawCurrPiece();
}

void TGame::BtnSpinClick() {
    rotatePiece();
}

// The piece turns about its origin, with no kick and no second try: a turn that does not fit
// where it stands does nothing. New layouts start in matrix column 1 and row 1, so only the
// right wall and the floor can be in the way.
void TGame::rotatePiece() {
    const TTurn turn = TurnedLayout(CurrKind, CurrRotation, CurrPiece);
    bool blocked = false;
    ForEachBrick(turn.Layout, [&](int i, int j, BrickCode) {
        const int col = CurrCol + i - 1;
        const int row = CurrRow + j - 1;
        if (row > WellRows || col > WellColumns || Well(col, row) != NoBrick) {
            blocked = true;
        }
    });
    if (blocked) {
        return;
    }
    screen_.EraseCurrPiece();
    CurrPiece = turn.Layout;
    CurrRotation = turn.Rotation;
    screen_.DrawCurrPiece();
}
