#include "read_description.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "../controls.h"
#include "../events.h"
#include "../form.h"
#include "../form_bindings.h"
#include "../graphics/canvas.h"
#include "../graphics/font_choice.h"
#include "../graphics/graphics.h"
#include "../resources/resources.h"
#include "../timer.h"
#include "parser.h"

// The second half of reading a description: the parsed tree is bound to the form, its own
// properties set, each control made by its class and stored in its field, each event bound to
// its handler by name.

namespace {

// What a property needs while a description is read into a form: the form, and its handlers.
class TReadContext {
public:
    TReadContext(TForm& form, const TFormBindings& bindings) : form_(form), bindings_(bindings) {}

    TForm& Form() const { return form_; }
    const TFormBindings& Bindings() const { return bindings_; }

    // The form's method named by an event property, of the kind that event needs.
    TNotifyEvent NotifyHandler(const TDescriptionProperty& property) const;
    TKeyEvent KeyHandler(const TDescriptionProperty& property) const;

private:
    const TFormBindings::THandler& Find(const TDescriptionProperty& property) const;

    TForm& form_;
    const TFormBindings& bindings_;
};

constexpr const char* NotifyShape = "a notify handler (Sender)";
constexpr const char* KeyShape = "a key handler (Sender, Key, Shift)";

const TFormBindings::THandler& TReadContext::Find(const TDescriptionProperty& property) const {
    if (property.Value.Kind != TDescriptionValue::TKind::Identifier) {
        throw TReadFailure{property.Line, "'" + property.Name + "' names a method of " +
                                              bindings_.ClassName() + ", written as a name"};
    }
    const TFormBindings::THandler* handler = bindings_.FindHandler(property.Value.Text);
    if (handler == nullptr) {
        throw TReadFailure{property.Line, "unknown handler '" + property.Value.Text + "' for '" +
                                              property.Name + "': " + bindings_.ClassName() +
                                              " binds no method of that name"};
    }
    return *handler;
}

TNotifyEvent TReadContext::NotifyHandler(const TDescriptionProperty& property) const {
    const TFormBindings::THandler& handler = Find(property);
    if (const auto* make = std::get_if<TFormBindings::TNotifyMaker>(&handler.Make)) {
        return (*make)(form_);
    }
    throw TReadFailure{property.Line, "'" + property.Name + "' needs " + NotifyShape + ", but '" +
                                          handler.Name + "' is " + KeyShape};
}

TKeyEvent TReadContext::KeyHandler(const TDescriptionProperty& property) const {
    const TFormBindings::THandler& handler = Find(property);
    if (const auto* make = std::get_if<TFormBindings::TKeyMaker>(&handler.Make)) {
        return (*make)(form_);
    }
    throw TReadFailure{property.Line, "'" + property.Name + "' needs " + KeyShape + ", but '" +
                                          handler.Name + "' is " + NotifyShape};
}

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

// A value as a message shows it: 'name', 12, a string, a set.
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

[[noreturn]] void Needs(const TDescriptionProperty& property, const std::string& what) {
    throw TReadFailure{property.Line,
                       "'" + property.Name + "' needs " + what + ", not " + Shown(property.Value)};
}

// Each reads a property's value as the property needs it, or throws TReadFailure saying what
// the property takes.

int IntegerValue(const TDescriptionProperty& property, int min, int max) {
    if (property.Value.Kind != TDescriptionValue::TKind::Integer) {
        Needs(property, "a whole number");
    }
    if (property.Value.Integer < min || property.Value.Integer > max) {
        throw TReadFailure{property.Line,
                           "'" + property.Name + "' is " + std::to_string(property.Value.Integer) +
                               ", outside " + std::to_string(min) + " to " + std::to_string(max)};
    }
    return static_cast<int>(property.Value.Integer);
}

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

// Sets the part of the font that a Font.* property names; false for any other property.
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

// A window is at most this big, and lies at most this far off the screen's origin.
constexpr int MaxClientSize = 4096;
constexpr int MaxPosition = 32767;

using TFormEntry = TPropertyEntry<TForm>;

constexpr std::array FormProperties{
    TFormEntry{"Left",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetLeft(IntegerValue(p, -MaxPosition, MaxPosition));
               }},
    TFormEntry{"Top",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetTop(IntegerValue(p, -MaxPosition, MaxPosition));
               }},
    TFormEntry{"Caption",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetCaption(StringValue(p));
               }},
    TFormEntry{"BorderStyle",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetBorderStyle(EnumValue<TFormBorderStyle>(
                       p, {{"bsSingle", bsSingle}, {"bsDialog", bsDialog}}));
               }},
    TFormEntry{"Position",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetPosition(EnumValue<TPosition>(
                       p, {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}}));
               }},
    TFormEntry{"ClientWidth",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetClientWidth(IntegerValue(p, 1, MaxClientSize));
               }},
    TFormEntry{"ClientHeight",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetClientHeight(IntegerValue(p, 1, MaxClientSize));
               }},
    TFormEntry{"Color",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetColor(ColourValue(p));
               }},
    TFormEntry{"PixelsPerInch",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.PixelsPerInch = IntegerValue(p, 1, 1000);
               }},
    TFormEntry{"TextHeight",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.TextHeight = IntegerValue(p, 0, 1000);
               }},
    TFormEntry{"OnCreate",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext& context) {
                   form.OnCreate = context.NotifyHandler(p);
               }},
    TFormEntry{"OnDestroy",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext& context) {
                   form.OnDestroy = context.NotifyHandler(p);
               }},
    TFormEntry{"OnKeyDown",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext& context) {
                   form.OnKeyDown = context.KeyHandler(p);
               }},
};

