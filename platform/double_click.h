#pragma once

#include <cstdint>
#include <optional>

#include "backend_events.h"

// How near in time and place the second press must follow the first to make a double click:
// the desktop's own choice where it publishes one, else these.
struct TDoubleClickLimits {
    std::uint64_t Milliseconds = 400;
    // Pixels of the window, each way.
    int Distance = 5;

    bool operator==(const TDoubleClickLimits&) const = default;
};

// Tells which presses are the second of a double click: a press of the same button in the same
// window as the press before it, within the limits of that one. The press that completes a
// double click ends the run, so a third press in quick succession starts a new one.
class TDoubleClickRule {
public:
    explicit TDoubleClickRule(TDoubleClickLimits limits) : limits_(limits) {}

    // Whether this press, at its time in milliseconds, completes a double click. A press timed
    // before the first of the run (a clock that wrapped round) starts a new run.
    bool Press(const TNativeWindow* window, TMouseButton button, TPoint position,
               std::uint64_t milliseconds);

private:
    struct TPress {
        const TNativeWindow* Window;
        TMouseButton Button;
        TPoint Position;
        std::uint64_t Milliseconds;
    };

    TDoubleClickLimits limits_;
    // The first press of a run that may still become a double click.
    std::optional<TPress> first_;
};
