#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class TTimer;

// When each running timer ticks next. A tick that comes late is not made up for: the next one
// stays on the timer's beat, so a slow handler never causes a burst of ticks.
class TTimerSchedule {
public:
    void Start(TTimer* timer, std::uint64_t now, std::uint32_t interval);
    void Stop(TTimer* timer);
    void Clear() { entries_.clear(); }

    std::optional<std::uint64_t> NextDue() const;
    // The timer whose tick is due earliest at now (the one started first among equals), with
    // its next tick already scheduled; null when none is due.
    TTimer* TakeDue(std::uint64_t now);

private:
    struct TEntry {
        TTimer* Timer;
        std::uint64_t Due;
        std::uint32_t Interval;
        std::uint64_t Order;
    };

    std::vector<TEntry> entries_;
    std::uint64_t nextOrder_ = 0;
};
