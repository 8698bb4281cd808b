#pragma once

#include <variant>

#include "events.h"
#include "graphics/graphics.h"

class TNativeWindow;

// What a backend reports, already translated from the window system's own events. Every event
// names the window it happened in; coordinates are pixels of the form that the window shows,
// mapped back from the screen's pixels where the window shows the form enlarged.
enum class TMouseButton { Left, Right, Middle };

// A held key's repeats arrive as key-downs like the first.
struct TKeyDownEvent {
    TNativeWindow* Window = nullptr;
    WORD Key = 0;
    TShiftState Shift;
};

struct TMouseDownEvent {
    TNativeWindow* Window = nullptr;
    TMouseButton Button = TMouseButton::Left;
    TPoint Position;
    // The second press of a double click.
    bool DoubleClick = false;
};

struct TMouseUpEvent {
    TNativeWindow* Window = nullptr;
    TMouseButton Button = TMouseButton::Left;
    TPoint Position;
};

// The user or the window manager asked to close the window.
struct TCloseEvent {
    TNativeWindow* Window = nullptr;
};

// Part of the window was uncovered and has lost its pixels.
struct TExposeEvent {
    TNativeWindow* Window = nullptr;
    TRect Area;
};

// The whole program is asked to end (the session ends, or an interrupt).
struct TQuitEvent {};

using TBackendEvent = std::variant<TKeyDownEvent, TMouseDownEvent, TMouseUpEvent, TCloseEvent,
                                   TExposeEvent, TQuitEvent>;
