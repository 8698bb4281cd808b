/*
 * Plays fake clicks and a close request to a window on its own X connection and counts what the
 * server delivers there. The constructor selects events, maps the window, puts the pointer over it
 * and only then registers window and connection with the platform's guard. Click and AskToClose
 * both finish in TakeSeen, which empties the queue, so each result covers only what arrived since
 * the previous call.
 */
#include "guarded_clicks.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include "platform/sdl/x11.h"
#include "wm_delete.h"

namespace {

Display* DisplayOf(void* display) {
    return static_cast<Display*>(display);
}

} // namespace

TGuardedClicks::TGuardedClicks() : display_(XOpenDisplay(nullptr)) {
    Display* display = DisplayOf(display_);
    if (display == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    int opcode = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor) ||
        !XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) {
        // A constructor that throws gets no destructor call, so the connection is closed by hand.
        XCloseDisplay(display);
        throw std::runtime_error("the X server lacks XTest or XInput");
    }
    // Raw clicks on the whole screen, as SDL asks for them.
    major = 2;
    minor = 0;
    XIQueryVersion(display, &major, &minor);
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XIEventMask raw{XIAllMasterDevices, sizeof bits, bits};
    XISelectEvents(display, DefaultRootWindow(display), &raw, 1);

    window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    // StructureNotifyMask is what brings the MapNotify awaited below; without it that loop would
    // never end.
    XSelectInput(display, window_, ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window_, &deleteWindow, 1);
    XMapWindow(display, window_);
    XEvent mapped;
    do {
        XNextEvent(display, &mapped);
    } while (mapped.type != MapNotify);
    // The middle of the 100 by 100 window, since fake button events land wherever the pointer is.
    XWarpPointer(display, None, window_, 0, 0, 0, 0, 50, 50);
    WatchX11Window(window_);
    GuardX11Connection(display);
    // Discards events left over from the setup, so they are not counted in the first result.
    TakeSeen();
}

TGuardedClicks::~TGuardedClicks() {
    ForgetX11Window(window_);
    XCloseDisplay(DisplayOf(display_));
}

TGuardedClicks::TSeen TGuardedClicks::Click(int count) {
    Display* display = DisplayOf(display_);
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    return TakeSeen();
}

TGuardedClicks::TSeen TGuardedClicks::AskToClose() {
    Display* other = XOpenDisplay(nullptr);
    if (other == nullptr) {
        throw std::runtime_error("cannot open a second connection to the X display");
    }
    SendWmDelete(other, window_);
    // Closing flushes the request to the server before TakeSeen makes its round trip.
    XCloseDisplay(other);
    return TakeSeen();
}

// A round trip makes sure the server has sent everything that came before its answer.
TGuardedClicks::TSeen TGuardedClicks::TakeSeen() {
    Display* display = DisplayOf(display_);
    XSync(display, False);
    TSeen seen;
    // XPending keeps XNextEvent from blocking once the queue is empty.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonPress || event.type == ButtonRelease) {
            ++seen.Buttons;
        } else if (event.type == GenericEvent && XGetEventData(display, &event.xcookie)) {
            ++seen.InputExtension;
            XFreeEventData(display, &event.xcookie);
        } else if (event.type == ClientMessage) {
            ++seen.CloseRequests;
        }
    }
    return seen;
}
