#include "game.h"
#include "piece_draw.h"
#include "spawn_layouts.h"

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
