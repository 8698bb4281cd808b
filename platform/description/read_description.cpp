#include "read_description.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "../controls.h"
#include "../graphics/font_choice.h"
#include "../resources/resources.h"
#include "../timer.h"
#include "lexer.h"

// A description is read a line at a time and the form is made as it is read: the window's own
// properties, then each control, made by its class, stored in its field and given its
// properties. A control holds no objects, so the text nests two deep at most and the reader
// keeps no tree.

namespace {

// A window description is a few kilobytes. A text of more than a mebibyte is none, and
// refusing it keeps every line number well within an int.
constexpr std::size_t MaxBytes = 1 << 20;
// How far a window or a control may lie from the origin, and how large a control may be.
constexpr int MaxCoordinate = 32767;
constexpr int MaxClientSize = 4096;

// A name in one of the reader's tables: a class, a colour, the value of an enumeration.
template <class T>
struct TNamed {
    std::string_view Name;
    T Value;
};

// The entry of the table whose Name is name, or null: every table of names is searched here.
template <class TTable>
auto FindNamed(const TTable& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &std::ranges::range_value_t<TTable>::Name);
    return found == std::ranges::end(table) ? nullptr : &*found;
}

// A property line being read: the dotted name ("Font.Height"), the value as written, and the
// form whose handlers the events name.
struct TValue {
    std::string Property;
    int Line = 0;
    TToken Token;
    TForm& Form;
    const TFormBindings& Bindings;

    [[noreturn]] void Fail(const std::string& message) const {
        throw TReadFailure{Line, "'" + Property + "' " + message};
    }
    // The value as the name of an entry of the table, or a failure saying what it needs.
    template <class T, std::size_t N>
    T OneOf(const TNamed<T> (&table)[N], const std::string& needs) const {
        const auto* named =
            Token.Kind == TToken::TKind::Name ? FindNamed(table, Token.Text) : nullptr;
        if (named == nullptr) {
            Fail(needs + ", not " + Shown(Token));
        }
        return named->Value;
    }
};

// Each reads a value as the properties of one kind need it, or fails saying what they take.

template <int Min, int Max>
int Integer(const TValue& value) {
    if (value.Token.Kind != TToken::TKind::Integer) {
        value.Fail("needs a whole number, not " + Shown(value.Token));
    }
    if (value.Token.Integer < Min || value.Token.Integer > Max) {
        value.Fail("is " + std::to_string(value.Token.Integer) + ", outside " +
                   std::to_string(Min) + " to " + std::to_string(Max));
    }
    return static_cast<int>(value.Token.Integer);
}

std::string String(const TValue& value) {
    if (value.Token.Kind != TToken::TKind::String) {
        value.Fail("needs a string in single quotes, not " + Shown(value.Token));
    }
    return value.Token.Text;
}

// A font the program cannot draw is refused here, where the line is known, rather than when
// the window first paints.
std::string FontName(const TValue& value) {
    std::string name = String(value);
    try {
        ChooseFont(TFont{.Name = name});
    } catch (const EResourceError& error) {
        throw TReadFailure{value.Line, "'" + value.Property + "': " + error.what()};
    }
    return name;
}

constexpr TNamed<bool> Booleans[] = {{"True", true}, {"False", false}};

bool Boolean(const TValue& value) {
    return value.OneOf(Booleans, "needs True or False");
}

// The colours the framework names.
constexpr TNamed<TColor> Colours[] = {
    {"clBlack", clBlack},           {"clWhite", clWhite},
    {"clFuchsia", clFuchsia},       {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},   {"clBtnHighlight", clBtnHighlight},
    {"clWindowText", clWindowText},
};

TColor Colour(const TValue& value) {
    return value.OneOf(Colours, "needs a colour name such as clBtnFace or clBlack");
}

constexpr TNamed<TFontStyles> FontStyles[] = {{"fsBold", fsBold}, {"fsItalic", fsItalic}};

TFontStyles Styles(const TValue& value) {
    if (value.Token.Kind != TToken::TKind::Set) {
        value.Fail("needs a set of styles such as [fsBold], not " + Shown(value.Token));
    }
    TFontStyles styles = 0;
    for (const std::string& item : value.Token.Items) {
        const auto* style = FindNamed(FontStyles, item);
        if (style == nullptr) {
            value.Fail("takes fsBold and fsItalic, not '" + item + "'");
        }
        styles |= style->Value;
    }
    return styles;
}

