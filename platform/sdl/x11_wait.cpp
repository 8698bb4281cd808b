/*
 * Sleeps in poll on the X connection and the signal pipe, and picks close requests out of Xlib's
 * queue with a predicate. A wait first asks for events Xlib already holds, then sleeps until the
 * nearer of the caller's deadline and the pending follow-up. Input sets the follow-up anew, and a
 * follow-up that falls due clears itself, so a quiet connection gets one extra round.
 */
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include "x11.h"

namespace {

// Longer than SDL's own delay for a lost focus, 200 ms.
constexpr std::chrono::milliseconds FollowUpDelay{250};

// Interned before the search, since a predicate that Xlib runs over its queue must not call Xlib.
struct TCloseAtoms {
    Atom Protocols;
    Atom DeleteWindow;
};

Bool IsCloseRequest(Display*, XEvent* event, XPointer atoms) {
    const auto* close = reinterpret_cast<const TCloseAtoms*>(atoms);
    return event->type == ClientMessage && event->xclient.message_type == close->Protocols &&
           event->xclient.format == 32 &&
           static_cast<Atom>(event->xclient.data.l[0]) == close->DeleteWindow;
}

} // namespace

unsigned long TX11Wait::TakeCloseRequest() {
    if (protocolsAtom_ == 0) {
        protocolsAtom_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        deleteWindowAtom_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    }
    TCloseAtoms atoms{protocolsAtom_, deleteWindowAtom_};
    XEvent event;
    if (XCheckIfEvent(display_, &event, IsCloseRequest, reinterpret_cast<XPointer>(&atoms))) {
        return event.xclient.window;
    }
    return 0;
}

TX11Wait::TWake TX11Wait::Wait(std::optional<std::uint64_t> timeoutMs) {
    // Events can already have left the connection: a present waits for the server's answer,
    // and Xlib keeps what came before it. Asking also sends what is still buffered.
    if (XPending(display_) > 0) {
        followUp_ = TClock::now() + FollowUpDelay;
        return TWake::Input;
    }
    const TClock::time_point now = TClock::now();
    std::optional<TClock::time_point> until;
    if (timeoutMs) {
        until = now + std::chrono::milliseconds(*timeoutMs);
    }
    // With a follow-up due in 100 ms, a timeout of 400 sleeps 100 and reports Input; a timeout of
    // 40 reports Timeout and leaves the follow-up for a later call. A tie goes to the follow-up.
    const bool followingUp = followUp_ && (!until || *followUp_ <= *until);
    if (followingUp) {
        until = followUp_;
    }
    int timeout = -1;
    if (until) {
        // Rounded up, as 0.4 ms cut to 0 would spin until the deadline; a deadline already past
        // gives 0, while -1 above sleeps without limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - now).count();
        timeout = static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
    }
    pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {signalReader_, POLLIN, 0}};
    const int ready = poll(watched, 2, timeout);
    if (ready < 0) {
        if (errno == EINTR) {
            return TWake::Signal;
        }
        throw std::runtime_error(std::string("cannot wait for the X server: ") +
                                 std::strerror(errno));
    }
    // Reported ahead of input: unread data on the connection stays there for the next call.
    if ((watched[1].revents & POLLIN) != 0) {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = read(signalReader_, &byte, 1);
        return TWake::Signal;
    }
    if (ready == 0 && !followingUp) {
        return TWake::Timeout;
    }
    followUp_ = ready == 0 ? std::nullopt : std::optional(TClock::now() + FollowUpDelay);
    return TWake::Input;
}
