#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include <SDL.h>

#include "../backend.h"
#include "../double_click.h"
#include "../ending_signals.h"
#include "../events.h"
#include "x11.h"

class TSdlWindow;

// The key code the game sees for an SDL key, or VK_UNKNOWN for a key it has no code for
// (sdl_key_table.cpp). The keypad's keys follow NumLock and Shift, which SDL reports in the
// modifiers, not in the code.
WORD VirtualKeyOf(const SDL_Keysym& key);
TShiftState ShiftStateOf(Uint16 modifiers);

// The real window system. SDL's video starts only when the first window opens, so the title
// set before is already there to name the program's windows to the desktop.
class TSdlBackend : public TBackend {
public:
    // Ending signals (SIGTERM, SIGINT, SIGHUP) end the loop as a quit, from now until the
    // backend is gone. The arguments are as MakeSdlBackend takes them.
    TSdlBackend(std::string_view desktopId, std::string_view waylandPassedOver);
    ~TSdlBackend() override;
    TSdlBackend(const TSdlBackend&) = delete;
    TSdlBackend& operator=(const TSdlBackend&) = delete;

    std::uint64_t Milliseconds() override;
    TSystemTime UtcTimeOfDay() override;
    void SetApplicationTitle(std::string_view title) override { title_ = title; }
    void SetApplicationIcon(const TIconImage& icon) override;
    std::unique_ptr<TNativeWindow> OpenWindow(const TWindowRequest& request) override;
    std::optional<TBackendEvent> PollEvent() override;
    std::optional<TBackendEvent> WaitEvent(std::optional<std::uint64_t> timeoutMs) override;

private:
    class TTrackedWindow;

    void StartVideo();
    void WatchSignalsForSdl();
    std::optional<TBackendEvent> NextQueued();
    static int SDLCALL WatchForCloses(void* backend, SDL_Event* event);
    void OpenVideoDriver();
    std::optional<TBackendEvent> PendingEnd() const;
    std::optional<TBackendEvent> Translate(const SDL_Event& event);
    bool IsDoubleClick(const SDL_MouseButtonEvent& press, TSdlWindow* window, TMouseButton button);
    TSdlWindow* WindowOf(Uint32 id) const;

    std::string title_;
    std::string desktopId_;
    std::string waylandPassedOver_;
    // The icon's pixels, and the SDL surface that lends them to each window.
    TIconImage icon_;
    SDL_Surface* iconSurface_ = nullptr;
    bool videoStarted_ = false;
    TEndingSignals signals_;
    // On X11 the loop sleeps in a wait of its own, which the signal pipe wakes. Elsewhere it
    // sleeps in SDL's, and this thread turns a signal into an event that wakes it.
    std::optional<TX11Wait> x11Wait_;
    std::thread signalWatcher_;
    std::map<Uint32, TTrackedWindow*> windows_;
    // Closes of windows, by id, that SDL has taken in but not yet handed out, and those handed
    // out ahead of their place in SDL's queue, whose turn there then passes unseen.
    std::deque<Uint32> closesAhead_;
    std::multiset<Uint32> closesDelivered_;
    int pollsSinceCloseSearch_ = 0;
    // Made at the first press, with the desktop's limits as they are then.
    std::optional<TDoubleClickRule> doubleClicks_;
};
