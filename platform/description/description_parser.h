#pragma once

#include <cstddef>
#include <string_view>

#include "description_tree.h"

// The limits a description must keep. They are far above what any window needs and keep a
// broken or hostile description from costing more than a moment.
struct TDescriptionLimits {
    static constexpr std::size_t MaxBytes = 1 << 20;
    static constexpr std::size_t MaxLineLength = 4096;
    static constexpr int MaxDepth = 8;
    static constexpr std::size_t MaxObjects = 4096;
    static constexpr std::size_t MaxIdentifierLength = 64;
    static constexpr std::size_t MaxStringLength = 1024;
    static constexpr std::size_t MaxSetItems = 16;
};

// Reads the text of a description into its tree. Throws TReadFailure naming the line for
// anything that is not a well-formed description.
TDescriptionObject ParseDescription(std::string_view text);
