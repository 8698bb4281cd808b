/*
 * Translates Linux input codes into virtual keys by three tries in a fixed order: the symbol the
 * key has in the active layout, then the keypad table, then the table of places. A key that gives
 * a Latin letter or a digit is settled by the first try; the rest go by position, and the keypad
 * by the modifiers as well. Both functions only read the xkb state, so the caller must keep it up
 * to date and must not pass null.
 */
#include "wayland_keys.h"

#include <array>

#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon.h>

#include "../virtual_keys.h"

namespace {

// Keys by their place on the keyboard, for everything but letters, digits and the keypad's
// digits. Letters and digits are listed too, for layouts whose symbols are neither (Cyrillic,
// Greek), as on X11. Unlisted places stay VK_UNKNOWN.
constexpr std::array<WORD, 256> PlaceKeys = [] {
    std::array<WORD, 256> keys{};
    constexpr int letterRows[][2] = {
        {KEY_Q, 'Q'}, {KEY_W, 'W'}, {KEY_E, 'E'}, {KEY_R, 'R'}, {KEY_T, 'T'}, {KEY_Y, 'Y'},
        {KEY_U, 'U'}, {KEY_I, 'I'}, {KEY_O, 'O'}, {KEY_P, 'P'}, {KEY_A, 'A'}, {KEY_S, 'S'},
        {KEY_D, 'D'}, {KEY_F, 'F'}, {KEY_G, 'G'}, {KEY_H, 'H'}, {KEY_J, 'J'}, {KEY_K, 'K'},
        {KEY_L, 'L'}, {KEY_Z, 'Z'}, {KEY_X, 'X'}, {KEY_C, 'C'}, {KEY_V, 'V'}, {KEY_B, 'B'},
        {KEY_N, 'N'}, {KEY_M, 'M'}};
    for (const auto& [place, key] : letterRows) {
        keys[place] = static_cast<WORD>(key);
    }
    // The input codes of 1 to 9 follow each other, but 0 comes after 9, so it is set on its own.
    for (int i = 0; i < 9; ++i) {
        keys[KEY_1 + i] = static_cast<WORD>('1' + i);
    }
    keys[KEY_0] = '0';
    for (int i = 0; i < 10; ++i) {
        keys[KEY_F1 + i] = static_cast<WORD>(VK_F1 + i);
    }
    // F11 and F12 lie apart from F1 to F10 in the input codes, and F13 to F24 apart again, while
    // the virtual keys run on without a gap: at i = 11 below, F24 becomes VK_F1 + 23.
    keys[KEY_F11] = VK_F1 + 10;
    keys[KEY_F12] = VK_F1 + 11;
    for (int i = 0; i < 12; ++i) {
        keys[KEY_F13 + i] = static_cast<WORD>(VK_F1 + 12 + i);
    }
    keys[KEY_ENTER] = VK_RETURN;
    keys[KEY_KPENTER] = VK_RETURN;
    keys[KEY_ESC] = VK_ESCAPE;
    keys[KEY_BACKSPACE] = VK_BACK;
    keys[KEY_TAB] = VK_TAB;
    keys[KEY_SPACE] = VK_SPACE;
    keys[KEY_PAGEUP] = VK_PRIOR;
    keys[KEY_PAGEDOWN] = VK_NEXT;
    keys[KEY_END] = VK_END;
    keys[KEY_HOME] = VK_HOME;
    keys[KEY_LEFT] = VK_LEFT;
    keys[KEY_UP] = VK_UP;
    keys[KEY_RIGHT] = VK_RIGHT;
    keys[KEY_DOWN] = VK_DOWN;
    keys[KEY_INSERT] = VK_INSERT;
    keys[KEY_DELETE] = VK_DELETE;
    keys[KEY_SYSRQ] = VK_SNAPSHOT;
    keys[KEY_SCROLLLOCK] = VK_SCROLL;
    keys[KEY_PAUSE] = VK_PAUSE;
    keys[KEY_CAPSLOCK] = VK_CAPITAL;
    keys[KEY_NUMLOCK] = VK_NUMLOCK;
    keys[KEY_KPSLASH] = VK_DIVIDE;
    keys[KEY_KPASTERISK] = VK_MULTIPLY;
    keys[KEY_KPMINUS] = VK_SUBTRACT;
    keys[KEY_KPPLUS] = VK_ADD;
    keys[KEY_MINUS] = VK_OEM_MINUS;
    keys[KEY_EQUAL] = VK_OEM_PLUS;
    keys[KEY_LEFTBRACE] = VK_OEM_4;
    keys[KEY_RIGHTBRACE] = VK_OEM_6;
    keys[KEY_BACKSLASH] = VK_OEM_5;
    keys[KEY_SEMICOLON] = VK_OEM_1;
    keys[KEY_APOSTROPHE] = VK_OEM_7;
    keys[KEY_GRAVE] = VK_OEM_3;
    keys[KEY_COMMA] = VK_OEM_COMMA;
    keys[KEY_DOT] = VK_OEM_PERIOD;
    keys[KEY_SLASH] = VK_OEM_2;
    keys[KEY_COMPOSE] = VK_APPS;
    keys[KEY_LEFTCTRL] = VK_CONTROL;
    keys[KEY_RIGHTCTRL] = VK_CONTROL;
    keys[KEY_LEFTSHIFT] = VK_SHIFT;
    keys[KEY_RIGHTSHIFT] = VK_SHIFT;
    keys[KEY_LEFTALT] = VK_MENU;
    keys[KEY_RIGHTALT] = VK_MENU;
    keys[KEY_LEFTMETA] = VK_LWIN;
    keys[KEY_RIGHTMETA] = VK_RWIN;
    return keys;
}();

// The keypad's keys that are digits and a point with NumLock on, and otherwise the keys printed
// under them, with the same codes as the arrows and the block above them, so they steer alike.
struct TKeypadKey {
    std::uint32_t Place;
    WORD NumLockOn;
    WORD NumLockOff;
};
constexpr TKeypadKey KeypadKeys[] = {
    {KEY_KP0, VK_NUMPAD0, VK_INSERT},    {KEY_KP1, VK_NUMPAD0 + 1, VK_END},
    {KEY_KP2, VK_NUMPAD0 + 2, VK_DOWN},  {KEY_KP3, VK_NUMPAD0 + 3, VK_NEXT},
    {KEY_KP4, VK_NUMPAD0 + 4, VK_LEFT},  {KEY_KP5, VK_NUMPAD0 + 5, VK_CLEAR},
    {KEY_KP6, VK_NUMPAD0 + 6, VK_RIGHT}, {KEY_KP7, VK_NUMPAD0 + 7, VK_HOME},
    {KEY_KP8, VK_NUMPAD0 + 8, VK_UP},    {KEY_KP9, VK_NUMPAD0 + 9, VK_PRIOR},
    {KEY_KPDOT, VK_DECIMAL, VK_DELETE},
};

bool Active(xkb_state* state, const char* modifier) {
    // The call gives -1 for a modifier that the keymap does not have, which counts as off here.
    return xkb_state_mod_name_is_active(state, modifier, XKB_STATE_MODS_EFFECTIVE) > 0;
}

} // namespace

