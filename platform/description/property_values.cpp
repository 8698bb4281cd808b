/*
 * Turns the parsed value of a description property into the C++ type its target takes: a ranged
 * integer, a flag, text, a colour or font styles. The readers check the kind of the value first
 * and then its content, and report a misfit by throwing TReadFailure with the property's line.
 * Needs words the message for a value of the wrong kind or an unknown name, with Shown describing
 * what was written. SetFontProperty sits on top, picking the reader by the dotted name. Nothing is
 * kept between calls, so properties can be read in any order.
 */
#include "property_values.h"

#include <array>

#include "../graphics/font_choice.h"
#include "../graphics/resources.h"

namespace {

struct TNamedColour {
    std::string_view Name;
    TColor Colour;
};

// The system colours are the framework's fixed ones; the rest are the usual sixteen.
constexpr std::array NamedColours{
    TNamedColour{"clBtnFace", clBtnFace},
    TNamedColour{"clBtnShadow", clBtnShadow},
    TNamedColour{"clBtnHighlight", clBtnHighlight},
    TNamedColour{"clWindowText", clWindowText},
    TNamedColour{"clBtnText", clBlack},
    TNamedColour{"clWindow", clWhite},
    TNamedColour{"clBlack", clBlack},
    TNamedColour{"clMaroon", RGB(128, 0, 0)},
    TNamedColour{"clGreen", RGB(0, 128, 0)},
    TNamedColour{"clOlive", RGB(128, 128, 0)},
    TNamedColour{"clNavy", RGB(0, 0, 128)},
    TNamedColour{"clPurple", RGB(128, 0, 128)},
    TNamedColour{"clTeal", RGB(0, 128, 128)},
    TNamedColour{"clGray", RGB(128, 128, 128)},
    TNamedColour{"clSilver", RGB(192, 192, 192)},
    TNamedColour{"clRed", RGB(255, 0, 0)},
    TNamedColour{"clLime", RGB(0, 255, 0)},
    TNamedColour{"clYellow", RGB(255, 255, 0)},
    TNamedColour{"clBlue", RGB(0, 0, 255)},
    TNamedColour{"clFuchsia", clFuchsia},
    TNamedColour{"clAqua", RGB(0, 255, 255)},
    TNamedColour{"clWhite", clWhite},
};

// Being noreturn, it can stand as the last statement of a function that returns a value. A string
// given for Left yields "'Left' needs a whole number, not a string".
[[noreturn]] void Needs(const TDescriptionProperty& property, const std::string& what) {
    throw TReadFailure{property.Line,
                       "'" + property.Name + "' needs " + what + ", not " + Shown(property.Value)};
}

} // namespace

// Identifiers are quoted by name and integers printed, but strings and sets are named by kind
// alone, so their content stays out of the message.
std::string Shown(const TDescriptionValue& value) {
    switch (value.Kind) {
    case TDescriptionValue::TKind::Integer:
        return std::to_string(value.Integer);
    case TDescriptionValue::TKind::String:
        return "a string";
    case TDescriptionValue::TKind::Identifier:
        return "'" + value.Text + "'";
    case TDescriptionValue::TKind::Set:
        return "a set";
    }
    return "a value";
}

// Both bounds are inclusive.
int IntegerValue(const TDescriptionProperty& property, int min, int max) {
    if (property.Value.Kind != TDescriptionValue::TKind::Integer) {
        Needs(property, "a whole number");
    }
    // The comparison is made on the 64-bit value, before narrowing: 4294967297 is refused here,
    // where a cast first could have turned it into 1.
    if (property.Value.Integer < min || property.Value.Integer > max) {
        throw TReadFailure{property.Line,
                           "'" + property.Name + "' is " + std::to_string(property.Value.Integer) +
                               ", outside " + std::to_string(min) + " to " + std::to_string(max)};
    }
    return static_cast<int>(property.Value.Integer);
}

// The match is exact in case, so true is refused with "not 'true'", and the integers 0 and 1 are
// refused as well.
bool BooleanValue(const TDescriptionProperty& property) {
    if (property.Value.Kind == TDescriptionValue::TKind::Identifier) {
        if (property.Value.Text == "True") {
            return true;
        }
        if (property.Value.Text == "False") {
            return false;
        }
    }
    Needs(property, "True or False");
}

std::string StringValue(const TDescriptionProperty& property) {
    if (property.Value.Kind != TDescriptionValue::TKind::String) {
        Needs(property, "a string in single quotes");
    }
    return property.Value.Text;
}

// Names match exactly, and several may share a colour: clWindow gives clWhite. A number is refused
// even if it would be a valid colour.
TColor ColourValue(const TDescriptionProperty& property) {
    if (property.Value.Kind == TDescriptionValue::TKind::Identifier) {
        for (const TNamedColour& named : NamedColours) {
            if (named.Name == property.Value.Text) {
                return named.Colour;
            }
        }
    }
    Needs(property, "a colour name such as clBtnFace or clBlack");
}

// Styles are combined by OR, so order and repeats make no difference: [fsBold, fsBold] equals
// [fsBold], and an empty set gives 0, which clears the styles.
TFontStyles FontStylesValue(const TDescriptionProperty& property) {
    if (property.Value.Kind != TDescriptionValue::TKind::Set) {
        Needs(property, "a set of styles such as [fsBold]");
    }
    TFontStyles styles = 0;
    for (const std::string& item : property.Value.Items) {
        if (item == "fsBold") {
            styles |= fsBold;
        } else if (item == "fsItalic") {
            styles |= fsItalic;
        } else {
            throw TReadFailure{property.Line, "'" + property.Name +
                                                  "' takes fsBold and fsItalic, not '" + item +
                                                  "'"};
        }
    }
    return styles;
}

// False means the name is no font property handled here, and font is then untouched; a known name
// with a bad value throws instead.
bool SetFontProperty(TFont& font, const TDescriptionProperty& property) {
    if (property.Name == "Font.Name") {
        font.Name = StringValue(property);
        // A font the program cannot draw is refused here, where the line is known, rather than
        // when the window first paints.
        try {
            ChooseFont(font);
        } catch (const EResourceError& error) {
            throw TReadFailure{property.Line, "'Font.Name': " + std::string(error.what())};
        }
    } else if (property.Name == "Font.Height") {
        font.Height = IntegerValue(property, -500, 500);
    } else if (property.Name == "Font.Color") {
        font.Color = ColourValue(property);
    } else if (property.Name == "Font.Style") {
        font.Style = FontStylesValue(property);
    } else {
        return false;
    }
    return true;
}
