#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "../backend_events.h"
#include "../double_click.h"
#include "key_repeat.h"

struct wl_cursor_image;
struct wl_cursor_theme;
struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

class TWaylandBackend;
class TWaylandWindow;

// A seat's keyboard and pointer, as far as the seat has them, translated into the game's
// events. Wayland leaves the repeat of a held key to the client: the key repeats here at the
// compositor's rate and delay until it is released or the window loses the keyboard.
class TWaylandInput {
public:
    TWaylandInput(TWaylandBackend& backend, wl_seat* seat);
    ~TWaylandInput();
    TWaylandInput(const TWaylandInput&) = delete;
    TWaylandInput& operator=(const TWaylandInput&) = delete;

    // When the held key repeats next, on the backend's clock; none while no key repeats.
    std::optional<std::uint64_t> NextRepeat() const;
    // The held key's key-down when its repeat is due by now.
    std::optional<TBackendEvent> DueRepeat(std::uint64_t now);
    void ForgetWindow(const TWaylandWindow* window);

private:
    static void Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
    void Keymap(std::uint32_t format, int file, std::uint32_t size);
    // Compiles the keymap the compositor sent, on first need; false while there is none.
    bool KeymapReady();
    void Key(std::uint32_t key, bool pressed);
    void Button(std::uint32_t time, std::uint32_t button, bool pressed);
    void SetCursor(std::uint32_t serial, int scale);
    TKeyDownEvent KeyDownOf(std::uint32_t key) const;

    TWaylandBackend& backend_;
    wl_seat* seat_;
    wl_keyboard* keyboard_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    xkb_context* keyboardContext_ = nullptr;
    // The compositor's keymap as it sent it, until it is compiled.
    std::string keymapText_;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* keyboardState_ = nullptr;
    // Where the keyboard and the pointer are; null while outside the game's windows. A pointer
    // over a window's own title bar is the bar's, not the game's.
    TWaylandWindow* keyboardFocus_ = nullptr;
    TWaylandWindow* pointerFocus_ = nullptr;
    TWaylandWindow* titleBarFocus_ = nullptr;
    TPoint pointerAt_;
    TKeyRepeat repeat_;
    TDoubleClickRule doubleClicks_{TDoubleClickLimits{}};
    wl_cursor_theme* cursorTheme_ = nullptr;
    int cursorScale_ = 0;
    wl_cursor_image* cursorImage_ = nullptr;
    wl_surface* cursorSurface_ = nullptr;
};
