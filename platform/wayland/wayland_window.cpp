/*
 * Shows the game's framebuffer in a Wayland toplevel window of fixed size. Present records what
 * changed and SendFrame does the sending, but only once the compositor has configured the window,
 * no earlier frame is pending and a buffer is free. What cannot go out yet stays recorded, and
 * SendFrame is tried again from the configure, frame and buffer callbacks and on a change of
 * scale. SendFrame also applies a new scale, which rebuilds the buffers. Release takes the Wayland
 * objects down in the order the protocol demands.
 */
#include "wayland_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fractional-scale-v1.h>
#include <linux/input-event-codes.h>
#include <viewporter.h>
#include <wayland-client.h>
#include <xdg-decoration-unstable-v1.h>
#include <xdg-shell.h>

#include "../scale/display_scale.h"
#include "title_bar.h"
#include "title_bar_picture.h"
#include "wayland_backend.h"

// libwayland calls the listeners from C code, through which no C++ exception may pass, so
// callbacks that can throw do their work in here and the backend gets the exception.
template <class TAction>
void TWaylandWindow::Guarded(TAction action) {
    try {
        action();
    } catch (...) {
        backend_.Fail(std::current_exception());
    }
}

TWaylandWindow::TWaylandWindow(TWaylandBackend& backend, const TWindowRequest& request)
    : backend_(backend), width_(request.ClientWidth), height_(request.ClientHeight),
      caption_(request.Caption) {
    const TWaylandGlobals& globals = backend_.Globals();
    surface_ = wl_compositor_create_surface(globals.Compositor);
    backend_.AddWindow(surface_, this);
    static const wl_surface_listener surfaceListener = [] {
        wl_surface_listener listener{};
        listener.enter = [](void* data, wl_surface*, wl_output* output) {
            auto& self = *static_cast<TWaylandWindow*>(data);
            self.outputs_.push_back(output);
            self.ScaleMayHaveChanged();
        };
        listener.leave = [](void* data, wl_surface*, wl_output* output) {
            static_cast<TWaylandWindow*>(data)->LeaveOutput(output);
        };
        return listener;
    }();
    wl_surface_add_listener(surface_, &surfaceListener, this);
    // Both are needed: the buffer is drawn at a whole scale, and only the viewport can shrink it
    // to a fractional one.
    if (globals.FractionalScale != nullptr && globals.Viewporter != nullptr) {
        static const wp_fractional_scale_v1_listener fractionalListener = [] {
            wp_fractional_scale_v1_listener listener{};
            listener.preferred_scale = [](void* data, wp_fractional_scale_v1*,
                                          std::uint32_t scale) {
                auto& self = *static_cast<TWaylandWindow*>(data);
                // The protocol counts in 120ths, so 180 means 1.5. The cap of 960 holds the scale
                // at 8 and is applied before the cast to int.
                self.preferredScale120_ = static_cast<int>(std::min<std::uint32_t>(scale, 960));
                self.ScaleMayHaveChanged();
            };
            return listener;
        }();
        fractionalScale_ =
            wp_fractional_scale_manager_v1_get_fractional_scale(globals.FractionalScale, surface_);
        wp_fractional_scale_v1_add_listener(fractionalScale_, &fractionalListener, this);
        viewport_ = wp_viewporter_get_viewport(globals.Viewporter, surface_);
    }
    try {
        MakeToplevel(request);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the objects made so far are
        // let go here; Release skips those that are still null.
        Release();
        throw;
    }
}

TWaylandWindow::~TWaylandWindow() {
    Release();
}

