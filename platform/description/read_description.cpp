#include "read_description.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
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

// A description is read a line at a time and the form is made as it is read: the window's own
// properties, then each control, made by its class, stored in its field and given its
// properties. A control holds no objects, so the text nests two deep at most and the reader
// keeps no tree.

namespace {

// A description is a few kilobytes; a text of more than a mebibyte is none, and refusing it
// keeps every line number well within an int. Nothing else needs a bound: each line is read
// once, and the window class bounds the controls and properties a text can name.
constexpr std::size_t MaxBytes = 1 << 20;
// How far a window or a control may lie from the origin, and how large a control may be.
constexpr int MaxCoordinate = 32767;
constexpr int MaxClientSize = 4096;

// A word of a line: a name, a whole number, a quoted string or a symbol, or the end of the
// line; or, as a property's value, a set of names in brackets.
enum class TKind { Name, Integer, String, Symbol, Set, End };
struct TToken {
    TKind Kind = TKind::End;
    // A name or a symbol as written, a string's text, a number's value in digits.
    std::string Text{};
    std::int32_t Integer = 0;
    // The names of a set, each as its own token.
    std::vector<TToken> Items{};
};

// A token as a message shows it: a name or a symbol as written, a number by its value,
// anything else by its kind.
std::string Shown(const TToken& token) {
    return token.Kind == TKind::Integer  ? "the number " + token.Text
           : token.Kind == TKind::String ? "a string"
           : token.Kind == TKind::Set    ? "a set"
           : token.Kind == TKind::End    ? "the end of the line"
                                         : "'" + token.Text + "'";
}

// A byte as a message shows it: itself if it is printable, else its value.
std::string Shown(unsigned char byte) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    return byte > ' ' && byte < 0x7f ? "'" + std::string(1, byte) + "'"
                                     : "byte 0x" + std::string{Hex[byte >> 4], Hex[byte & 0xF]};
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the reader is: the description and the line, which every message names, and the form
// it reads into, with the bindings that events are bound through.
struct TPlace {
    TForm& Form;
    const TFormBindings& Bindings;
    std::string_view Description;
    // The last line read that said something; before any, the first.
    int Line = 1;

    [[noreturn]] void Fail(const std::string& message) const {
        throw EDescriptionError(Description, Line, message);
    }
};

// A property line being read: where it is, the dotted name ("Font.Height") and the value as
// written.
struct TValue {
    const TPlace& Place;
    std::string Property;
    TToken Token;

    [[noreturn]] void Fail(const std::string& message) const {
        Place.Fail("'" + Property + "' " + message);
    }
    // The token, if it is of the kind; else a failure saying what the property needs.
    const TToken& Need(TKind kind, const std::string& what) const {
        if (Token.Kind != kind) {
            Fail("needs " + what + ", not " + Shown(Token));
        }
        return Token;
    }
};

// A name in one of the reader's tables: a colour, a class, the value of an enumeration.
template <class T>
struct TNamed {
    std::string_view Name;
    T Value;
};

// The entry of the table whose Name is name, or null; every table of names is searched here.
template <class TTable>
auto FindNamed(const TTable& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &std::ranges::range_value_t<TTable>::Name);
    return found == std::ranges::end(table) ? nullptr : &*found;
}

// Each reads a value as the properties of one kind take it, or fails saying what they take.

template <int Min, int Max>
int Integer(const TValue& value) {
    const TToken& number = value.Need(TKind::Integer, "a whole number");
    if (number.Integer < Min || number.Integer > Max) {
        value.Fail("is " + number.Text + ", outside " + std::to_string(Min) + " to " +
                   std::to_string(Max));
    }
    return number.Integer;
}

std::string String(const TValue& value) {
    return value.Need(TKind::String, "a string in single quotes").Text;
}

// A font the program cannot draw is refused here, where the line is known, rather than when
// the window first paints.
std::string FontName(const TValue& value) {
    const TFont font{.Name = String(value)};
    try {
        ChooseFont(font);
    } catch (const EResourceError& error) {
        value.Place.Fail("'" + value.Property + "': " + error.what());
    }
    return font.Name;
}

