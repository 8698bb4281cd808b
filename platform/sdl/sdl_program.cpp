#include "sdl_program.h"

#include "../application.h"
#include "sdl_backend.h"
#include "sdl_services.h"

TSdlProgram::TSdlProgram() : backend_(std::make_unique<TSdlBackend>()) {
    InstallSdlServices();
    Application->InstallBackend(*backend_);
}

TSdlProgram::~TSdlProgram() {
    Application->Shutdown();
}