void SetFormProperty(const TDescriptionProperty& property, const TReadContext& context) {
    TForm& form = context.Form();
    if (SetFromTable<TForm>(FormProperties, form, property, context)) {
        return;
    }
    TFont font = form.Font();
    if (SetFontProperty(font, property)) {
        form.SetFont(font);
        return;
    }
    throw TReadFailure{property.Line, "unknown property '" + property.Name + "' for " +
                                          context.Bindings().ClassName()};
}

// The kinds of component a description can place on a window, and what each lets it set.
struct TComponentClass {
    std::string_view Name;
    TComponent* (*Create)(TForm& form);
    // Throws TReadFailure for a property the class lacks or a value it cannot take.
    void (*SetProperty)(TComponent& component, const TDescriptionProperty& property,
                        const TReadContext& context);
};

constexpr int MaxCoordinate = 32767;

[[noreturn]] void Unknown(const TComponent& component, const TDescriptionProperty& property) {
    throw TReadFailure{property.Line, "unknown property '" + property.Name + "' for " +
                                          std::string(component.ClassName())};
}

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
    T& control = static_cast<T&>(component);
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

void SetLabelProperty(TComponent& component, const TDescriptionProperty& property,
                      const TReadContext& context) {
    auto& label = static_cast<TLabel&>(component);
    // A font of the label's own starts as the font it showed so far: the form's, usually.
    TFont font = label.Font();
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
    TBevelEntry{"Shape",
                [](TBevel& bevel, const TDescriptionProperty& p, const TReadContext&) {
                    bevel.SetShape(
                        EnumValue<TBevelShape>(p, {{"bsBox", bsBox}, {"bsFrame", bsFrame}}));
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

template <class T>
TComponent* Make(TForm& form) {
    return new T(&form);
}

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
                        if (!SetFromTable<TTimer>(TimerProperties, timer, p, context)) {
                            Unknown(c, p);
                        }
                    }},
};

// Null for a class no description can name.
const TComponentClass* FindComponentClass(std::string_view name) {
    for (const TComponentClass& componentClass : ComponentClasses) {
        if (componentClass.Name == name) {
            return &componentClass;
        }
    }
    return nullptr;
}

void CheckClass(const TDescriptionObject& root, const TFormBindings& bindings) {
    if (root.ClassName != bindings.ClassName()) {
        throw TReadFailure{root.Line, "the description is of " + root.ClassName +
                                          ", but is read into a " + bindings.ClassName()};
    }
}

void ReadControl(const TDescriptionObject& object, const TReadContext& context) {
    const TFormBindings& bindings = context.Bindings();
    const TComponentClass* componentClass = FindComponentClass(object.ClassName);
    if (componentClass == nullptr) {
        throw TReadFailure{object.Line,
                           "unknown class '" + object.ClassName + "' for '" + object.Name + "'"};
    }
    const TFormBindings::TField* field = bindings.FindField(object.Name);
    if (field == nullptr) {
        throw TReadFailure{object.Line, "unknown field '" + object.Name + "': " +
                                            bindings.ClassName() + " declares no such field"};
    }
    if (!object.Children.empty()) {
        throw TReadFailure{object.Children.front().Line, "'" + object.Name + "' is a " +
                                                             object.ClassName +
                                                             " and cannot hold other objects"};
    }
    TComponent* component = componentClass->Create(context.Form());
    component->Name = object.Name;
    if (!field->Assign(context.Form(), *component)) {
        throw TReadFailure{object.Line, "field '" + object.Name + "' of " + bindings.ClassName() +
                                            " is a " + std::string(field->ClassName) + ", not a " +
                                            object.ClassName};
    }
    for (const TDescriptionProperty& property : object.Properties) {
        componentClass->SetProperty(*component, property, context);
    }
}

void Read(TForm& form, const TFormBindings& bindings, std::string_view text) {
    const TDescriptionObject root = ParseDescription(text);
    CheckClass(root, bindings);
    const TReadContext context(form, bindings);
    form.Name = root.Name;
    for (const TDescriptionProperty& property : root.Properties) {
        SetFormProperty(property, context);
    }
    std::map<std::string, int, std::less<>> seen;
    for (const TDescriptionObject& child : root.Children) {
        if (auto [earlier, fresh] = seen.emplace(child.Name, child.Line); !fresh) {
            throw TReadFailure{child.Line, "'" + child.Name + "' is named twice, first on line " +
                                               std::to_string(earlier->second)};
        }
        ReadControl(child, context);
    }
    for (const TFormBindings::TField& field : bindings.Fields()) {
        if (!field.Filled(form)) {
            throw TReadFailure{root.EndLine, "field '" + field.Name + "' (" +
                                                 std::string(field.ClassName) + ") of " +
                                                 bindings.ClassName() +
                                                 " has no object in the description"};
        }
    }
}

} // namespace

EDescriptionError::EDescriptionError(std::string_view description, int line,
                                     const std::string& message)
    : std::runtime_error(std::string(description) + ":" + std::to_string(line) + ": " + message),
      description_(description), line_(line) {}

void ReadDescription(TForm& form, const TFormBindings& bindings, std::string_view name,
                     std::string_view text) {
    try {
        Read(form, bindings, text);
    } catch (const TReadFailure& failure) {
        throw EDescriptionError(name, failure.Line, failure.Message);
    }
}
