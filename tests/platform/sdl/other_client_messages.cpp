// Sends a window what a careless or hostile program on the desktop can send it:
//   xdnd-enter WINDOW  a drag entering it, offering a type by an atom that does not exist;
//   bad-state WINDOW   its window state (_NET_WM_STATE) as 601 bytes rather than a list of atoms.
#include <cstring>
#include <vector>

#include <X11/Xatom.h>

#include "window_argument.h"

int main(int argc, char** argv) {
    const char* usage = "usage: other_client_messages xdnd-enter|bad-state WINDOW-ID\n";
    if (argc != 3 ||
        (std::strcmp(argv[1], "xdnd-enter") != 0 && std::strcmp(argv[1], "bad-state") != 0)) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    unsigned long window = 0;
    int status = 0;
    Display* display =
        OpenDisplayForWindow(argc - 1, argv + 1, "other_client_messages", window, status);
    if (display == nullptr) {
        return status;
    }
    if (std::strcmp(argv[1], "xdnd-enter") == 0) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "XdndEnter", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(DefaultRootWindow(display));
        event.xclient.data.l[1] = 5L << 24;
        event.xclient.data.l[2] = 0x1fffffffL;
        XSendEvent(display, window, False, NoEventMask, &event);
    } else {
        const std::vector<unsigned char> bytes(601, 0x41);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 8,
                        PropModeReplace, bytes.data(), static_cast<int>(bytes.size()));
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
