// Checks the PNG icons of one application in an installed hicolor icon theme: every
// <N>x<N>/apps/<id>.png is N by N pixels and is no nearest-neighbour enlargement of a smaller
// picture, which a desktop would show blocky. Prints what it finds and exits non-zero on any
// fault or when no icon is there at all.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "icon_blocks.h"
#include "tools/picture_files/picture_files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: icon_sizes HICOLOR_FOLDER APPLICATION_ID\n";
        return 2;
    }
    const std::filesystem::path hicolor = argv[1];
    const std::string id = argv[2];
    const std::regex sizeFolder("([0-9]+)x([0-9]+)");
    std::error_code error;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(hicolor, error)) {
        folders.push_back(entry.path());
    }
    if (error) {
        std::cout << hicolor.string() << ": cannot be listed: " << error.message() << '\n';
        return 1;
    }
    std::sort(folders.begin(), folders.end());
    int checked = 0;
    int faults = 0;
    for (const std::filesystem::path& folderPath : folders) {
        std::smatch size;
        const std::string folder = folderPath.filename().string();
        if (!std::regex_match(folder, size, sizeFolder)) {
            continue;
        }
        const std::filesystem::path path = folderPath / "apps" / (id + ".png");
        const int width = std::stoi(size[1]);
        const int height = std::stoi(size[2]);
        ++checked;
        TIconImage image;
        try {
            image = ReadPng(path.string());
        } catch (const std::exception& error) {
            std::cout << error.what() << '\n';
            ++faults;
            continue;
        }
        if (image.Width != width || image.Height != height) {
            std::cout << path.string() << ": " << image.Width << " x " << image.Height
                      << " pixels in the folder for " << width << " x " << height << '\n';
            ++faults;
        } else if (const std::optional<int> factor = EnlargementFactor(image)) {
            std::cout << path.string() << ": made of " << *factor << " x " << *factor
                      << " blocks of one colour: a picture of " << width / *factor << " x "
                      << height / *factor << " enlarged\n";
            ++faults;
        } else {
            std::cout << path.string() << ": " << width << " x " << height
                      << ", drawn at its size\n";
        }
    }
    if (checked == 0) {
        std::cout << hicolor.string() << ": holds no <N>x<N> icon folder\n";
        return 1;
    }
    return faults == 0 ? 0 : 1;
}
