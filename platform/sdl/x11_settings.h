#pragma once

#include <SDL.h>

#include "../double_click.h"

// The double-click limits of the desktop the window is on, as its XSettings manager publishes
// them; the conventional ones where none runs, where it sets none, and on other window systems.
// Settings that cannot be read also give the conventional ones, with one line on standard error
// that says what is wrong: they come from another program, and a fault there must not keep the
// game from being played.
TDoubleClickLimits DesktopDoubleClickLimits(SDL_Window* window);
