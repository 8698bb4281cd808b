#pragma once

// A window of the test's own on a connection that the program's guard stands on, with a person's
// clicks played to it through XTest. Xlib's headers stay in the .cpp: their macros clash with the
// test framework's names.
class TGuardedClicks {
public:
    // What reached the connection's queue after the clicks, by kind.
    struct TSeen {
        int Buttons = 0;
        // The input extension's events whose data could be claimed, as SDL claims it.
        int InputExtension = 0;
        int CloseRequests = 0;
    };

    // Throws std::runtime_error when no X server (with XTest and XInput 2) can be reached.
    TGuardedClicks();
    ~TGuardedClicks();
    TGuardedClicks(const TGuardedClicks&) = delete;
    TGuardedClicks& operator=(const TGuardedClicks&) = delete;

    // Clicks the window COUNT times and takes everything the server sent meanwhile.
    TSeen Click(int count);
    // Asks the window to close (WM_DELETE_WINDOW) from another connection, as a window manager
    // would, and takes everything the server sent meanwhile.
    TSeen AskToClose();

private:
    TSeen TakeSeen();

    void* display_;
    unsigned long window_ = 0;
};
