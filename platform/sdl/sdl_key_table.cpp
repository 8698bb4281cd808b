/*
 * Turns SDL key presses and modifier bits into the virtual key codes and shift states that the
 * rest of the program works with. A key is looked up in three steps, and the first match wins: the
 * letter or digit the layout gives it, then the keypad table, which depends on NumLock and Shift,
 * then a table indexed by the key's physical place. Both tables are constants built at compile
 * time and the functions keep no state, so calls may come in any order.
 */
#include <array>

#include "../virtual_keys.h"
#include "sdl_backend.h"

namespace {

// Keys by their place on the keyboard, for everything but letters and digits, which follow the
// layout (see VirtualKeyOf). Unlisted places stay VK_UNKNOWN.
constexpr std::array<WORD, SDL_NUM_SCANCODES> ScancodeKeys = [] {
    // Zero-filled, so an unlisted place reads as VK_UNKNOWN only while that constant is 0.
    std::array<WORD, SDL_NUM_SCANCODES> keys{};
    // Letters and digits are a fallback for layouts whose own symbol is neither: a Cyrillic letter
    // on the A key still gives 'A', and the unshifted '&' on a French 1 key gives '1'.
    for (int i = 0; i < 26; ++i) {
        keys[SDL_SCANCODE_A + i] = static_cast<WORD>('A' + i);
    }
    for (int i = 0; i < 9; ++i) {
        keys[SDL_SCANCODE_1 + i] = static_cast<WORD>('1' + i);
    }
    // SDL places 0 after 9, so the loop from 1 cannot reach it.
    keys[SDL_SCANCODE_0] = '0';
    // F13 to F24 are a separate run of scancodes, while the key codes run on from F12: i = 0 gives
    // VK_F1 and VK_F1 + 12.
    for (int i = 0; i < 12; ++i) {
        keys[SDL_SCANCODE_F1 + i] = static_cast<WORD>(VK_F1 + i);
        keys[SDL_SCANCODE_F13 + i] = static_cast<WORD>(VK_F1 + 12 + i);
    }
    keys[SDL_SCANCODE_RETURN] = VK_RETURN;
    keys[SDL_SCANCODE_KP_ENTER] = VK_RETURN;
    keys[SDL_SCANCODE_ESCAPE] = VK_ESCAPE;
    keys[SDL_SCANCODE_BACKSPACE] = VK_BACK;
    keys[SDL_SCANCODE_TAB] = VK_TAB;
    keys[SDL_SCANCODE_SPACE] = VK_SPACE;
    keys[SDL_SCANCODE_PAGEUP] = VK_PRIOR;
    keys[SDL_SCANCODE_PAGEDOWN] = VK_NEXT;
    keys[SDL_SCANCODE_END] = VK_END;
    keys[SDL_SCANCODE_HOME] = VK_HOME;
    keys[SDL_SCANCODE_LEFT] = VK_LEFT;
    keys[SDL_SCANCODE_UP] = VK_UP;
    keys[SDL_SCANCODE_RIGHT] = VK_RIGHT;
    keys[SDL_SCANCODE_DOWN] = VK_DOWN;
    keys[SDL_SCANCODE_INSERT] = VK_INSERT;
    keys[SDL_SCANCODE_DELETE] = VK_DELETE;
    keys[SDL_SCANCODE_PRINTSCREEN] = VK_SNAPSHOT;
    keys[SDL_SCANCODE_SCROLLLOCK] = VK_SCROLL;
    keys[SDL_SCANCODE_PAUSE] = VK_PAUSE;
    keys[SDL_SCANCODE_CAPSLOCK] = VK_CAPITAL;
    keys[SDL_SCANCODE_NUMLOCKCLEAR] = VK_NUMLOCK;
    keys[SDL_SCANCODE_KP_DIVIDE] = VK_DIVIDE;
    keys[SDL_SCANCODE_KP_MULTIPLY] = VK_MULTIPLY;
    keys[SDL_SCANCODE_KP_MINUS] = VK_SUBTRACT;
    keys[SDL_SCANCODE_KP_PLUS] = VK_ADD;
    keys[SDL_SCANCODE_MINUS] = VK_OEM_MINUS;
    keys[SDL_SCANCODE_EQUALS] = VK_OEM_PLUS;
    keys[SDL_SCANCODE_LEFTBRACKET] = VK_OEM_4;
    keys[SDL_SCANCODE_RIGHTBRACKET] = VK_OEM_6;
    keys[SDL_SCANCODE_BACKSLASH] = VK_OEM_5;
    keys[SDL_SCANCODE_SEMICOLON] = VK_OEM_1;
    keys[SDL_SCANCODE_APOSTROPHE] = VK_OEM_7;
    keys[SDL_SCANCODE_GRAVE] = VK_OEM_3;
    keys[SDL_SCANCODE_COMMA] = VK_OEM_COMMA;
    keys[SDL_SCANCODE_PERIOD] = VK_OEM_PERIOD;
    keys[SDL_SCANCODE_SLASH] = VK_OEM_2;
    keys[SDL_SCANCODE_APPLICATION] = VK_APPS;
    // Left and right Ctrl, Shift and Alt share one code each, so the side is lost here; the two
    // GUI keys stay distinct.
    keys[SDL_SCANCODE_LCTRL] = VK_CONTROL;
    keys[SDL_SCANCODE_RCTRL] = VK_CONTROL;
    keys[SDL_SCANCODE_LSHIFT] = VK_SHIFT;
    keys[SDL_SCANCODE_RSHIFT] = VK_SHIFT;
    keys[SDL_SCANCODE_LALT] = VK_MENU;
    keys[SDL_SCANCODE_RALT] = VK_MENU;
    keys[SDL_SCANCODE_LGUI] = VK_LWIN;
    keys[SDL_SCANCODE_RGUI] = VK_RWIN;
    return keys;
}();

// The keypad's keys that are digits and a point with NumLock on, and otherwise the keys printed
// under them: the same codes as the arrows and the block above them, so they steer alike. Shift
// turns NumLock's digits back into those keys for as long as it is held, as desktops do.
struct TKeypadKey {
    SDL_Scancode Place;
    WORD NumLockOn;
    WORD NumLockOff;
};
// ScancodeKeys has no entry for these places, so a row dropped here leaves its key as VK_UNKNOWN.
constexpr TKeypadKey KeypadKeys[] = {
    {SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT},      {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, VK_END},
    {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, VK_DOWN},    {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, VK_NEXT},
    {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, VK_LEFT},    {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, VK_CLEAR},
    {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},   {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, VK_HOME},
    {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, VK_UP},      {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, VK_PRIOR},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE},
};

} // namespace

