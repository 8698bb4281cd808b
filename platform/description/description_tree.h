#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A window description as read, before anything is made of it.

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
