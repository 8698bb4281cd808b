#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "../double_click.h"

// What the SDL backend does with X11 itself, through Xlib, where SDL cannot be asked or answers
// too slowly: x11_connection.cpp and x11_desktop.cpp.

// Xlib's connection, named as Xlib names it; its header stays out, as its macros clash with
// the names of whoever includes this.
struct _XDisplay;
struct SDL_Window;

// The X display and window that SDL shows a window in, learnt when the window opens; both empty
// when SDL's driver is not X11's. The desktop's answers below that take one do nothing, or
// answer as for a desktop that says nothing, when it is empty.
struct TX11Window {
    _XDisplay* Display = nullptr;
    unsigned long Window = 0;
};
TX11Window X11WindowOf(SDL_Window* window);

// Prepares SDL for the X screen that DISPLAY names, just before SDL's X11 video starts, asking
// the X server through Xlib. SDL cannot be asked: SDL3 refuses a screen whose colours come from
// a colour table before any window exists, names a layout for a screen of 30 bits that its
// plain framebuffer then draws in the wrong colours, and every SDL opens its windows on the
// display's first screen, whichever one DISPLAY names. Throws std::runtime_error, with the
// game's own message, on a screen of fewer than 15 bits a pixel, and has SDL see that screen
// alone when it is not the display's first. Says whether SDL's plain framebuffer draws the
// screen's pixels: it writes them as they are, and knows layouts of up to 8 bits a colour;
// elsewhere SDL's own window surface, through its renderer, is the one that draws. Asks nothing,
// and says true, when the server cannot be reached; SDL then says why.
bool PrepareX11Video();

// The density, in dots per inch, that the desktop draws the window's screen for. The desktop's
// own choice comes first: X11 desktops that scale their windows say so in the Xft.dpi resource.
// Then the density of the window's X screen as the X server reports it, from the screen's size
// in pixels and millimetres: SDL's own figure is 96 whatever the screen under SDL3. The layout's
// 96 when nothing says, and on other window systems, which enlarge small windows themselves.
double DesktopDpi(const TX11Window& window);

// Asks the window manager for a dialog's frame: a title bar with its menu and close box, no
// minimise or maximise box, no resizing. Call it before the window is first shown, when window
// managers read the request.
void AskForDialogFrame(const TX11Window& window);

// Whether the window manager holds the window at a size of its own choosing (maximised along
// either side, or full screen), as X11's window state says. While it does, the window waits for
// it to let go rather than ask for its own size back.
bool X11WindowManagerHoldsSize(const TX11Window& window);

// The double-click limits of the desktop, as its XSettings manager publishes them; the
// conventional ones where none runs, where it sets none, and on other window systems. Settings
// that cannot be read also give the conventional ones, with one line on standard error that says
// what is wrong: they come from another program, and a fault there must not keep the game from
// being played.
TDoubleClickLimits DesktopDoubleClickLimits(const TX11Window& window);

// How the program meets the X server's bad news and other programs' bad messages. Xlib's own
// answer to an error is to print it and call exit(), and its answer to a lost connection is
// exit() as well, which would run the program's teardown over a connection that is gone.
// Installed before the video system opens its connection, these stay in force for as long as
// the process runs:
// - An error about a window that is already gone passes quietly: a request about a window can
//   still be on its way while the window closes. When the window is one the program still
//   shows, another program destroyed it, and X11WindowDestroyed() says so from then on.
// - Every other error is another program's doing (a message or a property that names what does
//   not exist) or a request the program handles where it makes it: it ends nothing, and each
//   kind is told once on standard error.
// - A lost connection prints one line naming the display and ends the process at once, with
//   status 1 and no teardown.
void OwnX11Errors();

// The X windows the program shows, from when they open until just before they close, or until
// SDL replaces one by another. X11WindowDestroyed says whether any watched window was destroyed,
// X11WindowWasDestroyed whether this one was; forgetting a window forgets that too.
void WatchX11Window(unsigned long window);
void ForgetX11Window(unsigned long window);
bool X11WindowDestroyed();
bool X11WindowWasDestroyed(unsigned long window);

// Stands between the connection that SDL reads and what other programs can send through it, as
// events are read off the wire, before SDL sees them: drag-and-drop messages are taken away (the
// game takes no drops, and SDL asks the server about the atoms they carry), a window's state
// (_NET_WM_STATE) that changed is held back until CheckHeldX11Events has read it, and a watched
// window's destruction is noticed even where errors about it reach no handler of the program.
// Once the program is ending, because one of the signals came or a window was asked to close
// (WM_DELETE_WINDOW), keys, clicks and pointer moves are taken away as they are read: they are
// no longer the player's, and a flood of them from another program would otherwise keep SDL
// reading for as long as the flood outruns it, with the end waiting behind.
void GuardX11Connection(_XDisplay* display);
// Before SDL lets a watched window go, on the guarded connection: the server stops sending it
// input, and with the program's last window also the input of the whole screen that SDL asks
// for, so that another program's flood of input stops reaching the program as it tears down,
// where SDL reads every event that came before each answer it waits for. A window that another
// program destroyed is said to be unmapped on the server's behalf: SDL over SDL3 hides a window
// it closes and waits until the server says so, which it never says of a window that is gone.
// Then the window is forgotten.
void LetX11WindowGo(const TX11Window& window, bool lastWindow);
// Passes on the held changes of a window's state, each only when the property holds what SDL
// reads it as, a list of atoms, and says once on standard error when it does not. Call before
// SDL reads the guarded connection.
void CheckHeldX11Events();

// How the loop sleeps on X11. SDL's own wait runs a round of its event handling before it
// sleeps and another on every wake, with locks, clocks and reads of an empty connection around
// each, even when the wake is only the loop's timer: at the game's fastest pace that was a
// seventh of all its processor time. This wait sleeps on the X connection and on the pipe that
// carries the ending signals, and says when SDL must read the connection, with the held events
// checked; a wake for the timer leaves SDL alone.
class TX11Wait {
public:
    enum class TWake {
        // The X server has sent something, or SDL has something of its own to finish: the
        // caller lets SDL handle its events now.
        Input,
        // A signal came: its byte was taken out of the pipe, or its handler ran in this thread.
        Signal,
        Timeout,
    };

    // Waits on this connection, which SDL handles, and on the read end of the signal pipe.
    TX11Wait(_XDisplay* display, int signalReader)
        : display_(display), signalReader_(signalReader) {}

    // Sleeps until the server sends something, a signal comes, or timeoutMs have passed (no
    // timeout: until one of the others).
    TWake Wait(std::optional<std::uint64_t> timeoutMs);

    // Takes a request to close a window (WM_DELETE_WINDOW) out of what Xlib holds and what has
    // reached the connection, ahead of everything before it, and names the window; 0 when there
    // is none. SDL is not asked, so it never hears of the request taken. The connection must be
    // the guarded one, whose guard knows the request's atoms.
    unsigned long TakeCloseRequest();

private:
    using TClock = std::chrono::steady_clock;

    _XDisplay* display_;
    int signalReader_;
    // SDL holds a window's loss of focus back for a moment after the server tells it, and
    // passes it on only in a later round of its event handling; so after any input one more
    // round follows by this time, whether or not the server sends anything else.
    std::optional<TClock::time_point> followUp_;
};