// A name of the table, or a failure saying what the property takes instead.
template <class T, std::size_t N>
T OneOf(const TValue& value, const TToken& token, const TNamed<T> (&table)[N],
        const std::string& takes) {
    const auto* named = token.Kind == TKind::Name ? FindNamed(table, token.Text) : nullptr;
    if (named == nullptr) {
        value.Fail(takes + ", not " + Shown(token));
    }
    return named->Value;
}

constexpr TNamed<bool> Booleans[] = {{"True", true}, {"False", false}};
bool Boolean(const TValue& value) {
    return OneOf(value, value.Token, Booleans, "needs True or False");
}

// The colours the framework names.
constexpr TNamed<TColor> Colours[] = {
    {"clBlack", clBlack},          {"clWhite", clWhite},         {"clFuchsia", clFuchsia},
    {"clBtnFace", clBtnFace},      {"clBtnShadow", clBtnShadow}, {"clBtnHighlight", clBtnHighlight},
    {"clWindowText", clWindowText}};
TColor Colour(const TValue& value) {
    return OneOf(value, value.Token, Colours, "needs a colour name such as clBtnFace or clBlack");
}

constexpr TNamed<TFontStyles> FontStyles[] = {{"fsBold", fsBold}, {"fsItalic", fsItalic}};
TFontStyles Styles(const TValue& value) {
    TFontStyles styles = 0;
    for (const TToken& item : value.Need(TKind::Set, "a set of styles such as [fsBold]").Items) {
        styles |= OneOf(value, item, FontStyles, "takes fsBold and fsItalic");
    }
    return styles;
}

// The value of an enumeration: one of the names of the table, which a failure lists.
template <const auto& Table>
auto Enumeration(const TValue& value) {
    std::string names;
    for (const auto& named : Table) {
        names += (names.empty() ? "" : ", ") + std::string(named.Name);
    }
    return OneOf(value, value.Token, Table, "is one of " + names);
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
    const std::string& formClass = value.Place.Bindings.ClassName;
    if (value.Token.Kind != TKind::Name) {
        value.Fail("names a method of " + formClass + ", written as a name");
    }
    const auto* handler = FindNamed(value.Place.Bindings.Handlers, value.Token.Text);
    if (handler == nullptr) {
        value.Place.Fail("unknown handler '" + value.Token.Text + "' for '" + value.Property +
                         "': " + formClass + " binds no method of that name");
    }
    if (const auto* make = std::get_if<TFormBindings::TMaker<TEvent>>(&handler->Make)) {
        return (*make)(value.Place.Form);
    }
    value.Fail(std::string("needs ") + TFormBindings::Kinds[std::is_same_v<TEvent, TKeyEvent>] +
               ", but '" + handler->Name + "' is " + TFormBindings::Kinds[handler->Make.index()]);
}

// A property that a description may set on the components of a class and those derived
// from it: the class that declares the member that stores it.
struct TSetter {
    std::string_view Property;
    bool (*Accepts)(const TComponent& target);
    void (*Set)(TComponent& target, const TValue& value);
};

template <class TClass, class TMember>
TClass* DeclaringClass(TMember TClass::*);
template <auto Member>
using TClassOf = std::remove_pointer_t<decltype(DeclaringClass(Member))>;

template <class T>
bool IsA(const TComponent& target) {
    return dynamic_cast<const T*>(&target) != nullptr;
}

