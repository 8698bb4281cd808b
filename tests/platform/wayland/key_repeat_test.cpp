#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/wayland/key_repeat.h"

namespace {

constexpr std::uint32_t Up = 103;
constexpr std::uint32_t Left = 105;

// Runs the clock from `from` to `to` a millisecond at a time, as a loop that is never late
// would, and gives the times at which the key repeated.
std::vector<std::uint64_t> RepeatsBetween(TKeyRepeat& repeat, std::uint64_t from, std::uint64_t to,
                                          std::uint32_t key = Up) {
    std::vector<std::uint64_t> times;
    for (std::uint64_t now = from; now <= to; ++now) {
        if (const std::optional<std::uint32_t> due = repeat.Due(now)) {
            EXPECT_EQ(*due, key) << "at " << now;
            times.push_back(now);
        }
    }
    return times;
}

struct TSettingCase {
    int Rate;
    int Delay;
    std::vector<std::uint64_t> Expected;
};

TEST(KeyRepeat, AHeldKeyRepeatsAfterTheDelayAtTheRate) {
    const TSettingCase cases[] = {
        {20, 300, {1300, 1350, 1400, 1450, 1500, 1550, 1600, 1650, 1700}},
        {8, 300, {1300, 1425, 1550, 1675}},
        {25, 600, {1600, 1640, 1680}},
        // The interval is whole milliseconds, 1000 / 33.
        {33,
         250,
         {1250, 1280, 1310, 1340, 1370, 1400, 1430, 1460, 1490, 1520, 1550, 1580, 1610, 1640, 1670,
          1700}},
        {10, 0, {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}},
    };
    for (const TSettingCase& setting : cases) {
        TKeyRepeat repeat;
        repeat.SetRate(setting.Rate, setting.Delay);
        repeat.Press(Up, true, 1000);
        EXPECT_EQ(repeat.Next(), std::optional<std::uint64_t>(1000 + setting.Delay));
        EXPECT_EQ(RepeatsBetween(repeat, 1000, 1700), setting.Expected)
            << setting.Rate << " a second after " << setting.Delay << " ms";
    }
}

TEST(KeyRepeat, WithoutSettingsAKeyRepeatsAfter600MsTwentyFiveTimesASecond) {
    TKeyRepeat repeat;
    repeat.Press(Up, true, 0);
    EXPECT_EQ(RepeatsBetween(repeat, 0, 700), (std::vector<std::uint64_t>{600, 640, 680}));
}

TEST(KeyRepeat, ALateLoopRepeatsOnceMoreAndGoesOnFromThen) {
    TKeyRepeat repeat;
    repeat.SetRate(20, 300);
    repeat.Press(Up, true, 0);
    // Held up from 0 to 1000 ms, the loop gets the repeat due at 300 and one at once after it,
    // not the fourteen it missed.
    EXPECT_EQ(repeat.Due(1000), std::optional(Up));
    EXPECT_EQ(repeat.Next(), std::optional<std::uint64_t>(1001));
    EXPECT_EQ(RepeatsBetween(repeat, 1000, 1160),
              (std::vector<std::uint64_t>{1001, 1051, 1101, 1151}));
    // Late by less than an interval, the repeats keep their beat.
    repeat.Press(Left, true, 2000);
    EXPECT_EQ(repeat.Due(2340), std::optional(Left));
    EXPECT_EQ(RepeatsBetween(repeat, 2341, 2460, Left),
              (std::vector<std::uint64_t>{2350, 2400, 2450}));
}

TEST(KeyRepeat, TheRepeatEndsWithTheKeyAnotherKeyOrAStop) {
    TKeyRepeat repeat;
    repeat.SetRate(20, 300);
    repeat.Press(Up, true, 0);
    repeat.Release(Left);
    EXPECT_EQ(RepeatsBetween(repeat, 0, 360), (std::vector<std::uint64_t>{300, 350}));
    repeat.Release(Up);
    EXPECT_EQ(repeat.Next(), std::nullopt);
    EXPECT_TRUE(RepeatsBetween(repeat, 361, 2000).empty());

    // A second key takes over, with a delay of its own; releasing the first then changes nothing.
    repeat.Press(Up, true, 3000);
    repeat.Press(Left, true, 3200);
    repeat.Release(Up);
    EXPECT_EQ(RepeatsBetween(repeat, 3000, 3560, Left), (std::vector<std::uint64_t>{3500, 3550}));

    // A key that does not repeat, as a modifier, ends the repeat of the one held before.
    repeat.Press(Up, true, 4000);
    repeat.Press(42, false, 4100);
    EXPECT_TRUE(RepeatsBetween(repeat, 4000, 5000).empty());

    // The window lost the keyboard.
    repeat.Press(Up, true, 6000);
    EXPECT_EQ(RepeatsBetween(repeat, 6000, 6300), (std::vector<std::uint64_t>{6300}));
    repeat.Stop();
    EXPECT_EQ(repeat.Next(), std::nullopt);
    EXPECT_TRUE(RepeatsBetween(repeat, 6301, 8000).empty());
}

TEST(KeyRepeat, NewSettingsApplyToTheNextRepeatAndARateOfZeroRepeatsNothing) {
    TKeyRepeat repeat;
    repeat.SetRate(20, 300);
    repeat.Press(Up, true, 0);
    EXPECT_EQ(RepeatsBetween(repeat, 0, 300), (std::vector<std::uint64_t>{300}));
    repeat.SetRate(8, 300);
    EXPECT_EQ(RepeatsBetween(repeat, 301, 600), (std::vector<std::uint64_t>{350, 475, 600}));

    repeat.SetRate(0, 300);
    EXPECT_EQ(repeat.Next(), std::nullopt);
    repeat.Press(Up, true, 1000);
    EXPECT_TRUE(RepeatsBetween(repeat, 1000, 3000).empty());

    // Settings below zero are none: no repeat, and no delay before one.
    repeat.SetRate(-5, 300);
    repeat.Press(Up, true, 4000);
    EXPECT_EQ(repeat.Next(), std::nullopt);
    repeat.SetRate(10, -300);
    repeat.Press(Up, true, 5000);
    EXPECT_EQ(RepeatsBetween(repeat, 5000, 5200), (std::vector<std::uint64_t>{5000, 5100, 5200}));
}

} // namespace
