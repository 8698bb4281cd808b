#pragma once

#include <cstdint>

#include "game_clock.h"
#include "game_screen.h"
#include "pieces.h"
#include "well.h"

// The points of the game in progress. It belongs to the program rather than to one window, and
// only rises within a game; a new game sets it back to 0.
extern std::int32_t Score;

// The state of one game and every rule that changes it. It draws nothing itself: it tells the
// screen what changed, at the moment it changes, and reads the time only from its clock.
class TGame {
public:
    // Both must outlive the game. Nothing is called on them until the first operation, so a
    // window may pass itself while it is still being built.
    TGame(TGameScreen& screen, TGameClock& clock) : screen_(screen), clock_(clock) {}

    WellGrid Well;
    PieceMatrix CurrPiece;
    PieceKind CurrKind{};
    std::int32_t CurrRotation = 0;
    PieceMatrix NextPiece;
    PieceKind NextKind{};
    // The well cell on which matrix cell (1, 1) of the falling piece lies.
    std::int32_t CurrCol = 0;
    std::int32_t CurrRow = 0;

    // Deals a new next piece from the clock and shows it in the preview.
    void MakeNextPiece();
    // The next piece becomes the falling piece at the top of the well, a new one is dealt, and
    // the falling piece is drawn.
    void GetNextPiece();
    // One drop step: fall a row, or land, or lose the game and start a new one.
    void DownCurrPiece();
    void ResetGame();
    // A tick of the drop timer: one drop step, then the pace and level follow the score.
    void TimerDropTimer();

    void BtnLeftClick();
    void BtnRightClick();
    void BtnSpinClick();
    void BtnDownClick();
    void rotatePiece();

private:
    bool CannotFall() const;
    void LandCapsule();
    void RemoveFaceColumn(int fromRow, bool (*isTileOfColumn)(BrickCode), int neighbourOffset);
    void LandPiece();
    void AddToScore(std::int32_t points);

    TGameScreen& screen_;
    TGameClock& clock_;
};
