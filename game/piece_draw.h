#pragma once

#include <cstdint>

#include "game_clock.h"

// The dealer's generator state. It is reseeded from the clock before every draw, so what it
// holds between draws never influences the next piece.
extern std::uint32_t RandomState;

// Throws std::invalid_argument for a reading that is no time of day (a leap second, 60, is
// accepted).
std::uint32_t MillisecondsSinceMidnight(const TTimeOfDay& time);

// Reseeds from the time of day, steps the generator once and returns its top three bits: a draw
// from 0 to 7. Every draw within the same millisecond gives the same value.
int DrawPiece(const TTimeOfDay& time);
