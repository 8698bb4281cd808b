/*
 * Checks how Linux input codes, read against an xkb keyboard state, become virtual key codes and a
 * shift state. Each test compiles a keymap from the system's layout data, presses keys on its
 * state where needed, and asks the functions under test what they make of it. No compositor takes
 * part, but the layouts named here must be installed.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon.h>

#include "platform/virtual_keys.h"
#include "platform/wayland/wayland_keys.h"

namespace {

// A keyboard as a compositor would describe it, from the system's layouts.
class TKeyboard {
public:
    // A layout that cannot be compiled leaves the keymap and the state null instead of throwing,
    // so tests assert on State() before using it.
    explicit TKeyboard(const std::string& layout) {
        context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names{nullptr, "pc105", layout.c_str(), nullptr, nullptr};
        keymap_ = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        state_ = keymap_ != nullptr ? xkb_state_new(keymap_) : nullptr;
    }
    ~TKeyboard() {
        // The unref functions accept null, so a keyboard whose layout failed to compile is
        // released the same way.
        xkb_state_unref(state_);
        xkb_keymap_unref(keymap_);
        xkb_context_unref(context_);
    }
    TKeyboard(const TKeyboard&) = delete;
    TKeyboard& operator=(const TKeyboard&) = delete;

    xkb_state* State() const { return state_; }
    // Holds or lets go of a key, as its press and release would.
    void Hold(std::uint32_t inputCode, bool down) {
        // xkb numbers keys 8 above the Linux input codes: KEY_A is 30 here and 38 there. The
        // functions under test are given the input code without this shift.
        xkb_state_update_key(state_, inputCode + 8, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    }
    // A tap is enough for a locking key: the lock stays in the state after the release.
    void Tap(std::uint32_t inputCode) {
        Hold(inputCode, true);
        Hold(inputCode, false);
    }

private:
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
};

struct TKeyCase {
    const char* Layout;
    std::uint32_t InputCode;
    WORD Expected;
};

TEST(WaylandKeys, LettersAndDigitsFollowTheLayoutAndOtherKeysTheirPlace) {
    // KEY_ names stand for places on a US keyboard, so KEY_Q on the French layout is the key that
    // types A. The French KEY_1 types an ampersand unshifted and still counts as '1'; the Russian
    // letters are not Latin, and the key's US letter is expected.
    const TKeyCase cases[] = {
        {"us", KEY_A, 'A'},
        {"us", KEY_Z, 'Z'},
        {"us", KEY_0, '0'},
        {"us", KEY_7, '7'},
        {"fr", KEY_Q, 'A'},
        {"fr", KEY_A, 'Q'},
        {"de", KEY_Y, 'Z'},
        {"fr", KEY_1, '1'},
        {"ru", KEY_A, 'A'},
        {"ru", KEY_Q, 'Q'},
        {"us", KEY_LEFT, VK_LEFT},
        {"us", KEY_RIGHT, VK_RIGHT},
        {"us", KEY_UP, VK_UP},
        {"us", KEY_DOWN, VK_DOWN},
        {"us", KEY_SPACE, VK_SPACE},
        {"fr", KEY_SPACE, VK_SPACE},
        {"us", KEY_F5, VK_F1 + 4},
        {"us", KEY_F12, VK_F1 + 11},
        {"us", KEY_ESC, VK_ESCAPE},
        {"us", KEY_KPENTER, VK_RETURN},
        {"us", KEY_PAGEUP, VK_PRIOR},
        {"us", KEY_LEFTSHIFT, VK_SHIFT},
        {"us", KEY_RIGHTALT, VK_MENU},
        {"us", KEY_KPMINUS, VK_SUBTRACT},
        {"us", KEY_MUTE, VK_UNKNOWN},
        {"us", 1000, VK_UNKNOWN},
    };
    for (const TKeyCase& key : cases) {
        TKeyboard keyboard(key.Layout);
        ASSERT_NE(keyboard.State(), nullptr) << "no layout " << key.Layout;
        EXPECT_EQ(VirtualKeyOfWaylandKey(keyboard.State(), key.InputCode), key.Expected)
            << key.Layout << " input code " << key.InputCode;
    }
}

TEST(WaylandKeys, TheKeypadSteersUnlessNumLockIsOnAndShiftIsUp) {
    TKeyboard keyboard("us");
    ASSERT_NE(keyboard.State(), nullptr);
    // Reads three keypad keys into one string, so each state of the keyboard takes a single
    // comparison.
    const auto keypad = [&] {
        return std::to_string(VirtualKeyOfWaylandKey(keyboard.State(), KEY_KP4)) + " " +
               std::to_string(VirtualKeyOfWaylandKey(keyboard.State(), KEY_KP8)) + " " +
               std::to_string(VirtualKeyOfWaylandKey(keyboard.State(), KEY_KPDOT));
    };
    const std::string steering =
        std::to_string(VK_LEFT) + " " + std::to_string(VK_UP) + " " + std::to_string(VK_DELETE);
    EXPECT_EQ(keypad(), steering);
    keyboard.Tap(KEY_NUMLOCK);
    EXPECT_EQ(keypad(), std::to_string(VK_NUMPAD0 + 4) + " " + std::to_string(VK_NUMPAD0 + 8) +
                            " " + std::to_string(VK_DECIMAL));
    // NumLock is still on from the tap; holding Shift turns the keypad back to steering.
    keyboard.Hold(KEY_LEFTSHIFT, true);
    EXPECT_EQ(keypad(), steering);
}

TEST(WaylandKeys, ShiftCtrlAndAltAreReadFromTheKeyboardsState) {
    TKeyboard keyboard("us");
    ASSERT_NE(keyboard.State(), nullptr);
    EXPECT_TRUE(ShiftStateOf(keyboard.State()) == TShiftState());
    keyboard.Hold(KEY_LEFTSHIFT, true);
    // One modifier from the left and one from the right, as either side must count.
    keyboard.Hold(KEY_RIGHTCTRL, true);
    EXPECT_TRUE(ShiftStateOf(keyboard.State()) == (TShiftState{ssShift, ssCtrl}));
    keyboard.Hold(KEY_LEFTSHIFT, false);
    keyboard.Hold(KEY_RIGHTCTRL, false);
    keyboard.Hold(KEY_LEFTALT, true);
    EXPECT_TRUE(ShiftStateOf(keyboard.State()) == (TShiftState{ssAlt}));
    // Shift does not change which key a letter is.
    keyboard.Hold(KEY_LEFTSHIFT, true);
    // Alt and Shift are both held here. Shift+3 types '#' on this layout, but the key must stay
    // '3'.
    EXPECT_EQ(VirtualKeyOfWaylandKey(keyboard.State(), KEY_B), 'B');
    EXPECT_EQ(VirtualKeyOfWaylandKey(keyboard.State(), KEY_3), '3');
}

} // namespace
