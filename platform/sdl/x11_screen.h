#pragma once

// What SDL's X11 video must know of the X screen that DISPLAY names before it starts, asked of
// the X server through Xlib. SDL cannot be asked: SDL3 refuses a screen whose colours come from
// a colour table before any window exists, names a layout for a screen of 30 bits that its
// plain framebuffer then draws in the wrong colours, and every SDL opens its windows on the
// display's first screen, whichever one DISPLAY names.
struct TX11VideoChoice {
    // Whether SDL's plain framebuffer draws the screen's pixels: it writes them as they are,
    // and knows layouts of up to 8 bits a colour. Elsewhere SDL's own window surface, through
    // its renderer, is the one that draws.
    bool PlainFramebuffer = true;
};

// Prepares SDL for the X screen that DISPLAY names, when SDL's video may start on X11: throws
// std::runtime_error, with the game's own message, on a screen of fewer than 15 bits a pixel,
// and has SDL see that screen alone when it is not the display's first. Asks nothing when X11
// is not to be tried or its server cannot be reached; SDL then says why.
TX11VideoChoice PrepareX11Video();
