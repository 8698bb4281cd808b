/*
 * Exchanges window-manager properties for one SDL window: it writes the Motif hints that shape the
 * frame and reads the state that tells whether the size is held. Both functions first get the
 * native display and window from SDL, and do nothing or answer false when the window is not on
 * X11. Neither keeps state between calls.
 */
#include "x11_dialog_frame.h"

#include <algorithm>
#include <iterator>

#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace {

// The window-manager hints of the Motif toolkit, which every common X11 window manager still
// reads: which functions the frame offers and which decorations it draws.
constexpr long HintFunctions = 1L << 0;
constexpr long HintDecorations = 1L << 1;
constexpr long FunctionMove = 1L << 2;
constexpr long FunctionClose = 1L << 5;
constexpr long DecorationBorder = 1L << 1;
constexpr long DecorationTitle = 1L << 3;
constexpr long DecorationMenu = 1L << 4;

} // namespace

void AskForDialogFrame(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // Xlib takes 32-bit items as an array of long, even where long has 64 bits. The first item
    // marks the next two as valid: 1 | 2 = 3, then functions 4 | 32 = 36 and decorations 2 | 8 |
    // 16 = 26.
    const long hints[5] = {HintFunctions | HintDecorations, FunctionMove | FunctionClose,
                           DecorationBorder | DecorationTitle | DecorationMenu, 0, 0};
    XChangeProperty(display, info.info.x11.window, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
}

bool X11WindowManagerHoldsSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom held[] = {XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                         XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False),
                         XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Another program may have set the property in any form: only a list of atoms is read.
    if (XGetWindowProperty(display, info.info.x11.window, state, 0, 64, False, XA_ATOM, &type,
                           &format, &count, &remaining, &data) != Success) {
        return false;
    }
    bool holds = false;
    // An absent property comes back with type None, so it leaves the answer false.
    if (type == XA_ATOM && format == 32 && data != nullptr) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            holds =
                holds || std::find(std::begin(held), std::end(held), atoms[i]) != std::end(held);
        }
    }
    // Xlib's buffer is freed whatever its type, so this stays outside the check above.
    if (data != nullptr) {
        XFree(data);
    }
    return holds;
}
