#pragma once

#include <SDL.h>

#include "../events.h"

// The key code the game sees for an SDL key, or VK_UNKNOWN for a key it has no code for. The
// keypad's keys follow NumLock, which SDL reports in the key's modifiers, not in its code.
WORD VirtualKeyOf(const SDL_Keysym& key);
TShiftState ShiftStateOf(Uint16 modifiers);