// The value of an enumeration, one of the names of the table.
template <const auto& Table>
auto Enumeration(const TValue& value) {
    std::string names;
    for (const auto& named : Table) {
        names += (names.empty() ? "" : ", ") + std::string(named.Name);
    }
    return value.OneOf(Table, "is one of " + names);
}

constexpr TNamed<TFormBorderStyle> BorderStyles[] = {{"bsSingle", bsSingle},
                                                     {"bsDialog", bsDialog}};
constexpr TNamed<TPosition> Positions[] = {{"poDesigned", poDesigned},
                                           {"poScreenCenter", poScreenCenter}};
constexpr TNamed<TAlignment> Alignments[] = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
constexpr TNamed<TShapeType> ShapeTypes[] = {{"stRectangle", stRectangle}};
constexpr TNamed<TBevelShape> BevelShapes[] = {{"bsBox", bsBox}, {"bsFrame", bsFrame}};
constexpr TNamed<TBevelStyle> BevelStyles[] = {{"bsLowered", bsLowered}, {"bsRaised", bsRaised}};

// The form's method that an event names, of the kind the event needs.
template <class TEvent>
TEvent Handler(const TValue& value) {
    const TFormBindings& bindings = value.Bindings;
    if (value.Token.Kind != TToken::TKind::Name) {
        value.Fail("names a method of " + bindings.ClassName() + ", written as a name");
    }
    const auto* handler = FindNamed(bindings.Handlers(), value.Token.Text);
    if (handler == nullptr) {
        throw TReadFailure{value.Line, "unknown handler '" + value.Token.Text + "' for '" +
                                           value.Property + "': " + bindings.ClassName() +
                                           " binds no method of that name"};
    }
    if (const auto* make = std::get_if<TFormBindings::TMaker<TEvent>>(&handler->Make)) {
        return (*make)(value.Form);
    }
    const std::string_view needed = TFormBindings::Kinds[std::is_same_v<TEvent, TKeyEvent>];
    value.Fail("needs " + std::string(needed) + ", but '" + handler->Name + "' is " +
               std::string(TFormBindings::Kinds[handler->Make.index()]));
}

// A property that a description may set on the components of one class.
struct TSetter {
    std::string_view Property;
    bool (*Accepts)(const TComponent& target);
    void (*Set)(TComponent& target, const TValue& value);
};

template <class>
struct TMemberOf;
template <class TPart, class TClass>
struct TMemberOf<TPart TClass::*> {
    using Class = TClass;
};
template <auto Member>
using TClassOf = typename TMemberOf<decltype(Member)>::Class;

template <class T>
bool Is(const TComponent& target) {
    return dynamic_cast<const T*>(&target) != nullptr;
}

// The property stored by calling the setter, or assigning the member, with the value as Read
// reads it; it is the property of the class that declares the member and of the classes
// derived from it.
template <auto Member, auto Read>
constexpr TSetter Set(std::string_view property) {
    return {property, Is<TClassOf<Member>>, [](TComponent& target, const TValue& value) {
                auto& owner = static_cast<TClassOf<Member>&>(target);
                if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
                    (owner.*Member)(Read(value));
                } else {
                    owner.*Member = Read(value);
                }
            }};
}

// A property that changes one part of what a component takes whole, such as the colour of
// its pen: the whole as it is, with the part changed. A label's font starts as the one it
// showed so far, the form's usually.
template <auto Get, auto SetWhole, auto Part, auto Read>
constexpr TSetter SetPart(std::string_view property) {
    return {property, Is<TClassOf<SetWhole>>, [](TComponent& target, const TValue& value) {
                auto& owner = static_cast<TClassOf<SetWhole>&>(target);
                auto whole = (owner.*Get)();
                whole.*Part = Read(value);
                (owner.*SetWhole)(whole);
            }};
}

// A part of the font of a form or a label.
template <class T, auto Part, auto Read>
constexpr TSetter SetFont(std::string_view property) {
    return SetPart<&T::Font, &T::SetFont, Part, Read>(property);
}

