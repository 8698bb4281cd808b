#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// Xlib's connection, named as Xlib names it; its header stays out, as its macros clash with
// the names of whoever includes this.
struct _XDisplay;

// How the loop sleeps on X11. SDL's own wait runs a round of its event handling before it
// sleeps and another on every wake, with locks, clocks and reads of an empty connection around
// each, even when the wake is only the loop's timer: at the game's fastest pace that was a
// seventh of all its processor time. This wait sleeps on the X connection and on the pipe that
// carries the ending signals, and says when SDL must read the connection; a wake for the timer
// leaves SDL alone.
class TX11Wait {
public:
    enum class TWake {
        // The X server has sent something, or SDL has something of its own to finish: the
        // caller lets SDL handle its events now.
        Input,
        // A signal came: its byte was taken out of the pipe, or its handler ran in this thread.
        Signal,
        Timeout,
    };

    // Waits on this connection, which SDL handles, and on the read end of the signal pipe.
    TX11Wait(_XDisplay* display, int signalReader)
        : display_(display), signalReader_(signalReader) {}

    // Sleeps until the server sends something, a signal comes, or timeoutMs have passed (no
    // timeout: until one of the others).
    TWake Wait(std::optional<std::uint64_t> timeoutMs);

    // Takes a request to close a window (WM_DELETE_WINDOW) out of what Xlib holds and what has
    // reached the connection, ahead of everything before it, and names the window; 0 when there
    // is none. SDL is not asked, so it never hears of the request taken.
    unsigned long TakeCloseRequest();

    _XDisplay* Display() const { return display_; }

private:
    using TClock = std::chrono::steady_clock;

    _XDisplay* display_;
    int signalReader_;
    unsigned long protocolsAtom_ = 0;
    unsigned long deleteWindowAtom_ = 0;
    // SDL holds a window's loss of focus back for a moment after the server tells it, and
    // passes it on only in a later round of its event handling; so after any input one more
    // round follows by this time, whether or not the server sends anything else.
    std::optional<TClock::time_point> followUp_;
};
