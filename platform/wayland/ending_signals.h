#pragma once

// The signals that ask the program to end (SIGTERM, SIGINT, SIGHUP), turned into a byte on a
// pipe that the loop's poll watches, from construction until destruction. A signal that the
// program was started with ignored stays ignored, as whoever started it asked.
class TEndingSignals {
public:
    TEndingSignals();
    ~TEndingSignals();
    TEndingSignals(const TEndingSignals&) = delete;
    TEndingSignals& operator=(const TEndingSignals&) = delete;

    // The pipe's read end: readable once an ending signal has come.
    int Reader() const { return reader_; }
    bool Requested() const;

private:
    int reader_ = -1;
    // The signals whose handler is ours, to be put back to the default at the end.
    bool handled_[3] = {};
};
