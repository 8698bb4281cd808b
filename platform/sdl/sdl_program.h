#pragma once

#include <memory>
#include <string_view>

#include "../backend.h"

class TSdlBackend;

// The SDL backend, for a program that opens real windows, behind a header that shows no SDL
// type. Made before the application, so that it outlives the application's windows.
class TSdlProgram {
public:
    // desktopId names the program's desktop file, without ".desktop": SDL's own Wayland, where
    // SDL_VIDEODRIVER names it, knows the windows by it (their app id), so that docks show its
    // icon; empty, they go by the title. waylandPassedOver is as TSdlBackend takes it.
    explicit TSdlProgram(std::string_view desktopId = {}, std::string_view waylandPassedOver = {});
    ~TSdlProgram();
    TSdlProgram(const TSdlProgram&) = delete;
    TSdlProgram& operator=(const TSdlProgram&) = delete;

    TBackend& Backend();

private:
    std::unique_ptr<TSdlBackend> backend_;
};
