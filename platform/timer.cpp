#include "timer.h"

#include "application.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
    Application->Timers().Stop(this);
}

void TTimer::SetInterval(std::uint32_t interval) {
    if (interval == interval_) {
        return;
    }
    interval_ = interval;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    const bool wasRunning = Running();
    onTimer_ = std::move(handler);
    if (Running() != wasRunning) {
        Restart();
    }
}

void TTimer::Tick() {
    if (TNotifyEvent handler = onTimer_) {
        handler(this);
    }
}

void TTimer::Restart() {
    Application->Timers().Stop(this);
    if (Running()) {
        Application->Timers().Start(this, Application->Milliseconds(), interval_);
    }
}
