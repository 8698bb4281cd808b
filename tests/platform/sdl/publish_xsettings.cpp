// A settings manager of the tests' own: it publishes integer settings on the X display as a
// desktop does, says "ready" on standard output once they are there, and keeps them there until
// it is ended. With --cut it publishes all but the last byte, as a faulty manager might.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <X11/Xlib.h>

namespace {

void Append(std::vector<unsigned char>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

void AppendPadded(std::vector<unsigned char>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.resize(bytes.size() + (4 - text.size() % 4) % 4, 0);
}

} // namespace

int main(int argc, char** argv) {
    bool cut = false;
    std::vector<std::pair<std::string, long>> settings;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--cut") {
            cut = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const char* digits = equals == std::string::npos ? "" : argument.c_str() + equals + 1;
        char* end = nullptr;
        const long value = std::strtol(digits, &end, 10);
        if (end == digits || *end != '\0') {
            std::fprintf(stderr, "usage: publish_xsettings [--cut] NAME=INTEGER...\n");
            return 2;
        }
        settings.emplace_back(argument.substr(0, equals), value);
    }

    // Least significant byte first, serial 0, then each setting as an integer.
    std::vector<unsigned char> bytes;
    Append(bytes, 0, 4);
    Append(bytes, 0, 4);
    Append(bytes, static_cast<std::uint32_t>(settings.size()), 4);
    for (const auto& [name, value] : settings) {
        Append(bytes, 0, 2);
        Append(bytes, static_cast<std::uint32_t>(name.size()), 2);
        AppendPadded(bytes, name);
        Append(bytes, 0, 4);
        Append(bytes, static_cast<std::uint32_t>(value), 4);
    }
    if (cut) {
        bytes.pop_back();
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "publish_xsettings: cannot open the display\n");
        return 1;
    }
    const Window manager =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    XChangeProperty(display, manager, property, property, 8, PropModeReplace, bytes.data(),
                    static_cast<int>(bytes.size()));
    const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    const Atom selectionAtom = XInternAtom(display, selection.c_str(), False);
    XSetSelectionOwner(display, selectionAtom, manager, CurrentTime);
    if (XGetSelectionOwner(display, selectionAtom) != manager) {
        std::fprintf(stderr, "publish_xsettings: another settings manager runs\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear) {
            XCloseDisplay(display);
            return 0;
        }
    }
}
