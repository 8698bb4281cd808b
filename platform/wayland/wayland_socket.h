#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/un.h>

// What the person asked for, by name, in the environment; empty when nothing is set. The choice
// of a display goes by it, on both ways to one.
inline std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Why the Wayland display that the environment names cannot be reached, where that shows
// without trying; the Wayland library would try anyway and print a complaint of its own
// first. Both ways to Wayland ask it: the game's own backend, and SDL's when it is named.
inline std::optional<std::string> WaylandUnreachable() {
    const std::string name = Environment("WAYLAND_DISPLAY");
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    const bool byPath = !name.empty() && name.front() == '/';
    if (!byPath && runtime.empty()) {
        return "XDG_RUNTIME_DIR is not set";
    }
    const std::string path = byPath ? name : runtime + "/" + (name.empty() ? "wayland-0" : name);
    if (path.size() >= sizeof(sockaddr_un::sun_path)) {
        return "its socket path is longer than " +
               std::to_string(sizeof(sockaddr_un::sun_path) - 1) + " bytes";
    }
    return std::nullopt;
}
