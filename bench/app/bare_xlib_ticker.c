/* The ticking window without SDL: the same box on the same beat, drawn into pixels shared with
 * the X server (MIT-SHM) and presented as one rectangle, followed by a round trip so that the
 * next drawing cannot race the server's reading, as SDL's present does. What is left is what
 * any X11 client pays for the tick: a timer wake, one request and the server's answer. */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

/* The box starts at the top and moves down 16 rows a beat. It takes the positions 0, 16 and so on
   up to 320, the last at which its 80 rows still fit into 412. */
enum { kWidth = 353, kHeight = 412, kBoxWidth = 64, kBoxHeight = 80, kStep = 16 };
static const uint32_t kBackground = 0xd4d0c8, kBox = 0x800000;

static int Fail(const char* what) {
    fprintf(stderr, "bare Xlib ticker: %s\n", what);
    return 1;
}

/* The monotonic clock is not moved when the system time is set, so the beat holds through such a
   change. */
static long long Milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

/* Nothing is clipped here, so the rectangle must lie inside the image. Rows are stepped by
   bytes_per_line, which may exceed width times four, and each pixel is written as 32 bits, which
   main checks before the first call. */
static void Fill(XImage* image, int left, int top, int width, int height, uint32_t colour) {
    for (int y = top; y < top + height; ++y) {
        uint32_t* row = (uint32_t*)(image->data + (size_t)y * image->bytes_per_line);
        for (int x = left; x < left + width; ++x) {
            row[x] = colour;
        }
    }
}

int main(int argc, char** argv) {
    char* end = NULL;
    const long beat = argc == 2 ? strtol(argv[1], &end, 10) : 0;
    /* The tests run in this order because end is still NULL when the argument count is wrong. An
       argument without digits leaves end at its start, and one such as "50ms" leaves it at the
       "m"; both are refused. */
    if (argc != 2 || end == argv[1] || *end != '\0' || beat < 1 || beat > 60000) {
        fprintf(stderr, "usage: bench_bare_xlib_ticker BEAT_MS (milliseconds between two moves, "
                        "1 to 60000)\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        return Fail("cannot open the display");
    }
    const int screen = DefaultScreen(display);
    XVisualInfo visual;
    /* A simple window inherits its parent's visual, so the image's visual has to be the screen's
       default one to match it. */
    if (!XMatchVisualInfo(display, screen, 24, TrueColor, &visual) ||
        visual.visual != DefaultVisual(display, screen) || !XShmQueryExtension(display)) {
        return Fail("needs a 24-bit TrueColor screen with MIT-SHM");
    }
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidth, kHeight, 0, 0, 0);
    XStoreName(display, window, "Bare Xlib ticker");
    XSelectInput(display, window, ExposureMask);
    XShmSegmentInfo shared;
    XImage* image =
        XShmCreateImage(display, visual.visual, 24, ZPixmap, NULL, &shared, kWidth, kHeight);
    if (image == NULL || image->bits_per_pixel != 32) {
        return Fail("cannot make a shared image of 32-bit pixels");
    }
    shared.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * kHeight, IPC_CREAT | 0600);
    if (shared.shmid < 0) {
        return Fail("cannot make the shared memory");
    }
    shared.shmaddr = image->data = shmat(shared.shmid, NULL, 0);
    shared.readOnly = False;
    if (shared.shmaddr == (char*)-1 || !XShmAttach(display, &shared)) {
        return Fail("cannot share the memory with the server");
    }
    /* XShmAttach only queues its request. This round trip makes the server act on it before the
       segment is marked for removal. */
    XSync(display, False);
    /* Gone with the last of the two attachments. */
    shmctl(shared.shmid, IPC_RMID, NULL);
    const GC gc = XCreateGC(display, window, 0, NULL);
    Fill(image, 0, 0, kWidth, kHeight, kBackground);
    int top = 0;
    const int left = (kWidth - kBoxWidth) / 2;
    Fill(image, left, top, kBoxWidth, kBoxHeight, kBox);
    XMapWindow(display, window);
    long long next = Milliseconds() + beat;
    for (;;) {
        /* The queue is emptied before each wait, because an event that Xlib has already read, for
           instance during XSync, no longer makes the connection readable and would not wake poll.
           XPending also flushes pending requests such as the map. */
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == Expose) {
                XShmPutImage(display, window, gc, image, 0, 0, 0, 0, kWidth, kHeight, False);
                XSync(display, False);
            }
        }
        const long long now = Milliseconds();
        if (now >= next) {
            const int old = top;
            /* From 304 the box moves to 320, as 304 + 16 + 80 is 400; from 320 the sum would be
               416, so it returns to 0. */
            top = top + kStep + kBoxHeight > kHeight ? 0 : top + kStep;
            Fill(image, left, old, kBoxWidth, kBoxHeight, kBackground);
            Fill(image, left, top, kBoxWidth, kBoxHeight, kBox);
            /* One rectangle covers both the old and the new box. A move from 32 to 48 sends rows
               32 to 127, and the jump from 320 to 0 sends rows 0 to 399. */
            const int from = old < top ? old : top;
            const int to = (old > top ? old : top) + kBoxHeight;
            XShmPutImage(display, window, gc, image, left, from, left, from, kBoxWidth, to - from,
                         False);
            XSync(display, False);
            /* Counting from the planned time and not from now keeps a late wake from shifting the
               later beats. After a long delay the missed moves follow one another without a wait. */
            next += beat;
            continue;
        }
        struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        /* The timeout is at least 1, since now is below next here, and at most the beat, so it
           fits an int. Input from the server ends the wait early. */
        poll(&connection, 1, (int)(next - now));
    }
}
