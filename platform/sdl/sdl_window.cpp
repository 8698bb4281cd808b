#include "sdl_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../scale/display_scale.h"
#include "desktop_density.h"
#include "x11_dialog_frame.h"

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

} // namespace

TSdlWindow::TSdlWindow(const TWindowRequest& request, SDL_Surface* icon) {
    const bool centred = request.Position == poScreenCenter;
    const int x = centred ? SDL_WINDOWPOS_CENTERED : request.Left;
    const int y = centred ? SDL_WINDOWPOS_CENTERED : request.Top;
    // Hidden until the icon is on, so the desktop never shows it without one. No resize flag:
    // SDL then pins the window's smallest and largest size to the client size. On a Wayland
    // output of scale 2 the high-density flag gives a surface of the output's own pixels, so
    // the window draws its own sharp blocks instead of leaving the compositor to blur them.
    window_ = SDL_CreateWindow(request.Caption.c_str(), x, y, request.ClientWidth,
                               request.ClientHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        throw std::runtime_error("cannot open the window '" + request.Caption +
                                 "': " + SDL_GetError());
    }
    // Neither of SDL's ways to a window surface draws on a screen whose colours come from a
    // colour table; say so now rather than at the first paint.
    if (const std::optional<int> depth = X11ScreenDepth(window_); depth && *depth < 15) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error("cannot draw on a screen of " + std::to_string(*depth) +
                                 " bits a pixel: the game needs a screen of 15 bits or more");
    }
    const TRect usableArea = UsableArea(window_);
    scale_ = ScaleThatFits(DisplayScaleFor(DesktopDpi(window_)), request.ClientWidth,
                           request.ClientHeight, usableArea);
    SDL_SetWindowSize(window_, request.ClientWidth * scale_, request.ClientHeight * scale_);
    if (centred) {
        const TPoint place =
            WindowPlace(request.ClientWidth * scale_, request.ClientHeight * scale_, usableArea);
        SDL_SetWindowPosition(window_, place.X, place.Y);
    } else {
        // A designed place scales with the window.
        const TPoint place =
            DesignedPlace(TPoint{request.Left * scale_, request.Top * scale_},
                          request.ClientWidth * scale_, request.ClientHeight * scale_, usableArea);
        SDL_SetWindowPosition(window_, place.X, place.Y);
    }
    if (icon != nullptr) {
        SDL_SetWindowIcon(window_, icon);
    }
    if (request.BorderStyle == bsDialog) {
        AskForDialogFrame(window_);
    }
    SDL_ShowWindow(window_);
}

TSdlWindow::~TSdlWindow() {
    SDL_DestroyWindow(window_);
}

void TSdlWindow::SetCaption(std::string_view caption) {
    SDL_SetWindowTitle(window_, std::string(caption).c_str());
}

SDL_Surface* TSdlWindow::Surface() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen == nullptr) {
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    return screen;
}

std::optional<TLentPixels> TSdlWindow::LendPixels(int width, int height) {
    lent_ = nullptr;
    SDL_Surface* screen = Surface();
    // The form's 0x00RRGGBB words are SDL's RGB888: a surface of that layout, at the form's own
    // size with its rows packed, holds the form as it is.
    if (screen->format->format != SDL_PIXELFORMAT_RGB888 || screen->w != width ||
        screen->h != height || screen->pitch != width * 4 || SDL_MUSTLOCK(screen)) {
        return std::nullopt;
    }
    screen->userdata = this;
    pixelScale_ = 1;
    image_ = TPixelBuffer();
    lent_ = static_cast<std::uint32_t*>(screen->pixels);
    return TLentPixels{lent_, width, height};
}

bool TSdlWindow::Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) {
    // Known before SDL may let the lent surface go, as then its pixels must not be read.
    const bool drawnInPlace = lent_ != nullptr && framebuffer.Row(0) == lent_;
    SDL_Surface* screen = Surface();
    if (drawnInPlace) {
        if (IsNew(screen)) {
            lent_ = nullptr;
            return false;
        }
        SendToScreen(changed, 1);
        return true;
    }
    // The surface holds the window's pixels: scale_ times the form each way, twice that again
    // on a Wayland output of scale 2. A new surface (the window moved to an output of another
    // scale) starts blank, so it gets the whole form.
    const int pixelScale = std::max(1, screen->w / framebuffer.Width());
    const TRect whole = framebuffer.Bounds();
    if (IsNew(screen) || pixelScale != pixelScale_) {
        screen->userdata = this;
        pixelScale_ = pixelScale;
        image_ = pixelScale > 1 ? TPixelBuffer(framebuffer.Width() * pixelScale,
                                               framebuffer.Height() * pixelScale)
                                : TPixelBuffer();
        changed = std::span<const TRect>(&whole, 1);
    }
    const TPixelBuffer* shown = &framebuffer;
    if (pixelScale > 1) {
        for (const TRect& rect : changed) {
            ScalePixels(framebuffer, rect, pixelScale, image_);
        }
        shown = &image_;
    }
    // The framebuffer's 0x00RRGGBB words are SDL's RGB888; the blit converts them to whatever
    // the window surface holds. SDL only reads the source, whatever its signature says.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(shown->Row(0)), shown->Width(), shown->Height(), 32,
        shown->Width() * 4, SDL_PIXELFORMAT_RGB888);
    if (source == nullptr) {
        throw std::runtime_error(std::string("cannot wrap the framebuffer: ") + SDL_GetError());
    }
    for (const TRect& rect : changed) {
        const TRect scaled = ScaledRect(rect, pixelScale);
        SDL_Rect area{scaled.Left, scaled.Top, scaled.Width(), scaled.Height()};
        SDL_Rect target = area;
        SDL_BlitSurface(source, &area, screen, &target);
    }
    SDL_FreeSurface(source);
    SendToScreen(changed, pixelScale);
    return true;
}

void TSdlWindow::SendToScreen(std::span<const TRect> changed, int pixelScale) {
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const TRect& rect : changed) {
        const TRect scaled = ScaledRect(rect, pixelScale);
        rects.push_back(SDL_Rect{scaled.Left, scaled.Top, scaled.Width(), scaled.Height()});
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}
