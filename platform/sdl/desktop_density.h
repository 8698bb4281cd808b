#pragma once

#include <SDL.h>

// The density, in dots per inch, that the desktop draws the window's screen for. The desktop's
// own choice comes first: X11 desktops that scale their windows say so in the Xft.dpi resource.
// Then the density of the window's X screen as the X server reports it, from the screen's size
// in pixels and millimetres: SDL's own figure is 96 whatever the screen under SDL3. The layout's
// 96 when nothing says, and on other window systems, which enlarge small windows themselves.
double DesktopDpi(SDL_Window* window);
