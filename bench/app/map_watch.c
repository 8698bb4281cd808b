/* Watches the X server for windows being mapped and prints, for each, the wall-clock time in
 * nanoseconds at which the server's notice arrived, one line per window. Without a window
 * manager a program's window is a child of the root, so the root's substructure sees it. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <time.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "bench_map_watch: cannot reach the X server (DISPLAY is '%s')\n",
                XDisplayName(NULL));
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    /* The caller waits for this line, so no map can slip by before the watch is on. */
    printf("watching\n");
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            struct timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            printf("%lld %lu\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
                   (unsigned long)event.xmap.window);
            fflush(stdout);
        }
    }
}
