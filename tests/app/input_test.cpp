/*
 * Checks which input moves the falling piece and by how much. Keys go through the session, except
 * where a test calls the form's handler itself; mouse gestures are given in window pixels. Where a
 * piece may move, the outcome is read twice: from the form's own fields, and from the screen,
 * which has to match a picture drawn from the model. Every test calls Start first with a fixed
 * kind, since the expected outcomes depend on the piece's shape and on where it is dealt.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crumlet_fixture.h"

namespace {

// Runs parallel to ModifierNames: one index picks the keys held here and the word for them there,
// so both lists have to grow together and in the same order.
const std::vector<TShiftState> Modifiers{
    {}, {ssShift}, {ssCtrl}, {ssAlt}, {ssShift, ssCtrl, ssAlt}};
const std::vector<std::string> ModifierNames{"Alone", "Shift", "Ctrl", "Alt", "AllThree"};

class InputTest : public CrumletTest {};

struct TSteeringKey {
    const char* Name;
    WORD Key;
    // Where the J piece dealt at column 4, row 1 stands after the key.
    TPiecePlace After;
};

// GoogleTest finds this by the argument's type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const TSteeringKey& steering, std::ostream* out) {
    *out << steering.Name;
}

class SteeringKeyTest : public InputTest,
                        public ::testing::WithParamInterface<std::tuple<TSteeringKey, int>> {};

TEST_P(SteeringKeyTest, MovesThePieceOnceWhateverModifiersAreHeld) {
    const auto& [steering, modifier] = GetParam();
    Start(PieceKind::J);
    Session.KeyDown(steering.Key, Modifiers[static_cast<std::size_t>(modifier)]);
    EXPECT_EQ(PlaceNow(), steering.After);
    EXPECT_TRUE(ScreenShowsModel(Session));
}

// Range leaves out its end, so each of the five keys meets the modifier indices 0 to 4, which
// makes 25 tests.
INSTANTIATE_TEST_SUITE_P(
    Keys, SteeringKeyTest,
    ::testing::Combine(::testing::Values(TSteeringKey{"Space", VK_SPACE, {4, 1, 1}},
                                         TSteeringKey{"Up", VK_UP, {4, 1, 1}},
                                         TSteeringKey{"Left", VK_LEFT, {3, 1, 0}},
                                         TSteeringKey{"Right", VK_RIGHT, {5, 1, 0}},
                                         TSteeringKey{"Down", VK_DOWN, {4, 2, 0}}),
                       ::testing::Range(0, 5)),
    [](const auto& info) {
        // Joins the two names into one such as SpaceAlone or UpAllThree; the result has to be
        // unique and hold no spaces.
        return std::get<0>(info.param).Name +
               ModifierNames[static_cast<std::size_t>(std::get<1>(info.param))];
    });

// Page Up to Home lie between Space and the arrows; the modifier keys arrive as keys too.
const std::vector<WORD> IgnoredKeys{VK_PRIOR,
                                    VK_NEXT,
                                    VK_END,
                                    VK_HOME,
                                    VK_UNKNOWN,
                                    VK_RETURN,
                                    VK_ESCAPE,
                                    VK_TAB,
                                    VK_SHIFT,
                                    VK_CONTROL,
                                    VK_MENU,
                                    31,
                                    41,
                                    'A',
                                    '2',
                                    VK_INSERT,
                                    VK_DELETE,
                                    VK_CLEAR,
                                    VK_F1,
                                    VK_NUMPAD0 + 2,
                                    VK_NUMPAD0 + 4,
                                    VK_NUMPAD0 + 6,
                                    VK_NUMPAD0 + 8,
                                    0xFFFF};

// The list includes 31 and 41, the codes just outside the run from Space (32) to Down (40), so a
// range check that is one too wide fails here.
TEST_F(InputTest, EveryOtherKeyDoesNothingWithOrWithoutModifiers) {
    Start(PieceKind::L);
    const TPixelBuffer before = Session.Framebuffer();
    for (WORD key : IgnoredKeys) {
        for (TShiftState shift : Modifiers) {
            // Pressed, then repeating as it is held.
            Session.KeyDown(key, shift);
            Session.KeyDown(key, shift);
            // The parentheses keep the macro from splitting the braces at their commas. A wrong
            // place stops the test at once, since later keys would start from a moved piece.
            ASSERT_EQ(PlaceNow(), (TPiecePlace{4, 1, 0})) << "key " << key;
        }
    }
    // Goes over the whole window, so a key that leaves the piece alone but changes the preview or
    // a label is caught too.
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            ASSERT_EQ(Session.Pixel(x, y), before.Pixel(x, y))
                << "window pixel (" << x << ", " << y << ")";
        }
    }
}

// The game only reads the key: it hands every key back as it came.
TEST_F(InputTest, TheKeyHandlerLeavesTheKeyAsItCame) {
    Start(PieceKind::O);
    std::vector<WORD> keys = IgnoredKeys;
    keys.insert(keys.end(), {VK_SPACE, VK_UP, VK_LEFT, VK_RIGHT, VK_DOWN});
    for (const WORD sent : keys) {
        // A fresh variable for each key gives the handler something it could change, while sent
        // keeps the value to compare with.
        WORD key = sent;
        FormCrumlet->FormKeyDown(FormCrumlet, key, {ssShift});
        EXPECT_EQ(key, sent);
    }
}

TEST_F(InputTest, AutoRepeatedDownKeepsLandingPieces) {
    Start(PieceKind::O);
    // An O piece falls 18 rows and lands on the 19th drop; the next O follows it.
    for (int drop = 0; drop < 19 + 17; ++drop) {
        Session.KeyDown(VK_DOWN);
    }
    // The first O ends in rows 19 and 20 after 19 drops. The second comes to rest on it in rows 17
    // and 18, two rows higher, so it needs only 17. The 36th press is therefore the second
    // landing, and the piece after it stands at row 1 again.
    EXPECT_EQ(FormCrumlet->Well(4, 20), 3);
    EXPECT_EQ(FormCrumlet->Well(4, 18), 3);
    EXPECT_EQ(FormCrumlet->CurrRow, 1);
    EXPECT_TRUE(ScreenShowsModel(Session));
}

struct TGesture {
    const char* Name;
    std::function<void(THeadlessSession&)> Do;
    int RowsDropped;
};

// The well covers window pixels x 155 to 344 and y 8 to 327; the black frame lies around it.
TEST_F(InputTest, OnlyALeftClickInsideTheWellDropsThePieceOneRow) {
    // The clicks at x 154 and 345 are the nearest pixels outside the well on either side, so with
    // the two corner clicks they pin its left and right edges exactly.
    const std::vector<TGesture> gestures{
        {"a click in the well", [](THeadlessSession& s) { s.Click(250, 100); }, 1},
        {"a click on the well's top-left pixel", [](THeadlessSession& s) { s.Click(155, 8); }, 1},
        {"a click on its bottom-right pixel", [](THeadlessSession& s) { s.Click(344, 327); }, 1},
        {"a double click", [](THeadlessSession& s) { s.DoubleClick(200, 200); }, 1},
        {"a press inside released outside",
         [](THeadlessSession& s) {
             // A drop needs both ends of the click in the well; x 100 lies left of it.
             s.Press(250, 100);
             s.Release(100, 100);
         },
         0},
        {"a press outside released inside",
         [](THeadlessSession& s) {
             s.Press(100, 100);
             s.Release(250, 100);
         },
         0},
        {"a right click", [](THeadlessSession& s) { s.Click(250, 100, TMouseButton::Right); }, 0},
        {"a middle click", [](THeadlessSession& s) { s.Click(250, 100, TMouseButton::Middle); }, 0},
        {"a click on the frame", [](THeadlessSession& s) { s.Click(154, 100); }, 0},
        {"a click beside the well", [](THeadlessSession& s) { s.Click(345, 100); }, 0},
        {"a click on the preview", [](THeadlessSession& s) { s.Click(60, 150); }, 0},
    };
    Start(PieceKind::Z);
    // The gestures share one game, so each is measured from the row it found. Four of them drop
    // the piece, taking it from row 1 to row 5, well short of a landing that would put a new piece
    // at the top and spoil the difference.
    for (const TGesture& gesture : gestures) {
        const int rowBefore = FormCrumlet->CurrRow;
        gesture.Do(Session);
        EXPECT_EQ(FormCrumlet->CurrRow - rowBefore, gesture.RowsDropped) << gesture.Name;
        EXPECT_TRUE(ScreenShowsModel(Session)) << gesture.Name;
    }
}

} // namespace
