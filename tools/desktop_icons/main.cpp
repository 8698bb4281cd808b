// Writes one of the desktop's pixel icons of the game: an image of the program's own icon
// MAINICON as a PNG file. The build runs it once for every size the icon has.

#include <charconv>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/graphics/icon.h"
#include "tools/picture_files/picture_files.h"

namespace {

int WholeNumber(std::string_view text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        throw std::invalid_argument(std::string(what) +
                                    " must be a whole number of 1 or more, "
                                    "not '" +
                                    std::string(text) + "'");
    }
    return value;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: crumlet_desktop_icons SIZE OUTPUT_PNG\n"
                     "Writes the SIZE x SIZE image of the icon MAINICON (16, 32 or 48)\n"
                     "into OUTPUT_PNG.\n";
        return 2;
    }
    try {
        const int size = WholeNumber(argv[1], "the icon size");
        WritePng(LoadIconImage("MAINICON", size), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "crumlet_desktop_icons: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
