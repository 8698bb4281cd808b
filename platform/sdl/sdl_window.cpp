#include "sdl_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../scale/display_scale.h"

namespace {

// Where a window may stand on the screen that holds it; the whole screen when the window
// system cannot tell.
TRect UsableArea(SDL_Window* window) {
    SDL_Rect area{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) {
            throw std::runtime_error(std::string("cannot tell the size of the screen: ") +
                                     SDL_GetError());
        }
        return TRect::FromSize(0, 0, mode.w, mode.h);
    }
    return TRect::FromSize(area.x, area.y, area.w, area.h);
}

SDL_Rect SdlRectOf(const TRect& rect) {
    return SDL_Rect{rect.Left, rect.Top, rect.Width(), rect.Height()};
}

} // namespace

TSdlWindow::TSdlWindow(const TWindowRequest& request, SDL_Surface* icon, bool onX11,
                       TWindows& windows)
    : windows_(windows), clientWidth_(request.ClientWidth), clientHeight_(request.ClientHeight),
      color_(TPixelBuffer::Pack(request.Color)) {
    const bool centred = request.Position == poScreenCenter;
    const int x = centred ? SDL_WINDOWPOS_CENTERED : request.Left;
    const int y = centred ? SDL_WINDOWPOS_CENTERED : request.Top;
    // Hidden until the icon is on, so the desktop never shows it without one. No resize flag:
    // SDL then pins the window's smallest and largest size to the client size. On a Wayland
    // output of scale 2 the high-density flag gives a surface of the output's own pixels, so
    // the window draws its own sharp blocks instead of leaving the compositor to blur them.
    window_.reset(SDL_CreateWindow(request.Caption.c_str(), x, y, request.ClientWidth,
                                   request.ClientHeight,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw std::runtime_error("cannot open the window '" + request.Caption +
                                 "': " + SDL_GetError());
    }
    // Where SDL draws an X11 window through its renderer (a screen of 30 bits), its first
    // surface makes the window anew, at the place it was first given: so that comes before the
    // window's real size and place.
    if (onX11 && SDL_GetWindowSurface(window_.get()) == nullptr) {
        throw std::runtime_error("cannot draw into the window '" + request.Caption +
                                 "': " + SDL_GetError());
    }
    x11_ = X11WindowOf(window_.get());
    const TRect usableArea = UsableArea(window_.get());
    scale_ = ScaleThatFits(DisplayScaleFor(DesktopDpi(x11_)), request.ClientWidth,
                           request.ClientHeight, usableArea);
    const int width = request.ClientWidth * scale_;
    const int height = request.ClientHeight * scale_;
    SDL_SetWindowSize(window_.get(), width, height);
    // A designed place scales with the window.
    const TPoint place = centred
                             ? WindowPlace(width, height, usableArea)
                             : DesignedPlace(TPoint{request.Left * scale_, request.Top * scale_},
                                             width, height, usableArea);
    SDL_SetWindowPosition(window_.get(), place.X, place.Y);
    if (icon != nullptr) {
        SDL_SetWindowIcon(window_.get(), icon);
    }
    if (request.BorderStyle == bsDialog) {
        AskForDialogFrame(x11_);
    }
    SDL_ShowWindow(window_.get());
    windows_[SDL_GetWindowID(window_.get())] = this;
    if (x11_.Window != 0) {
        WatchX11Window(x11_.Window);
    }
}

TSdlWindow::~TSdlWindow() {
    if (x11_.Window != 0) {
        LetX11WindowGo(x11_, windows_.size() == 1);
    }
    windows_.erase(SDL_GetWindowID(window_.get()));
}

void TSdlWindow::FollowX11Window() {
    if (x11_.Window == 0) {
        return;
    }
    if (const TX11Window current = X11WindowOf(window_.get());
        current.Window != x11_.Window && current.Window != 0) {
        ForgetX11Window(x11_.Window);
        x11_ = current;
        WatchX11Window(x11_.Window);
    }
}

bool TSdlWindow::DestroyedByAnother() {
    FollowX11Window();
    return X11WindowWasDestroyed(x11_.Window);
}

TPoint TSdlWindow::FormPointOf(TPoint windowPoint) const {
    return ::FormPointOf(
        TPoint{windowPoint.X * density_ - origin_.X, windowPoint.Y * density_ - origin_.Y},
        pixelScale_);
}

void TSdlWindow::SizeChanged() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const int ownWidth = clientWidth_ * scale_;
    const int ownHeight = clientHeight_ * scale_;
    if ((width != ownWidth || height != ownHeight) && !X11WindowManagerHoldsSize(x11_) &&
        (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) == 0) {
        SDL_SetWindowSize(window_.get(), ownWidth, ownHeight);
    }
}

