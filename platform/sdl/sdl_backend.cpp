#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <unistd.h>

#include "../double_click.h"
#include "../ending_signals.h"
#include "../events.h"
#include "../virtual_keys.h"
#include "../wayland/wayland_socket.h"
#include "sdl_keys.h"
#include "sdl_program.h"
#include "sdl_window.h"
#include "x11.h"

namespace {

// How many events the loop takes between two searches of the X connection for a close: a
// search reads every event held once.
constexpr int CloseSearchEvery = 256;

// Sets an environment variable while it lives and then puts back what was there, so that
// nothing the program starts later inherits it.
class TEnvironmentOverride {
public:
    TEnvironmentOverride(const char* name, const char* value)
        : name_(name),
          previous_(std::getenv(name) != nullptr ? std::optional<std::string>(std::getenv(name))
                                                 : std::nullopt) {
        setenv(name_, value, 1);
    }
    ~TEnvironmentOverride() {
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    TEnvironmentOverride(const TEnvironmentOverride&) = delete;
    TEnvironmentOverride& operator=(const TEnvironmentOverride&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// Starts SDL's video on this driver alone; false when it cannot. The game reads keys, never
// text, so on X11 Xlib's input method is spared parsing the locale's whole Compose table, the
// larger part of all the work before the first frame; Wayland's keyboard library would take the
// empty file for an error. Without a session bus, SDL's D-Bus library would start one of its own
// (dbus-launch and a daemon) that outlives the game, which needs none: so it is shown an address
// that fails at once.
bool StartVideoOn(const std::string& driver) {
    std::optional<TEnvironmentOverride> noBusLaunch;
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
        noBusLaunch.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    std::optional<TEnvironmentOverride> noCompose;
    bool plainFramebuffer = true;
    if (driver == "x11") {
        plainFramebuffer = PrepareX11Video();
        noCompose.emplace("XCOMPOSEFILE", "/dev/null");
    }
    const TEnvironmentOverride only("SDL_VIDEODRIVER", driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // The window surface through OpenGL costs a software renderer, threads and a hundred
    // megabytes; the plain framebuffer is all a window of 2D pixels needs, where it knows the
    // screen's pixels. Wayland has no plain framebuffer, and neither have X screens of 30 bits:
    // there SDL's own choice is the only one that draws.
    if (driver != "wayland" && plainFramebuffer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return true;
}

// Keys by their place on the keyboard, for everything but letters and digits, which follow the
// layout (see VirtualKeyOf). Unlisted places stay VK_UNKNOWN.
constexpr std::array<WORD, SDL_NUM_SCANCODES> ScancodeKeys = [] {
    std::array<WORD, SDL_NUM_SCANCODES> keys{};
    for (int i = 0; i < 26; ++i) {
        keys[SDL_SCANCODE_A + i] = static_cast<WORD>('A' + i);
    }
    for (int i = 0; i < 9; ++i) {
        keys[SDL_SCANCODE_1 + i] = static_cast<WORD>('1' + i);
    }
    keys[SDL_SCANCODE_0] = '0';
    for (int i = 0; i < 12; ++i) {
        keys[SDL_SCANCODE_F1 + i] = static_cast<WORD>(VK_F1 + i);
        keys[SDL_SCANCODE_F13 + i] = static_cast<WORD>(VK_F1 + 12 + i);
    }
    keys[SDL_SCANCODE_RETURN] = VK_RETURN;
    keys[SDL_SCANCODE_KP_ENTER] = VK_RETURN;
    keys[SDL_SCANCODE_ESCAPE] = VK_ESCAPE;
    keys[SDL_SCANCODE_BACKSPACE] = VK_BACK;
    keys[SDL_SCANCODE_TAB] = VK_TAB;
    keys[SDL_SCANCODE_SPACE] = VK_SPACE;
    keys[SDL_SCANCODE_PAGEUP] = VK_PRIOR;
    keys[SDL_SCANCODE_PAGEDOWN] = VK_NEXT;
    keys[SDL_SCANCODE_END] = VK_END;
    keys[SDL_SCANCODE_HOME] = VK_HOME;
    keys[SDL_SCANCODE_LEFT] = VK_LEFT;
    keys[SDL_SCANCODE_UP] = VK_UP;
    keys[SDL_SCANCODE_RIGHT] = VK_RIGHT;
    keys[SDL_SCANCODE_DOWN] = VK_DOWN;
    keys[SDL_SCANCODE_INSERT] = VK_INSERT;
    keys[SDL_SCANCODE_DELETE] = VK_DELETE;
    keys[SDL_SCANCODE_PRINTSCREEN] = VK_SNAPSHOT;
    keys[SDL_SCANCODE_SCROLLLOCK] = VK_SCROLL;
    keys[SDL_SCANCODE_PAUSE] = VK_PAUSE;
    keys[SDL_SCANCODE_CAPSLOCK] = VK_CAPITAL;
    keys[SDL_SCANCODE_NUMLOCKCLEAR] = VK_NUMLOCK;
    keys[SDL_SCANCODE_KP_DIVIDE] = VK_DIVIDE;
    keys[SDL_SCANCODE_KP_MULTIPLY] = VK_MULTIPLY;
    keys[SDL_SCANCODE_KP_MINUS] = VK_SUBTRACT;
    keys[SDL_SCANCODE_KP_PLUS] = VK_ADD;
    keys[SDL_SCANCODE_MINUS] = VK_OEM_MINUS;
    keys[SDL_SCANCODE_EQUALS] = VK_OEM_PLUS;
    keys[SDL_SCANCODE_LEFTBRACKET] = VK_OEM_4;
    keys[SDL_SCANCODE_RIGHTBRACKET] = VK_OEM_6;
    keys[SDL_SCANCODE_BACKSLASH] = VK_OEM_5;
    keys[SDL_SCANCODE_SEMICOLON] = VK_OEM_1;
    keys[SDL_SCANCODE_APOSTROPHE] = VK_OEM_7;
    keys[SDL_SCANCODE_GRAVE] = VK_OEM_3;
    keys[SDL_SCANCODE_COMMA] = VK_OEM_COMMA;
    keys[SDL_SCANCODE_PERIOD] = VK_OEM_PERIOD;
    keys[SDL_SCANCODE_SLASH] = VK_OEM_2;
    keys[SDL_SCANCODE_APPLICATION] = VK_APPS;
    keys[SDL_SCANCODE_LCTRL] = VK_CONTROL;
    keys[SDL_SCANCODE_RCTRL] = VK_CONTROL;
    keys[SDL_SCANCODE_LSHIFT] = VK_SHIFT;
    keys[SDL_SCANCODE_RSHIFT] = VK_SHIFT;
    keys[SDL_SCANCODE_LALT] = VK_MENU;
    keys[SDL_SCANCODE_RALT] = VK_MENU;
    keys[SDL_SCANCODE_LGUI] = VK_LWIN;
    keys[SDL_SCANCODE_RGUI] = VK_RWIN;
    return keys;
}();

// The keypad's keys that are digits and a point with NumLock on, and otherwise the keys printed
// under them: the same codes as the arrows and the block above them, so they steer alike. Shift
// turns NumLock's digits back into those keys for as long as it is held, as desktops do.
struct TKeypadKey {
    SDL_Scancode Place;
    WORD NumLockOn;
    WORD NumLockOff;
};
constexpr TKeypadKey KeypadKeys[] = {
    {SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT},      {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, VK_END},
    {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, VK_DOWN},    {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, VK_NEXT},
    {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, VK_LEFT},    {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, VK_CLEAR},
    {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},   {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, VK_HOME},
    {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, VK_UP},      {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, VK_PRIOR},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE},
};

// The real window system. SDL's video starts only when the first window opens, so the title
// set before is already there to name the program's windows to the desktop. Ending signals
// (SIGTERM, SIGINT, SIGHUP) end the loop as a quit, from the backend's making until it is gone.
class TSdlBackend : public TBackend {
public:
    TSdlBackend(std::string_view desktopId, std::string_view waylandPassedOver)
        : desktopId_(desktopId), waylandPassedOver_(waylandPassedOver) {}
    ~TSdlBackend() override {
        if (signalWatcher_.joinable()) {
            signals_.WakeReader();
            signalWatcher_.join();
        }
        SDL_FreeSurface(iconSurface_);
        if (videoStarted_) {
            SDL_DelEventWatch(WatchForCloses, this);
            SDL_Quit();
        }
    }

    void SetApplicationTitle(std::string_view title) override { title_ = title; }

    void SetApplicationIcon(const TIconImage& icon) override {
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

    std::unique_ptr<TNativeWindow> OpenWindow(const TWindowRequest& request) override {
        StartVideo();
        auto window = std::make_unique<TSdlWindow>(request, iconSurface_, onX11_, windows_);
        // The first window tells how the loop will sleep.
        if (!x11Wait_ && !signalWatcher_.joinable()) {
            if (_XDisplay* display = window->X11().Display) {
                x11Wait_.emplace(display, signals_.Reader());
                GuardX11Connection(display);
            } else {
                WatchSignalsForSdl();
            }
        }
        return window;
    }

    std::optional<TBackendEvent> PollEvent() override {
        if (std::optional<TBackendEvent> end = PendingEnd()) {
            return end;
        }
        if (!videoStarted_) {
            return std::nullopt;
        }
        // A close can wait behind a flood of input that SDL has yet to take in, so every so
        // often the connection is searched for one.
        if (x11Wait_ && ++pollsSinceCloseSearch_ >= CloseSearchEvery) {
            pollsSinceCloseSearch_ = 0;
            if (const unsigned long closed = x11Wait_->TakeCloseRequest(); closed != 0) {
                for (const auto& [id, window] : windows_) {
                    window->FollowX11Window();
                    if (window->X11().Window == closed) {
                        return TCloseEvent{window};
                    }
                }
            }
        }
        if (std::optional<TBackendEvent> queued = NextQueued()) {
            return queued;
        }
        if (x11Wait_) {
            CheckHeldX11Events();
        }
        return ReadWindowSystem();
    }

    std::optional<TBackendEvent> WaitEvent(std::optional<std::uint64_t> timeoutMs) override {
        if (!videoStarted_) {
            throw std::logic_error("waiting for events before any window was shown");
        }
        if (std::optional<TBackendEvent> end = PendingEnd()) {
            return end;
        }
        if (std::optional<TBackendEvent> queued = NextQueued()) {
            return queued;
        }
        if (x11Wait_) {
            if (x11Wait_->Wait(timeoutMs) != TX11Wait::TWake::Input) {
                return PendingEnd();
            }
            return ReadWindowSystem();
        }
        // SDL's own wait reads the window system, and leaves the event that woke it in its queue.
        if (timeoutMs) {
            SDL_WaitEventTimeout(nullptr,
                                 static_cast<int>(std::min<std::uint64_t>(*timeoutMs, INT_MAX)));
        } else {
            SDL_WaitEvent(nullptr);
        }
        if (std::optional<TBackendEvent> end = PendingEnd()) {
            return end;
        }
        return NextQueued();
    }

private:
    void StartVideo() {
        if (videoStarted_) {
            return;
        }
        // SDL takes the window class (X11) and the app id (its own Wayland, which runs only
        // where SDL_VIDEODRIVER names it) only from these. The window class is the title, as
        // the desktop file's StartupWMClass says; the app id is the desktop file's own name, as
        // Wayland desktops look for it.
        if (!title_.empty()) {
            setenv("SDL_VIDEO_X11_WMCLASS", title_.c_str(), 1);
        }
        if (const std::string& appId = desktopId_.empty() ? title_ : desktopId_; !appId.empty()) {
            setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 1);
        }
        // The game draws its own 2x on a dense Wayland output; SDL's Wayland over SDL3 would
        // otherwise hand it a window in the output's pixels at half the size.
        SDL_SetHintWithPriority("SDL_VIDEO_WAYLAND_SCALE_TO_DISPLAY", "0", SDL_HINT_OVERRIDE);
        // A window on the desktop, not a full-screen game: the compositor keeps its say...
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // ...and a small desktop game has no business keeping the screen awake.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // X11 holds the pointer for the window a button went down in until it comes up; SDL's
        // own capture on top of that costs two round trips to the server for every click.
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
        // The backend answers the ending signals itself, so that they wake the loop.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Before any connection to an X server opens, so that the handlers outlive all of them.
        OwnX11Errors();
        OpenVideoDriver();
        videoStarted_ = true;
        onX11_ = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
        SDL_AddEventWatch(WatchForCloses, this);
        SDL_StopTextInput();
    }

    // Left to itself, SDL tries every driver it has and ends up drawing into memory when no
    // display can be reached, with a window nobody sees. So a driver named in SDL_VIDEODRIVER is
    // used as it is, and otherwise X11 alone is tried: the game's own backend has had Wayland.
    void OpenVideoDriver() {
        const std::string drivers = Environment("SDL_VIDEODRIVER");
        if (drivers.empty()) {
            const std::string display = Environment("DISPLAY");
            if (display.empty()) {
                throw std::runtime_error("cannot reach the window system: no X display is set "
                                         "(DISPLAY)");
            }
            if (!StartVideoOn("x11")) {
                throw std::runtime_error(
                    "cannot reach the window system: cannot open display \"" + display + "\"" +
                    (waylandPassedOver_.empty() ? "" : "; " + waylandPassedOver_));
            }
            return;
        }
        // SDL takes a list of drivers here, and each is tried as SDL would, but Wayland only where
        // it can be reached.
        std::string failure;
        for (const auto name : std::views::split(drivers, ',')) {
            const std::string driver(name.begin(), name.end());
            if (const std::optional<std::string> unreachable =
                    driver == "wayland" ? WaylandUnreachable() : std::nullopt) {
                failure = "wayland not available (" + *unreachable + ")";
            } else if (StartVideoOn(driver)) {
                return;
            } else {
                failure = SDL_GetError();
            }
        }
        std::string tried = "SDL_VIDEODRIVER \"" + drivers + "\"";
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            if (const std::string value = Environment(name); !value.empty()) {
                tried += std::string(", ") + name + " \"" + value + "\"";
            }
        }
        throw std::runtime_error("cannot reach the window system with " + tried + ": " + failure);
    }

    // SDL's wait is not woken by a signal, but by an event pushed from another thread.
    void WatchSignalsForSdl() {
        signalWatcher_ = std::thread([reader = signals_.Reader()] {
            for (;;) {
                char byte = 0;
                const ssize_t got = read(reader, &byte, 1);
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                if (got != 1 || byte != TEndingSignals::SignalByte) {
                    return;
                }
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        });
    }

    // An ending signal reads as the window system's quit; a window that another program
    // destroyed leaves nothing to play in.
    std::optional<TBackendEvent> PendingEnd() const {
        if (X11WindowDestroyed()) {
            for (const auto& [id, window] : windows_) {
                if (window->DestroyedByAnother()) {
                    throw std::runtime_error("the window was destroyed by another program");
                }
            }
        }
        if (signals_.Requested()) {
            return TQuitEvent{};
        }
        return std::nullopt;
    }

    // SDL is asked to read the window system only once it has handed out everything it holds,
    // so that what it holds grows by no more than one read's worth at a time.
    std::optional<TBackendEvent> ReadWindowSystem() {
        SDL_PumpEvents();
        if (std::optional<TBackendEvent> end = PendingEnd()) {
            return end;
        }
        return NextQueued();
    }

    // The next of the events SDL already holds that means something here, without asking SDL
    // to read more. A close goes before everything that came ahead of it: once a person has
    // asked, the clicks and keys still on their way are no longer theirs to play.
    std::optional<TBackendEvent> NextQueued() {
        if (!closesAhead_.empty()) {
            const Uint32 id = closesAhead_.front();
            closesAhead_.pop_front();
            return TCloseEvent{WindowOf(id)};
        }
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            if (std::optional<TBackendEvent> translated = Translate(event)) {
                return translated;
            }
        }
        return std::nullopt;
    }

    // Called by SDL for every event as it joins SDL's queue, in the thread that reads them.
    static int SDLCALL WatchForCloses(void* backend, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE) {
            static_cast<TSdlBackend*>(backend)->closesAhead_.push_back(event->window.windowID);
        }
        return 0;
    }

    TSdlWindow* WindowOf(Uint32 id) const {
        auto it = windows_.find(id);
        return it == windows_.end() ? nullptr : it->second;
    }

    bool IsDoubleClick(const SDL_MouseButtonEvent& press, TSdlWindow* window, TMouseButton button) {
        if (window == nullptr) {
            return false;
        }
        if (!doubleClicks_) {
            doubleClicks_.emplace(DesktopDoubleClickLimits(window->X11()));
        }
        // The desktop's distance is in its own pixels, so the presses are compared in the
        // window's.
        return doubleClicks_->Press(window, button, TPoint{press.x, press.y}, press.timestamp);
    }

    std::optional<TBackendEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return TQuitEvent{};
        case SDL_WINDOWEVENT: {
            TSdlWindow* window = WindowOf(event.window.windowID);
            if (window == nullptr) {
                return std::nullopt;
            }
            // The window's pixels are made anew at a new size, and SDL does not say which part of
            // the window was uncovered: either way the whole window is presented again, from the
            // pixels the form still holds. A close passes unseen here, like the window's other
            // news: it was handed out when SDL took it in.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window->SizeChanged();
            } else if (event.window.event != SDL_WINDOWEVENT_EXPOSED) {
                return std::nullopt;
            }
            return TExposeEvent{window, TRect{0, 0, INT_MAX, INT_MAX}};
        }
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
            const TPoint pointer{event.button.x, event.button.y};
            const TPoint position = window != nullptr ? window->FormPointOf(pointer) : pointer;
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

    std::string title_;
    std::string desktopId_;
    std::string waylandPassedOver_;
    // The icon's pixels, and the SDL surface that lends them to each window.
    TIconImage icon_;
    SDL_Surface* iconSurface_ = nullptr;
    bool videoStarted_ = false;
    // Whether SDL's video runs on X11, as it says once it has started.
    bool onX11_ = false;
    TEndingSignals signals_;
    // On X11 the loop sleeps in a wait of its own, which the signal pipe wakes. Elsewhere it
    // sleeps in SDL's, and this thread turns a signal into an event that wakes it.
    std::optional<TX11Wait> x11Wait_;
    std::thread signalWatcher_;
    TSdlWindow::TWindows windows_;
    // Closes of windows, by id, that SDL has taken in but not yet handed out. Every close is
    // handed out from here, ahead of its place in SDL's queue, whose turn there passes unseen.
    std::deque<Uint32> closesAhead_;
    int pollsSinceCloseSearch_ = 0;
    // Made at the first press, with the desktop's limits as they are then.
    std::optional<TDoubleClickRule> doubleClicks_;
};

} // namespace

std::unique_ptr<TBackend> MakeSdlBackend(std::string_view desktopId,
                                         std::string_view waylandPassedOver) {
    return std::make_unique<TSdlBackend>(desktopId, waylandPassedOver);
}

WORD VirtualKeyOf(const SDL_Keysym& key) {
    if (key.sym >= 'a' && key.sym <= 'z') {
        return static_cast<WORD>(key.sym - 'a' + 'A');
    }
    if (key.sym >= '0' && key.sym <= '9') {
        return static_cast<WORD>(key.sym);
    }
    for (const TKeypadKey& keypad : KeypadKeys) {
        if (key.scancode == keypad.Place) {
            const bool digits = (key.mod & KMOD_NUM) != 0 && (key.mod & KMOD_SHIFT) == 0;
            return digits ? keypad.NumLockOn : keypad.NumLockOff;
        }
    }
    const auto place = static_cast<std::size_t>(key.scancode);
    return place < ScancodeKeys.size() ? ScancodeKeys[place] : VK_UNKNOWN;
}

TShiftState ShiftStateOf(Uint16 modifiers) {
    TShiftState shift;
    if ((modifiers & KMOD_SHIFT) != 0) {
        shift = shift | ssShift;
    }
    if ((modifiers & KMOD_CTRL) != 0) {
        shift = shift | ssCtrl;
    }
    if ((modifiers & KMOD_ALT) != 0) {
        shift = shift | ssAlt;
    }
    return shift;
}
