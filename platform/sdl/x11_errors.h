#pragma once

// Xlib's own answer to an error from the X server is to print it and end the program. Errors
// about a window that is already gone are harmless (a request about a window can still be on
// its way while the window closes), so they must not end the game; every other error still
// gets Xlib's answer. Called once the video system runs on X11, undone before it stops.
void TolerateGoneWindows();
void StopToleratingGoneWindows();
