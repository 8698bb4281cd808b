/* The ticking window on Wayland without SDL or the game: libwayland-client, an xdg toplevel,
 * one wl_shm pool of two 353 x 412 buffers, and the 64 x 80 box moved down a cell on a fixed
 * beat, drawn into a buffer the compositor has released and damaged as the rectangles of its
 * old and new place; between beats it sleeps in poll on the connection. The floor of any
 * Wayland client of the game's size at the game's pace. */
#define _GNU_SOURCE

#include <errno.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include "xdg-shell.h"

/* kLeft centres the box across the window: (353 - 64) / 2 is 144 in whole numbers. The box moves
   only down, so its left edge stays constant. */
enum { kWidth = 353, kHeight = 412, kBoxWidth = 64, kBoxHeight = 80, kStep = 16, kLeft = 144 };
static const uint32_t kBackground = 0xd4d0c8, kBox = 0x800000;

/* One half of the shared pool. Busy is set when the buffer is committed and cleared by Release; in
   between the compositor may be reading Pixels, so nothing may be drawn there. */
struct TBuffer {
    struct wl_buffer* Buffer;
    uint32_t* Pixels;
    int Busy;
    /* Where this buffer shows the box. */
    int BoxTop;
};

static struct wl_compositor* compositor;
static struct wl_shm* shm;
static struct xdg_wm_base* windowManager;
/* Set by the handlers below, which run only while main dispatches events, so plain ints are
   enough. */
static int configured, closed;

static int Fail(const char* what) {
    fprintf(stderr, "bare Wayland ticker: %s\n", what);
    return 1;
}

/* The monotonic clock keeps the beat steady when the wall clock is changed. 2 s and 345678901 ns
   give 2345. */
static long long Milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

/* Paints the box's columns over the given rows. Nothing is clipped, so top + height must stay
   within kHeight. */
static void Fill(uint32_t* pixels, int top, int height, uint32_t colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = kLeft; x < kLeft + kBoxWidth; ++x) {
            pixels[(size_t)y * kWidth + x] = colour;
        }
    }
}

/* Runs during main's roundtrip, once for each global announced. A missing interface, or a
   compositor older than version 4, leaves its pointer NULL for main to check; version 4 is the
   first with wl_surface_damage_buffer. */
static void Global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    if (strcmp(interface, wl_compositor_interface.name) == 0 && version >= 4) {
        compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 4);
    } else if (strcmp(interface, wl_shm_interface.name) == 0) {
        shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
        windowManager = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
    }
}

static void GlobalRemove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

/* A client that leaves pings unanswered may be treated as hung. */
static void Ping(void* data, struct xdg_wm_base* base, uint32_t serial) {
    (void)data;
    xdg_wm_base_pong(base, serial);
}

/* The configure has to be acknowledged before the first buffer is attached; the flag then ends
   main's wait. */
static void SurfaceConfigure(void* data, struct xdg_surface* surface, uint32_t serial) {
    (void)data;
    xdg_surface_ack_configure(surface, serial);
    configured = 1;
}

/* The suggested size is ignored, as the equal minimum and maximum sizes ask for a fixed window. */
static void ToplevelConfigure(void* data, struct xdg_toplevel* toplevel, int32_t width,
                              int32_t height, struct wl_array* states) {
    (void)data, (void)toplevel, (void)width, (void)height, (void)states;
}

static void ToplevelClose(void* data, struct xdg_toplevel* toplevel) {
    (void)data, (void)toplevel;
    closed = 1;
}

/* With xdg_wm_base bound at version 1, neither this event nor the capabilities one is sent; the
   handlers fill the listener's slots. */
static void ToplevelBounds(void* data, struct xdg_toplevel* toplevel, int32_t width,
                           int32_t height) {
    (void)data, (void)toplevel, (void)width, (void)height;
}

static void ToplevelCapabilities(void* data, struct xdg_toplevel* toplevel,
                                 struct wl_array* capabilities) {
    (void)data, (void)toplevel, (void)capabilities;
}

/* data is the TBuffer registered with the listener, so the right half of the pool becomes free to
   draw in. */
static void Release(void* data, struct wl_buffer* buffer) {
    (void)buffer;
    ((struct TBuffer*)data)->Busy = 0;
}

static const struct wl_registry_listener registryListener = {Global, GlobalRemove};
static const struct xdg_wm_base_listener windowManagerListener = {Ping};
static const struct xdg_surface_listener surfaceListener = {SurfaceConfigure};
static const struct xdg_toplevel_listener toplevelListener = {ToplevelConfigure, ToplevelClose,
                                                              ToplevelBounds, ToplevelCapabilities};
static const struct wl_buffer_listener bufferListener = {Release};

