#pragma once

#include <cstdint>

#include "../events.h"

struct xkb_state;

// The game's key for a key of a Wayland keyboard, by its Linux input code, in the keyboard's
// state, as the X11 backend gives it: letters and digits follow the layout (the key's symbol
// without Shift, as the compositor's keymap has it), every other key goes by its place on the
// keyboard, and the keypad steers like the arrows unless NumLock is on and Shift is up.
WORD VirtualKeyOfWaylandKey(xkb_state* state, std::uint32_t inputCode);

// Shift, Ctrl and Alt as the keyboard's state has them.
TShiftState ShiftStateOf(xkb_state* state);