// Every property a description may set, by class.
constexpr TSetter Setters[] = {
    Set<&TForm::SetLeft, Integer<-MaxCoordinate, MaxCoordinate>>("Left"),
    Set<&TForm::SetTop, Integer<-MaxCoordinate, MaxCoordinate>>("Top"),
    Set<&TForm::SetCaption, String>("Caption"),
    Set<&TForm::SetBorderStyle, Enumeration<BorderStyles>>("BorderStyle"),
    Set<&TForm::SetPosition, Enumeration<Positions>>("Position"),
    Set<&TForm::SetClientWidth, Integer<1, MaxClientSize>>("ClientWidth"),
    Set<&TForm::SetClientHeight, Integer<1, MaxClientSize>>("ClientHeight"),
    Set<&TForm::SetColor, Colour>("Color"),
    Set<&TForm::PixelsPerInch, Integer<1, 1000>>("PixelsPerInch"),
    Set<&TForm::TextHeight, Integer<0, 1000>>("TextHeight"),
    Set<&TForm::OnCreate, Handler<TNotifyEvent>>("OnCreate"),
    Set<&TForm::OnDestroy, Handler<TNotifyEvent>>("OnDestroy"),
    Set<&TForm::OnKeyDown, Handler<TKeyEvent>>("OnKeyDown"),
    SetFont<TForm, &TFont::Name, FontName>("Font.Name"),
    SetFont<TForm, &TFont::Height, Integer<-500, 500>>("Font.Height"),
    SetFont<TForm, &TFont::Color, Colour>("Font.Color"),
    SetFont<TForm, &TFont::Style, Styles>("Font.Style"),

    Set<&TControl::SetLeft, Integer<-MaxCoordinate, MaxCoordinate>>("Left"),
    Set<&TControl::SetTop, Integer<-MaxCoordinate, MaxCoordinate>>("Top"),
    Set<&TControl::SetWidth, Integer<0, MaxCoordinate>>("Width"),
    Set<&TControl::SetHeight, Integer<0, MaxCoordinate>>("Height"),

    Set<&TLabel::SetCaption, String>("Caption"),
    Set<&TLabel::SetAlignment, Enumeration<Alignments>>("Alignment"),
    Set<&TLabel::SetAutoSize, Boolean>("AutoSize"),
    Set<&TLabel::SetWordWrap, Boolean>("WordWrap"),
    Set<&TLabel::SetParentFont, Boolean>("ParentFont"),
    SetFont<TLabel, &TFont::Name, FontName>("Font.Name"),
    SetFont<TLabel, &TFont::Height, Integer<-500, 500>>("Font.Height"),
    SetFont<TLabel, &TFont::Color, Colour>("Font.Color"),
    SetFont<TLabel, &TFont::Style, Styles>("Font.Style"),

    Set<&TShape::SetShape, Enumeration<ShapeTypes>>("Shape"),
    SetPart<&TShape::Pen, &TShape::SetPen, &TPen::Color, Colour>("Pen.Color"),
    SetPart<&TShape::Pen, &TShape::SetPen, &TPen::Width, Integer<0, 100>>("Pen.Width"),
    SetPart<&TShape::Brush, &TShape::SetBrush, &TBrush::Color, Colour>("Brush.Color"),

    Set<&TBevel::SetShape, Enumeration<BevelShapes>>("Shape"),
    Set<&TBevel::SetStyle, Enumeration<BevelStyles>>("Style"),

    Set<&TPaintBox::OnClick, Handler<TNotifyEvent>>("OnClick"),
    Set<&TPaintBox::OnPaint, Handler<TNotifyEvent>>("OnPaint"),

    Set<&TTimer::SetInterval, Integer<0, std::numeric_limits<std::int32_t>::max()>>("Interval"),
    Set<&TTimer::SetEnabled, Boolean>("Enabled"),
    Set<&TTimer::SetOnTimer, Handler<TNotifyEvent>>("OnTimer"),
};

