#pragma once

#include <chrono>

// The time of day in UTC, as the time since midnight. The game seeds its random state from it,
// so only the time of day is kept, never the date. It is a plain count, not a struct of hours
// and minutes: the game splits it into its own time of day, and the framework, which may not
// include the game, needs no second one.
using TSystemTime = std::chrono::milliseconds;

// Reads the clock of the window system in use: the real clock normally, the virtual one under
// the headless backend, so a scripted game is reproducible. Throws std::invalid_argument for a
// null pointer.
void GetSystemTime(TSystemTime* time);
