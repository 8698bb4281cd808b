#pragma once

#include <SDL.h>

#include "../events.h"

// The key code the game sees for an SDL key, or VK_UNKNOWN for a key it has no code for. The
// keypad's keys follow NumLock and Shift, which SDL reports in the modifiers, not in the code.
// The backend reads SDL's keys with these (sdl_backend.cpp).
WORD VirtualKeyOf(const SDL_Keysym& key);
TShiftState ShiftStateOf(Uint16 modifiers);
