// Asks an X11 window to close as a window manager's close box would: a WM_DELETE_WINDOW
// client message. Under a bare X server there is no window manager to send it.
#include "window_argument.h"
#include "wm_delete.h"

int main(int argc, char** argv) {
    unsigned long window = 0;
    int status = 0;
    Display* display = OpenDisplayForWindow(argc, argv, "send_wm_delete", window, status);
    if (display == nullptr) {
        return status;
    }
    const Status sent = SendWmDelete(display, window);
    XCloseDisplay(display);
    if (sent == 0) {
        std::fprintf(stderr, "send_wm_delete: the server refused the message\n");
        return 1;
    }
    return 0;
}
