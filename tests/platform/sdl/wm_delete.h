// Asks an X11 window to close as a window manager's close box does: a WM_DELETE_WINDOW client
// message. Returns what XSendEvent returns: 0 when the server refused it.
#pragma once

#include <X11/Xlib.h>

inline Status SendWmDelete(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(display, window, False, NoEventMask, &event);
}
