#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backend_events.h"
#include "graphics/icon.h"
#include "graphics/pixel_buffer.h"

// The time of day in UTC, as the time since midnight. The game seeds its random state from it,
// so only the time of day is kept, never the date. It is a plain count, not a struct of hours
// and minutes: the game splits it into its own time of day, and the framework, which may not
// include the game, needs no second one.
using TSystemTime = std::chrono::milliseconds;

enum TFormBorderStyle { bsSingle, bsDialog };
enum TPosition { poDesigned, poScreenCenter };

// What a form asks of the window system when it is first shown.
struct TWindowRequest {
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TFormBorderStyle BorderStyle = bsSingle;
    TPosition Position = poDesigned;
    int Left = 0;
    int Top = 0;
    // What the window shows around the form where it is given more room than the form takes.
    TColor Color = clBtnFace;
};

// Pixels of the window system's own: Width x Height 0x00RRGGBB words, rows packed.
struct TLentPixels {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
};

class TForm;

// A shown form's window. The form draws into a framebuffer, the window system's own pixels
// where the window can lend them; the window only ever gets the rectangles that changed.
class TNativeWindow {
public:
    virtual ~TNativeWindow() = default;
    // The form the window shows, which the loop hands the window's events.
    TForm* Form = nullptr;
    virtual void SetCaption(std::string_view caption) = 0;
    // The window system's own pixels for a form of this size, when it keeps them in the form's
    // layout, so that presenting them copies nothing; none otherwise (a dense screen, another
    // depth), and the form draws into pixels of its own. Asking again may let the last ones go.
    // Lent pixels stay valid until Present says they were lost, or the window closes.
    virtual std::optional<TLentPixels> LendPixels(int width, int height) = 0;
    // Shows the changed rectangles of the framebuffer. False when the window system has
    // replaced the pixels it lent, whatever was drawn into them is gone and nothing was shown:
    // the form must ask for pixels again and paint them whole.
    [[nodiscard]] virtual bool Present(const TPixelBuffer& framebuffer,
                                       std::span<const TRect> changed) = 0;
};

// The one door to the window system: a clock, windows, and events. The real ones talk to SDL
// or to Wayland; the headless one runs on a virtual clock with scripted input.
class TBackend {
public:
    virtual ~TBackend() = default;

    // Milliseconds on a clock that never goes back, and the time of day: the machine's clocks,
    // which the headless backend replaces by its virtual one.
    virtual std::uint64_t Milliseconds() {
        using namespace std::chrono;
        return static_cast<std::uint64_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    virtual TSystemTime UtcTimeOfDay() {
        using namespace std::chrono;
        const auto now = system_clock::now();
        return duration_cast<milliseconds>(now - floor<days>(now));
    }

    // Called before the first window opens; the title names the program to the desktop.
    virtual void SetApplicationTitle(std::string_view title) = 0;
    // The picture the desktop shows for the program's windows.
    virtual void SetApplicationIcon(const TIconImage& icon) = 0;
    virtual std::unique_ptr<TNativeWindow> OpenWindow(const TWindowRequest& request) = 0;

    // The next event if one is waiting, without waiting for it.
    virtual std::optional<TBackendEvent> PollEvent() = 0;
    // Sleeps until an event arrives or timeoutMs have passed (no timeout: until an event).
    virtual std::optional<TBackendEvent> WaitEvent(std::optional<std::uint64_t> timeoutMs) = 0;
};
