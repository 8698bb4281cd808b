/*
 * Keeps a drawn title bar on a subsurface above the window. Show compares the wanted scale,
 * viewport use and focus with what was drawn last, and only on a difference paints a new buffer,
 * attaches it and commits. SetCaption merely spoils that comparison, so a new caption appears with
 * the next Show.
 */
#include "title_bar.h"

#include <stdexcept>
#include <utility>

#include <viewporter.h>
#include <wayland-client.h>

#include "title_bar_picture.h"
#include "wayland_backend.h"

TTitleBar::TTitleBar(const TWaylandGlobals& globals, wl_surface* window, int width,
                     std::string caption)
    : globals_(globals), width_(width), caption_(std::move(caption)) {
    if (globals_.Subcompositor == nullptr) {
        throw std::runtime_error("the Wayland compositor draws no title bars and offers no "
                                 "wl_subcompositor for the window's own");
    }
    surface_ = wl_compositor_create_surface(globals_.Compositor);
    subsurface_ = wl_subcompositor_get_subsurface(globals_.Subcompositor, surface_, window);
    // The position counts from the window surface's top left corner, so a negative y puts the bar
    // above it.
    wl_subsurface_set_position(subsurface_, 0, -TitleBarHeight);
    if (globals_.Viewporter != nullptr) {
        viewport_ = wp_viewporter_get_viewport(globals_.Viewporter, surface_);
    }
}

TTitleBar::~TTitleBar() {
    if (viewport_ != nullptr) {
        wp_viewport_destroy(viewport_);
    }
    wl_subsurface_destroy(subsurface_);
    wl_surface_destroy(surface_);
}

void TTitleBar::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    // Drawn afresh at the next Show.
    scale_ = 0;
}

void TTitleBar::Show(int scale, bool throughViewport, bool active) {
    // scale_ starts at 0, which no real scale equals, so the first Show draws.
    if (scale == scale_ && throughViewport == throughViewport_ && active == active_) {
        return;
    }
    // A new buffer each time, since the compositor may still be reading the old one. At scale 2 a
    // 640 wide bar gets 1280 x 40 pixels.
    auto picture =
        std::make_unique<TShmBuffer>(globals_.Shm, width_ * scale, TitleBarHeight * scale, [] {});
    PaintTitleBar(picture->Image(), scale, caption_, active);
    if (throughViewport) {
        wl_surface_set_buffer_scale(surface_, 1);
        wp_viewport_set_destination(viewport_, width_, TitleBarHeight);
    } else {
        // A destination of -1 x -1 unsets an earlier one, which would otherwise go on fixing the
        // bar's size.
        if (viewport_ != nullptr) {
            wp_viewport_set_destination(viewport_, -1, -1);
        }
        wl_surface_set_buffer_scale(surface_, scale);
    }
    wl_surface_attach(surface_, picture->Buffer(), 0, 0);
    wl_surface_damage_buffer(surface_, 0, 0, width_ * scale, TitleBarHeight * scale);
    wl_surface_commit(surface_);
    // The shown buffer moves to replaced_ and lives for one more redraw; the one replaced before
    // it is destroyed here.
    replaced_ = std::exchange(shown_, std::move(picture));
    scale_ = scale;
    throughViewport_ = throughViewport;
    active_ = active;
}
