#pragma once

#include <cstdint>

#include "../events.h"

// The game's key for a key of a Wayland keyboard, as the X11 backend gives it: letters and
// digits follow the layout (the key's symbol without Shift, as the compositor's keymap has
// it), every other key goes by its place on the keyboard (its Linux input code), and the
// keypad steers like the arrows unless NumLock is on and Shift is up.
WORD VirtualKeyOfWaylandKey(std::uint32_t inputCode, std::uint32_t unshiftedSymbol, bool numLock,
                            bool shift);
