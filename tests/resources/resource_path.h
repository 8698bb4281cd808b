#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/picture_files/picture_files.h"

// The committed file of that name in the source tree's resources folder.
inline std::string ResourcePath(std::string_view file) {
    return std::string(CRUMLET_RESOURCES_DIR) + "/" + std::string(file);
}

inline std::vector<std::byte> ResourceBytes(std::string_view file) {
    return ReadPictureFile(ResourcePath(file));
}
