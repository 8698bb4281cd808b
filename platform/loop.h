#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "backend.h"

class TTimer;

// When each running timer ticks next. A tick that comes late is not made up for: the next one
// stays on the timer's beat, so a slow handler never causes a burst of ticks.
class TTimerSchedule {
public:
    void Start(TTimer* timer, std::uint64_t now, std::uint32_t interval);
    void Stop(TTimer* timer);

    std::optional<std::uint64_t> NextDue() const;
    // The timer whose tick is due earliest at now (the one started first among equals), with
    // its next tick already scheduled; null when none is due.
    TTimer* TakeDue(std::uint64_t now);

private:
    struct TEntry {
        TTimer* Timer;
        std::uint64_t Due;
        std::uint32_t Interval;
    };

    // In the order the timers were started.
    std::vector<TEntry> entries_;
};

// What a form and its timers need of the loop that runs them: the window system, the timers'
// schedule, and the loop's state. The application owns it, hands it to every form it makes,
// and runs the loop.
class TMessageLoop {
public:
    // Throws std::logic_error while no window system is installed.
    TBackend& Backend() const {
        if (backend_ == nullptr) {
            throw std::logic_error("no backend is installed: main installs one before it starts "
                                   "the application, a test through its headless session");
        }
        return *backend_;
    }
    void Install(TBackend* backend) { backend_ = backend; }

    TTimerSchedule Timers;
    // Once set, the loop delivers nothing more and returns.
    bool Terminated = false;
    // While a batch of input is being delivered, which the loop presents once when it ends.
    bool DeliveringInput = false;

private:
    TBackend* backend_ = nullptr;
};
