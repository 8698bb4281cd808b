#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include <fcntl.h>

#include "app/desktop_program.h"
#include "platform/application.h"
#include "start_up.h"

namespace {

constexpr std::string_view Usage = "usage: crumlet-32 [--help | --version]\n"
                                   "A small falling-blocks game in one window; close the window "
                                   "to stop playing.\n"
                                   "  --help     show this help and exit\n"
                                   "  --version  show the version and exit\n";

// An argument as a message shows it: no longer than a line, its control bytes as escapes, so
// that whatever was typed or pasted cannot steer the terminal.
std::string Shown(std::string_view argument) {
    constexpr std::size_t Longest = 64;
    std::string shown;
    for (const char c : argument.substr(0, Longest)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    if (argument.size() > Longest) {
        shown += "...";
    }
    return shown;
}

// A standard descriptor that was closed when the program started would otherwise be taken by
// the next file or socket opened, and its messages would go there.
void OpenClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            open("/dev/null", O_RDWR);
        }
    }
}

// Writes an answer to standard output; a person who asked must hear when it was lost.
int Answer(std::string_view text, const char* what) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "crumlet-32: cannot write the %s: %s\n", what, std::strerror(errno));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

// The game reads no files or settings: everything it needs is inside the executable. It ends
// when its window is closed or it is asked to by SIGTERM, SIGINT or SIGHUP. The two options
// answer without touching the display.
int main(int argc, char** argv) {
    OpenClosedStandardDescriptors();
    // A window system that goes away while the game writes to it must end the game with the
    // game's own line, which its lost-connection handling prints when the write fails, and not
    // with a silent SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc > 1) {
        const std::string_view option = argv[1];
        if (argc == 2 && option == "--help") {
            return Answer(Usage, "help");
        }
        if (argc == 2 && option == "--version") {
            return Answer("Crumlet-32 " CRUMLET_VERSION "\n", "version");
        }
        const bool known = option == "--help" || option == "--version";
        std::cerr << "crumlet-32: unknown argument \"" << Shown(known ? argv[2] : argv[1]) << "\"\n"
                  << Usage;
        return 2;
    }
    try {
        // Made here and ended here, before the program's static objects are torn down; the
        // backend first, so that it outlives the application's windows.
        TDesktopProgram desktop(CRUMLET_DESKTOP_ID);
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
