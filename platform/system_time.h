#pragma once

#include "events.h"

// The time of day in UTC. The game seeds its random state from it, so only the time of day is
// kept, never the date.
struct TSystemTime {
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;

    friend constexpr bool operator==(const TSystemTime&, const TSystemTime&) = default;
};

// Reads the clock of the window system in use: the real clock normally, the virtual one under
// the headless backend, so a scripted game is reproducible. Throws std::invalid_argument for a
// null pointer.
void GetSystemTime(TSystemTime* time);
