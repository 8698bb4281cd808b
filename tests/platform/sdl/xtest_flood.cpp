// Floods the X server with left clicks where the pointer stands, through the XTest extension and
// with no pause between them, as another program on the desktop could. Says "flooding" on
// standard output once the first clicks are on their way, and "done" when the server has taken
// the last of them.
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

int main(int argc, char** argv) {
    char* end = nullptr;
    const long clicks = argc == 2 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0' || clicks <= 0) {
        std::fprintf(stderr, "usage: xtest_flood CLICKS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xtest_flood: cannot open the display\n");
        return 1;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "xtest_flood: the X server has no XTest extension\n");
        return 1;
    }
    for (long i = 0; i < clicks; ++i) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        if (i == 0) {
            XFlush(display);
            std::puts("flooding");
            std::fflush(stdout);
        }
    }
    XSync(display, False);
    std::puts("done");
    XCloseDisplay(display);
    return 0;
}
