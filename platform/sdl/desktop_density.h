#pragma once

#include <optional>

#include <SDL.h>

// The density, in dots per inch, that the desktop draws the window's screen for. The desktop's
// own choice comes first: X11 desktops that scale their windows say so in the Xft.dpi resource.
// Then the screen's density as SDL reports it, and, where SDL cannot tell (a screen with no
// physical size in its XRandR outputs, as under Xvfb), as the X server reports it. The layout's
// 96 when nothing says, and on other window systems, which enlarge small windows themselves.
double DesktopDpi(SDL_Window* window);

// How many bits a pixel of the window's X screen holds; nothing on other window systems.
std::optional<int> X11ScreenDepth(SDL_Window* window);