// The classes of component a description can place on a window.
template <class T>
TComponent* Make(TForm& form) {
    return new T(&form);
}
constexpr TNamed<TComponent* (*)(TForm&)> Classes[] = {
    {TPaintBox::StaticClassName, Make<TPaintBox>}, {TLabel::StaticClassName, Make<TLabel>},
    {TShape::StaticClassName, Make<TShape>},       {TBevel::StaticClassName, Make<TBevel>},
    {TTimer::StaticClassName, Make<TTimer>},
};

class TReader {
public:
    TReader(TForm& form, const TFormBindings& bindings, std::string_view text)
        : form_(form), bindings_(bindings), text_(text) {}

    void Read() {
        if (!NextLine()) {
            Fail("the description is empty; it must hold one 'object' block");
        }
        if (!IsWord(0, "object")) {
            Fail("expected 'object' to begin the description, found " + Shown(At(0)));
        }
        ExpectObjectLine();
        if (At(3).Text != bindings_.ClassName()) {
            Fail("the description is of " + At(3).Text + ", but is read into a " +
                 bindings_.ClassName());
        }
        form_.Name = At(1).Text;
        ReadObject(form_, bindings_.ClassName());
        const int end = line_;
        if (NextLine()) {
            Fail("text after the final 'end' of '" + form_.Name + "'");
        }
        for (const TFormBindings::TField& field : bindings_.Fields()) {
            if (!controls_.contains(field.Name)) {
                throw TReadFailure{
                    end, "field '" + field.Name + "' (" + std::string(field.ClassName) + ") of " +
                             bindings_.ClassName() + " has no object in the description"};
            }
        }
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw TReadFailure{line_, message}; }

    // Moves to the next line that says something and cuts it into tokens; false at the end
    // of the text.
    bool NextLine() {
        while (next_ <= text_.size()) {
            const std::size_t end = std::min(text_.find('\n', next_), text_.size());
            std::string_view line = text_.substr(next_, end - next_);
            next_ = end + 1;
            ++line_;
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            const std::size_t first = line.find_first_not_of(" \t");
            if (first != std::string_view::npos && line.substr(first, 2) != "//") {
                tokens_ = Tokenize(line, line_);
                said_ = line_;
                return true;
            }
        }
        // What is missing at the end is reported where the text last said something.
        line_ = said_;
        return false;
    }

    // The tokens of a line end with its end, which every later position reads as too.
    const TToken& At(std::size_t at) const { return tokens_[std::min(at, tokens_.size() - 1)]; }
    bool IsWord(std::size_t at, std::string_view word) const {
        return At(at).Kind == TToken::TKind::Name && At(at).Text == word;
    }
    bool IsSymbol(std::size_t at, std::string_view symbol) const {
        return At(at).Kind == TToken::TKind::Symbol && At(at).Text == symbol;
    }
    void ExpectEnd(std::size_t at) const {
        if (At(at).Kind != TToken::TKind::End) {
            Fail("expected the end of the line, found " + Shown(At(at)));
        }
    }
    void ExpectObjectLine() const {
        if (At(1).Kind != TToken::TKind::Name || !IsSymbol(2, ":") ||
            At(3).Kind != TToken::TKind::Name) {
            Fail("an object line reads 'object Name: TClass'");
        }
        ExpectEnd(4);
    }

    // Reads what the object of the current line holds, up to its 'end': its properties and,
    // for the window, then its controls. The class is what messages call the object's.
    void ReadObject(TComponent& object, const std::string& className) {
        const std::string name = At(1).Text;
        const int begun = line_;
        std::map<std::string, int, std::less<>> properties;
        bool inControls = false;
        for (;;) {
            if (!NextLine()) {
                Fail("'" + name + "' (begun on line " + std::to_string(begun) + ") has no 'end'");
            }
            if (IsWord(0, "end")) {
                ExpectEnd(1);
                return;
            }
            if (IsWord(0, "object")) {
                if (&object != &form_) {
                    Fail("'" + name + "' is a " + className + " and cannot hold other objects");
                }
                ReadControl();
                inControls = true;
            } else if (inControls) {
                Fail("a property line after the objects inside '" + name +
                     "'; its properties come first");
            } else {
                ReadProperty(object, className, properties);
            }
        }
    }

