#pragma once

#include <memory>
#include <string_view>

#include "../backend.h"

// The SDL backend, for a program that opens real windows, behind a header that shows no SDL
// type. Made before the application, so that it outlives the application's windows.
// desktopId names the program's desktop file, without ".desktop": SDL's own Wayland, where
// SDL_VIDEODRIVER names it, knows the windows by it (their app id), so that docks show its icon;
// empty, they go by the title. waylandPassedOver says why the game's own Wayland backend was not
// taken, for the message when X11 cannot be reached either.
std::unique_ptr<TBackend> MakeSdlBackend(std::string_view desktopId = {},
                                         std::string_view waylandPassedOver = {});
