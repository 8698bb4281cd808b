/*
 * Pins down how a clock reading becomes a piece: the reading is checked and turned into a draw
 * from 0 to 7, and the game deals the kind numbered one above the draw. The plain tests call the
 * draw and the time split directly; the fixture tests set the clock and look at what the game
 * dealt.
 */
#include <chrono>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/piece_draw.h"
#include "game/pieces.h"
#include "game_fixture.h"

namespace {

struct TDrawCase {
    TTimeOfDay Time;
    int Draw;
};

TEST(PieceDraw, FollowsTheClockReading) {
    // The first readings change the draw every 4 ms, so 28 and 31 both give 7. Later ones are no
    // plain cycle of eight: 999 / 4 is 249, and 249 % 8 would be 1, but the draw is 2.
    const TDrawCase cases[] = {
        {{0, 0, 0, 0}, 0},  {{0, 0, 0, 3}, 0},      {{0, 0, 0, 4}, 1},   {{0, 0, 0, 8}, 2},
        {{0, 0, 0, 12}, 3}, {{0, 0, 0, 16}, 4},     {{0, 0, 0, 20}, 5},  {{0, 0, 0, 24}, 6},
        {{0, 0, 0, 28}, 7}, {{0, 0, 0, 31}, 7},     {{0, 0, 0, 999}, 2}, {{0, 0, 1, 0}, 3},
        {{12, 0, 0, 0}, 3}, {{23, 59, 59, 999}, 5},
    };
    for (const TDrawCase& c : cases) {
        SCOPED_TRACE(std::to_string(MillisecondsSinceMidnight(c.Time)) + " ms past midnight");
        // Whatever the last draw left behind must not matter: every draw reseeds.
        RandomState = 0xDEADBEEF;
        EXPECT_EQ(DrawPiece(c.Time), c.Draw);
    }
}

TEST(PieceDraw, RefusesAReadingThatIsNoTimeOfDay) {
    const TTimeOfDay readings[] = {
        {24, 0, 0, 0}, {-1, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 61, 0}, {0, 0, 0, 1000}, {0, 0, 0, -1},
    };
    for (const TTimeOfDay& reading : readings) {
        EXPECT_THROW(DrawPiece(reading), std::invalid_argument);
    }
    // Second 60 is accepted, as in a leap second, while 61 is refused above.
    EXPECT_NO_THROW(DrawPiece({23, 59, 60, 999}));
}

TEST(PieceDraw, SplitsAClockCountIntoTheTimeOfDay) {
    using namespace std::chrono_literals;
    EXPECT_EQ(TimeOfDayAt(0ms), (TTimeOfDay{0, 0, 0, 0}));
    EXPECT_EQ(TimeOfDayAt(1h + 2min + 3s + 4ms), (TTimeOfDay{1, 2, 3, 4}));
    EXPECT_EQ(TimeOfDayAt(24h - 1ms), (TTimeOfDay{23, 59, 59, 999}));
    // A full day is not wrapped to midnight; the split passes on a reading that the draw refuses.
    EXPECT_THROW(DrawPiece(TimeOfDayAt(24h)), std::invalid_argument);
}

TEST_F(TGameTest, DealsTheKindOfTheDraw) {
    for (int draw = 0; draw < PieceKindCount; ++draw) {
        const auto kind = static_cast<PieceKind>(draw + 1);
        SCOPED_TRACE(PieceKindName(kind));
        Clock.Reading = ReadingFor(kind);
        Screen.Log.clear();
        Game.MakeNextPiece();
        EXPECT_EQ(Game.NextKind, kind);
        EXPECT_EQ(Game.NextPiece, SpawnLayout(kind));
        EXPECT_EQ(Screen.Log, std::vector<std::string>{"RepaintPreview"});
    }
}

TEST_F(TGameTest, BothDealsOfANewGameWithinOneMillisecondGiveOneKind) {
    Clock.Reading = ReadingFor(PieceKind::J);
    Game.ResetGame();
    EXPECT_EQ(Game.CurrKind, PieceKind::J);
    EXPECT_EQ(Game.NextKind, PieceKind::J);

    // Each deal reads the clock afresh: with four milliseconds between the readings the second
    // deal gives the following kind.
    Clock.Reading = ReadingFor(PieceKind::J);
    // The clock steps after it has answered, so the first deal still sees the reading for J and
    // gives the falling piece; the second sees 4 ms more and gives the next piece.
    Clock.StepAfterReading = 4;
    Game.ResetGame();
    EXPECT_EQ(Game.CurrKind, PieceKind::J);
    EXPECT_EQ(Game.NextKind, PieceKind::L);
}

} // namespace
