#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "platform/application.h"
#include "platform/wayland/desktop_program.h"
#include "start_up.h"

namespace {

constexpr std::string_view Usage = "usage: crumlet-32 [--help | --version]\n"
                                   "A small falling-blocks game in one window; close the window "
                                   "to stop playing.\n"
                                   "  --help     show this help and exit\n"
                                   "  --version  show the version and exit\n";

} // namespace

// The game reads no files or settings: everything it needs is inside the executable. It ends
// when its window is closed or it is asked to by SIGTERM, SIGINT or SIGHUP. The two options
// answer without touching the display.
int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view option = argv[1];
        if (argc == 2 && option == "--help") {
            std::cout << Usage;
            return EXIT_SUCCESS;
        }
        if (argc == 2 && option == "--version") {
            std::cout << "Crumlet-32 " CRUMLET_VERSION "\n";
            return EXIT_SUCCESS;
        }
        const bool known = option == "--help" || option == "--version";
        std::cerr << "crumlet-32: unknown argument \"" << (known ? argv[2] : argv[1]) << "\"\n"
                  << Usage;
        return 2;
    }
    try {
        // Made here and ended here, before the program's static objects are torn down; the
        // backend first, so that it outlives the application's windows.
        TDesktopProgram desktop;
        TApplication application;
        application.InstallBackend(desktop.Backend());
        SetUpApplication();
        application.Run();
    } catch (const std::exception& error) {
        std::cerr << "crumlet-32: " << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (...) {
        std::cerr << "crumlet-32: stopped by an error that carries no message\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
