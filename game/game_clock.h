#pragma once

#include <chrono>

// The UTC time of day; the dealer ignores the date.
struct TTimeOfDay {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Milliseconds = 0;

    friend constexpr bool operator==(const TTimeOfDay&, const TTimeOfDay&) = default;
};

// The reading of a clock that counts the time since UTC midnight. A count of a day or more
// gives an hour of 24 or more, which the dealer refuses.
constexpr TTimeOfDay TimeOfDayAt(std::chrono::milliseconds sinceMidnight) {
    const auto ms = sinceMidnight.count();
    return TTimeOfDay{static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
                      static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

// Where the rules read the time. The main window reads the system clock; tests set it by hand,
// so every deal can be reproduced.
class TGameClock {
public:
    virtual ~TGameClock() = default;
    virtual TTimeOfDay UtcTimeOfDay() = 0;
};
