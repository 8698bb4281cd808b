#pragma once

// The first half of reading a window description: its text cut into tokens and parsed into a
// tree of objects and properties, before anything is made of it. The binder in
// read_description.cpp makes the form from the tree.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Thrown inside the reader with the line at fault; the reader adds the description's name.
struct TReadFailure {
    int Line;
    std::string Message;
};

struct TDescriptionValue {
    enum class TKind { Integer, String, Identifier, Set };

    TKind Kind = TKind::Integer;
    std::int64_t Integer = 0;
    // The text of a string, or the name of an identifier.
    std::string Text;
    // The identifiers of a set, in the order written.
    std::vector<std::string> Items;
};

struct TDescriptionProperty {
    // Dotted names are kept whole: "Font.Height".
    std::string Name;
    TDescriptionValue Value;
    int Line = 0;
};

struct TDescriptionObject {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    int EndLine = 0;
    std::vector<TDescriptionProperty> Properties;
    std::vector<TDescriptionObject> Children;
};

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
