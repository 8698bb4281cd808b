// Asks an X11 window to close as a window manager's close box would: a WM_DELETE_WINDOW
// client message. Under a bare X server there is no window manager to send it.
#include "window_argument.h"

int main(int argc, char** argv) {
    unsigned long window = 0;
    int status = 0;
    Display* display = OpenDisplayForWindow(argc, argv, "send_wm_delete", window, status);
    if (display == nullptr) {
        return status;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
    if (sent == 0) {
        std::fprintf(stderr, "send_wm_delete: the server refused the message\n");
        return 1;
    }
    return 0;
}
