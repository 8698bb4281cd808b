/*
 * Deals a piece number from the time of day alone: the reading is checked, turned into
 * milliseconds and used as the seed of a single generator step.
 */
#include "piece_draw.h"

#include <stdexcept>
#include <string>

std::uint32_t RandomState = 0;

std::uint32_t MillisecondsSinceMidnight(const TTimeOfDay& time) {
    if (time.Hour < 0 || time.Hour > 23 || time.Minute < 0 || time.Minute > 59 || time.Second < 0 ||
        time.Second > 60 || time.Milliseconds < 0 || time.Milliseconds > 999) {
        throw std::invalid_argument(
            "the clock read " + std::to_string(time.Hour) + ":" + std::to_string(time.Minute) +
            ":" + std::to_string(time.Second) + "." + std::to_string(time.Milliseconds) +
            ", which is no UTC time of day; pieces cannot be dealt");
    }
    return static_cast<std::uint32_t>(((time.Hour * 60 + time.Minute) * 60 + time.Second) * 1000 +
                                      time.Milliseconds);
}

int DrawPiece(const TTimeOfDay& time) {
    RandomState = MillisecondsSinceMidnight(time);
    RandomState = RandomState * 134775813u + 1u;
    // The 64-bit product keeps the bits that 32 would lose: a state of 0x60000000 times 8 is
    // 0x300000000, and the shift leaves 3.
    return static_cast<int>((std::uint64_t{8} * RandomState) >> 32);
}
