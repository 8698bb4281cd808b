#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/application.h"
#include "platform/sdl/sdl_program.h"
#include "start_up.h"

// The game takes no arguments and reads no files or settings: everything it needs is inside
// the executable. It ends when its window is closed.
int main() {
    try {
        const TSdlProgram sdl;
        SetUpApplication();
        Application->Run();
    } catch (const std::exception& error) {
        std::cerr << "crumlet-32: " << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (...) {
        std::cerr << "crumlet-32: stopped by an error that carries no message\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
