/*
 * Feeds key and mouse events through a headless session and checks which handlers of the form run.
 * The form is built from the description below, whose OnClick and OnKeyDown names are tied to
 * methods by the form's bindings. Those methods append to the form's Log and Keys, and the tests
 * compare these records with what the events should have caused.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace {

// Box covers x and y 10 to 39; Other lies to its right, 50 to 69.
constexpr std::string_view InputDescription = R"(object TestForm: TTestForm
  ClientWidth = 80
  ClientHeight = 50
  OnKeyDown = FormKeyDown
  object Box: TPaintBox
    Left = 10
    Top = 10
    Width = 30
    Height = 30
    OnClick = BoxClick
  end
  object Other: TPaintBox
    Left = 50
    Top = 10
    Width = 20
    Height = 20
    OnClick = OtherClick
  end
end
)";

class InputTest : public HeadlessTest {
protected:
    TTestForm* Form = nullptr;

    void SetUp() override {
        // The form is made first so that Start has a window to show.
        Form = Make<TTestForm>(InputDescription);
        Session.Start();
    }
};

using Log = std::vector<std::string>;

TEST_F(InputTest, KeyDownsReachTheFormWithTheirCodeAndModifiers) {
    const std::vector<TTestForm::TKey> keys = {
        {VK_SPACE, {}},     {VK_PRIOR, {}},           {VK_LEFT, {ssShift}},
        {VK_DOWN, {ssAlt}}, {VK_UP, {ssCtrl, ssAlt}}, {'A', {ssShift, ssCtrl, ssAlt}},
        {VK_F1 + 3, {}},    {VK_UNKNOWN, {}},
    };
    for (const auto& key : keys) {
        Session.KeyDown(key.Key, key.Shift);
    }
    // A held key repeats as more key-downs of the same key.
    Session.KeyDown(VK_DOWN);
    Session.KeyDown(VK_DOWN);

    std::vector<TTestForm::TKey> expected = keys;
    expected.push_back({VK_DOWN, {}});
    expected.push_back({VK_DOWN, {}});
    EXPECT_EQ(Form->Keys, expected);
}

TEST_F(InputTest, AClickFiresOnlyWhenPressAndReleaseAreBothInTheBox) {
    struct TCase {
        const char* Why;
        TPoint Press;
        TPoint Release;
        Log Expected;
    };
    // The box's left edge is 10 and its width 30, so 39 is the last column inside and a release at
    // 40 is already outside.
    const TCase cases[] = {
        {"inside", {15, 15}, {30, 30}, {"box"}},
        {"on the box's corners", {10, 10}, {39, 39}, {"box"}},
        {"released just outside", {15, 15}, {40, 15}, {}},
        {"released far off the window", {15, 15}, {-100, 500}, {}},
        {"pressed outside, released inside", {5, 5}, {15, 15}, {}},
        {"pressed on another box, released inside", {55, 15}, {15, 15}, {}},
        {"pressed inside, released on another box", {15, 15}, {55, 15}, {}},
    };
    for (const TCase& c : cases) {
        // The form and session carry over from case to case, so a press left unfinished by one
        // case would also show up as a wrong log in the next.
        Form->Log.clear();
        Session.Press(c.Press.X, c.Press.Y);
        Session.Release(c.Release.X, c.Release.Y);
        EXPECT_EQ(Form->Log, c.Expected) << c.Why;
    }
}

TEST_F(InputTest, TheSecondPressOfADoubleClickFiresNoClick) {
    // The double click holds two presses and two releases, yet one click is expected from it.
    Session.DoubleClick(20, 20);
    EXPECT_EQ(Form->Log, (Log{"box"}));

    // A third press starts a new click.
    Session.Click(20, 20);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Form->Log, (Log{"box", "box"}));
}

TEST_F(InputTest, RightAndMiddleButtonsDoNothing) {
    Session.Click(20, 20, TMouseButton::Right);
    Session.Click(20, 20, TMouseButton::Middle);
    EXPECT_TRUE(Form->Log.empty());

    // Nor do they disturb a left click in progress.
    Session.Press(20, 20);
    // This lands on the other box between the left press and its release: it must neither click
    // there nor make the form forget the press.
    Session.Click(60, 15, TMouseButton::Right);
    Session.Release(20, 20);
    EXPECT_EQ(Form->Log, (Log{"box"}));
}

} // namespace
