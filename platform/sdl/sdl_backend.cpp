#include "sdl_backend.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "../scale/display_scale.h"
#include "sdl_key_table.h"
#include "sdl_window.h"
#include "x11_errors.h"
#include "x11_settings.h"

// A window that leaves the backend's list of windows when it closes, so events that arrive
// for it later find nothing.
class TSdlBackend::TTrackedWindow : public TSdlWindow {
public:
    TTrackedWindow(TSdlBackend& backend, const TWindowRequest& request)
        : TSdlWindow(request, backend.iconSurface_), backend_(backend), id_(Id()) {
        backend_.windows_[id_] = this;
    }
    ~TTrackedWindow() override { backend_.windows_.erase(id_); }

private:
    TSdlBackend& backend_;
    Uint32 id_;
};

TSdlBackend::~TSdlBackend() {
    SDL_FreeSurface(iconSurface_);
    if (videoStarted_) {
        SDL_Quit();
        if (onX11_) {
            StopToleratingGoneWindows();
        }
    }
}

std::uint64_t TSdlBackend::Milliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TSystemTime TSdlBackend::UtcTimeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    return duration_cast<milliseconds>(now - floor<days>(now));
}

void TSdlBackend::SetApplicationIcon(const TIconImage& icon) {
    SDL_FreeSurface(iconSurface_);
    iconSurface_ = nullptr;
    icon_ = icon;
    if (icon_.Pixels.empty()) {
        return;
    }
    iconSurface_ =
        SDL_CreateRGBSurfaceWithFormatFrom(icon_.Pixels.data(), icon_.Width, icon_.Height, 32,
                                           icon_.Width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (iconSurface_ == nullptr) {
        throw std::runtime_error(std::string("cannot make the application icon: ") +
                                 SDL_GetError());
    }
}

namespace {

// SDL's plain framebuffer on X11 writes the screen's own pixels, and it knows only the layouts
// that have a name of their own: 30-bit screens have none.
bool PlainFramebufferServes() {
    SDL_DisplayMode mode{};
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.format != SDL_PIXELFORMAT_UNKNOWN;
}

} // namespace

void TSdlBackend::StartVideo() {
    if (videoStarted_) {
        return;
    }
    if (!title_.empty()) {
        // SDL takes the window class (X11) and the app id (Wayland) only from these.
        setenv("SDL_VIDEO_X11_WMCLASS", title_.c_str(), 1);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", title_.c_str(), 1);
    }
    // A window on the desktop, not a full-screen game: the compositor keeps its say...
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // ...and a small desktop game has no business keeping the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot reach the window system: ") + SDL_GetError());
    }
    // With no display to reach, SDL falls back to drawing into memory, and the program would
    // run on with a window nobody can see. Only someone who asks for that driver gets it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot reach the window system: no display is set "
                                 "(DISPLAY for X11, WAYLAND_DISPLAY for Wayland)");
    }
    onX11_ = driver == "x11";
    if (onX11_) {
        TolerateGoneWindows();
        // On X11 the window surface through OpenGL costs a software renderer, threads and a
        // hundred megabytes; the plain framebuffer is all a window of 2D pixels needs, where it
        // knows the screen's pixels. Wayland has no plain framebuffer, and neither have X
        // screens of 30 bits: there SDL's own choice is the only one that draws.
        if (PlainFramebufferServes()) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    videoStarted_ = true;
    SDL_StopTextInput();
}

std::unique_ptr<TNativeWindow> TSdlBackend::OpenWindow(const TWindowRequest& request) {
    StartVideo();
    return std::make_unique<TTrackedWindow>(*this, request);
}

std::optional<TBackendEvent> TSdlBackend::PollEvent() {
    if (!videoStarted_) {
        return std::nullopt;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (std::optional<TBackendEvent> translated = Translate(event)) {
            return translated;
        }
    }
    return std::nullopt;
}

std::optional<TBackendEvent> TSdlBackend::WaitEvent(std::optional<std::uint64_t> timeoutMs) {
    if (!videoStarted_) {
        throw std::logic_error("waiting for events before any window was shown");
    }
    SDL_Event event;
    const int got =
        timeoutMs ? SDL_WaitEventTimeout(
                        &event, static_cast<int>(std::min<std::uint64_t>(*timeoutMs, INT_MAX)))
                  : SDL_WaitEvent(&event);
    if (got == 0) {
        return std::nullopt;
    }
    return Translate(event);
}

TSdlWindow* TSdlBackend::WindowOf(Uint32 id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second;
}

bool TSdlBackend::IsDoubleClick(const SDL_MouseButtonEvent& press, TSdlWindow* window,
                                TMouseButton button) {
    if (window == nullptr) {
        return false;
    }
    if (!doubleClicks_) {
        doubleClicks_.emplace(DesktopDoubleClickLimits(SDL_GetWindowFromID(press.windowID)));
    }
    // The desktop's distance is in its own pixels, so the presses are compared in the window's.
    return doubleClicks_->Press(window, button, TPoint{press.x, press.y}, press.timestamp);
}

std::optional<TBackendEvent> TSdlBackend::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return TQuitEvent{};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            return TCloseEvent{WindowOf(event.window.windowID)};
        }
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // SDL does not say which part was uncovered, so the whole window is presented again
            // from the pixels the form still holds.
            return TExposeEvent{WindowOf(event.window.windowID), TRect{0, 0, INT_MAX, INT_MAX}};
        }
        return std::nullopt;
    case SDL_KEYDOWN:
        return TKeyDownEvent{WindowOf(event.key.windowID), VirtualKeyOf(event.key.keysym),
                             ShiftStateOf(event.key.keysym.mod)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        TMouseButton button;
        switch (event.button.button) {
        case SDL_BUTTON_LEFT:
            button = TMouseButton::Left;
            break;
        case SDL_BUTTON_RIGHT:
            button = TMouseButton::Right;
            break;
        case SDL_BUTTON_MIDDLE:
            button = TMouseButton::Middle;
            break;
        default:
            return std::nullopt;
        }
        TSdlWindow* window = WindowOf(event.button.windowID);
        const TPoint position = FormPointOf(TPoint{event.button.x, event.button.y},
                                            window != nullptr ? window->Scale() : 1);
        if (event.type == SDL_MOUSEBUTTONUP) {
            return TMouseUpEvent{window, button, position};
        }
        return TMouseDownEvent{window, button, position,
                               IsDoubleClick(event.button, window, button)};
    }
    default:
        return std::nullopt;
    }
}
