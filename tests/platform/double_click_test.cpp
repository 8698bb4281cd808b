/*
 * Drives TDoubleClickRule with timed presses and checks, press by press, which ones complete a
 * double click. The table test plays each run through a fresh rule, because a rule remembers
 * earlier presses and a shared one would let the cases affect each other. The second test uses
 * other limits to show that the numbers handed to the constructor decide the outcome.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/double_click.h"
#include "platform/headless/headless_backend.h"

namespace {

struct TTimedPress {
    // An index into the table test's array of two windows, so it must be 0 or 1; the rule itself
    // gets the window's address.
    int Window;
    TMouseButton Button;
    TPoint Position;
    std::uint64_t Milliseconds;
};

struct TRunCase {
    const char* Name;
    std::vector<TTimedPress> Presses;
    // For each press: whether it is the second of a double click.
    std::vector<bool> Expected;
};

constexpr TMouseButton Left = TMouseButton::Left;
constexpr TMouseButton Right = TMouseButton::Right;

} // namespace

TEST(DoubleClickTest, TwoPressesOfOneButtonNearInTimeAndPlaceMakeADoubleClick) {
    const TRunCase cases[] = {
        {"one press", {{0, Left, {10, 10}, 1000}}, {false}},
        {"two at once", {{0, Left, {10, 10}, 1000}, {0, Left, {10, 10}, 1000}}, {false, true}},
        {"the second on the time limit",
         {{0, Left, {10, 10}, 1000}, {0, Left, {10, 10}, 1400}},
         {false, true}},
        {"the second just too late",
         {{0, Left, {10, 10}, 1000}, {0, Left, {10, 10}, 1401}},
         {false, false}},
        {"the second at the distance each way",
         {{0, Left, {10, 10}, 1000}, {0, Left, {15, 5}, 1100}},
         {false, true}},
        {"the second a pixel too far right",
         {{0, Left, {10, 10}, 1000}, {0, Left, {16, 10}, 1100}},
         {false, false}},
        {"the second a pixel too far up",
         {{0, Left, {10, 10}, 1000}, {0, Left, {10, 4}, 1100}},
         {false, false}},
        {"the second with the other button",
         {{0, Left, {10, 10}, 1000}, {0, Right, {10, 10}, 1100}},
         {false, false}},
        {"the second in another window",
         {{0, Left, {10, 10}, 1000}, {1, Left, {10, 10}, 1100}},
         {false, false}},
        {"the second timed before the first",
         {{0, Left, {10, 10}, 1000}, {0, Left, {10, 10}, 900}},
         {false, false}},
        {"the right button doubles too",
         {{0, Right, {10, 10}, 1000}, {0, Right, {10, 10}, 1100}},
         {false, true}},
        {"a quick run of four is two doubles",
         {{0, Left, {10, 10}, 1000},
          {0, Left, {10, 10}, 1100},
          {0, Left, {10, 10}, 1200},
          {0, Left, {10, 10}, 1300}},
         {false, true, false, true}},
        {"a too late press starts a run that the next completes",
         {{0, Left, {10, 10}, 1000}, {0, Left, {10, 10}, 2000}, {0, Left, {10, 10}, 2300}},
         {false, false, true}},
        {"a press elsewhere starts a run that the next completes",
         {{0, Left, {10, 10}, 1000}, {0, Left, {40, 10}, 1100}, {0, Left, {42, 11}, 1200}},
         {false, false, true}},
        {"the other button between breaks the pair",
         {{0, Left, {10, 10}, 1000}, {0, Right, {10, 10}, 1050}, {0, Left, {10, 10}, 1100}},
         {false, false, false}},
    };
    const THeadlessWindow first(TWindowRequest{"first", 50, 50}, 1);
    const THeadlessWindow second(TWindowRequest{"second", 50, 50}, 1);
    const TNativeWindow* const windows[] = {&first, &second};
    for (const TRunCase& c : cases) {
        // Both limits, 400 ms and 5 pixels, are inclusive, and distance counts on each axis by
        // itself. From (10, 10) at 1000, a press at (15, 5) is 5 off both ways and still pairs,
        // while (16, 10) is 6 off and does not. A completed pair is used up: in the run of four,
        // the third press starts anew.
        TDoubleClickRule rule(TDoubleClickLimits{400, 5});
        std::vector<bool> got;
        for (const TTimedPress& press : c.Presses) {
            got.push_back(rule.Press(windows[press.Window], press.Button, press.Position,
                                     press.Milliseconds));
        }
        EXPECT_EQ(got, c.Expected) << c.Name;
    }
}

TEST(DoubleClickTest, TheLimitsAreTheOnesGiven) {
    TDoubleClickRule tight(TDoubleClickLimits{100, 0});
    EXPECT_FALSE(tight.Press(nullptr, Left, {10, 10}, 0));
    EXPECT_FALSE(tight.Press(nullptr, Left, {11, 10}, 50)) << "a pixel off with no distance";
    // Measured from the refused press at 50, which became the new first one: 150 - 50 is exactly
    // 100, at the same place.
    EXPECT_TRUE(tight.Press(nullptr, Left, {11, 10}, 150));
    EXPECT_FALSE(tight.Press(nullptr, Left, {11, 10}, 1000));
    // The press at 1000 is the one to measure from, and 1101 - 1000 is 101.
    EXPECT_FALSE(tight.Press(nullptr, Left, {11, 10}, 1101)) << "past 100 ms";

    TDoubleClickRule loose(TDoubleClickLimits{1000, 32});
    EXPECT_FALSE(loose.Press(nullptr, Left, {10, 10}, 0));
    // Both limits are met exactly, 1000 ms and 32 pixels on each axis. A first press at time 0
    // counts like any other.
    EXPECT_TRUE(loose.Press(nullptr, Left, {42, 42}, 1000));
}
