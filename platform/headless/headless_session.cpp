/*
 * Posts each simulated input to the backend's queue and runs the loop on it at once; time advances
 * by hopping from one due tick to the next.
 */
#include "headless_session.h"

#include <stdexcept>

void THeadlessSession::Start() {
    application_.ShowMainForm();
    ProcessMessages();
}

void THeadlessSession::AdvanceTime(std::uint64_t ms) {
    const std::uint64_t end = backend_.Milliseconds() + ms;
    ProcessMessages();
    for (;;) {
        // Asked anew each round, since a tick changes what is due next. With a 100 ms timer
        // started at 0, advancing by 250 stops at 100 and 200 before the clock goes to 250.
        const std::optional<std::uint64_t> due = application_.Timers().NextDue();
        if (!due || *due > end || !Running()) {
            break;
        }
        // A tick already overdue must not turn the clock back.
        backend_.SetMilliseconds(std::max(*due, backend_.Milliseconds()));
        ProcessMessages();
    }
    backend_.SetMilliseconds(end);
    ProcessMessages();
}

void THeadlessSession::Click(int x, int y, TMouseButton button) {
    Press(x, y, button);
    Release(x, y, button);
}

void THeadlessSession::DoubleClick(int x, int y) {
    Click(x, y);
    Press(x, y, TMouseButton::Left, true);
    Release(x, y);
}

TForm& THeadlessSession::MainForm() const {
    if (application_.MainForm() == nullptr) {
        throw std::logic_error("the session has no main form; create one first");
    }
    return *application_.MainForm();
}

TNativeWindow* THeadlessSession::Target() const {
    TNativeWindow* window = MainForm().Window();
    if (window == nullptr) {
        throw std::logic_error("the main form is not shown; call Start first");
    }
    return window;
}

void THeadlessSession::Deliver(const TBackendEvent& event) {
    backend_.Post(event);
    ProcessMessages();
}
