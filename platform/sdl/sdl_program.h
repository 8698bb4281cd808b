#pragma once

#include <memory>
#include <string_view>

#include "../backend.h"

class TSdlBackend;

// What a program that opens real windows needs from SDL: the services for text and pictures,
// installed when it is made, and the backend that its application installs. Made before the
// application, so that it outlives the application's windows. It shows no SDL type, so main
// includes no SDL header.
class TSdlProgram {
public:
    // desktopId names the program's desktop file, without ".desktop": Wayland knows the windows
    // by it (their app id), so that docks show its icon; empty, they go by the title.
    explicit TSdlProgram(std::string_view desktopId = {});
    ~TSdlProgram();
    TSdlProgram(const TSdlProgram&) = delete;
    TSdlProgram& operator=(const TSdlProgram&) = delete;

    TBackend& Backend();

private:
    std::unique_ptr<TSdlBackend> backend_;
};
