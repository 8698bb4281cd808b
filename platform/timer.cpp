/*
 * Keeps a timer's entry in its loop's schedule in step with its interval, enabled flag and
 * handler: changes go through Restart, which drops the entry and adds a new one, counted from now,
 * only while Running() holds.
 */
#include "timer.h"

#include <stdexcept>
#include <utility>

#include "form.h"
#include "loop.h"

namespace {

TMessageLoop& LoopOf(TForm* owner) {
    if (owner == nullptr) {
        throw std::invalid_argument("a timer needs the form it belongs to");
    }
    return owner->Loop();
}

} // namespace

TTimer::TTimer(TForm* owner) : TComponent(owner), loop_(LoopOf(owner)) {}

TTimer::~TTimer() {
    loop_.Timers.Stop(this);
}

void TTimer::SetInterval(std::uint32_t interval) {
    if (std::exchange(interval_, interval) != interval) {
        Restart();
    }
}

void TTimer::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) {
        Restart();
    }
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    // Swapping one handler for another leaves Running() as it was, so the beat goes on
    // undisturbed.
    const bool wasRunning = Running();
    onTimer_ = std::move(handler);
    if (Running() != wasRunning) {
        Restart();
    }
}

void TTimer::Restart() {
    loop_.Timers.Stop(this);
    if (Running()) {
        loop_.Timers.Start(this, loop_.Backend().Milliseconds(), interval_);
    }
}
