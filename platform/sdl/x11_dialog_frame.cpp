#include "x11_dialog_frame.h"

#include <SDL_syswm.h>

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
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    const long hints[5] = {HintFunctions | HintDecorations, FunctionMove | FunctionClose,
                           DecorationBorder | DecorationTitle | DecorationMenu, 0, 0};
    XChangeProperty(display, info.info.x11.window, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
}
