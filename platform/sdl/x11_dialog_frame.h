#pragma once

#include <SDL.h>

// Asks the window manager for a dialog's frame: a title bar with its menu and close box, no
// minimise or maximise box, no resizing. Only X11 has a way to ask; elsewhere it does nothing.
// Call it before the window is first shown, when window managers read the request.
void AskForDialogFrame(SDL_Window* window);

// Whether the window manager holds the window at a size of its own choosing (maximised along
// either side, or full screen), as X11's window state says; false elsewhere. While it does, the
// window waits for it to let go rather than ask for its own size back.
bool X11WindowManagerHoldsSize(SDL_Window* window);
