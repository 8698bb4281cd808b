/*
 * Builds the tree of a description by recursive descent over its lines. The constructor cuts the
 * text into lines_, and NextLine picks the next one with content and replaces tokens_ with its
 * tokens. Object, Property and Value then read that single current line by position, so no
 * construct but an object block spans lines. Object calls itself for nested objects, and the tree
 * is returned by value once the root's 'end' has been read. A rejected description leaves as a
 * TReadFailure that carries a line number.
 */
#include "description_parser.h"

#include <vector>

#include "description_lexer.h"
#include "read_failure.h"

namespace {

class TParser {
public:
    // The lines are views into the text, so the caller's text must stay alive until Parse has
    // returned. Only the finished tree owns its strings.
    explicit TParser(std::string_view text) {
        std::size_t start = 0;
        // The comparison includes the size itself, so a text ending in a newline yields one last
        // empty line and an empty text yields one empty line. NextLine skips both. The search ends
        // because start is set to size + 1 after the last line.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            lines_.push_back(line);
            start = end + 1;
        }
    }

    TDescriptionObject Parse() {
        if (!NextLine()) {
            throw TReadFailure{1, "the description is empty; it must hold one 'object' block"};
        }
        if (!IsWord(0, "object")) {
            Fail("expected 'object' to begin the description, found " + Shown(At(0)));
        }
        TDescriptionObject root = Object(1);
        // The root must be the only outermost block. Blank lines and comment lines may still
        // follow it, because NextLine passes over them.
        if (NextLine()) {
            Fail("text after the final 'end' of '" + root.Name + "'");
        }
        return root;
    }

private:
    [[noreturn]] void Fail(std::string message) const {
        throw TReadFailure{line_, std::move(message)};
    }

    // Moves to the next line with something on it; false at the end of the text.
    bool NextLine() {
        while (next_ < lines_.size()) {
            const std::string_view line = lines_[next_++];
            line_ = static_cast<int>(next_);
            if (line.size() > TDescriptionLimits::MaxLineLength) {
                Fail("the line is longer than " +
                     std::to_string(TDescriptionLimits::MaxLineLength) + " characters");
            }
            const std::size_t first = line.find_first_not_of(" \t");
            if (first == std::string_view::npos || line.substr(first, 2) == "//") {
                continue;
            }
            // This overwrites the tokens of the line before, so a reference obtained from At must
            // not be used after another call to NextLine. Object copies its names out first for
            // that reason.
            tokens_ = Tokenize(line, line_);
            lastContent_ = line_;
            return true;
        }
        // What is missing at the end is reported where the text last said something.
        line_ = lastContent_;
        return false;
    }

    // A line's tokens always finish with its end, which every later position reads as too.
    const TToken& At(std::size_t at) const {
        return at < tokens_.size() ? tokens_[at] : tokens_.back();
    }

    bool IsWord(std::size_t at, std::string_view word) const {
        return At(at).Kind == TToken::TKind::Identifier && At(at).Text == word;
    }
    bool IsSymbol(std::size_t at, char symbol) const {
        return At(at).Kind == TToken::TKind::Symbol && At(at).Text[0] == symbol;
    }
    void ExpectEnd(std::size_t at) const {
        if (At(at).Kind != TToken::TKind::End) {
            Fail("expected the end of the line, found " + Shown(At(at)));
        }
    }

    // The current line is an 'object' line.
    TDescriptionObject Object(int depth) {
        // The root has depth 1, so with a limit of 8 it may have seven levels below it. Checking
        // on entry also bounds how deep the recursion goes.
        if (depth > TDescriptionLimits::MaxDepth) {
            Fail("objects are nested deeper than " + std::to_string(TDescriptionLimits::MaxDepth) +
                 " levels");
        }
        // The count runs over the whole description, not one parent. It is raised before the
        // comparison, so object 4096 is accepted and object 4097 fails.
        if (++objects_ > TDescriptionLimits::MaxObjects) {
            Fail("the description holds more than " +
                 std::to_string(TDescriptionLimits::MaxObjects) + " objects");
        }
        TDescriptionObject object;
        object.Line = line_;
        if (At(1).Kind != TToken::TKind::Identifier || !IsSymbol(2, ':') ||
            At(3).Kind != TToken::TKind::Identifier) {
            Fail("an object line reads 'object Name: TClass'");
        }
        object.Name = At(1).Text;
        object.ClassName = At(3).Text;
        ExpectEnd(4);
        for (;;) {
            if (!NextLine()) {
                Fail("'" + object.Name + "' (begun on line " + std::to_string(object.Line) +
                     ") has no 'end'");
            }
            // Both keywords are tested before a property is tried, so no property name can begin
            // with the word 'end' or 'object'.
            if (IsWord(0, "end")) {
                ExpectEnd(1);
                object.EndLine = line_;
                return object;
            }
            if (IsWord(0, "object")) {
                // When the nested call returns, the current line is the child's 'end'. The next
                // turn of the loop moves past it.
                object.Children.push_back(Object(depth + 1));
                continue;
            }
            if (!object.Children.empty()) {
                Fail("a property line after the objects inside '" + object.Name +
                     "'; its properties come first");
            }
            Property(object);
        }
    }

