/*
 * Listens to the devices of one Wayland seat and posts key and mouse-button events to the backend.
 * The seat first announces its capabilities, which creates or releases the keyboard and the
 * pointer; their listeners then call back into the object. Enter and leave events move the focus
 * pointers, and a key press without a focused window is dropped. The keymap arrives as text and is
 * compiled on first need, so a key is translated only after KeymapReady has said yes. Repeats are
 * not posted from here: the caller asks NextRepeat for the time and DueRepeat for the event.
 */
#include "wayland_input.h"

#include <cstdlib>
#include <string>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon.h>

#include "wayland_backend.h"
#include "wayland_keys.h"
#include "wayland_window.h"

namespace {

// The pointer's size where the desktop names none, as the cursor themes draw it.
constexpr int DefaultCursorSize = 24;

int CursorSize() {
    const char* size = std::getenv("XCURSOR_SIZE");
    const int asked = size != nullptr ? std::atoi(size) : 0;
    return asked > 0 && asked <= 256 ? asked : DefaultCursorSize;
}

} // namespace

TWaylandInput::TWaylandInput(TWaylandBackend& backend, wl_seat* seat)
    : backend_(backend), seat_(seat), keyboardContext_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    // The destructor does not run when a constructor throws, so the seat, which the object owns,
    // is let go by hand.
    if (keyboardContext_ == nullptr) {
        wl_seat_destroy(seat_);
        throw std::runtime_error("cannot start the keyboard library");
    }
    // libwayland keeps the address of a listener instead of copying it, so the table must outlive
    // the seat. The object itself travels in the data argument.
    static const wl_seat_listener seatListener = [] {
        wl_seat_listener listener{};
        listener.capabilities = Capabilities;
        listener.name = [](void*, wl_seat*, const char*) {
        };
        return listener;
    }();
    wl_seat_add_listener(seat_, &seatListener, this);
}

