#pragma once

#include <csignal>

// The signals that ask the program to end (SIGTERM, SIGINT, SIGHUP), turned into a byte on a
// pipe that a backend's wait watches, from construction until destruction, when the handlers
// that were there before come back. A hang-up or an interrupt that the program was started with
// ignored (nohup, a background job) stays ignored: whoever started it meant it to outlive them.
class TEndingSignals {
public:
    // What the pipe carries for each ending signal.
    static constexpr char SignalByte = 's';

    TEndingSignals();
    ~TEndingSignals();
    TEndingSignals(const TEndingSignals&) = delete;
    TEndingSignals& operator=(const TEndingSignals&) = delete;

    // The pipe's read end, which blocks: readable once an ending signal has come.
    int Reader() const { return reader_; }
    // Whether an ending signal has come since the last of these was made.
    static bool Requested();
    // Puts a byte that is not SignalByte on the pipe, so that a thread blocked on the reader
    // wakes and can leave.
    void WakeReader() const;

private:
    int reader_ = -1;
    struct sigaction replaced_[3]{};
};
