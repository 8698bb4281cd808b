/*
 * Keeps one entry per running timer and finds the earliest by a linear search, rescheduling it as
 * it is taken.
 */
#include "loop.h"

#include <algorithm>

void TTimerSchedule::Start(TTimer* timer, std::uint64_t now, std::uint32_t interval) {
    // Restarting drops the old entry, so the timer moves to the end of the order that settles
    // ties.
    Stop(timer);
    entries_.push_back(TEntry{timer, now + interval, interval});
}

void TTimerSchedule::Stop(TTimer* timer) {
    std::erase_if(entries_, [timer](const TEntry& entry) { return entry.Timer == timer; });
}

std::optional<std::uint64_t> TTimerSchedule::NextDue() const {
    const auto earliest = std::ranges::min_element(entries_, {}, &TEntry::Due);
    return earliest == entries_.end() ? std::nullopt : std::optional(earliest->Due);
}

// Among equals min_element finds the first, which is the one started first.
TTimer* TTimerSchedule::TakeDue(std::uint64_t now) {
    const auto earliest = std::ranges::min_element(entries_, {}, &TEntry::Due);
    if (earliest == entries_.end() || earliest->Due > now) {
        return nullptr;
    }
    // With Due 100, Interval 50 and now 230, two later beats were missed and Due becomes 250.
    const std::uint64_t missed = (now - earliest->Due) / earliest->Interval;
    earliest->Due += (missed + 1) * earliest->Interval;
    return earliest->Timer;
}
