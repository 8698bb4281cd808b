// Destroys another program's X11 window, as a misbehaving client could: the window is gone
// while the program that made it still runs.
#include "window_argument.h"

int main(int argc, char** argv) {
    unsigned long window = 0;
    int status = 0;
    Display* display = OpenDisplayForWindow(argc, argv, "destroy_window", window, status);
    if (display == nullptr) {
        return status;
    }
    XDestroyWindow(display, window);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
