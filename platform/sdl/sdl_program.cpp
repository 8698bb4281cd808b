#include "sdl_program.h"

#include "sdl_backend.h"
#include "sdl_services.h"

TSdlProgram::TSdlProgram(std::string_view desktopId) : backend_(std::make_unique<TSdlBackend>()) {
    backend_->SetDesktopId(desktopId);
    InstallSdlServices();
}

TSdlProgram::~TSdlProgram() = default;

TBackend& TSdlProgram::Backend() {
    return *backend_;
}
