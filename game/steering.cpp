#include "game.h"
#include "rotation_table.h"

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
