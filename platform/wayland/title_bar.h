#pragma once

#include <memory>
#include <string>

#include "shm_buffer.h"

struct wl_subsurface;
struct wl_surface;
struct wp_viewport;
struct TWaylandGlobals;

// The game's own title bar, for a compositor that draws none: a subsurface of the window's
// width just above its surface, with a buffer of its own that is drawn only when the caption,
// the scale or the window's focus changes. What it shows reaches the screen with the window's
// next commit, as a subsurface's state does.
class TTitleBar {
public:
    // Throws std::runtime_error when the compositor offers no subsurfaces.
    TTitleBar(const TWaylandGlobals& globals, wl_surface* window, int width, std::string caption);
    ~TTitleBar();
    TTitleBar(const TTitleBar&) = delete;
    TTitleBar& operator=(const TTitleBar&) = delete;

    wl_surface* Surface() const { return surface_; }
    void SetCaption(std::string caption);
    // Shows the bar at the window's scale for its focus. throughViewport: the window is drawn
    // at the whole scale above a fractional one and shown at its size through a viewport, and
    // so is the bar.
    void Show(int scale, bool throughViewport, bool active);

private:
    const TWaylandGlobals& globals_;
    int width_;
    std::string caption_;
    wl_surface* surface_ = nullptr;
    wl_subsurface* subsurface_ = nullptr;
    wp_viewport* viewport_ = nullptr;
    // What the bar shows, and what it showed before, which the compositor may still read until
    // the window's next commit has replaced it.
    std::unique_ptr<TShmBuffer> shown_;
    std::unique_ptr<TShmBuffer> replaced_;
    int scale_ = 0;
    bool throughViewport_ = false;
    bool active_ = false;
};
