/*
 * Plays a million random operations on one game object and checks after each that the well, the
 * pieces, the score and the captions still agree. The player picks an operation, Perform passes it
 * to the game, the counting screen takes in what the game shows, and the Broken functions return a
 * message for a failed rule or nullptr. The first message ends the run and names the seed and
 * step. Score is a global that the game writes, so it is compared with the last caption shown.
 */
#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/level_table.h"
#include "settable_clock.h"

namespace {

// Counts instead of recording, so a million operations cost no memory, and keeps just enough
// to check the captions and the pace against the model.
class TCountingScreen : public TGameScreen {
public:
    long PreviewRepaints = 0;
    long Resets = 0;
    long RowsCleared = 0;
    long FaceRowsRemoved = 0;
    long OddScoreSteps = 0;
    std::int32_t ShownScore = 0;
    std::string ShownLevel;
    int Interval = 0;

    void DrawCurrPiece() override {}
    void EraseCurrPiece() override {}
    void RepaintWell() override {}
    void RepaintPreview() override { ++PreviewRepaints; }

    // Only a new game shows a score of 0; every other caption follows one addition.
    void SetScoreCaption(std::string_view text) override {
        // from_chars leaves the value alone when the text holds no number, so such a caption stays
        // at -1 and counts as an odd step.
        std::int32_t shown = -1;
        std::from_chars(text.data(), text.data() + text.size(), shown);
        // The difference from the last caption tells what was won: 133 to 233 is a cleared row,
        // 133 to 166 a removed face row. Two rows shown in one caption would be a step of 200 and
        // count as odd.
        if (shown == 0) {
            ++Resets;
        } else if (shown - ShownScore == 100) {
            ++RowsCleared;
        } else if (shown - ShownScore == 33) {
            ++FaceRowsRemoved;
        } else {
            ++OddScoreSteps;
        }
        ShownScore = shown;
    }
    void SetLevelCaption(std::string_view text) override { ShownLevel = text; }
    void SetDropInterval(int milliseconds) override { Interval = milliseconds; }
};

int RotationStates(PieceKind kind) {
    switch (kind) {
    case PieceKind::Z:
    case PieceKind::S:
        return 2;
    case PieceKind::J:
    case PieceKind::L:
        return 4;
    default:
        return 1;
    }
}

// Tells whether a layout sits flush with the left and top edges of its matrix. Different bricks
// may do so: in the standing Z, .2/22/2., the brick in row 1 is in column 2, and those in column 1
// are in rows 2 and 3.
bool TouchesColumnAndRowOne(const PieceMatrix& layout) {
    bool column = false;
    bool row = false;
    ForEachBrick(layout, [&](int i, int j, BrickCode) {
        column = column || i == 1;
        row = row || j == 1;
    });
    return column && row;
}

// The first invariant of the settled bricks that does not hold, or nullptr.
const char* BrokenWell(const WellGrid& well) {
    for (const BrickCode code : well.Cells()) {
        if (code == CapsuleTop || code == CapsuleBottom) {
            return "a capsule tile lies in the well";
        }
        // Takes CapsuleBottom as the highest brick code, so a new code above it would be reported
        // here.
        if (code > CapsuleBottom) {
            return "the well holds a code that is no brick";
        }
    }
    for (int col = 1; col <= WellColumns; ++col) {
        if (well(col, 1) != NoBrick) {
            return "a settled brick lies in row 1";
        }
    }
    // A capsule clears the column beside a face's tile, which must lie inside the well.
    for (int row = 2; row <= WellRows; ++row) {
        if (IsFaceRightTile(well(1, row)) || IsFaceLeftTile(well(WellColumns, row))) {
            return "a face tile lies against the wrong wall";
        }
    }
    return nullptr;
}

// The first invariant of the falling and the next piece that does not hold, or nullptr.
const char* BrokenPieces(const TGame& game) {
    const char* broken = nullptr;
    ForEachBrick(game.CurrPiece, [&](int i, int j, BrickCode) {
        const int col = game.CurrCol + i - 1;
        const int row = game.CurrRow + j - 1;
        // The bounds test comes first because the other branch reads the well at this cell.
        // Overlap is let pass at column 4, row 1, where a newly dealt piece may already cover
        // settled bricks.
        if (!WellGrid::Contains(col, row)) {
            broken = "a brick of the falling piece lies outside the well";
        } else if (game.Well(col, row) != NoBrick && (game.CurrCol != 4 || game.CurrRow != 1)) {
            broken = "the falling piece covers a settled brick away from its spawn place";
        }
    });
    if (broken != nullptr) {
        return broken;
    }
    if (!TouchesColumnAndRowOne(game.CurrPiece) || !TouchesColumnAndRowOne(game.NextPiece)) {
        return "a layout has no brick in matrix column 1 or row 1";
    }
    if (game.CurrRotation < 0 || game.CurrRotation >= RotationStates(game.CurrKind)) {
        return "the rotation state is out of range for the kind";
    }
    return nullptr;
}

// Works out the pace and caption from the score alone. The last step passed wins, so LevelSteps
// has to be in rising order: 4500 points pass the limits 2000 and 4000 and end at interval 600,
// level 3. Call it only after a tick, because points from the drop key wait for the next one.
const char* BrokenPace(const TCountingScreen& screen) {
    int interval = FirstLevel.Interval;
    std::string_view caption = FirstLevel.Caption;
    for (const TLevelStep& step : LevelSteps) {
        if (Score > step.ScoreAbove) {
            interval = step.Interval;
            caption = step.Caption;
        }
    }
    return screen.Interval == interval && screen.ShownLevel == caption
               ? nullptr
               : "after a tick the pace or the level caption does not follow the score";
}

// Next casts a number from 0 to 4 to this type, so a new operation needs a larger modulo there and
// a case in Perform.
enum class TOperation { Left, Right, Spin, Down, Tick };

// Plays like a careless person: it picks a column and a number of turns for each new piece and
// steers there, but now and then presses anything at all, while the timer keeps ticking.
class TRandomPlayer {
public:
    explicit TRandomPlayer(std::uint32_t seed) : random_(seed) {}