// The protocol wants the decoration destroyed before its toplevel, the toplevel before its xdg
// surface, and that before the wl_surface. The backend forgets the window first, while its
// surfaces still exist.
void TWaylandWindow::Release() {
    backend_.ForgetWindow(this);
    if (frameCallback_ != nullptr) {
        wl_callback_destroy(frameCallback_);
    }
    titleBar_.reset();
    if (decoration_ != nullptr) {
        zxdg_toplevel_decoration_v1_destroy(decoration_);
    }
    if (toplevel_ != nullptr) {
        xdg_toplevel_destroy(toplevel_);
    }
    if (xdgSurface_ != nullptr) {
        xdg_surface_destroy(xdgSurface_);
    }
    if (viewport_ != nullptr) {
        wp_viewport_destroy(viewport_);
    }
    if (fractionalScale_ != nullptr) {
        wp_fractional_scale_v1_destroy(fractionalScale_);
    }
    for (std::unique_ptr<TShmBuffer>& buffer : buffers_) {
        buffer.reset();
    }
    wl_surface_destroy(surface_);
}

// An xdg toplevel pinned to the form's size, asked for the compositor's title bar where it
// can draw one; where it cannot, or will not, the window draws its own.
void TWaylandWindow::MakeToplevel(const TWindowRequest& request) {
    const TWaylandGlobals& globals = backend_.Globals();
    static const xdg_surface_listener xdgSurfaceListener = [] {
        xdg_surface_listener listener{};
        listener.configure = [](void* data, xdg_surface* surface, std::uint32_t serial) {
            // The acknowledgement must come before the commit made under Configured, since that
            // commit is what answers the configure.
            xdg_surface_ack_configure(surface, serial);
            static_cast<TWaylandWindow*>(data)->Configured();
        };
        return listener;
    }();
    static const xdg_toplevel_listener toplevelListener = [] {
        xdg_toplevel_listener listener{};
        // Whatever size the compositor proposes, the window stays the form's.
        listener.configure = [](void* data, xdg_toplevel*, std::int32_t, std::int32_t,
                                wl_array* states) {
            static_cast<TWaylandWindow*>(data)->ToplevelConfigure(states);
        };
        listener.close = [](void* data, xdg_toplevel*) {
            auto& self = *static_cast<TWaylandWindow*>(data);
            self.backend_.Post(TCloseEvent{&self});
        };
        listener.configure_bounds = [](void*, xdg_toplevel*, std::int32_t, std::int32_t) {
        };
        listener.wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {
        };
        return listener;
    }();
    xdgSurface_ = xdg_wm_base_get_xdg_surface(globals.WindowManager, surface_);
    xdg_surface_add_listener(xdgSurface_, &xdgSurfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_title(toplevel_, request.Caption.c_str());
    xdg_toplevel_set_app_id(toplevel_, CRUMLET_APP_ID);
    if (globals.ServerDecorations != nullptr) {
        static const zxdg_toplevel_decoration_v1_listener decorationListener = [] {
            zxdg_toplevel_decoration_v1_listener listener{};
            listener.configure = [](void* data, zxdg_toplevel_decoration_v1*, std::uint32_t mode) {
                auto& self = *static_cast<TWaylandWindow*>(data);
                self.Guarded([&self, mode] {
                    self.UseTitleBar(mode != ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
                });
            };
            return listener;
        }();
        decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(globals.ServerDecorations,
                                                                         toplevel_);
        zxdg_toplevel_decoration_v1_add_listener(decoration_, &decorationListener, this);
        zxdg_toplevel_decoration_v1_set_mode(decoration_,
                                             ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
        UseTitleBar(false);
    } else {
        UseTitleBar(true);
    }
    // This first commit must carry no buffer. It asks for the configure event, before which
    // SendFrame sends nothing.
    wl_surface_commit(surface_);
}

// The window's geometry and its one size count the title bar in, so that the compositor
// places, moves and frames the two as one window; the surface below keeps the form's size.
void TWaylandWindow::UseTitleBar(bool own) {
    if (own && !titleBar_) {
        titleBar_ = std::make_unique<TTitleBar>(backend_.Globals(), surface_, width_, caption_);
        // The bar's surface is entered under the same window, so that a pointer over the bar leads
        // to this object.
        backend_.AddWindow(titleBar_->Surface(), this);
    } else if (!own && titleBar_) {
        backend_.ForgetSurface(titleBar_->Surface());
        titleBar_.reset();
        closeBoxPressed_ = false;
    }
    const int top = own ? TitleBarHeight : 0;
    // The form's surface starts at 0, so the bar lies above it at negative y. With a bar of 30, a
    // form of 640 x 480 gets a geometry from -30, 510 high. Equal limits rule out resizing.
    xdg_surface_set_window_geometry(xdgSurface_, 0, -top, width_, height_ + top);
    xdg_toplevel_set_min_size(toplevel_, width_, height_ + top);
    xdg_toplevel_set_max_size(toplevel_, width_, height_ + top);
}

void TWaylandWindow::ToplevelConfigure(wl_array* states) {
    // Each configure lists all the states that hold, so the window is inactive unless the list
    // says otherwise. The array's size is in bytes: 12 bytes are 3 states.
    active_ = false;
    const auto* state = static_cast<const std::uint32_t*>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof *state; ++i) {
        if (state[i] == XDG_TOPLEVEL_STATE_ACTIVATED) {
            active_ = true;
        }
    }
}

// The bar comes with the window's first frame, at the scale the window is drawn at.
void TWaylandWindow::ShowTitleBar() {
    if (titleBar_ && buffers_[0]) {
        titleBar_->Show(scale_, throughViewport_, active_);
    }
}

bool TWaylandWindow::IsTitleBar(const wl_surface* surface) const {
    return titleBar_ && titleBar_->Surface() == surface;
}

void TWaylandWindow::TitleBarButton(wl_seat* seat, std::uint32_t serial, std::uint32_t button,
                                    bool pressed, TPoint at) {
    if (!titleBar_ || button != BTN_LEFT) {
        return;
    }
    const bool onCloseBox = CloseBoxOf(width_).Contains(at);
    if (pressed && onCloseBox) {
        closeBoxPressed_ = true;
    } else if (pressed) {
        // The move needs the serial of the press that starts it, as the compositor takes over the
        // drag from there.
        xdg_toplevel_move(toplevel_, seat, serial);
    } else if (std::exchange(closeBoxPressed_, false) && onCloseBox) {
        backend_.Post(TCloseEvent{this});
    }
}

void TWaylandWindow::SetCaption(std::string_view caption) {
    caption_ = caption;
    xdg_toplevel_set_title(toplevel_, caption_.c_str());
    if (titleBar_) {
        titleBar_->SetCaption(caption_);
        // Before the first configure the new caption only waits; Configured then shows the bar
        // with it.
        if (configured_) {
            ShowTitleBar();
            wl_surface_commit(surface_);
        }
    }
}

void TWaylandWindow::Configured() {
    Guarded([this] {
        configured_ = true;
        ShowTitleBar();
        // An acknowledged configure takes effect with the next commit. SendFrame has made one when
        // it returns true; otherwise it is made here.
        if (!SendFrame()) {
            wl_surface_commit(surface_);
        }
    });
}

void TWaylandWindow::LeaveOutput(wl_output* output) {
    std::erase(outputs_, output);
    ScaleMayHaveChanged();
}

int TWaylandWindow::WantedScale() const {
    // Rounds up to a whole scale: 120 gives 239 / 120 = 1, and 150 gives 269 / 120 = 2. Without a
    // preferred scale the largest among the window's outputs counts, and at least 1.
    if (preferredScale120_ > 0) {
        return (preferredScale120_ + 119) / 120;
    }
    int scale = 1;
    for (wl_output* output : outputs_) {
        scale = std::max(scale, backend_.OutputScale(output));
    }
    return scale;
}

void TWaylandWindow::ScaleMayHaveChanged() {
    Guarded([this] {
        if (WantedScale() != scale_) {
            SendFrame();
        }
    });
}

// New buffers for a new scale. The old ones go even while the compositor holds one: what it
// showed last stays on the screen until the commit that follows replaces it.
void TWaylandWindow::UseScale(int scale) {
    scale_ = scale;
    for (std::unique_ptr<TShmBuffer>& buffer : buffers_) {
        buffer =
            std::make_unique<TShmBuffer>(backend_.Globals().Shm, width_ * scale, height_ * scale,
                                         [this] { Guarded([this] { SendFrame(); }); });
        // Stale and damage_ count in the form's pixels, not the buffer's. A new buffer lacks the
        // whole picture, so all of it is stale.
        buffer->Stale.Add(TRect{0, 0, width_, height_});
    }
    damage_.Add(TRect{0, 0, width_, height_});
    throughViewport_ = preferredScale120_ > 0;
    if (throughViewport_) {
        // Drawn at the next whole scale, shown at the surface's size through the viewport.
        wl_surface_set_buffer_scale(surface_, 1);
        wp_viewport_set_destination(viewport_, width_, height_);
    } else {
        if (viewport_ != nullptr) {
            wp_viewport_set_destination(viewport_, -1, -1);
        }
        wl_surface_set_buffer_scale(surface_, scale);
    }
    ShowTitleBar();
}

// Changes are noted twice: in damage_ for the screen and in Stale for each buffer. When a frame
// goes out through one buffer, another still lacks its changes and catches up on its own turn. The
// framebuffer is kept by address and read by later callbacks, so it must outlive the call. The
// result is true even when the frame has to wait.
bool TWaylandWindow::Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) {
    framebuffer_ = &framebuffer;
    for (const TRect& rect : changed) {
        damage_.Add(rect);
        for (std::unique_ptr<TShmBuffer>& buffer : buffers_) {
            if (buffer) {
                buffer->Stale.Add(rect);
            }
        }
    }
    SendFrame();
    return true;
}

bool TWaylandWindow::SendFrame() {
    if (!configured_ || frameCallback_ != nullptr || framebuffer_ == nullptr) {
        return false;
    }
    if (framebuffer_->Width() != width_ || framebuffer_->Height() != height_) {
        throw std::logic_error("a form of " + std::to_string(framebuffer_->Width()) + " x " +
                               std::to_string(framebuffer_->Height()) +
                               " pixels cannot be shown in its window of " +
                               std::to_string(width_) + " x " + std::to_string(height_));
    }
    // Must come before the damage test, because UseScale marks the whole form as damaged.
    if (const int wanted = WantedScale(); wanted != scale_ || !buffers_[0]) {
        UseScale(wanted);
    }
    if (damage_.Rects.empty()) {
        return false;
    }
    const auto free = std::find_if(buffers_.begin(), buffers_.end(),
                                   [](const auto& buffer) { return !buffer->Busy(); });
    // The damage stays recorded, so the next try sends it.
    if (free == buffers_.end()) {
        return false;
    }
    TShmBuffer& buffer = **free;
    for (const TRect& rect : std::exchange(buffer.Stale.Rects, {})) {
        ScalePixels(*framebuffer_, rect, scale_, buffer.Image());
    }
    wl_surface_attach(surface_, buffer.Buffer(), 0, 0);
    for (const TRect& rect : std::exchange(damage_.Rects, {})) {
        const TRect scaled = ScaledRect(rect, scale_);
        wl_surface_damage_buffer(surface_, scaled.Left, scaled.Top, scaled.Width(),
                                 scaled.Height());
    }
    static const wl_callback_listener frameListener = [] {
        wl_callback_listener listener{};
        listener.done = [](void* data, wl_callback* callback, std::uint32_t) {
            auto& self = *static_cast<TWaylandWindow*>(data);
            wl_callback_destroy(callback);
            // Cleared before the retry, since SendFrame sends nothing while a callback is set.
            self.frameCallback_ = nullptr;
            self.Guarded([&self] { self.SendFrame(); });
        };
        return listener;
    }();
    // The request belongs to the coming commit, so it has to be made before it.
    frameCallback_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frameCallback_, &frameListener, this);
    wl_surface_commit(surface_);
    // From the commit on the compositor may read the buffer, so the search above must pass it over
    // while it is busy.
    buffer.SetBusy();
    return true;
}
