#pragma once

#include <span>
#include <string_view>

#include "description_tree.h"
#include "read_context.h"

// The properties a description may set on one class, by name.
template <class T>
struct TPropertyEntry {
    std::string_view Name;
    void (*Set)(T& target, const TDescriptionProperty& property, const TReadContext& context);
};

// Sets the property through the table; false when the table has no such property.
template <class T>
bool SetFromTable(std::span<const TPropertyEntry<T>> table, T& target,
                  const TDescriptionProperty& property, const TReadContext& context) {
    for (const TPropertyEntry<T>& entry : table) {
        if (entry.Name == property.Name) {
            entry.Set(target, property, context);
            return true;
        }
    }
    return false;
}