    std::uint32_t ClockReading() { return reading_(random_); }

    TOperation Next(const TGame& game, bool newPiece) {
        if (newPiece) {
            targetCol_ = percent_(random_) < 70 ? DeepestColumn(game.Well) : column_(random_);
            turnsLeft_ = turns_(random_);
        }
        // Of 100 rolls, 20 press anything, 15 tick and 65 steer, with turns first, then shifts,
        // then Down. Roll 7 gives 7 % 5 = 2, a Spin.
        const int roll = percent_(random_);
        if (roll < 20) {
            return static_cast<TOperation>(roll % 5);
        }
        if (roll < 35) {
            return TOperation::Tick;
        }
        if (turnsLeft_ > 0) {
            // Counted down even if the game refuses the turn, so a blocked piece does not keep the
            // player turning.
            --turnsLeft_;
            return TOperation::Spin;
        }
        // The target may be out of reach: an O piece stops at column 11, so for target 12 the
        // player keeps pressing Right until ticks or stray Down presses land the piece.
        if (game.CurrCol != targetCol_) {
            return game.CurrCol < targetCol_ ? TOperation::Right : TOperation::Left;
        }
        return TOperation::Down;
    }

private:
    // Aiming at the lowest gap now and then fills rows often enough to clear some.
    int DeepestColumn(const WellGrid& well) {
        int deepest = 1;
        int deepestTop = 0;
        // The scan visits every column once from a random start; offset 12 begins at 12 % 12 + 1 =
        // 1. Only a strictly deeper column replaces the best, so ties go to the first one visited
        // and an empty well gives a random column.
        const int offset = column_(random_);
        for (int n = 0; n < WellColumns; ++n) {
            const int col = (offset + n) % WellColumns + 1;
            // Ends at the first settled row, or at 21 for an empty column. The row test must stand
            // before the read to keep it inside the well.
            int top = 1;
            while (top <= WellRows && well(col, top) == NoBrick) {
                ++top;
            }
            if (top > deepestTop) {
                deepest = col;
                deepestTop = top;
            }
        }
        return deepest;
    }

