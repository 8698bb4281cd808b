// A compositor that fails its clients on purpose, for the game's start to meet: "refuse" ends
// every client's connection with a protocol error on wl_compositor as soon as it binds it;
// "bare" offers wl_compositor and wl_shm but no xdg_wm_base, so no window can be made. It
// listens on SOCKET in XDG_RUNTIME_DIR until it is killed.
#include <stdio.h>
#include <string.h>
#include <wayland-server.h>

static int refuse;

static void BindCompositor(struct wl_client* client, void* data, uint32_t version, uint32_t id) {
    (void)data;
    struct wl_resource* resource =
        wl_resource_create(client, &wl_compositor_interface, (int)version, id);
    if (resource == NULL) {
        wl_client_post_no_memory(client);
        return;
    }
    if (refuse) {
        wl_resource_post_error(resource, 0, "this compositor refuses every client");
    }
}

static void BindShm(struct wl_client* client, void* data, uint32_t version, uint32_t id) {
    (void)data;
    if (wl_resource_create(client, &wl_shm_interface, (int)version, id) == NULL) {
        wl_client_post_no_memory(client);
    }
}

int main(int argc, char** argv) {
    if (argc != 3 || (strcmp(argv[1], "refuse") != 0 && strcmp(argv[1], "bare") != 0)) {
        fprintf(stderr, "usage: faulty_compositor refuse|bare SOCKET\n");
        return 2;
    }
    refuse = strcmp(argv[1], "refuse") == 0;
    struct wl_display* display = wl_display_create();
    if (display == NULL || wl_display_add_socket(display, argv[2]) != 0) {
        fprintf(stderr, "faulty_compositor: cannot listen on %s\n", argv[2]);
        return 1;
    }
    wl_global_create(display, &wl_compositor_interface, 4, NULL, BindCompositor);
    wl_global_create(display, &wl_shm_interface, 1, NULL, BindShm);
    wl_display_run(display);
    wl_display_destroy(display);
    return 0;
}
