#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/un.h>

// Why the Wayland display that the environment names cannot be reached, where that shows
// without trying; the Wayland library would try anyway and print a complaint of its own
// first. Both ways to Wayland ask it: the game's own backend, and SDL's when it is named.
inline std::optional<std::string> WaylandUnreachable() {
    const char* named = std::getenv("WAYLAND_DISPLAY");
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    const std::string name = named != nullptr ? named : "";
    const std::string runtime = runtimeDir != nullptr ? runtimeDir : "";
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