    // Every choice draws from this one engine, so an added or reordered draw changes the whole run
    // that a seed gives.
    std::mt19937 random_;
    std::uniform_int_distribution<std::uint32_t> reading_{0, 86'399'999};
    std::uniform_int_distribution<int> percent_{0, 99};
    std::uniform_int_distribution<int> column_{1, WellColumns};
    std::uniform_int_distribution<int> turns_{0, 3};
    int targetCol_ = 4;
    int turnsLeft_ = 0;
};

void Perform(TGame& game, TOperation operation) {
    switch (operation) {
    case TOperation::Left:
        game.BtnLeftClick();
        break;
    case TOperation::Right:
        game.BtnRightClick();
        break;
    case TOperation::Spin:
        game.BtnSpinClick();
        break;
    case TOperation::Down:
        game.BtnDownClick();
        break;
    case TOperation::Tick:
        game.TimerDropTimer();
        break;
    }
}

TEST(GameSoak, RandomPlayKeepsEveryInvariant) {
    constexpr std::uint32_t seed = 20'240'611;
    constexpr long operations = 1'000'000;
    TRandomPlayer player(seed);
    TCountingScreen screen;
    TSettableClock clock;
    TGame game(screen, clock);
    // Counts as the first reset, so the final check for more than 1 takes at least one lost game.
    game.ResetGame();

    long piecesSeen = 0;
    for (long step = 1; step <= operations; ++step) {
        clock.Reading = player.ClockReading();
        // A deal repaints the preview, so a changed count means a new piece. The count is stored
        // before the operation, which lets the next step notice a deal made inside it; at step 1
        // the repaints of the reset count.
        const TOperation operation = player.Next(game, screen.PreviewRepaints != piecesSeen);
        piecesSeen = screen.PreviewRepaints;
        const std::int32_t scoreBefore = Score;
        const long resetsBefore = screen.Resets;
        const WellGrid wellBefore = game.Well;
        const char* broken = nullptr;
        try {
            Perform(game, operation);
        } catch (const std::exception& error) {
            FAIL() << "seed " << seed << ", step " << step << ", operation "
                   << static_cast<int>(operation) << " threw: " << error.what();
        }
        if (operation == TOperation::Tick) {
            broken = BrokenPace(screen);
        }
        // The well's invariants held before, so they need checking only when it changed.
        if (broken == nullptr && game.Well != wellBefore) {
            const bool dropped = operation == TOperation::Down || operation == TOperation::Tick;
            broken = dropped ? BrokenWell(game.Well) : "a shift or a turn changed the well";
        }
        if (broken == nullptr) {
            broken = BrokenPieces(game);
        }
        // A lost game raises Resets and is the one case in which the score may fall.
        if (broken == nullptr && Score < scoreBefore && screen.Resets == resetsBefore) {
            broken = "the score fell within a game";
        }
        if (broken == nullptr && screen.ShownScore != Score) {
            broken = "the score caption does not show the score";
        }
        if (broken != nullptr) {
            FAIL() << "seed " << seed << ", step " << step << ", operation "
                   << static_cast<int>(operation) << ": " << broken;
        }
    }

    EXPECT_EQ(screen.OddScoreSteps, 0);
    // The run means something only if play reached every way a landing can go.
    EXPECT_GT(screen.Resets, 1);
    EXPECT_GT(screen.RowsCleared, 0);
    EXPECT_GT(screen.FaceRowsRemoved, 0);
    std::cout << "soak: " << screen.Resets << " games, " << screen.RowsCleared << " rows cleared, "
              << screen.FaceRowsRemoved << " face rows removed\n";
}

} // namespace