    // Joins the dotted name and hands the rest to Value. For "Font.Height = -11" the name takes
    // positions 0 to 2, '=' is at 3, Value reads 4 and returns 5, and the End token is expected
    // there.
    void Property(TDescriptionObject& object) {
        TDescriptionProperty property;
        property.Line = line_;
        std::size_t at = 0;
        for (;;) {
            if (At(at).Kind != TToken::TKind::Identifier) {
                Fail("expected a property name, found " + Shown(At(at)));
            }
            property.Name += At(at++).Text;
            if (!IsSymbol(at, '.')) {
                break;
            }
            property.Name += '.';
            ++at;
        }
        if (!IsSymbol(at, '=')) {
            Fail("expected '=' after '" + property.Name + "', found " + Shown(At(at)));
        }
        at = Value(at + 1, property.Value);
        ExpectEnd(at);
        for (const TDescriptionProperty& earlier : object.Properties) {
            if (earlier.Name == property.Name) {
                Fail("'" + property.Name + "' is set twice, first on line " +
                     std::to_string(earlier.Line));
            }
        }
        object.Properties.push_back(std::move(property));
    }

    // Fills the value and returns the position just after it, which lets Property check that
    // nothing else stands on the line.
    std::size_t Value(std::size_t at, TDescriptionValue& value) {
        const TToken& token = At(at);
        switch (token.Kind) {
        case TToken::TKind::Integer:
            value.Kind = TDescriptionValue::TKind::Integer;
            value.Integer = token.Integer;
            return at + 1;
        case TToken::TKind::String:
            value.Kind = TDescriptionValue::TKind::String;
            value.Text = token.Text;
            return at + 1;
        case TToken::TKind::Identifier:
            value.Kind = TDescriptionValue::TKind::Identifier;
            value.Text = token.Text;
            return at + 1;
        default:
            break;
        }
        if (!IsSymbol(at, '[')) {
            Fail("expected a value, found " + Shown(token));
        }
        value.Kind = TDescriptionValue::TKind::Set;
        ++at;
        // Only here may a set be empty. After a comma the loop insists on another name, so "[a,]"
        // is refused while "[]" is accepted.
        if (IsSymbol(at, ']')) {
            return at + 1;
        }
        for (;;) {
            if (At(at).Kind != TToken::TKind::Identifier) {
                Fail("expected a name in the set, found " + Shown(At(at)));
            }
            if (value.Items.size() == TDescriptionLimits::MaxSetItems) {
                Fail("a set holds more than " + std::to_string(TDescriptionLimits::MaxSetItems) +
                     " names");
            }
            value.Items.push_back(At(at++).Text);
            if (IsSymbol(at, ']')) {
                return at + 1;
            }
            if (!IsSymbol(at, ',')) {
                Fail("expected ',' or ']' in the set, found " + Shown(At(at)));
            }
            ++at;
        }
    }

    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
    int line_ = 0;
    // Starts at 1 so that line_ names a real line even if the text ends before any content was
    // found.
    int lastContent_ = 1;
    std::vector<TToken> tokens_;
    std::size_t objects_ = 0;
};

} // namespace

TDescriptionObject ParseDescription(std::string_view text) {
    // Tested before the parser is built, so an oversized text is refused without being split into
    // lines.
    if (text.size() > TDescriptionLimits::MaxBytes) {
        throw TReadFailure{1, "the description is larger than " +
                                  std::to_string(TDescriptionLimits::MaxBytes) + " bytes"};
    }
    return TParser(text).Parse();
}
