#include "headless_backend.h"

#include <stdexcept>

namespace {

constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;

} // namespace

TSystemTime THeadlessBackend::UtcTimeOfDay() {
    std::int64_t ms = (static_cast<std::int64_t>(now_) + timeOfDayOffset_) % MillisecondsPerDay;
    if (ms < 0) {
        ms += MillisecondsPerDay;
    }
    return TSystemTime{static_cast<WORD>(ms / 3'600'000), static_cast<WORD>(ms / 60'000 % 60),
                       static_cast<WORD>(ms / 1000 % 60), static_cast<WORD>(ms % 1000)};
}

void THeadlessBackend::SetTimeOfDay(int hour, int minute, int second, int milliseconds) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        milliseconds < 0 || milliseconds > 999) {
        throw std::invalid_argument("not a time of day: " + std::to_string(hour) + ":" +
                                    std::to_string(minute) + ":" + std::to_string(second) + "." +
                                    std::to_string(milliseconds));
    }
    const std::int64_t wanted = ((hour * 60LL + minute) * 60 + second) * 1000 + milliseconds;
    timeOfDayOffset_ = wanted - static_cast<std::int64_t>(now_ % MillisecondsPerDay);
}

std::unique_ptr<TNativeWindow> THeadlessBackend::OpenWindow(const TWindowSpec& spec) {
    ++windowsOpened_;
    return std::make_unique<THeadlessWindow>(spec);
}

std::optional<TBackendEvent> THeadlessBackend::PollEvent() {
    if (queue_.empty()) {
        return std::nullopt;
    }
    TBackendEvent event = queue_.front();
    queue_.pop_front();
    return event;
}

std::optional<TBackendEvent> THeadlessBackend::WaitEvent(std::optional<std::uint64_t> timeoutMs) {
    if (!queue_.empty()) {
        return PollEvent();
    }
    if (!timeoutMs) {
        throw std::logic_error(
            "the loop waits for input with no timer running and nothing queued: it would hang");
    }
    waits_.push_back(*timeoutMs);
    now_ += *timeoutMs;
    return std::nullopt;
}
