// Asks the window manager to maximise a window, or to show it full screen, or to stop, as a
// title bar's button or a window menu would: a _NET_WM_STATE client message to the root window.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    constexpr long Remove = 0;
    constexpr long Add = 1;
    if (argc != 4 || (std::strcmp(argv[2], "add") != 0 && std::strcmp(argv[2], "remove") != 0) ||
        (std::strcmp(argv[3], "maximized") != 0 && std::strcmp(argv[3], "fullscreen") != 0)) {
        std::fprintf(stderr, "usage: set_window_state WINDOW-ID add|remove maximized|fullscreen\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0') {
        std::fprintf(stderr, "set_window_state: '%s' is not a window id\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "set_window_state: cannot open the display\n");
        return 1;
    }
    const bool maximise = std::strcmp(argv[3], "maximized") == 0;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = std::strcmp(argv[2], "add") == 0 ? Add : Remove;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(
        display, maximise ? "_NET_WM_STATE_MAXIMIZED_VERT" : "_NET_WM_STATE_FULLSCREEN", False));
    event.xclient.data.l[2] =
        maximise ? static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False))
                 : 0;
    // The source: a pager or a user's tool, rather than an application.
    event.xclient.data.l[3] = 2;
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XCloseDisplay(display);
    if (sent == 0) {
        std::fprintf(stderr, "set_window_state: the server refused the message\n");
        return 1;
    }
    return 0;
}
