#include "x11_errors.h"

#include <X11/Xlib.h>

namespace {

// Xlib takes a plain function without a context, so the handler it replaced is kept here.
XErrorHandler replacedHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) {
        return 0;
    }
    return replacedHandler != nullptr ? replacedHandler(display, error) : 0;
}

} // namespace

void TolerateGoneWindows() {
    replacedHandler = XSetErrorHandler(OnXError);
}

void StopToleratingGoneWindows() {
    XSetErrorHandler(replacedHandler);
    replacedHandler = nullptr;
}
