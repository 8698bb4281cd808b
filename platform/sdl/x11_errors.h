#pragma once

// How the program meets the X server's bad news. Xlib's own answer to an error is to print it
// and call exit(), and its answer to a lost connection is exit() as well, which would run the
// program's teardown over a connection that is gone. Installed before the video system opens
// its connection, these stay in force for as long as the process runs:
// - An error about a window that is already gone passes quietly: a request about a window can
//   still be on its way while the window closes. When the window is one the program still
//   shows, another program destroyed it, and X11WindowDestroyed() says so from then on.
// - Every other error goes to the handler that was there before.
// - A lost connection prints one line naming the display and ends the process at once, with
//   status 1 and no teardown.
void OwnX11Errors();

// The X windows the program shows, from when they open until just before they close.
void WatchX11Window(unsigned long window);
void ForgetX11Window(unsigned long window);
bool X11WindowDestroyed();
