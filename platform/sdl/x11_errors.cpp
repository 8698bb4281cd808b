#include "x11_errors.h"

#include <cerrno>
#include <cstdio>
#include <set>

#include <X11/Xlib.h>
#include <unistd.h>

namespace {

// Xlib takes plain functions without a context, so what they need is kept here.
XErrorHandler replacedHandler = nullptr;
std::set<unsigned long> watchedWindows;
bool windowDestroyed = false;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        if (watchedWindows.contains(error->resourceid)) {
            windowDestroyed = true;
        }
        return 0;
    }
    return replacedHandler != nullptr ? replacedHandler(display, error) : 0;
}

// Xlib calls exit() if this returns, so it never does.
[[noreturn]] int OnXConnectionLost(Display* display) {
    std::fprintf(stderr, "%s: lost the connection to the X server on display \"%s\"\n",
                 program_invocation_short_name, DisplayString(display));
    _exit(1);
}

} // namespace

void OwnX11Errors() {
    const XErrorHandler previous = XSetErrorHandler(OnXError);
    if (previous != OnXError) {
        replacedHandler = previous;
    }
    XSetIOErrorHandler(OnXConnectionLost);
}

void WatchX11Window(unsigned long window) {
    watchedWindows.insert(window);
}

void ForgetX11Window(unsigned long window) {
    watchedWindows.erase(window);
}

bool X11WindowDestroyed() {
    return windowDestroyed;
}
