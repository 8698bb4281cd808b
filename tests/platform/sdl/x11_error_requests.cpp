/*
 * Sends the X server requests that name things it does not have and gathers the error codes that
 * come back through Xlib's error handler. That handler belongs to the whole process and carries no
 * object, so the codes go to a list shared by the file. A handler installed after the constructor
 * decides what still reaches that list.
 */
#include "x11_error_requests.h"

#include <stdexcept>
#include <utility>

#include <X11/Xlib.h>

namespace {

std::vector<int> errorsSeen;

int RecordError(Display*, XErrorEvent* error) {
    errorsSeen.push_back(error->error_code);
    return 0;
}

Display* AsDisplay(void* display) {
    return static_cast<Display*>(display);
}

} // namespace

const unsigned long TErrorRequests::GoneWindowId = 0x1fffffff;
const int TErrorRequests::BadAtomCode = BadAtom;

TErrorRequests::TErrorRequests() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        throw std::runtime_error(
            "cannot reach an X server; run this test through tests/lib/with_xvfb.sh");
    }
    XSetErrorHandler(RecordError);
}

TErrorRequests::~TErrorRequests() {
    // Null brings back Xlib's default handler, replacing whichever one is installed by now.
    XSetErrorHandler(nullptr);
    XCloseDisplay(AsDisplay(display_));
}

void TErrorRequests::SendToGoneWindow() {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    XSendEvent(AsDisplay(display_), TErrorRequests::GoneWindowId, False, NoEventMask, &event);
    // Errors arrive asynchronously; this round trip has the handler run before the call returns.
    XSync(AsDisplay(display_), False);
}

void TErrorRequests::AskForGoneAtom() {
    XGetAtomName(AsDisplay(display_), TErrorRequests::GoneWindowId);
    XSync(AsDisplay(display_), False);
}

std::vector<int> TErrorRequests::TakeErrorsSeen() {
    return std::exchange(errorsSeen, {});
}
