#pragma once

// Time as the game sees it: timers that tick on the loop, the schedule that says which one is
// due, and the time of day.

#include <cstdint>
#include <optional>
#include <vector>

#include "backend.h"
#include "component.h"
#include "events.h"

// Raises OnTimer every Interval milliseconds while it is enabled, has an interval and has a
// handler. A tick is a message of the application's loop, so it never interrupts a handler.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    static constexpr std::string_view StaticClassName = "TTimer";
    std::string_view ClassName() const override { return StaticClassName; }

    std::uint32_t Interval() const { return interval_; }
    // The interval it already has changes nothing; another one restarts the count, so the next
    // tick comes one new interval after this call.
    void SetInterval(std::uint32_t interval);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    // Binding the first handler starts the count; removing it stops the timer.
    void SetOnTimer(TNotifyEvent handler);

    bool Running() const { return enabled_ && interval_ > 0 && onTimer_; }

    // Called by the loop when the tick is due.
    void Tick();

private:
    void Restart();

    std::uint32_t interval_ = 1000;
    bool enabled_ = true;
    TNotifyEvent onTimer_;
};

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

// Reads the clock of the window system in use: the real clock normally, the virtual one under
// the headless backend, so a scripted game is reproducible. Throws std::invalid_argument for a
// null pointer.
void GetSystemTime(TSystemTime* time);
