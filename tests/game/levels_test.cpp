/*
 * Runs timer ticks, drop key presses and restarts, and compares the whole recorded screen log with
 * the expected sequence. Score is a global that the tests set directly, so a case can start at any
 * number of points without earning them. The log has to hold nothing but the step under test, so
 * it is cleared after any preparation that writes to it.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

struct TLevelCase {
    std::int32_t Score;
    std::vector<std::string> LevelSteps;
};

// A tick on a piece that falls freely: the drop step, then every level step the score passes.
TEST_F(TGameTest, ATickAppliesEveryLevelStepTheScoreExceeds) {
    const std::vector<std::string> two{"Interval:700", "Level:2"};
    const std::vector<std::string> three{"Interval:700", "Level:2", "Interval:600", "Level:3"};
    const std::vector<std::string> four{"Interval:700", "Level:2",      "Interval:600",
                                        "Level:3",      "Interval:500", "Level:4"};
    const std::vector<std::string> five{"Interval:700", "Level:2", "Interval:600", "Level:3",
                                        "Interval:500", "Level:4", "Interval:400", "Level:5"};
    const std::vector<std::string> top{"Interval:700", "Level:2",    "Interval:600", "Level:3",
                                       "Interval:500", "Level:4",    "Interval:400", "Level:5",
                                       "Interval:300", "Level:MWOWM"};
    // The limits are strict: 2000 points add no step, 2001 add the first. The 4000 case right
    // after 2001 expects Interval:700 and Level:2 again, so a tick repeats the steps already
    // passed instead of remembering the level reached.
    const TLevelCase cases[] = {
        {0, {}},       {2000, {}},    {2001, two},   {4000, two},  {4001, three},
        {5000, three}, {6000, three}, {6001, four},  {8000, four}, {8001, five},
        {10000, five}, {10001, top},  {250000, top},
    };
    for (const TLevelCase& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.Score));
        Place(PieceKind::O, "33/33", 4, 5);
        Score = c.Score;
        Screen.Log.clear();

        Game.TimerDropTimer();

        std::vector<std::string> expected{"Erase", "Draw"};
        expected.insert(expected.end(), c.LevelSteps.begin(), c.LevelSteps.end());
        EXPECT_EQ(Screen.Log, expected);
        EXPECT_EQ(Game.CurrRow, 6);
    }
}

TEST_F(TGameTest, ATickThatLosesTheGameEndsOnTheFirstLevel) {
    Place(PieceKind::O, "33/33", 4, 1);
    // This brick lies right under the O piece, which covers rows 1 and 2, so the tick cannot move
    // it out of row 1. The 5000 points would pass two steps, yet none may follow the reset in the
    // log.
    Game.Well(4, 3) = 2;
    Score = 5000;

    Game.TimerDropTimer();

    EXPECT_EQ(Screen.Log, ResetLog);
    EXPECT_EQ(Score, 0);
}

TEST_F(TGameTest, ANewGameFromAHigherLevelGoesBackToTheFirst) {
    Place(PieceKind::O, "33/33", 4, 5);
    Score = 10001;
    Game.TimerDropTimer();
    Game.Well(7, 20) = 3;
    Screen.Log.clear();

    Game.ResetGame();

    EXPECT_EQ(Screen.Log, ResetLog);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(Game.Well, WellGrid{});
}

// Points won between ticks show in the pace and the level only at the next tick.
TEST_F(TGameTest, PointsFromADropKeyWaitForTheNextTick) {
    FillRows(Game.Well, 20, {".12345612345"});
    Place(PieceKind::I, "1/1/1/1", 1, 16);
    Score = 1950;

    Game.BtnDownClick();
    Game.BtnDownClick();

    EXPECT_EQ(Score, 2050);
    EXPECT_EQ(Screen.Log, (std::vector<std::string>{"Erase", "Draw", "RepaintPreview", "Draw",
                                                    "Score:2050", "RepaintWell", "Draw"}));
    Screen.Log.clear();

    Game.TimerDropTimer();

    EXPECT_EQ(Screen.Log, (std::vector<std::string>{"Erase", "Draw", "Interval:700", "Level:2"}));
}

} // namespace
