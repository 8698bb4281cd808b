#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "brick_pictures.h"
#include "game/game.h"
#include "recording_screen.h"
#include "settable_clock.h"

// The dealer gives kind k for a clock reading of 4 (k - 1) ms past midnight, and the three
// readings after it; the piece draw tests pin this down.
constexpr std::uint32_t ReadingFor(PieceKind kind) {
    return 4 * static_cast<std::uint32_t>(static_cast<std::int32_t>(kind) - 1);
}

// What a new game shows, in order, when both deals see the same millisecond.
inline const std::vector<std::string> ResetLog{"Interval:800",   "Level:1",        "Score:0",
                                               "RepaintPreview", "RepaintPreview", "Draw",
                                               "RepaintWell"};

// A game just started on an empty well, with a clock stopped at midnight, so every piece dealt
// is a Z piece; the screen log starts empty.
class TGameTest : public ::testing::Test {
protected:
    TGameTest() {
        Game.ResetGame();
        Screen.Log.clear();
    }

    void Place(PieceKind kind, std::string_view picture, int col, int row, int rotation = 0) {
        Game.CurrKind = kind;
        Game.CurrPiece = Layout(picture);
        Game.CurrCol = col;
        Game.CurrRow = row;
        Game.CurrRotation = rotation;
    }

    // The well as it would look with the falling piece stamped into it.
    WellGrid WellWithPiece() const {
        WellGrid well = Game.Well;
        ForEachBrick(Game.CurrPiece, [&](int i, int j, BrickCode code) {
            well(Game.CurrCol + i - 1, Game.CurrRow + j - 1) = code;
        });
        return well;
    }

    TRecordingScreen Screen;
    TSettableClock Clock;
    TGame Game{Screen, Clock};
};
