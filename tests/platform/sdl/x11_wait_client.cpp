/*
 * Keeps an unmapped window whose property changes return to the same connection as events, so a
 * test can choose when Xlib's queue holds some.
 */
#include "x11_wait_client.h"

#include <stdexcept>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

TWaitClient::TWaitClient() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        throw std::runtime_error(
            "cannot reach an X server; run this test through tests/lib/with_xvfb.sh");
    }
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 16, 16, 0, 0, 0);
    XSelectInput(display_, window_, PropertyChangeMask);
    XSync(display_, False);
}

TWaitClient::~TWaitClient() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void TWaitClient::ChangeAndSync() {
    const unsigned char value[] = "waiting";
    // Writing the same seven bytes again still raises a PropertyNotify, so repeated calls keep
    // producing events.
    XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace, value,
                    sizeof value - 1);
    XSync(display_, False);
}

void TWaitClient::TakeEvents() {
    // XNextEvent blocks on an empty queue, hence the check first.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
    }
}
