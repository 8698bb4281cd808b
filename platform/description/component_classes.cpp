/*
 * Turns the properties of a window description into setter calls on live components.
 * FindComponentClass yields a row with a class name, a factory and a setter that takes one
 * property at a time. The setter searches that class's table of names and lambdas, and controls
 * then fall back to place and size. A name that nothing takes ends in Unknown, which throws
 * TReadFailure with the property's line.
 */
#include "component_classes.h"

#include <array>
#include <limits>

#include "../bevel.h"
#include "../label.h"
#include "../paint_box.h"
#include "../shape.h"
#include "../timer.h"
#include "property_table.h"
#include "property_values.h"

namespace {

// Keeps edge sums far from int overflow: the largest Left plus the largest Width is 32767 + 32767
// = 65534.
constexpr int MaxCoordinate = 32767;

[[noreturn]] void Unknown(const TComponent& component, const TDescriptionProperty& property) {
    throw TReadFailure{property.Line, "unknown property '" + property.Name + "' for " +
                                          std::string(component.ClassName())};
}

// Returns false for a name it doesn't know, leaving the error to the caller. SetLeft moves the box
// without resizing it and SetWidth holds the left edge, so the four may come in any order.
bool SetBounds(TControl& control, const TDescriptionProperty& p) {
    if (p.Name == "Left") {
        control.SetLeft(IntegerValue(p, -MaxCoordinate, MaxCoordinate));
    } else if (p.Name == "Top") {
        control.SetTop(IntegerValue(p, -MaxCoordinate, MaxCoordinate));
    } else if (p.Name == "Width") {
        control.SetWidth(IntegerValue(p, 0, MaxCoordinate));
    } else if (p.Name == "Height") {
        control.SetHeight(IntegerValue(p, 0, MaxCoordinate));
    } else {
        return false;
    }
    return true;
}

// A control's own table first, then its place and size.
template <class T, std::size_t N>
void SetControlProperty(const std::array<TPropertyEntry<T>, N>& table, TComponent& component,
                        const TDescriptionProperty& property, const TReadContext& context) {
    // Unchecked cast: the component must have been made by Make<T> for this same T.
    T& control = static_cast<T&>(component);
    // The && stops at the first taker, so an entry in the class's own table would hide a place or
    // size of the same name, and Unknown runs only when both return false.
    if (!SetFromTable<T>(table, control, property, context) && !SetBounds(control, property)) {
        Unknown(component, property);
    }
}

using TPaintBoxEntry = TPropertyEntry<TPaintBox>;
constexpr std::array PaintBoxProperties{
    TPaintBoxEntry{"OnClick",
                   [](TPaintBox& box, const TDescriptionProperty& p, const TReadContext& context) {
                       box.OnClick = context.NotifyHandler(p);
                   }},
    TPaintBoxEntry{"OnPaint",
                   [](TPaintBox& box, const TDescriptionProperty& p, const TReadContext& context) {
                       box.OnPaint = context.NotifyHandler(p);
                   }},
};

using TLabelEntry = TPropertyEntry<TLabel>;
constexpr std::array LabelProperties{
    TLabelEntry{"Caption",
                [](TLabel& label, const TDescriptionProperty& p, const TReadContext&) {
                    label.SetCaption(StringValue(p));
                }},
    TLabelEntry{"Alignment",
                [](TLabel& label, const TDescriptionProperty& p, const TReadContext&) {
                    label.SetAlignment(EnumValue<TAlignment>(p, {{"taLeftJustify", taLeftJustify},
                                                                 {"taRightJustify", taRightJustify},
                                                                 {"taCenter", taCenter}}));
                }},
    TLabelEntry{"AutoSize",
                [](TLabel& label, const TDescriptionProperty& p, const TReadContext&) {
                    label.SetAutoSize(BooleanValue(p));
                }},
    TLabelEntry{"WordWrap",
                [](TLabel& label, const TDescriptionProperty& p, const TReadContext&) {
                    label.SetWordWrap(BooleanValue(p));
                }},
    TLabelEntry{"ParentFont",
                [](TLabel& label, const TDescriptionProperty& p, const TReadContext&) {
                    label.SetParentFont(BooleanValue(p));
                }},
};

// Offers a property to the font first, then to the table and the bounds. Order in the description
// counts, since SetFont turns ParentFont off: ParentFont set to true after a font property brings
// the form's font back.
void SetLabelProperty(TComponent& component, const TDescriptionProperty& property,
                      const TReadContext& context) {
    auto& label = static_cast<TLabel&>(component);
    // A font of the label's own starts as the font it showed so far: the form's, usually.
    TFont font = label.Font();
    // The font is a copy, so a property it doesn't take leaves the label untouched. Once the label
    // has its own font, a second font property adds to the first instead of starting from the
    // form's again.
    if (SetFontProperty(font, property)) {
        label.SetFont(font);
        return;
    }
    SetControlProperty(LabelProperties, component, property, context);
}

using TShapeEntry = TPropertyEntry<TShape>;
constexpr std::array ShapeProperties{
    TShapeEntry{"Shape",
                [](TShape& shape, const TDescriptionProperty& p, const TReadContext&) {
                    shape.SetShape(EnumValue<TShapeType>(p, {{"stRectangle", stRectangle}}));
                }},
    TShapeEntry{"Pen.Color",
                [](TShape& shape, const TDescriptionProperty& p, const TReadContext&) {
                    // Pen() gives only a const reference, so the pen is copied, changed in one
                    // field and set whole; a width set earlier survives a new colour.
                    TPen pen = shape.Pen();
                    pen.Color = ColourValue(p);
                    shape.SetPen(pen);
                }},
    TShapeEntry{"Pen.Width",
                [](TShape& shape, const TDescriptionProperty& p, const TReadContext&) {
                    TPen pen = shape.Pen();
                    pen.Width = IntegerValue(p, 0, 100);
                    shape.SetPen(pen);
                }},
    TShapeEntry{"Brush.Color",
                [](TShape& shape, const TDescriptionProperty& p, const TReadContext&) {
                    TBrush brush = shape.Brush();
                    brush.Color = ColourValue(p);
                    shape.SetBrush(brush);
                }},
};

using TBevelEntry = TPropertyEntry<TBevel>;
constexpr std::array BevelProperties{
    TBevelEntry{
        "Shape",
        [](TBevel& bevel, const TDescriptionProperty& p, const TReadContext&) {
            bevel.SetShape(EnumValue<TBevelShape>(p, {{"bsBox", bsBox}, {"bsFrame", bsFrame}}));
        }},
    TBevelEntry{"Style",
                [](TBevel& bevel, const TDescriptionProperty& p, const TReadContext&) {
                    bevel.SetStyle(EnumValue<TBevelStyle>(
                        p, {{"bsLowered", bsLowered}, {"bsRaised", bsRaised}}));
                }},
};

using TTimerEntry = TPropertyEntry<TTimer>;
constexpr std::array TimerProperties{
    TTimerEntry{"Interval",
                [](TTimer& timer, const TDescriptionProperty& p, const TReadContext&) {
                    // The lower bound of 0 keeps the cast to unsigned from changing the value; the
                    // upper one, 2147483647, is also the largest positive number the lexer lets
                    // through.
                    timer.SetInterval(static_cast<std::uint32_t>(
                        IntegerValue(p, 0, std::numeric_limits<std::int32_t>::max())));
                }},
    TTimerEntry{"Enabled",
                [](TTimer& timer, const TDescriptionProperty& p, const TReadContext&) {
                    timer.SetEnabled(BooleanValue(p));
                }},
    TTimerEntry{"OnTimer",
                [](TTimer& timer, const TDescriptionProperty& p, const TReadContext& context) {
                    timer.SetOnTimer(context.NotifyHandler(p));
                }},
};

// Gives the classes one factory signature, so the table can hold plain function pointers. The
// caller must not free a control made here: its constructor names the form as owner, which deletes
// it.
template <class T>
TComponent* Make(TForm& form) {
    return new T(&form);
}

// A row must use the same class for its name, factory and setter, since the setter casts without
// checking. The lambdas capture nothing, which lets them convert to function pointers.
constexpr std::array ComponentClasses{
    TComponentClass{TPaintBox::StaticClassName, Make<TPaintBox>,
                    [](TComponent& c, const TDescriptionProperty& p, const TReadContext& context) {
                        SetControlProperty(PaintBoxProperties, c, p, context);
                    }},
    TComponentClass{TLabel::StaticClassName, Make<TLabel>, SetLabelProperty},
    TComponentClass{TShape::StaticClassName, Make<TShape>,
                    [](TComponent& c, const TDescriptionProperty& p, const TReadContext& context) {
                        SetControlProperty(ShapeProperties, c, p, context);
                    }},
    TComponentClass{TBevel::StaticClassName, Make<TBevel>,
                    [](TComponent& c, const TDescriptionProperty& p, const TReadContext& context) {
                        SetControlProperty(BevelProperties, c, p, context);
                    }},
    TComponentClass{TTimer::StaticClassName, Make<TTimer>,
                    [](TComponent& c, const TDescriptionProperty& p, const TReadContext& context) {
                        auto& timer = static_cast<TTimer&>(c);
                        // No fallback to SetBounds, which needs a TControl: Left on a timer throws
                        // as unknown.
                        if (!SetFromTable<TTimer>(TimerProperties, timer, p, context)) {
                            Unknown(c, p);
                        }
                    }},
};

} // namespace

// Matches the name exactly, case included, so "tlabel" gives null. The row lives in a constant
// with static storage, so the pointer stays valid for the whole run.
const TComponentClass* FindComponentClass(std::string_view name) {
    for (const TComponentClass& componentClass : ComponentClasses) {
        if (componentClass.Name == name) {
            return &componentClass;
        }
    }
    return nullptr;
}
