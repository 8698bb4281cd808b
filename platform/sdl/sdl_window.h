#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "../backend.h"
#include "x11.h"

// A real window on the desktop, fixed at the form's client size times the scale of a dense
// screen. Pixels reach it through the window system's own framebuffer, SDL's window surface.
// Where that surface holds the form's layout at the form's size, the form draws straight into
// it; otherwise the changed rectangles of the form's framebuffer are copied into it, each pixel
// enlarged to a block of the surface's pixels on a dense screen. Only the changed rectangles
// are sent to the screen.
//
// Where a window manager or another program forces another size on the window anyway, the game
// stays whole at its own scale, in the middle of the window, on the form's colour, and the
// window asks for its own size back as soon as nobody holds it at that one.
class TSdlWindow : public TNativeWindow {
public:
    // The open windows by SDL's id, so that events that arrive for a window after it closed
    // find nothing.
    using TWindows = std::map<Uint32, TSdlWindow*>;

    // onX11 says whether SDL's video runs on X11; there the X error handler watches the window
    // while it is open. The window is among the windows from when it is shown until it closes.
    TSdlWindow(const TWindowRequest& request, SDL_Surface* icon, bool onX11, TWindows& windows);
    ~TSdlWindow() override;

    // Where the window stands on X11.
    const TX11Window& X11() const { return x11_; }
    // Takes the X window that SDL shows the window in now, should SDL have replaced it: it does
    // when it moves the window's drawing to OpenGL.
    void FollowX11Window();
    // Whether another program destroyed the X window. SDL's own replacement of it, which
    // destroys the old one, is no end.
    bool DestroyedByAnother();
    // The form pixel under a point in the window's units, where the game stands in the window
    // now.
    TPoint FormPointOf(TPoint windowPoint) const;
    // SDL says the window has another size. SDL makes the surface anew at its next request, so
    // whatever was lent of the old one is given up at the next present; and the window asks for
    // its own size back unless the window manager holds it at this one.
    void SizeChanged();

    void SetCaption(std::string_view caption) override {
        SDL_SetWindowTitle(window_.get(), std::string(caption).c_str());
    }
    std::optional<TLentPixels> LendPixels(int width, int height) override;
    bool Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) override;

private:
    // Takes SDL's window surface afresh and works out where the game stands in it.
    void TakeSurface();
    // Copies these rectangles of the form into the surface; into a new one, the whole form,
    // with the form's colour around it.
    void DrawInto(const TPixelBuffer& framebuffer, std::span<const TRect> changed);
    // Sends the surface's pixels under these form rectangles to the screen, or the whole of a
    // new surface; false when SDL has let the surface go, and nothing was sent.
    bool SendToScreen(std::span<const TRect> changed);

    // Held from the moment SDL makes it, so that a window that fails to open is destroyed too;
    // as the first member, it is destroyed after everything else the window holds.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    TWindows& windows_;
    TX11Window x11_;
    int clientWidth_;
    int clientHeight_;
    // How many of the window's units a form pixel takes each way: 1, or more on a dense X11
    // screen. A Wayland output of scale 2 keeps it at 1 and doubles the surface's pixels instead.
    int scale_ = 1;
    std::uint32_t color_;
    // The surface last taken from SDL. SDL replaces its window surface only when asked for it
    // again, so its pixels stay the window's to write until then, even after SDL has stopped
    // showing them; SDL then refuses to present them, which is how the window learns of it. The
    // window asks again only after that, or when it lends pixels anew, so that no pixels it has
    // lent are taken from under the form.
    SDL_Surface* surface_ = nullptr;
    // The form draws straight into the surface's pixels.
    bool lent_ = false;
    // The surface is new and gets the whole window at the next present.
    bool fresh_ = false;
    // How many of the surface's pixels a form pixel takes, and where the form's top-left
    // corner stands in the surface.
    int pixelScale_ = 1;
    TPoint origin_;
    // How many of the surface's pixels a unit of the window takes.
    int density_ = 1;
    // The form's pixels already enlarged, kept only when a form pixel takes more than one.
    TPixelBuffer image_;
};