WORD VirtualKeyOf(const SDL_Keysym& key) {
    // SDL gives letters in lower case whether or not Shift is held, and key codes are the
    // capitals: the key at the US Y place on a German layout has sym 'z' (122) and gives 'Z' (90).
    if (key.sym >= 'a' && key.sym <= 'z') {
        return static_cast<WORD>(key.sym - 'a' + 'A');
    }
    // Keypad digits have syms of their own outside this range, so they pass on to the keypad
    // table.
    if (key.sym >= '0' && key.sym <= '9') {
        return static_cast<WORD>(key.sym);
    }
    for (const TKeypadKey& keypad : KeypadKeys) {
        if (key.scancode == keypad.Place) {
            // With NumLock on, keypad 4 gives VK_NUMPAD0 + 4, and with Shift held as well VK_LEFT.
            // With NumLock off, Shift changes nothing.
            const bool digits = (key.mod & KMOD_NUM) != 0 && (key.mod & KMOD_SHIFT) == 0;
            return digits ? keypad.NumLockOn : keypad.NumLockOff;
        }
    }
    // Unsigned, so that the one bound check below also catches a negative scancode.
    const auto place = static_cast<std::size_t>(key.scancode);
    return place < ScancodeKeys.size() ? ScancodeKeys[place] : VK_UNKNOWN;
}

// Each mask covers the left and right key, so either one sets the flag, and held keys combine.
// Other modifiers, such as NumLock and Caps Lock, are dropped.
TShiftState ShiftStateOf(Uint16 modifiers) {
    TShiftState shift;
    if ((modifiers & KMOD_SHIFT) != 0) {
        shift = shift | ssShift;
    }
    if ((modifiers & KMOD_CTRL) != 0) {
        shift = shift | ssCtrl;
    }
    if ((modifiers & KMOD_ALT) != 0) {
        shift = shift | ssAlt;
    }
    return shift;
}
