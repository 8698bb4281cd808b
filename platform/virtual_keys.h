/*
 * Names key codes as compile-time constants that follow the Windows virtual-key numbering, so the
 * values must stay as they are.
 */
#pragma once

#include "events.h"

// Key codes as the game's key handler sees them, whatever the window system calls the key.
// Letters and digits are their upper-case ASCII codes ('A' is 65, '0' is 48).
inline constexpr WORD VK_UNKNOWN = 0;
inline constexpr WORD VK_BACK = 8;
inline constexpr WORD VK_TAB = 9;
inline constexpr WORD VK_CLEAR = 12;
inline constexpr WORD VK_RETURN = 13;
inline constexpr WORD VK_SHIFT = 16;
inline constexpr WORD VK_CONTROL = 17;
// The Alt key.
inline constexpr WORD VK_MENU = 18;
inline constexpr WORD VK_PAUSE = 19;
inline constexpr WORD VK_CAPITAL = 20;
inline constexpr WORD VK_ESCAPE = 27;
inline constexpr WORD VK_SPACE = 32;
// Page Up, with VK_NEXT as Page Down.
inline constexpr WORD VK_PRIOR = 33;
inline constexpr WORD VK_NEXT = 34;
inline constexpr WORD VK_END = 35;
inline constexpr WORD VK_HOME = 36;
inline constexpr WORD VK_LEFT = 37;
inline constexpr WORD VK_UP = 38;
inline constexpr WORD VK_RIGHT = 39;
inline constexpr WORD VK_DOWN = 40;
// Print Screen.
inline constexpr WORD VK_SNAPSHOT = 44;
inline constexpr WORD VK_INSERT = 45;
inline constexpr WORD VK_DELETE = 46;
inline constexpr WORD VK_LWIN = 91;
inline constexpr WORD VK_RWIN = 92;
inline constexpr WORD VK_APPS = 93;
// The keypad's digits run on from here up to 105, just below VK_MULTIPLY: digit 7 is 96 + 7 = 103.
inline constexpr WORD VK_NUMPAD0 = 96;
inline constexpr WORD VK_MULTIPLY = 106;
inline constexpr WORD VK_ADD = 107;
inline constexpr WORD VK_SUBTRACT = 109;
inline constexpr WORD VK_DECIMAL = 110;
inline constexpr WORD VK_DIVIDE = 111;
// Only the two ends are named, as the function keys between them have no gaps: F5 is 112 + 4 =
// 116.
inline constexpr WORD VK_F1 = 112;
inline constexpr WORD VK_F24 = 135;
inline constexpr WORD VK_NUMLOCK = 144;
inline constexpr WORD VK_SCROLL = 145;
// Punctuation keys, whose characters depend on the keyboard layout; on a US one this is the
// semicolon.
inline constexpr WORD VK_OEM_1 = 186;
inline constexpr WORD VK_OEM_PLUS = 187;
inline constexpr WORD VK_OEM_COMMA = 188;
inline constexpr WORD VK_OEM_MINUS = 189;
inline constexpr WORD VK_OEM_PERIOD = 190;
// On a US layout the slash, then the backquote.
inline constexpr WORD VK_OEM_2 = 191;
inline constexpr WORD VK_OEM_3 = 192;
// On a US layout the opening bracket, backslash, closing bracket and quote, in that order.
inline constexpr WORD VK_OEM_4 = 219;
inline constexpr WORD VK_OEM_5 = 220;
inline constexpr WORD VK_OEM_6 = 221;
inline constexpr WORD VK_OEM_7 = 222;
