#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../backend.h"
#include "../form.h"
#include "shm_buffer.h"

struct wl_array;
struct wl_callback;
struct wl_output;
struct wl_seat;
struct wl_surface;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct xdg_surface;
struct xdg_toplevel;
struct zxdg_toplevel_decoration_v1;

class TTitleBar;
class TWaylandBackend;

// A window of the form's fixed size on a Wayland compositor: an xdg toplevel with the
// compositor's own title bar where it offers one (xdg-decoration), else one of the game's own
// above the window's surface, which the window's geometry counts in.
//
// How pixels reach the compositor: the form draws into pixels of its own, and the window keeps
// two shared-memory buffers of the window's size (the form's, times the scale). A buffer the
// compositor holds is never written, and the form cannot be lent one, because it must go on
// drawing while the compositor reads the buffer it was given. So each Present notes the changed
// rectangles as damage and as stale in both buffers; when no frame is in flight, the free buffer
// copies its stale rectangles from the form (enlarged to the scale), is attached with damage of
// exactly the changes since the last frame, and is committed with a frame callback. Changes that
// come while a frame is in flight wait for its callback, so at most one frame is ever in flight.
class TWaylandWindow : public TNativeWindow {
public:
    TWaylandWindow(TWaylandBackend& backend, const TWindowRequest& request);
    ~TWaylandWindow() override;
    TWaylandWindow(const TWaylandWindow&) = delete;
    TWaylandWindow& operator=(const TWaylandWindow&) = delete;

    void SetCaption(std::string_view caption) override;
    std::optional<TLentPixels> LendPixels(int, int) override { return std::nullopt; }
    bool Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) override;

    // How many buffer pixels a form pixel takes each way.
    int Scale() const { return scale_; }
    void LeaveOutput(wl_output* output);
    // The outputs under the window or their scales changed.
    void ScaleMayHaveChanged();
    // Whether the surface is the window's own title bar.
    bool IsTitleBar(const wl_surface* surface) const;
    // A button of the seat's pointer at a point of the title bar: a click on the close box asks
    // the window to close, a left press elsewhere lets the person move the window.
    void TitleBarButton(wl_seat* seat, std::uint32_t serial, std::uint32_t button, bool pressed,
                        TPoint at);

private:
    // Lets go of the window's objects, the surface last.
    void Release();
    void MakeToplevel(const TWindowRequest& request);
    // Shows the game's own title bar, or lets it go where the compositor draws one.
    void UseTitleBar(bool own);
    void ToplevelConfigure(wl_array* states);
    // The compositor's configure was answered: the window shows at its own size, whatever the
    // compositor proposed, and may now be given pixels.
    void Configured();
    void ShowTitleBar();
    // Sends the changes since the last frame, when a frame may go; false when it may not yet.
    bool SendFrame();
    int WantedScale() const;
    void UseScale(int scale);
    // Runs part of an event handler, handing a fault to the backend instead of throwing it
    // through the Wayland library.
    template <class TAction>
    void Guarded(TAction action);

    TWaylandBackend& backend_;
    int width_;
    int height_;
    wl_surface* surface_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    zxdg_toplevel_decoration_v1* decoration_ = nullptr;
    std::string caption_;
    std::unique_ptr<TTitleBar> titleBar_;
    // Whether the window has the focus, as the last configure said; whether the left button
    // went down on the close box and has not come up yet.
    bool active_ = false;
    bool closeBoxPressed_ = false;
    wp_fractional_scale_v1* fractionalScale_ = nullptr;
    wp_viewport* viewport_ = nullptr;
    // The outputs the window stands on, and the scale the compositor prefers for it in 120ths,
    // where it tells one (0 where not).
    std::vector<wl_output*> outputs_;
    int preferredScale120_ = 0;
    int scale_ = 1;
    // Drawn at the whole scale above a fractional one, shown at the window's size through the
    // viewport.
    bool throughViewport_ = false;
    bool configured_ = false;
    wl_callback* frameCallback_ = nullptr;
    // The form's pixels, from its first Present on; the form outlives its window.
    const TPixelBuffer* framebuffer_ = nullptr;
    // What changed since the last frame, in form pixels.
    TRegion damage_;
    std::array<std::unique_ptr<TShmBuffer>, 2> buffers_;
};