WORD VirtualKeyOfWaylandKey(xkb_state* state, std::uint32_t inputCode) {
    // xkb counts the Linux input codes from 8, as X11 does.
    const xkb_keycode_t code = inputCode + 8;
    const xkb_keysym_t* symbols = nullptr;
    // Level 0 is the key without Shift, so neither Shift nor Caps Lock changes the answer. In a
    // French layout the key at KEY_Q has the symbol a and gives 'A', but the key at KEY_1 has an
    // ampersand, matches none of the tests below and gets '1' from PlaceKeys.
    const int count = xkb_keymap_key_get_syms_by_level(
        xkb_state_get_keymap(state), code, xkb_state_key_get_layout(state, code), 0, &symbols);
    const xkb_keysym_t unshifted = count > 0 ? symbols[0] : XKB_KEY_NoSymbol;
    if (unshifted >= XKB_KEY_a && unshifted <= XKB_KEY_z) {
        return static_cast<WORD>(unshifted - XKB_KEY_a + 'A');
    }
    if (unshifted >= XKB_KEY_A && unshifted <= XKB_KEY_Z) {
        return static_cast<WORD>(unshifted - XKB_KEY_A + 'A');
    }
    if (unshifted >= XKB_KEY_0 && unshifted <= XKB_KEY_9) {
        return static_cast<WORD>(unshifted - XKB_KEY_0 + '0');
    }
    // Keypad symbols differ from those of the digit row, so keypad digits get past the test above.
    // With NumLock on, KEY_KP8 gives VK_NUMPAD0 + 8; with Shift held as well, it gives VK_UP.
    for (const TKeypadKey& keypad : KeypadKeys) {
        if (inputCode == keypad.Place) {
            const bool digits =
                Active(state, XKB_MOD_NAME_NUM) && !Active(state, XKB_MOD_NAME_SHIFT);
            return digits ? keypad.NumLockOn : keypad.NumLockOff;
        }
    }
    // Input codes go beyond 255, so the size is checked before the table is read.
    return inputCode < PlaceKeys.size() ? PlaceKeys[inputCode] : VK_UNKNOWN;
}

TShiftState ShiftStateOf(xkb_state* state) {
    TShiftState shift;
    if (Active(state, XKB_MOD_NAME_SHIFT)) {
        shift = shift | ssShift;
    }
    if (Active(state, XKB_MOD_NAME_CTRL)) {
        shift = shift | ssCtrl;
    }
    if (Active(state, XKB_MOD_NAME_ALT)) {
        shift = shift | ssAlt;
    }
    return shift;
}