TWaylandInput::~TWaylandInput() {
    if (keyboard_ != nullptr) {
        wl_keyboard_release(keyboard_);
    }
    if (pointer_ != nullptr) {
        wl_pointer_release(pointer_);
    }
    if (cursorSurface_ != nullptr) {
        wl_surface_destroy(cursorSurface_);
    }
    if (cursorTheme_ != nullptr) {
        wl_cursor_theme_destroy(cursorTheme_);
    }
    xkb_state_unref(keyboardState_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(keyboardContext_);
    wl_seat_release(seat_);
}

// The seat sends its whole set of devices each time, not the difference. Comparing it with the
// objects already held lets a device that stays keep its object, while a new one is set up and a
// lost one released.
void TWaylandInput::Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
    auto& self = *static_cast<TWaylandInput*>(data);
    static const wl_keyboard_listener keyboardListener = [] {
        wl_keyboard_listener listener{};
        listener.keymap = [](void* data, wl_keyboard*, std::uint32_t format, std::int32_t file,
                             std::uint32_t size) {
            static_cast<TWaylandInput*>(data)->Keymap(format, file, size);
        };
        listener.enter = [](void* data, wl_keyboard*, std::uint32_t, wl_surface* surface,
                            wl_array*) {
            auto& self = *static_cast<TWaylandInput*>(data);
            self.keyboardFocus_ = self.backend_.WindowOf(surface);
            // Compiled now, so that the first key press need not wait for it. The result can be
            // ignored, because Key asks again.
            self.KeymapReady();
        };
        listener.leave = [](void* data, wl_keyboard*, std::uint32_t, wl_surface*) {
            auto& self = *static_cast<TWaylandInput*>(data);
            self.keyboardFocus_ = nullptr;
            // Once the focus is gone the compositor no longer reports the key's release, so a held
            // key would repeat without end.
            self.repeat_.Stop();
        };
        listener.key = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key,
                          std::uint32_t state) {
            static_cast<TWaylandInput*>(data)->Key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
        };
        listener.modifiers = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed,
                                std::uint32_t latched, std::uint32_t locked, std::uint32_t group) {
            auto& self = *static_cast<TWaylandInput*>(data);
            // The compositor sends finished modifier masks, so the state is not fed single keys.
            // Its one effective layout group goes in as the locked layout, the last argument.
            // Without a keymap there is no state to update.
            if (self.KeymapReady()) {
                xkb_state_update_mask(self.keyboardState_, depressed, latched, locked, 0, 0, group);
            }
        };
        listener.repeat_info = [](void* data, wl_keyboard*, std::int32_t rate, std::int32_t delay) {
            static_cast<TWaylandInput*>(data)->repeat_.SetRate(rate, delay);
        };
        return listener;
    }();
    static const wl_pointer_listener pointerListener = [] {
        wl_pointer_listener listener{};
        listener.enter = [](void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface,
                            wl_fixed_t x, wl_fixed_t y) {
            auto& self = *static_cast<TWaylandInput*>(data);
            TWaylandWindow* window = self.backend_.WindowOf(surface);
            // A window's title bar is a surface of its own, so two surfaces can lead to the same
            // window. At most one of the two focus pointers is set, and by that a button finds its
            // receiver.
            const bool onTitleBar = window != nullptr && window->IsTitleBar(surface);
            self.pointerFocus_ = onTitleBar ? nullptr : window;
            self.titleBarFocus_ = onTitleBar ? window : nullptr;
            self.pointerAt_ = TPoint{wl_fixed_to_int(x), wl_fixed_to_int(y)};
            if (window != nullptr) {
                // The protocol accepts a cursor only with the serial of the latest enter event, so
                // it is set again at each enter.
                self.SetCursor(serial, window->Scale());
            }
        };
        listener.leave = [](void* data, wl_pointer*, std::uint32_t, wl_surface*) {
            auto& self = *static_cast<TWaylandInput*>(data);
            self.pointerFocus_ = nullptr;
            self.titleBarFocus_ = nullptr;
        };
        listener.motion = [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
            static_cast<TWaylandInput*>(data)->pointerAt_ =
                TPoint{wl_fixed_to_int(x), wl_fixed_to_int(y)};
        };
        listener.button = [](void* data, wl_pointer*, std::uint32_t serial, std::uint32_t time,
                             std::uint32_t button, std::uint32_t state) {
            auto& self = *static_cast<TWaylandInput*>(data);
            const bool pressed = state == WL_POINTER_BUTTON_STATE_PRESSED;
            if (self.titleBarFocus_ != nullptr) {
                self.titleBarFocus_->TitleBarButton(self.seat_, serial, button, pressed,
                                                    self.pointerAt_);
            } else {
                self.Button(time, button, pressed);
            }
        };
        // libwayland aborts when an event arrives whose handler is null, so events of no interest
        // here still get an empty one.
        listener.axis = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {
        };
        listener.frame = [](void*, wl_pointer*) {
        };
        listener.axis_source = [](void*, wl_pointer*, std::uint32_t) {
        };
        listener.axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {
        };
        listener.axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {
        };
        listener.axis_value120 = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {
        };
        return listener;
    }();
    const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (hasKeyboard && self.keyboard_ == nullptr) {
        self.keyboard_ = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(self.keyboard_, &keyboardListener, &self);
    } else if (!hasKeyboard && self.keyboard_ != nullptr) {
        // No leave event follows once the keyboard is released, so the focus and the repeat are
        // cleared by hand.
        wl_keyboard_release(self.keyboard_);
        self.keyboard_ = nullptr;
        self.keyboardFocus_ = nullptr;
        self.repeat_.Stop();
    }
    const bool hasPointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (hasPointer && self.pointer_ == nullptr) {
        self.pointer_ = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(self.pointer_, &pointerListener, &self);
    } else if (!hasPointer && self.pointer_ != nullptr) {
        wl_pointer_release(self.pointer_);
        self.pointer_ = nullptr;
        self.pointerFocus_ = nullptr;
        self.titleBarFocus_ = nullptr;
    }
}

// The descriptor belongs to the client once received, so each path closes it; otherwise one would
// stay open per keymap. The old state and keymap go at once, and KeymapReady builds the new ones.
void TWaylandInput::Keymap(std::uint32_t format, int file, std::uint32_t size) {
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        close(file);
        backend_.Fail("the Wayland compositor sent a keymap of an unknown format");
        return;
    }
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (text == MAP_FAILED) {
        backend_.Fail("cannot read the keymap that the Wayland compositor sent");
        return;
    }
    // The text ends in a zero byte, which the size counts.
    keymapText_.assign(static_cast<const char*>(text), size > 0 ? size - 1 : 0);
    munmap(text, size);
    xkb_state_unref(keyboardState_);
    xkb_keymap_unref(keymap_);
    keyboardState_ = nullptr;
    keymap_ = nullptr;
    // The held key was pressed under the old keymap, and KeyDownOf needs a state, which is null
    // until the next compilation.
    repeat_.Stop();
}

