#pragma once

#include <cstdint>

#include "component.h"
#include "events.h"

class TForm;
class TMessageLoop;

// Raises OnTimer every Interval milliseconds while it is enabled, has an interval and has a
// handler. A tick is a message of its form's loop, so it never interrupts a handler.
class TTimer : public TComponent {
public:
    // Throws std::invalid_argument without a form that an application made.
    explicit TTimer(TForm* owner);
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
    void Tick() { Raise(onTimer_, this); }

private:
    void Restart();

    TMessageLoop& loop_;
    std::uint32_t interval_ = 1000;
    bool enabled_ = true;
    TNotifyEvent onTimer_;
};