// The property stored by calling the setter, or assigning the field, with the value as Read
// reads it.
template <auto Member, auto Read>
constexpr TSetter Set(std::string_view property) {
    return {property, IsA<TClassOf<Member>>, [](TComponent& target, const TValue& value) {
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
    return {property, IsA<TClassOf<SetWhole>>, [](TComponent& target, const TValue& value) {
                auto& owner = static_cast<TClassOf<SetWhole>&>(target);
                auto whole = (owner.*Get)();
                whole.*Part = Read(value);
                (owner.*SetWhole)(whole);
            }};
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
    SetPart<&TForm::Font, &TForm::SetFont, &TFont::Name, FontName>("Font.Name"),
    SetPart<&TForm::Font, &TForm::SetFont, &TFont::Height, Integer<-500, 500>>("Font.Height"),
    SetPart<&TForm::Font, &TForm::SetFont, &TFont::Color, Colour>("Font.Color"),
    SetPart<&TForm::Font, &TForm::SetFont, &TFont::Style, Styles>("Font.Style"),

    Set<&TControl::SetLeft, Integer<-MaxCoordinate, MaxCoordinate>>("Left"),
    Set<&TControl::SetTop, Integer<-MaxCoordinate, MaxCoordinate>>("Top"),
    Set<&TControl::SetWidth, Integer<0, MaxCoordinate>>("Width"),
    Set<&TControl::SetHeight, Integer<0, MaxCoordinate>>("Height"),

    Set<&TLabel::SetCaption, String>("Caption"),
    Set<&TLabel::SetAlignment, Enumeration<Alignments>>("Alignment"),
    Set<&TLabel::SetAutoSize, Boolean>("AutoSize"),
    Set<&TLabel::SetWordWrap, Boolean>("WordWrap"),
    Set<&TLabel::SetParentFont, Boolean>("ParentFont"),
    SetPart<&TLabel::Font, &TLabel::SetFont, &TFont::Name, FontName>("Font.Name"),
    SetPart<&TLabel::Font, &TLabel::SetFont, &TFont::Height, Integer<-500, 500>>("Font.Height"),
    SetPart<&TLabel::Font, &TLabel::SetFont, &TFont::Color, Colour>("Font.Color"),
    SetPart<&TLabel::Font, &TLabel::SetFont, &TFont::Style, Styles>("Font.Style"),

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

// The classes of component a description can place on a window, each made on the form.
template <class T>
constexpr TNamed<TComponent* (*)(TForm&)> Class{T::StaticClassName, [](TForm& form) -> TComponent* {
                                                    return new T(&form);
                                                }};
constexpr TNamed<TComponent* (*)(TForm&)> Classes[] = {Class<TPaintBox>, Class<TLabel>,
                                                       Class<TShape>, Class<TBevel>, Class<TTimer>};

// The line each property or control was first named on, by name.
using TLines = std::map<std::string, int, std::less<>>;

// The reader keeps its place itself; each value it reads refers to it.
class TReader : TPlace {
public:
    TReader(TForm& form, const TFormBindings& bindings, std::string_view name,
            std::string_view text)
        : TPlace{form, bindings, name}, text_(text) {}

    void Read() {
        if (text_.size() > MaxBytes) {
            Fail("the description is larger than " + std::to_string(MaxBytes) + " bytes");
        }
        if (!NextLine()) {
            Fail("the description is empty; it must hold one 'object' block");
        }
        Expect(Is(0, "object"), 0, "'object' to begin the description");
        ExpectObjectLine();
        if (At(3).Text != Bindings.ClassName) {
            Fail("the description is of " + At(3).Text + ", but is read into a " +
                 Bindings.ClassName);
        }
        Form.Name = At(1).Text;
        ReadObject(Form, Bindings.ClassName);
        // Past the final 'end' the text says nothing, and the line stays the end's.
        if (NextLine()) {
            Fail("text after the final 'end' of '" + Form.Name + "'");
        }
        for (const TFormBindings::TField& field : Bindings.Fields) {
            if (!controls_.contains(field.Name)) {
                Fail("field '" + field.Name + "' (" + std::string(field.ClassName) + ") of " +
                     Bindings.ClassName + " has no object in the description");
            }
        }
    }

private:
    // Fails unless ok, saying what was expected and what token was found at the place.
    void Expect(bool ok, std::size_t at, const std::string& what) const {
        if (!ok) {
            Fail("expected " + what + ", found " + Shown(At(at)));
        }
    }

    // Moves to the next line that says something and cuts it into tokens, the last of them End;
    // false at the end of the text, with the line the last that said something.
    bool NextLine() {
        while (next_ <= text_.size()) {
            // A line runs up to its line break or the end of the text. It may end in CR LF; the
            // CR is no part of it.
            lineText_ = text_.substr(next_, text_.find('\n', next_) - next_);
            next_ += lineText_.size() + 1;
            lineText_.remove_suffix(lineText_.ends_with('\r') ? 1 : 0);
            ++lines_;
            at_ = lineText_.find_first_not_of(" \t");
            if (at_ != std::string_view::npos && lineText_.substr(at_, 2) != "//") {
                Line = lines_;
                tokens_.clear();
                do {
                    tokens_.push_back(NextToken());
                } while (tokens_.back().Kind != TKind::End);
                return true;
            }
        }
        return false;
    }
    // The byte so far ahead, or past the end a line break, which no line holds.
    unsigned char Peek(std::size_t ahead = 0) const {
        return at_ + ahead < lineText_.size() ? lineText_[at_ + ahead] : '\n';
    }

    TToken NextToken() {
        at_ = std::min(lineText_.find_first_not_of(" \t", at_), lineText_.size());
        const std::size_t start = at_;
        const char c = Peek();
        if (at_ == lineText_.size()) {
            return TToken{};
        }
        if (IsLetter(c)) {
            while (IsLetter(Peek()) || IsDigit(Peek())) {
                ++at_;
            }
            return TToken{TKind::Name, std::string(lineText_.substr(start, at_ - start))};
        }
        if (IsDigit(c) || (c == '-' && IsDigit(Peek(1)))) {
            return IntegerToken();
        }
        if (c == '\'') {
            return StringToken();
        }
        if (std::string_view(":=.[],").find(c) == std::string_view::npos) {
            Fail("unexpected character " + Shown(c));
        }
        ++at_;
        return TToken{TKind::Symbol, std::string(1, c)};
    }

    // A whole number within 32 bits with its sign; no property takes more.
    TToken IntegerToken() {
        std::int32_t value = 0;
        const char* end = lineText_.data() + lineText_.size();
        const auto [next, error] = std::from_chars(lineText_.data() + at_, end, value);
        at_ = static_cast<std::size_t>(next - lineText_.data());
        if (error != std::errc()) {
            Fail("a number is too large");
        }
        if (IsLetter(Peek())) {
            Fail("a number runs into the letter " + Shown(Peek()));
        }
        return TToken{.Kind = TKind::Integer, .Text = std::to_string(value), .Integer = value};
    }

    // Printable UTF-8 text in single quotes, in which two quotes stand for one.
    TToken StringToken() {
        std::string text;
        ++at_;
        // Up to the closing quote: the first that is not one of two.
        while (Peek() != '\'' || Peek(1) == '\'') {
            if (at_ == lineText_.size()) {
                Fail("a string has no closing quote");
            }
            if (Peek() < 0x20 || Peek() == 0x7f) {
                Fail("a string holds the control character " + Shown(Peek()));
            }
            const std::size_t length = Utf8Length();
            if (length == 0) {
                Fail("a string holds a byte that is not UTF-8 text");
            }
            text.append(lineText_.substr(at_, length));
            // Of two quotes, one is kept.
            at_ += Peek() == '\'' ? 2 : length;
        }
        ++at_;
        return TToken{TKind::String, std::move(text)};
    }

    // The length of the well-formed UTF-8 sequence at the place, or 0 if there is none, as
    // there is none where the line ends first. The lead byte gives the length: C2 to DF lead
    // two bytes, E0 to EF three and F0 to F4 four; the range of the byte after it rules out
    // overlong forms, surrogates and codes beyond U+10FFFF.
    std::size_t Utf8Length() const {
        const unsigned lead = Peek();
        const std::size_t length = lead < 0x80 ? 1
                                   : (lead < 0xC2 || lead > 0xF4)
                                       ? 0
                                       : 2 + (lead >= 0xE0) + (lead >= 0xF0);
        const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (std::size_t i = 1; i < length; ++i) {
            if (Peek(i) < (i == 1 ? low : 0x80) || Peek(i) > (i == 1 ? high : 0xBF)) {
                return 0;
            }
        }
        return length;
    }

    // The tokens of a line end with its end, which every later place reads as too.
    const TToken& At(std::size_t at) const { return tokens_[std::min(at, tokens_.size() - 1)]; }
    // Whether the token at the place is the word or the symbol (not a string of that text).
    bool Is(std::size_t at, std::string_view text) const {
        return At(at).Kind != TKind::String && At(at).Text == text;
    }
    void ExpectEnd(std::size_t at) const {
        Expect(At(at).Kind == TKind::End, at, "the end of the line");
    }
    void ExpectObjectLine() const {
        if (At(1).Kind != TKind::Name || !Is(2, ":") || At(3).Kind != TKind::Name) {
            Fail("an object line reads 'object Name: TClass'");
        }
        ExpectEnd(4);
    }

    // Reads what the object of the current line holds, up to its 'end': its properties and,
    // for the window, then its controls. The class is what messages call the object's.
    void ReadObject(TComponent& object, const std::string& className) {
        const int begun = Line;
        TLines properties;
        while (NextLine()) {
            if (Is(0, "end")) {
                ExpectEnd(1);
                return;
            }
            if (Is(0, "object")) {
                if (&object != &Form) {
                    Fail("'" + object.Name + "' is a " + className +
                         " and cannot hold other objects");
                }
                ReadControl();
            } else if (&object == &Form && !controls_.empty()) {
                Fail("a property line after the objects inside '" + object.Name +
                     "'; its properties come first");
            } else {
                ReadProperty(object, className, properties);
            }
        }
        Fail("'" + object.Name + "' (begun on line " + std::to_string(begun) + ") has no 'end'");
    }

    void ReadControl() {
        ExpectObjectLine();
        const std::string name = At(1).Text;
        const std::string className = At(3).Text;
        if (const auto [earlier, fresh] = controls_.emplace(name, Line); !fresh) {
            Fail("'" + name + "' is named twice, first on line " + std::to_string(earlier->second));
        }
        const auto* make = FindNamed(Classes, className);
        if (make == nullptr) {
            Fail("unknown class '" + className + "' for '" + name + "'");
        }
        const auto* field = FindNamed(Bindings.Fields, name);
        if (field == nullptr) {
            Fail("unknown field '" + name + "': " + Bindings.ClassName + " declares no such field");
        }
        TComponent* control = make->Value(Form);
        control->Name = name;
        if (!field->Assign(Form, *control)) {
            Fail("field '" + name + "' of " + Bindings.ClassName + " is a " +
                 std::string(field->ClassName) + ", not a " + className);
        }
        ReadObject(*control, className);
    }

    // A property line: a dotted name, '=' and a value. Properties holds the line of each
    // property the object set before, by name.
    void ReadProperty(TComponent& object, const std::string& className, TLines& properties) {
        TValue value{*this, {}, {}};
        // A dotted name: "Font.Height", its names at every other place, each followed by a dot
        // or, the last, by '='.
        std::size_t at = 0;
        do {
            Expect(At(at).Kind == TKind::Name, at, "a property name");
            value.Property += (at == 0 ? "" : ".") + At(at).Text;
            at += 2;
        } while (Is(at - 1, "."));
        Expect(Is(at - 1, "="), at - 1, "'=' after '" + value.Property + "'");
        value.Token = Value(at);
        ExpectEnd(at);
        if (const auto [earlier, fresh] = properties.emplace(value.Property, Line); !fresh) {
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

    // The value that begins at the place, one token or a set of names in brackets; moves
    // past it.
    TToken Value(std::size_t& at) const {
        if (!Is(at, "[")) {
            Expect(At(at).Kind != TKind::Symbol && At(at).Kind != TKind::End, at, "a value");
            return At(at++);
        }
        TToken set{.Kind = TKind::Set};
        // Names follow the bracket, each after the first behind a comma, up to the closing one.
        while (!Is(++at, "]")) {
            if (!set.Items.empty()) {
                Expect(Is(at, ","), at, "',' or ']' in the set");
                ++at;
            }
            Expect(At(at).Kind == TKind::Name, at, "a name in the set");
            set.Items.push_back(At(at));
        }
        ++at;
        return set;
    }

    // The description's text, and where its next line begins.
    std::string_view text_;
    std::size_t next_ = 0;
    // The lines read so far.
    int lines_ = 0;
    // The line being cut into tokens, and how far it is cut.
    std::string_view lineText_;
    std::size_t at_ = 0;
    std::vector<TToken> tokens_;
    // The line each control was begun on.
    TLines controls_;
};

} // namespace

EDescriptionError::EDescriptionError(std::string_view description, int line,
                                     const std::string& message)
    : std::runtime_error(std::string(description) + ":" + std::to_string(line) + ": " + message) {}

void ReadDescription(TForm& form, const TFormBindings& bindings, std::string_view name,
                     std::string_view text) {
    TReader(form, bindings, name, text).Read();
}