    void ReadControl() {
        ExpectObjectLine();
        const std::string name = At(1).Text;
        const std::string className = At(3).Text;
        if (const auto [earlier, fresh] = controls_.emplace(name, line_); !fresh) {
            Fail("'" + name + "' is named twice, first on line " + std::to_string(earlier->second));
        }
        const auto* make = FindNamed(Classes, className);
        if (make == nullptr) {
            Fail("unknown class '" + className + "' for '" + name + "'");
        }
        const auto* field = FindNamed(bindings_.Fields(), name);
        if (field == nullptr) {
            Fail("unknown field '" + name + "': " + bindings_.ClassName() +
                 " declares no such field");
        }
        TComponent* control = make->Value(form_);
        control->Name = name;
        if (!field->Assign(form_, *control)) {
            Fail("field '" + name + "' of " + bindings_.ClassName() + " is a " +
                 std::string(field->ClassName) + ", not a " + className);
        }
        ReadObject(*control, className);
    }

    // A property line: a dotted name, '=' and a value. A name set twice is refused.
    void ReadProperty(TComponent& object, const std::string& className,
                      std::map<std::string, int, std::less<>>& properties) {
        TValue value{
            .Property = {}, .Line = line_, .Token = {}, .Form = form_, .Bindings = bindings_};
        std::size_t at = 0;
        for (;;) {
            if (At(at).Kind != TToken::TKind::Name) {
                Fail("expected a property name, found " + Shown(At(at)));
            }
            value.Property += At(at++).Text;
            if (!IsSymbol(at, ".")) {
                break;
            }
            value.Property += '.';
            ++at;
        }
        if (!IsSymbol(at, "=")) {
            Fail("expected '=' after '" + value.Property + "', found " + Shown(At(at)));
        }
        value.Token = Value(++at);
        ExpectEnd(at);
        if (const auto [earlier, fresh] = properties.emplace(value.Property, line_); !fresh) {
            Fail("'" + value.Property + "' is set twice, first on line " +
                 std::to_string(earlier->second));
        }
        const auto* setter = std::ranges::find_if(Setters, [&](const TSetter& row) {
            return row.Property == value.Property && row.Accepts(object);
        });
        if (setter == std::ranges::end(Setters)) {
            Fail("unknown property '" + value.Property + "' for " + className);
        }
        setter->Set(object, value);
    }

    // The value that begins at the token, which is one token, or a set of names in brackets
    // made into one; moves past it.
    TToken Value(std::size_t& at) const {
        if (At(at).Kind == TToken::TKind::Integer || At(at).Kind == TToken::TKind::String ||
            At(at).Kind == TToken::TKind::Name) {
            return At(at++);
        }
        if (!IsSymbol(at, "[")) {
            Fail("expected a value, found " + Shown(At(at)));
        }
        TToken set{.Kind = TToken::TKind::Set};
        if (IsSymbol(++at, "]")) {
            ++at;
            return set;
        }
        for (;;) {
            if (At(at).Kind != TToken::TKind::Name) {
                Fail("expected a name in the set, found " + Shown(At(at)));
            }
            set.Items.push_back(At(at++).Text);
            if (IsSymbol(at, "]")) {
                ++at;
                return set;
            }
            if (!IsSymbol(at, ",")) {
                Fail("expected ',' or ']' in the set, found " + Shown(At(at)));
            }
            ++at;
        }
    }

    TForm& form_;
    const TFormBindings& bindings_;
    std::string_view text_;
    std::size_t next_ = 0;
    int line_ = 0;
    // The last line with something on it.
    int said_ = 1;
    std::vector<TToken> tokens_;
    // The line each control was begun on, by name.
    std::map<std::string, int, std::less<>> controls_;
};

} // namespace

EDescriptionError::EDescriptionError(std::string_view description, int line,
                                     const std::string& message)
    : std::runtime_error(std::string(description) + ":" + std::to_string(line) + ": " + message),
      description_(description), line_(line) {}

void ReadDescription(TForm& form, const TFormBindings& bindings, std::string_view name,
                     std::string_view text) {
    try {
        if (text.size() > MaxBytes) {
            throw TReadFailure{1, "the description is larger than " + std::to_string(MaxBytes) +
                                      " bytes"};
        }
        TReader(form, bindings, text).Read();
    } catch (const TReadFailure& failure) {
        throw EDescriptionError(name, failure.Line, failure.Message);
    }
}