int main(int argc, char** argv) {
    char* end = NULL;
    const long beat = argc == 2 ? strtol(argv[1], &end, 10) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0' || beat < 1 || beat > 60000) {
        fprintf(stderr, "usage: bench_bare_wayland_ticker BEAT_MS (milliseconds between two "
                        "moves, 1 to 60000)\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        return Fail("cannot connect to the compositor");
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    /* The roundtrip returns once the compositor has answered the registry request, so by then the
       globals it offers have gone through Global. */
    if (wl_display_roundtrip(display) < 0 || compositor == NULL || shm == NULL ||
        windowManager == NULL) {
        return Fail("the compositor lacks wl_compositor 4, wl_shm or xdg_wm_base");
    }
    xdg_wm_base_add_listener(windowManager, &windowManagerListener, NULL);
    struct wl_surface* surface = wl_compositor_create_surface(compositor);
    struct xdg_surface* xdgSurface = xdg_wm_base_get_xdg_surface(windowManager, surface);
    xdg_surface_add_listener(xdgSurface, &surfaceListener, NULL);
    struct xdg_toplevel* toplevel = xdg_surface_get_toplevel(xdgSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, NULL);
    xdg_toplevel_set_title(toplevel, "Bare Wayland ticker");
    xdg_toplevel_set_min_size(toplevel, kWidth, kHeight);
    xdg_toplevel_set_max_size(toplevel, kWidth, kHeight);
    /* This commit carries no buffer: it asks for the first configure, and attaching one earlier
       would be a protocol error. */
    wl_surface_commit(surface);

    /* Four bytes a pixel: 353 * 412 * 4 is 581744 bytes, and the pool holds twice that. */
    const size_t bufferSize = (size_t)kWidth * kHeight * 4;
    const int file = memfd_create("bare-wayland-ticker", MFD_CLOEXEC);
    if (file < 0 || ftruncate(file, (off_t)(2 * bufferSize)) != 0) {
        return Fail("cannot make the shared memory");
    }
    uint32_t* memory = mmap(NULL, 2 * bufferSize, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory == MAP_FAILED) {
        return Fail("cannot map the shared memory");
    }
    struct wl_shm_pool* pool = wl_shm_create_pool(shm, file, (int32_t)(2 * bufferSize));
    struct TBuffer buffers[2];
    for (int i = 0; i < 2; ++i) {
        buffers[i].Buffer = wl_shm_pool_create_buffer(pool, (int32_t)(i * bufferSize), kWidth,
                                                      kHeight, kWidth * 4, WL_SHM_FORMAT_XRGB8888);
        /* memory counts in pixels, not bytes, hence the division by 4: the second buffer starts at
           pixel 145436. */
        buffers[i].Pixels = memory + i * bufferSize / 4;
        buffers[i].Busy = 0;
        buffers[i].BoxTop = 0;
        wl_buffer_add_listener(buffers[i].Buffer, &bufferListener, &buffers[i]);
        for (size_t p = 0; p < (size_t)kWidth * kHeight; ++p) {
            buffers[i].Pixels[p] = kBackground;
        }
        Fill(buffers[i].Pixels, 0, kBoxHeight, kBox);
    }
    /* The buffers keep the pool's memory alive, and the mapping outlasts the descriptor, so both
       can go now. */
    wl_shm_pool_destroy(pool);
    close(file);
    while (!configured) {
        if (wl_display_dispatch(display) < 0) {
            return Fail("lost the compositor");
        }
    }

    int top = 0, shownTop = 0, first = 1;
    /* The first beat is due at once, so the first pass attaches a buffer and the window appears. */
    long long next = Milliseconds();
    while (!closed) {
        const long long now = Milliseconds();
        if (now >= next) {
            /* Counted from the due time, not from now, so a late wake-up doesn't slow the pace. It
               advances even when both buffers are busy; that beat's move is then dropped. */
            next += beat;
            struct TBuffer* free = !buffers[0].Busy   ? &buffers[0]
                                   : !buffers[1].Busy ? &buffers[1]
                                                      : NULL;
            if (free != NULL) {
                if (!first) {
                    /* The remainder is by 332, so after 320 comes 336 % 332 = 4. top stays at most
                       331, which keeps the box's last row inside the buffer. */
                    top = (top + kStep) % (kHeight - kBoxHeight);
                }
                /* Erases the box where this buffer last had it, which can be older than the place
                   on the screen when the two buffers alternate. */
                Fill(free->Pixels, free->BoxTop, kBoxHeight, kBackground);
                Fill(free->Pixels, top, kBoxHeight, kBox);
                free->BoxTop = top;
                wl_surface_attach(surface, free->Buffer, 0, 0);
                if (first) {
                    wl_surface_damage_buffer(surface, 0, 0, kWidth, kHeight);
                } else {
                    /* Damage describes what changes on the screen, so the old place is shownTop
                       from the last commit, not this buffer's own BoxTop. */
                    wl_surface_damage_buffer(surface, kLeft, shownTop, kBoxWidth, kBoxHeight);
                    wl_surface_damage_buffer(surface, kLeft, top, kBoxWidth, kBoxHeight);
                }
                wl_surface_commit(surface);
                free->Busy = 1;
                shownTop = top;
                first = 0;
            }
        }
        /* Preparing to read fails while events are still queued, so they are dispatched first.
           Once it succeeds, it must be paired with a read or a cancel on every path. */
        while (wl_display_prepare_read(display) != 0) {
            wl_display_dispatch_pending(display);
        }
        /* EAGAIN means only that the socket is full; the rest stays queued for the flush of a
           later pass. */
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            return Fail("lost the compositor");
        }
        /* Measured again after drawing. An overdue beat gives a timeout of 0, so poll only checks
           for events and the loop goes straight on. */
        const long long left = next - Milliseconds();
        struct pollfd watched = {wl_display_get_fd(display), POLLIN, 0};
        if (poll(&watched, 1, left > 0 ? (int)left : 0) > 0) {
            if (wl_display_read_events(display) < 0) {
                return Fail("lost the compositor");
            }
        } else {
            wl_display_cancel_read(display);
        }
        /* Reading only queues the events; Release, Ping and ToplevelClose run here, before the
           loop tests closed again. */
        if (wl_display_dispatch_pending(display) < 0) {
            return Fail("lost the compositor");
        }
    }
    wl_display_disconnect(display);
    return 0;
}
