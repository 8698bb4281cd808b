#pragma once

#include <string>
#include <string_view>

// The committed file of that name in the source tree's resources folder.
inline std::string ResourcePath(std::string_view file) {
    return std::string(CRUMLET_RESOURCES_DIR) + "/" + std::string(file);
}
