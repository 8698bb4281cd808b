#pragma once

#include <vector>

// A connection of the test's own to the X server that makes requests the server refuses, and
// records every error that reaches the handler it installs first. Xlib's headers stay in the
// .cpp: their macros clash with the test framework's names.
class TErrorRequests {
public:
    // Throws std::runtime_error when no X server can be reached.
    TErrorRequests();
    ~TErrorRequests();
    TErrorRequests(const TErrorRequests&) = delete;
    TErrorRequests& operator=(const TErrorRequests&) = delete;

    void SendToGoneWindow();
    void AskForGoneAtom();
    std::vector<int> TakeErrorsSeen();

    // An id that no client was ever given.
    static const unsigned long GoneWindowId;
    static const int BadAtomCode;

private:
    void* display_;
};
