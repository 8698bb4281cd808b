#pragma once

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

// Xlib's connection, named as Xlib names it; its header stays out, as its macros clash with
// the names of whoever includes this.
struct _XDisplay;

// Stands between the connection that SDL reads and what other programs can send through it, as
// events are read off the wire, before SDL sees them: drag-and-drop messages are taken away (the
// game takes no drops, and SDL asks the server about the atoms they carry), a window's state
// (_NET_WM_STATE) that changed is held back until CheckHeldX11Events has read it, and a watched
// window's destruction is noticed even where errors about it reach no handler of the program.
void GuardX11Connection(_XDisplay* display);
// Before SDL lets a window go that another program destroyed: SDL over SDL3 hides a window it
// closes and waits until the server says it is unmapped, which the server never says of a window
// that is gone, so it is said here on the server's behalf.
void ReleaseDestroyedX11Window(_XDisplay* display, unsigned long window);
// Passes on a held change of a window's state only when the property holds what SDL reads it
// as, a list of atoms, and says once on standard error when it does not. Call before SDL reads
// the connection.
void CheckHeldX11Events(_XDisplay* display);
