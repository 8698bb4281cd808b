#include "timer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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

void TTimerSchedule::Start(TTimer* timer, std::uint64_t now, std::uint32_t interval) {
    Stop(timer);
    entries_.push_back(TEntry{timer, now + interval, interval, nextOrder_++});
}

void TTimerSchedule::Stop(TTimer* timer) {
    std::erase_if(entries_, [timer](const TEntry& entry) { return entry.Timer == timer; });
}

std::optional<std::uint64_t> TTimerSchedule::NextDue() const {
    if (entries_.empty()) {
        return std::nullopt;
    }
    return std::min_element(entries_.begin(), entries_.end(),
                            [](const TEntry& a, const TEntry& b) { return a.Due < b.Due; })
        ->Due;
}

TTimer* TTimerSchedule::TakeDue(std::uint64_t now) {
    auto earliest =
        std::min_element(entries_.begin(), entries_.end(), [](const TEntry& a, const TEntry& b) {
            return a.Due != b.Due ? a.Due < b.Due : a.Order < b.Order;
        });
    if (earliest == entries_.end() || earliest->Due > now) {
        return nullptr;
    }
    const std::uint64_t missed = (now - earliest->Due) / earliest->Interval;
    earliest->Due += (missed + 1) * earliest->Interval;
    return earliest->Timer;
}

void GetSystemTime(TSystemTime* time) {
    if (time == nullptr) {
        throw std::invalid_argument("GetSystemTime needs somewhere to put the time");
    }
    *time = Application->Backend().UtcTimeOfDay();
}