// Compiling a keymap takes longer than anything else before the first frame, and nothing needs
// it until the window has the keyboard.
bool TWaylandInput::KeymapReady() {
    if (keyboardState_ != nullptr) {
        return true;
    }
    if (keymapText_.empty()) {
        return false;
    }
    keymap_ = xkb_keymap_new_from_buffer(keyboardContext_, keymapText_.data(), keymapText_.size(),
                                         XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    // Cleared on failure too, so a text that cannot be compiled is reported once; later calls find
    // it empty and return false.
    keymapText_.clear();
    if (keymap_ == nullptr) {
        backend_.Fail("cannot read the keymap that the Wayland compositor sent");
        return false;
    }
    keyboardState_ = xkb_state_new(keymap_);
    return keyboardState_ != nullptr;
}

// Needs a compiled keymap. It reads the modifiers as they are now, so a repeat after Shift went
// down carries Shift although the first press did not.
TKeyDownEvent TWaylandInput::KeyDownOf(std::uint32_t key) const {
    return TKeyDownEvent{keyboardFocus_, VirtualKeyOfWaylandKey(keyboardState_, key),
                         ShiftStateOf(keyboardState_)};
}

void TWaylandInput::Key(std::uint32_t key, bool pressed) {
    if (!pressed) {
        repeat_.Release(key);
        return;
    }
    if (keyboardFocus_ == nullptr || !KeymapReady()) {
        return;
    }
    backend_.Post(KeyDownOf(key));
    // The + 8 turns a Linux input code into xkb's numbering: KEY_A is 30 and becomes 38. The
    // keymap decides what repeats.
    repeat_.Press(key, xkb_keymap_key_repeats(keymap_, key + 8) != 0, backend_.Milliseconds());
}

std::optional<std::uint64_t> TWaylandInput::NextRepeat() const {
    return repeat_.Next();
}

std::optional<TBackendEvent> TWaylandInput::DueRepeat(std::uint64_t now) {
    if (keyboardFocus_ == nullptr) {
        return std::nullopt;
    }
    // Keymap stops the repeat when it drops the state, so a key due here still has one for
    // KeyDownOf.
    const std::optional<std::uint32_t> key = repeat_.Due(now);
    return key ? std::optional<TBackendEvent>(KeyDownOf(*key)) : std::nullopt;
}

void TWaylandInput::Button(std::uint32_t time, std::uint32_t button, bool pressed) {
    if (pointerFocus_ == nullptr) {
        return;
    }
    TMouseButton which;
    switch (button) {
    case BTN_LEFT:
        which = TMouseButton::Left;
        break;
    case BTN_RIGHT:
        which = TMouseButton::Right;
        break;
    case BTN_MIDDLE:
        which = TMouseButton::Middle;
        break;
    default:
        return;
    }
    // The pointer is in the surface's own units, which are the form's pixels at every scale.
    if (pressed) {
        // The rule gets the compositor's time of the event, not the backend's clock, so slow
        // handling does not stretch the gap between clicks.
        backend_.Post(TMouseDownEvent{pointerFocus_, which, pointerAt_,
                                      doubleClicks_.Press(pointerFocus_, which, pointerAt_, time)});
    } else {
        backend_.Post(TMouseUpEvent{pointerFocus_, which, pointerAt_});
    }
}

// The theme's pointer at the window's scale, so that it is as large as over other windows; the
// same over the title bar as over the game.
void TWaylandInput::SetCursor(std::uint32_t serial, int scale) {
    // A theme is loaded for one pixel size: 24 at scale 2 asks for 48, and the buffer scale brings
    // it back to 24 on the surface. An unchanged scale reuses the loaded image.
    if (cursorTheme_ == nullptr || cursorScale_ != scale) {
        if (cursorTheme_ != nullptr) {
            wl_cursor_theme_destroy(cursorTheme_);
        }
        cursorScale_ = scale;
        cursorTheme_ = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), CursorSize() * scale,
                                            backend_.Globals().Shm);
        wl_cursor* cursor = cursorTheme_ != nullptr
                                ? wl_cursor_theme_get_cursor(cursorTheme_, "left_ptr")
                                : nullptr;
        if (cursor == nullptr || cursor->image_count == 0) {
            cursorImage_ = nullptr;
        } else {
            cursorImage_ = cursor->images[0];
            if (cursorSurface_ == nullptr) {
                cursorSurface_ = wl_compositor_create_surface(backend_.Globals().Compositor);
            }
            wl_surface_set_buffer_scale(cursorSurface_, scale);
            wl_surface_attach(cursorSurface_, wl_cursor_image_get_buffer(cursorImage_), 0, 0);
            wl_surface_damage_buffer(cursorSurface_, 0, 0,
                                     static_cast<std::int32_t>(cursorImage_->width),
                                     static_cast<std::int32_t>(cursorImage_->height));
            wl_surface_commit(cursorSurface_);
        }
    }
    if (cursorImage_ != nullptr) {
        // The hotspot is in image pixels, but set_cursor wants surface units: 8 at scale 2 becomes
        // 4.
        wl_pointer_set_cursor(pointer_, serial, cursorSurface_,
                              static_cast<std::int32_t>(cursorImage_->hotspot_x) / scale,
                              static_cast<std::int32_t>(cursorImage_->hotspot_y) / scale);
    }
}

// Drops each pointer to the window, so that no later event or repeat can carry it. Only the
// address is compared.
void TWaylandInput::ForgetWindow(const TWaylandWindow* window) {
    if (keyboardFocus_ == window) {
        keyboardFocus_ = nullptr;
        repeat_.Stop();
    }
    if (pointerFocus_ == window) {
        pointerFocus_ = nullptr;
    }
    if (titleBarFocus_ == window) {
        titleBarFocus_ = nullptr;
    }
}