void TSdlWindow::TakeSurface() {
    lent_ = false;
    surface_ = SDL_GetWindowSurface(window_.get());
    if (surface_ == nullptr) {
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    fresh_ = true;
    // The surface holds the window's pixels, more than one to a unit of the window on a Wayland
    // output of scale 2. The scale is the window's own, whatever size it was given.
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    density_ = width > 0 ? std::max(1, (surface_->w + width / 2) / width) : 1;
    pixelScale_ = scale_ * density_;
    const int gameWidth = clientWidth_ * pixelScale_;
    const int gameHeight = clientHeight_ * pixelScale_;
    // Along a side where the window is smaller than the game, the game's top-left corner (the
    // title, the top of the well) stays in sight.
    origin_ = TPoint{std::max(0, (surface_->w - gameWidth) / 2),
                     std::max(0, (surface_->h - gameHeight) / 2)};
    image_ = pixelScale_ > 1 ? TPixelBuffer(gameWidth, gameHeight) : TPixelBuffer();
}

std::optional<TLentPixels> TSdlWindow::LendPixels(int width, int height) {
    TakeSurface();
    // The form's 0x00RRGGBB words are SDL's RGB888: a surface of that layout, at the form's own
    // size with its rows packed, holds the form as it is.
    if (surface_->format->format != SDL_PIXELFORMAT_RGB888 || surface_->w != width ||
        surface_->h != height || surface_->pitch != width * 4 || SDL_MUSTLOCK(surface_) ||
        pixelScale_ != 1 || width != clientWidth_ || height != clientHeight_) {
        return std::nullopt;
    }
    lent_ = true;
    return TLentPixels{static_cast<std::uint32_t*>(surface_->pixels), width, height};
}

bool TSdlWindow::Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) {
    if (lent_) {
        if (SendToScreen(changed)) {
            return true;
        }
        // SDL will make the surface anew: whatever the form drew there is gone. The form asks
        // for pixels again, and only then is the old surface let go.
        lent_ = false;
        surface_ = nullptr;
        return false;
    }
    if (surface_ != nullptr) {
        DrawInto(framebuffer, changed);
        if (SendToScreen(changed)) {
            return true;
        }
    }
    // SDL has let the surface go, even one taken since the last present.
    TakeSurface();
    DrawInto(framebuffer, changed);
    if (!SendToScreen(changed)) {
        throw std::runtime_error(std::string("cannot show the window: ") + SDL_GetError());
    }
    return true;
}

void TSdlWindow::DrawInto(const TPixelBuffer& framebuffer, std::span<const TRect> changed) {
    // A new surface starts blank, so it gets the whole window, and the form's colour around the
    // game where the surface is larger.
    const TRect whole = framebuffer.Bounds();
    if (fresh_) {
        changed = std::span<const TRect>(&whole, 1);
        if (surface_->w > clientWidth_ * pixelScale_ || surface_->h > clientHeight_ * pixelScale_) {
            const TColor color = TPixelBuffer::Unpack(color_);
            SDL_FillRect(surface_, nullptr,
                         SDL_MapRGB(surface_->format, color.R, color.G, color.B));
        }
    }
    const TPixelBuffer* shown = &framebuffer;
    if (pixelScale_ > 1) {
        for (const TRect& rect : changed) {
            ScalePixels(framebuffer, rect, pixelScale_, image_);
        }
        shown = &image_;
    }
    // The framebuffer's 0x00RRGGBB words are SDL's RGB888; the blit converts them to whatever
    // the window surface holds, and clips them to it. SDL only reads the source, whatever its
    // signature says.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(shown->Row(0)), shown->Width(), shown->Height(), 32,
        shown->Width() * 4, SDL_PIXELFORMAT_RGB888);
    if (source == nullptr) {
        throw std::runtime_error(std::string("cannot wrap the framebuffer: ") + SDL_GetError());
    }
    for (const TRect& rect : changed) {
        const SDL_Rect area = SdlRectOf(ScaledRect(rect, pixelScale_));
        SDL_Rect target{area.x + origin_.X, area.y + origin_.Y, area.w, area.h};
        SDL_BlitSurface(source, &area, surface_, &target);
    }
    SDL_FreeSurface(source);
}

bool TSdlWindow::SendToScreen(std::span<const TRect> changed) {
    const TRect bounds = TRect::FromSize(0, 0, surface_->w, surface_->h);
    std::vector<SDL_Rect> rects;
    if (fresh_) {
        rects.push_back(SdlRectOf(bounds));
    } else {
        rects.reserve(changed.size());
        // SDL passes the rectangles on to the X server, which refuses, and ends the game for,
        // any that reaches past the pixels it was given.
        for (const TRect& rect : changed) {
            const TRect scaled =
                ScaledRect(rect, pixelScale_).Offset(origin_.X, origin_.Y).Intersect(bounds);
            if (!scaled.IsEmpty()) {
                rects.push_back(SdlRectOf(scaled));
            }
        }
    }
    if (SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size())) !=
        0) {
        return false;
    }
    fresh_ = false;
    return true;
}
