#pragma once

#include <chrono>
#include <cstdint>

#include "game/game_clock.h"

// A clock that shows what the test sets. It can move on by a fixed step after every reading,
// to tell apart the draws of one operation.
class TSettableClock : public TGameClock {
public:
    // Milliseconds since UTC midnight.
    std::uint32_t Reading = 0;
    std::uint32_t StepAfterReading = 0;

    TTimeOfDay UtcTimeOfDay() override {
        const std::uint32_t ms = Reading;
        Reading = (Reading + StepAfterReading) % 86'400'000;
        return TimeOfDayAt(std::chrono::milliseconds{ms});
    }
};
