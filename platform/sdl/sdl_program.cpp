/*
 * Makes the SDL backend on construction, owns it until destruction, and lends it by reference.
 */
#include "sdl_program.h"

#include "sdl_backend.h"

TSdlProgram::TSdlProgram(std::string_view desktopId, std::string_view waylandPassedOver)
    : backend_(std::make_unique<TSdlBackend>(desktopId, waylandPassedOver)) {}

TSdlProgram::~TSdlProgram() = default;

TBackend& TSdlProgram::Backend() {
    return *backend_;
}
