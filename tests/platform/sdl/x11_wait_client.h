#pragma once

struct _XDisplay;

// A connection of the test's own to the X server, with a window whose property changes the
// server reports to it. Xlib's headers stay in the .cpp: their macros clash with the test
// framework's names.
class TWaitClient {
public:
    // Throws std::runtime_error when no X server can be reached.
    TWaitClient();
    ~TWaitClient();
    TWaitClient(const TWaitClient&) = delete;
    TWaitClient& operator=(const TWaitClient&) = delete;

    _XDisplay* Display() const { return display_; }
    // Changes the window's property, then waits for the server's answer to a later request, as
    // a present does: the server's notice of the change is then read off the connection and
    // waits in Xlib's queue.
    void ChangeAndSync();
    // Takes every event that has come so far.
    void TakeEvents();

private:
    _XDisplay* display_;
    unsigned long window_;
};
