#include "game.h"
#include "level_table.h"
#include "score.h"

void TGame::ResetGame() {
    Score = 0;
    screen_.SetDropInterval(FirstLevelInterval);
    screen_.SetLevelCaption(FirstLevelCaption);
    screen_.SetScoreCaption("0");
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
    for (const TLevelStep& step : LevelTable) {
        if (Score > step.ScoreAbove) {
            screen_.SetDropInterval(step.Interval);
            screen_.SetLevelCaption(step.Caption);
        }
    }
}
