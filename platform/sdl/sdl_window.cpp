#include "sdl_window.h"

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
    // SDL then pins the window's smallest and largest size to the client size.
    window_ = SDL_CreateWindow(request.Caption.c_str(), x, y, request.ClientWidth,
                               request.ClientHeight, SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
        throw std::runtime_error("cannot open the window '" + request.Caption +
                                 "': " + SDL_GetError());
    }
    scale_ = ScaleThatFits(DisplayScaleFor(DesktopDpi(window_)), request.ClientWidth,
                           request.ClientHeight, UsableArea(window_));
    if (scale_ > 1) {
        Enlarge(request);
    }
    if (icon != nullptr) {
        SDL_SetWindowIcon(window_, icon);
    }
    if (request.BorderStyle == bsDialog) {
        AskForDialogFrame(window_);
    }
    SDL_ShowWindow(window_);
}

// The screen's density is known only once the window exists on it, so the window is opened at
// the form's size and enlarged while it is still hidden; a designed place scales with it.
void TSdlWindow::Enlarge(const TWindowRequest& request) {
    image_ = TPixelBuffer(request.ClientWidth * scale_, request.ClientHeight * scale_);
    SDL_SetWindowSize(window_, image_.Width(), image_.Height());
    if (request.Position == poScreenCenter) {
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowPosition(window_, request.Left * scale_, request.Top * scale_);
    }
}

TSdlWindow::~TSdlWindow() {
    SDL_DestroyWindow(window_);
}

void TSdlWindow::SetCaption(std::string_view caption) {
    SDL_SetWindowTitle(window_, std::string(caption).c_str());
}

void TSdlWindow::Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen == nullptr) {
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    const TPixelBuffer* shown = &framebuffer;
    if (scale_ > 1) {
        for (const TRect& rect : changed) {
            ScalePixels(framebuffer, rect, scale_, image_);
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
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const TRect& rect : changed) {
        const TRect scaled = ScaledRect(rect, scale_);
        SDL_Rect area{scaled.Left, scaled.Top, scaled.Width(), scaled.Height()};
        SDL_Rect target = area;
        SDL_BlitSurface(source, &area, screen, &target);
        rects.push_back(area);
    }
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}
