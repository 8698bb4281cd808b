#pragma once

// The UTC time of day; the dealer ignores the date.
struct TTimeOfDay {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Milliseconds = 0;
};

// Where the rules read the time. The main window reads the system clock; tests set it by hand,
// so every deal can be reproduced.
class TGameClock {
public:
    virtual ~TGameClock() = default;
    virtual TTimeOfDay UtcTimeOfDay() = 0;
};
