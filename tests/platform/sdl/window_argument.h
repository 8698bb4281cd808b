#pragma once

// What the small X11 tools that act on another program's window share: the window id as their
// one argument, and a connection to the display to act through.
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>

// Reads the window id from the tool's arguments and opens the display. Says what is wrong and
// returns nullptr when either fails, with the tool's exit status in status.
inline Display* OpenDisplayForWindow(int argc, char** argv, const char* tool, unsigned long& window,
                                     int& status) {
    status = 2;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", tool);
        return nullptr;
    }
    char* end = nullptr;
    window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0') {
        std::fprintf(stderr, "%s: '%s' is not a window id\n", tool, argv[1]);
        return nullptr;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", tool);
        status = 1;
    }
    return display;
}
