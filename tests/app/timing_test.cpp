#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "crumlet_fixture.h"
#include "game/game.h"

namespace {

class TimingTest : public CrumletTest {
protected:
    // Moves the clock on by ms and tells whether the falling piece moved down meanwhile.
    bool DropsWithin(std::uint64_t ms) {
        const int rowBefore = FormCrumlet->CurrRow;
        Session.AdvanceTime(ms);
        return FormCrumlet->CurrRow != rowBefore;
    }

    // Delivers the next tick late, as when the loop was busy when it fell due.
    void TickLateBy(std::uint64_t ms) {
        Session.Backend().SetMilliseconds(Session.Now() + UntilNextTick() + ms);
        Session.ProcessMessages();
    }

    // The falling I piece lands on the next tick, and the one dealt then is an I too.
    void LandOnTheNextTick() {
        DealAt(PieceKind::I, UntilNextTick());
        Tick();
        ASSERT_EQ(FormCrumlet->CurrRow, 1);
    }
};

TEST_F(TimingTest, TheFirstTickComes800msAfterTheFormWasReadAndTheNextEvery800ms) {
    Start(PieceKind::Z);
    EXPECT_FALSE(DropsWithin(799));
    EXPECT_TRUE(DropsWithin(1));
    EXPECT_FALSE(DropsWithin(799));
    EXPECT_TRUE(DropsWithin(1));
    EXPECT_EQ(FormCrumlet->CurrRow, 3);
    EXPECT_TRUE(ScreenShowsModel(Session));
}

TEST_F(TimingTest, ATickDueBeforeTheWindowIsShownIsHandledOnlyAfterTheFirstPaint) {
    DealAt(PieceKind::L, 0);
    SetUpApplication();
    Session.Backend().SetMilliseconds(1000);
    EXPECT_EQ(FormCrumlet->CurrRow, 1);
    EXPECT_EQ(Session.Backend().WindowsOpened(), 0);

    Session.Start();
    EXPECT_EQ(FormCrumlet->CurrRow, 2);
    const std::vector<TRect> presented = Session.TakePresented();
    ASSERT_FALSE(presented.empty());
    EXPECT_EQ(presented.front(), TRect::FromSize(0, 0, 353, 412));
    EXPECT_TRUE(ScreenShowsModel(Session));
    // A late tick is not made up for: the timer keeps its beat.
    EXPECT_FALSE(DropsWithin(599));
    EXPECT_TRUE(DropsWithin(1));
}

struct TLevelStep {
    std::int32_t ScoreBefore;
    const char* Caption;
    std::uint32_t Interval;
    // From level 3 up every tick sets intervals that differ from the one running, so the
    // timer starts counting afresh on each tick.
    bool RestartsOnEveryTick;
};

// A game on a well prepared for each step: an I piece falls two rows into the gap of row 3
// and lands on the full row 4 beneath it, scoring 100 on the tick that lands it.
TEST_F(TimingTest, AScriptedGameClimbsTheLevelTableAndALostGameStartsAgainSlow) {
    const std::vector<TLevelStep> steps{
        {1900, "1", 800, false},     {1950, "2", 700, false}, {3950, "3", 600, true},
        {5950, "4", 500, true},      {7950, "5", 400, true},  {9950, "MWOWM", 300, true},
        {20000, "MWOWM", 300, true},
    };
    Start(PieceKind::I);
    for (const TLevelStep& step : steps) {
        SCOPED_TRACE("from a score of " + std::to_string(step.ScoreBefore));
        Score = step.ScoreBefore;
        SetRows(3, {"111....11111", "11111111111."});
        Tick();
        Tick();
        LandOnTheNextTick();
        EXPECT_EQ(Score, step.ScoreBefore + 100);
        EXPECT_EQ(FormCrumlet->lblScore->Caption(), std::to_string(Score));
        EXPECT_EQ(FormCrumlet->lblLevel->Caption(), step.Caption);
        EXPECT_EQ(FormCrumlet->TimerDrop->Interval(), step.Interval);
        EXPECT_TRUE(ScreenShowsModel(Session));

        TickLateBy(200);
        const std::uint64_t untilNext =
            step.RestartsOnEveryTick ? step.Interval : step.Interval - 200;
        EXPECT_FALSE(DropsWithin(untilNext - 1));
        EXPECT_TRUE(DropsWithin(1));
        LandOnTheNextTick();
    }

    // Stuck in the top row at the fastest level: the new game is back at 800 ms from this tick.
    SetRows(2, {"...1........"});
    Tick();
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(FormCrumlet->lblScore->Caption(), "0");
    EXPECT_EQ(FormCrumlet->lblLevel->Caption(), "1");
    EXPECT_EQ(FormCrumlet->TimerDrop->Interval(), 800u);
    EXPECT_EQ(FormCrumlet->Well, WellGrid{});
    EXPECT_TRUE(ScreenShowsModel(Session));
    EXPECT_FALSE(DropsWithin(799));
    EXPECT_TRUE(DropsWithin(1));
}

} // namespace
