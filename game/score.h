#pragma once

#include <cstdint>

// The points of the game in progress. It belongs to the program rather than to one window, and
// only rises within a game; a new game sets it back to 0.
extern std::int32_t Score;
