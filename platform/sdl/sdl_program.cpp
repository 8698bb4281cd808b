#include "sdl_program.h"

#include "sdl_backend.h"
#include "sdl_services.h"

TSdlProgram::TSdlProgram() : backend_(std::make_unique<TSdlBackend>()) {
    InstallSdlServices();
}

TSdlProgram::~TSdlProgram() = default;

TBackend& TSdlProgram::Backend() {
    return *backend_;
}
