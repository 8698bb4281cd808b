#include "loop.h"

#include <algorithm>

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
