/*
 * Drives a form with two timers, of 250 and 500 milliseconds, on a headless session whose clock
 * moves only as a test directs, and compares the order and times of their ticks. The handlers
 * write to the form's log, and two of them also run an optional hook through which a test changes,
 * frees or closes something in the middle of a handler. The fixture makes the form before it
 * starts the session, and the expected times count from 0.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/form_bindings.h"
#include "platform/timer.h"

namespace {

class TTimerForm : public TForm {
public:
    TTimer* Fast = nullptr;
    TTimer* Slow = nullptr;
    std::vector<std::string> Log;
    std::function<void()> DuringFast;
    std::function<void()> DuringKey;

    void FastTimer(TObject*) {
        Log.push_back("fast@" + std::to_string(Application->Milliseconds()));
        // The hook runs after the entry is logged, so it sees the current tick in the log.
        if (DuringFast) {
            DuringFast();
        }
    }
    void SlowTimer(TObject*) {
        Log.push_back("slow@" + std::to_string(Application->Milliseconds()));
    }
    void FormKeyDown(TObject*, WORD&, TShiftState) {
        Log.push_back("key begins");
        if (DuringKey) {
            DuringKey();
        }
        Log.push_back("key ends");
    }

    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{
            "TTimerForm",
            {Field("Fast", &TTimerForm::Fast), Field("Slow", &TTimerForm::Slow)},
            {Handler("FastTimer", &TTimerForm::FastTimer),
             Handler("SlowTimer", &TTimerForm::SlowTimer),
             Handler("FormKeyDown", &TTimerForm::FormKeyDown)}};
        return bindings;
    }
};

constexpr std::string_view TimerDescription = R"(object TimerForm: TTimerForm
  ClientWidth = 20
  ClientHeight = 20
  OnKeyDown = FormKeyDown
  object Fast: TTimer
    Interval = 250
    OnTimer = FastTimer
  end
  object Slow: TTimer
    Interval = 500
    OnTimer = SlowTimer
  end
end
)";

class TimerTest : public HeadlessTest {
protected:
    TTimerForm* Form = nullptr;

    void SetUp() override {
        Form = Make<TTimerForm>(TimerDescription);
        Session.Start();
    }
};

using Log = std::vector<std::string>;

TEST_F(TimerTest, TicksArriveInTimeOrderEarlierStartedFirstOnATie) {
    Session.AdvanceTime(1000);
    EXPECT_EQ(Form->Log,
              (Log{"fast@250", "fast@500", "slow@500", "fast@750", "fast@1000", "slow@1000"}));
}

TEST_F(TimerTest, SettingTheSameIntervalKeepsTheBeat) {
    Session.AdvanceTime(100);
    Form->Fast->SetInterval(250);
    Session.AdvanceTime(400);
    // The clock stands at 500. Had the call at 100 restarted the count, the fast ticks would fall
    // at 350 and 600 instead.
    EXPECT_EQ(Form->Log, (Log{"fast@250", "fast@500", "slow@500"}));
}

TEST_F(TimerTest, ANewIntervalRestartsTheCountFromTheChange) {
    Session.AdvanceTime(100);
    Form->Fast->SetInterval(400);
    Session.AdvanceTime(900);
    // Restarted after the slow timer started, the fast one now comes second on a tie.
    EXPECT_EQ(Form->Log, (Log{"slow@500", "fast@500", "fast@900", "slow@1000"}));
}

// The game sets its interval in the tick, sometimes twice with different values; the next
// tick then comes one final interval after that tick.
TEST_F(TimerTest, AChangeInsideItsOwnTickTimesTheNextTickFromThatTick) {
    // The hook sets 200 and then 150 in each fast tick, and the last value counts: 250 + 150 =
    // 400, then 550. The next would be 700, past the end at 560.
    Form->DuringFast = [this] {
        Form->Fast->SetInterval(200);
        Form->Fast->SetInterval(150);
    };
    Session.AdvanceTime(560);
    EXPECT_EQ(Form->Log, (Log{"fast@250", "fast@400", "slow@500", "fast@550"}));
}

TEST_F(TimerTest, ALateLoopGetsOneTickNotABurstAndKeepsTheBeat) {
    // Jumps the clock without running the loop, so the fast ticks due at 250, 500, 750 and 1000
    // are all overdue at once. They shrink to one at 1100, and the next comes at 1250, on the old
    // beat, not at 1100 + 250 = 1350.
    Session.Backend().SetMilliseconds(1100);
    Session.ProcessMessages();
    EXPECT_EQ(Form->Log, (Log{"fast@1100", "slow@1100"}));
    Form->Log.clear();
    Session.AdvanceTime(150);
    EXPECT_EQ(Form->Log, (Log{"fast@1250"}));
}

TEST_F(TimerTest, ADisabledTimerIsSilentAndEnablingItStartsAFreshCount) {
    Form->Slow->SetEnabled(false);
    Session.AdvanceTime(600);
    Form->Log.clear();
    Form->Fast->SetEnabled(false);
    Session.AdvanceTime(1000);
    EXPECT_TRUE(Form->Log.empty());
    // Enabled at 1600, the timer ticks at 1600 + 250 = 1850; its old beat would have given 1750.
    Form->Fast->SetEnabled(true);
    Session.AdvanceTime(300);
    EXPECT_EQ(Form->Log, (Log{"fast@1850"}));
}

TEST_F(TimerTest, ATickWaitsForTheHandlerThatIsRunning) {
    Form->DuringKey = [this] {
        // Both timers fall due while the key handler is still running, yet their ticks must follow
        // "key ends".
        Session.Backend().SetMilliseconds(600);
    };
    Session.KeyDown(VK_SPACE);
    EXPECT_EQ(Form->Log, (Log{"key begins", "key ends", "fast@600", "slow@600"}));
}

TEST_F(TimerTest, ATimerFreedInItsOwnTickStopsCleanly) {
    Form->DuringFast = [this] {
        // Destroys the timer while its own OnTimer call is on the stack, so the code that made the
        // call must not touch the timer afterwards. The hook belongs to the form and outlives it.
        delete Form->Fast;
        Form->Fast = nullptr;
    };
    Session.AdvanceTime(1000);
    EXPECT_EQ(Form->Log, (Log{"fast@250", "slow@500", "slow@1000"}));
}

TEST_F(TimerTest, TheLoopSleepsExactlyUntilTheNextTick) {
    Form->DuringFast = [this] {
        // Two entries mean the fast tick at 500, which comes before the slow one on the tie.
        if (Form->Log.size() == 2) {
            Form->Close();
        }
    };
    Application->Run();
    // Two waits, each right up to the next tick; the close at 500 ends the loop before the
    // slow timer's tick of the same moment.
    EXPECT_EQ(Session.Backend().Waits(), (std::vector<std::uint64_t>{250, 250}));
    EXPECT_EQ(Session.Now(), 500u);
}

} // namespace
