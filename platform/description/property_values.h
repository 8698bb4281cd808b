#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "../graphics/canvas.h"
#include "../graphics/graphics.h"
#include "description_tree.h"
#include "read_failure.h"

// Each reads a property's value as the property needs it, or throws TReadFailure saying what
// the property takes.

int IntegerValue(const TDescriptionProperty& property, int min, int max);
bool BooleanValue(const TDescriptionProperty& property);
std::string StringValue(const TDescriptionProperty& property);
TColor ColourValue(const TDescriptionProperty& property);
TFontStyles FontStylesValue(const TDescriptionProperty& property);

// Sets the part of the font that a Font.* property names; false for any other property.
bool SetFontProperty(TFont& font, const TDescriptionProperty& property);

// A value as a message shows it: 'name', 12, a string, a set.
std::string Shown(const TDescriptionValue& value);

template <class TEnum>
struct TEnumName {
    std::string_view Name;
    TEnum Value;
};

template <class TEnum>
TEnum EnumValue(const TDescriptionProperty& property,
                std::initializer_list<TEnumName<TEnum>> names) {
    if (property.Value.Kind == TDescriptionValue::TKind::Identifier) {
        for (const TEnumName<TEnum>& name : names) {
            if (name.Name == property.Value.Text) {
                return name.Value;
            }
        }
    }
    std::string list;
    for (const TEnumName<TEnum>& name : names) {
        list += (list.empty() ? "" : ", ") + std::string(name.Name);
    }
    throw TReadFailure{property.Line, "'" + property.Name + "' is one of " + list + ", not " +
                                          Shown(property.Value)};
}
