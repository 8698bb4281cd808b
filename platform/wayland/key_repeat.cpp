#include "key_repeat.h"

#include <algorithm>

void TKeyRepeat::SetRate(int rate, int delay) {
    rate_ = std::max(0, rate);
    delay_ = std::max(0, delay);
    if (rate_ == 0) {
        held_.reset();
    }
}

void TKeyRepeat::Press(std::uint32_t key, bool repeats, std::uint64_t now) {
    if (repeats && rate_ > 0) {
        held_ = THeld{key, now + static_cast<std::uint64_t>(delay_)};
    } else {
        held_.reset();
    }
}

void TKeyRepeat::Release(std::uint32_t key) {
    if (held_ && held_->Key == key) {
        held_.reset();
    }
}

std::optional<std::uint64_t> TKeyRepeat::Next() const {
    return held_ ? std::optional(held_->Next) : std::nullopt;
}

std::optional<std::uint32_t> TKeyRepeat::Due(std::uint64_t now) {
    if (!held_ || now < held_->Next) {
        return std::nullopt;
    }
    // A loop that was held up repeats once and goes on from now, rather than making up the
    // repeats it missed all at once.
    const std::uint64_t interval = 1000 / static_cast<std::uint64_t>(rate_);
    held_->Next = std::max(held_->Next + interval, now + 1);
    return held_->Key;
}
