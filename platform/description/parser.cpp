/*
 * Reads a whole window description, from characters to tree, in two layers that work a line at a
 * time. TLineLexer turns a line into tokens ending with End, and TParser keeps the tokens of the
 * current line and descends through objects, properties and values. TParser asks for the next line
 * only when the current one is used up, so a lexical error on a later line appears only after the
 * earlier lines were accepted. Both layers report errors by throwing TReadFailure, and no partial
 * tree is returned.
 */
#include "parser.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One line of a window description cut into its words: names, numbers, quoted strings and
// the punctuation between them.
struct TToken {
    // For a Symbol, Text holds exactly one character, which IsSymbol relies on when it reads
    // Text[0].
    enum class TKind { Identifier, Integer, String, Symbol, End };

    // The default matters: Next returns a plain TToken{} to signal the end of the line.
    TKind Kind = TKind::End;
    std::string Text;
    std::int64_t Integer = 0;
};

// Fixed ASCII ranges with the underscore, so the result does not depend on the locale. Digits are
// tested apart because a name may hold them but not begin with them.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// How a character that does not belong is shown in a message: itself if it can be read,
// else its byte value.
std::string Shown(char c) {
    // Made unsigned first, since a signed char above 0x7F would turn negative and be printed as a
    // longer number than one byte.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f) {
        return std::string("'") + c + "'";
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("byte ") + hex;
}

// Length of the UTF-8 sequence starting at text[at], or 0 if it is not well-formed.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // The caller must pass a position inside the text, as this byte is read before any length is
    // checked.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // Each branch keeps the payload bits of the lead and sets the smallest code that needs
        // this length. The minimum is what exposes overlong forms: C0 80 decodes to 0, less than
        // 0x80, and is refused.
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the line is rejected before the loop could read past the
    // text.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // For E2 82 AC the code goes from 0x02 to 0x82 and then to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Surrogates and codes above 0x10FFFF are ruled out by UTF-8 itself, even when their bytes
    // have the right shape.
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

// Splits one line into tokens.
class TLineLexer {
public:
    TLineLexer(std::string_view line, int number) : line_(line), number_(number) {}

    std::vector<TToken> Tokens() {
        std::vector<TToken> tokens;
        for (;;) {
            // Next either moves at_ forward, throws, or returns End, so this loop cannot run on.
            // The End token is kept in the result because TParser::At falls back on it.
            tokens.push_back(Next());
            if (tokens.back().Kind == TToken::TKind::End) {
                return tokens;
            }
        }
    }

private:
    [[noreturn]] void Fail(std::string message) const {
        throw TReadFailure{number_, std::move(message)};
    }

    TToken Next() {
        while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t')) {
            ++at_;
        }
        if (at_ == line_.size()) {
            return TToken{};
        }
        const char c = line_[at_];
        if (IsLetter(c)) {
            return Identifier();
        }
        // The digit after a minus must follow directly, and there is no form with a plus sign.
        if (IsDigit(c) || (c == '-' && at_ + 1 < line_.size() && IsDigit(line_[at_ + 1]))) {
            return Integer();
        }
        if (c == '\'') {
            return String();
        }
        // A slash is not among the symbols, so a comment must have a line to itself. "Left = 3 //
        // x" fails at the first slash.
        if (c == ':' || c == '=' || c == '.' || c == '[' || c == ']' || c == ',') {
            ++at_;
            return TToken{TToken::TKind::Symbol, std::string(1, c), 0};
        }
        Fail("unexpected character " + Shown(c));
    }

    TToken Identifier() {
        const std::size_t start = at_;
        while (at_ < line_.size() && (IsLetter(line_[at_]) || IsDigit(line_[at_]))) {
            ++at_;
        }
        // Measured after the whole name has been scanned: 64 characters pass and 65 fail.
        if (at_ - start > TDescriptionLimits::MaxIdentifierLength) {
            Fail("a name is longer than " +
                 std::to_string(TDescriptionLimits::MaxIdentifierLength) + " characters");
        }
        return TToken{TToken::TKind::Identifier, std::string(line_.substr(start, at_ - start)), 0};
    }

    TToken Integer() {
        const bool negative = line_[at_] == '-';
        if (negative) {
            ++at_;
        }
        // Kept within 32 bits with its sign; no property takes more.
        constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
        std::int64_t value = 0;
        while (at_ < line_.size() && IsDigit(line_[at_])) {
            value = value * 10 + (line_[at_] - '0');
            // A negative number may reach one further, so -2147483648 is accepted and 2147483648
            // is not. Testing at every digit keeps value small enough that the next multiplication
            // cannot overflow.
            if (value > limit + (negative ? 1 : 0)) {
                Fail("a number is too large");
            }
            ++at_;
        }
        // Stops "12px" from being read as a number followed by a name. An underscore counts as a
        // letter here too.
        if (at_ < line_.size() && IsLetter(line_[at_])) {
            Fail("a number runs into the letter " + Shown(line_[at_]));
        }
        return TToken{TToken::TKind::Integer, {}, negative ? -value : value};
    }

    // Reads from the opening quote to the closing one, copying whole UTF-8 sequences so that a
    // character is never split.
    TToken String() {
        ++at_;
        std::string text;
        for (;;) {
            if (at_ == line_.size()) {
                Fail("a string has no closing quote");
            }
            const char c = line_[at_];
            if (c == '\'') {
                // A doubled quote adds one quote to the text and reading goes on. The bound is
                // tested first because a closing quote may be the last character of the line.
                if (at_ + 1 < line_.size() && line_[at_ + 1] == '\'') {
                    text += '\'';
                    at_ += 2;
                    continue;
                }
                ++at_;
                break;
            }
            // Must come before the UTF-8 check, which accepts these bytes as sequences of length
            // one. Tabs are refused inside strings, though they may separate tokens.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                Fail("a string holds the control character " + Shown(c));
            }
            const std::size_t length = Utf8Length(line_, at_);
            if (length == 0) {
                Fail("a string holds a byte that is not UTF-8 text");
            }
            text.append(line_.substr(at_, length));
            at_ += length;
        }
        // Counts the bytes of the resulting text, not its characters: a doubled quote counts once,
        // and an accented letter stored in two bytes counts twice.
        if (text.size() > TDescriptionLimits::MaxStringLength) {
            Fail("a string is longer than " + std::to_string(TDescriptionLimits::MaxStringLength) +
                 " bytes");
        }
        return TToken{TToken::TKind::String, std::move(text), 0};
    }

    std::string_view line_;
    int number_;
    std::size_t at_ = 0;
};

std::string Shown(const TToken& token) {
    switch (token.Kind) {
    case TToken::TKind::End:
        return "the end of the line";
    case TToken::TKind::String:
        return "a string";
    case TToken::TKind::Integer:
        return "the number " + std::to_string(token.Integer);
    default:
        return "'" + token.Text + "'";
    }
}

std::vector<TToken> Tokenize(std::string_view line, int number) {
    return TLineLexer(line, number).Tokens();
}

class TParser {
public:
    // Stores views, not copies, so the text has to outlive the parser. A line's trailing '\r' is
    // dropped, which makes both common line endings read alike.
    explicit TParser(std::string_view text) {
        std::size_t start = 0;
        // Running up to and including the size gives even an empty text one line. After the last
        // line start becomes size + 1, which ends the loop.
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
            // Applied before comments are recognised, so an overlong comment line fails as well.
            if (line.size() > TDescriptionLimits::MaxLineLength) {
                Fail("the line is longer than " +
                     std::to_string(TDescriptionLimits::MaxLineLength) + " characters");
            }
            const std::size_t first = line.find_first_not_of(" \t");
            // substr shortens its count at the end of the line, so a line with a single character
            // after its blanks is compared without reading beyond it.
            if (first == std::string_view::npos || line.substr(first, 2) == "//") {
                continue;
            }
            // Replaces the previous line's tokens. References handed out by At are dead from here
            // on, and anything still needed must have been copied.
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
        // Needs at least one token, which holds once NextLine has returned true. Thanks to the
        // fallback, the fixed positions in Object can be tested on a short line: for "object Main"
        // position 2 reads as End and the line is refused.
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
        // The root enters with 1 and each nested call adds one, so the limit also caps the
        // recursion.
        if (depth > TDescriptionLimits::MaxDepth) {
            Fail("objects are nested deeper than " + std::to_string(TDescriptionLimits::MaxDepth) +
                 " levels");
        }
        if (++objects_ > TDescriptionLimits::MaxObjects) {
            Fail("the description holds more than " +
                 std::to_string(TDescriptionLimits::MaxObjects) + " objects");
        }
        TDescriptionObject object;
        // Taken now because line_ moves on with each NextLine. The number is needed later for the
        // message about a missing 'end'.
        object.Line = line_;
        if (At(1).Kind != TToken::TKind::Identifier || !IsSymbol(2, ':') ||
            At(3).Kind != TToken::TKind::Identifier) {
            Fail("an object line reads 'object Name: TClass'");
        }
        object.Name = At(1).Text;
        object.ClassName = At(3).Text;
        ExpectEnd(4);
        for (;;) {
            // At the end of the text line_ is back on the last line with content, often far from
            // the block at fault, which is why the message names the line where the block began.
            if (!NextLine()) {
                Fail("'" + object.Name + "' (begun on line " + std::to_string(object.Line) +
                     ") has no 'end'");
            }
            // Keywords win over property names, so "end = 1" is not a property but an 'end' line
            // with something after it, and ExpectEnd refuses it.
            if (IsWord(0, "end")) {
                ExpectEnd(1);
                object.EndLine = line_;
                return object;
            }
            if (IsWord(0, "object")) {
                object.Children.push_back(Object(depth + 1));
                continue;
            }
            // Once a child has been stored, only further objects or 'end' may follow in this
            // block.
            if (!object.Children.empty()) {
                Fail("a property line after the objects inside '" + object.Name +
                     "'; its properties come first");
            }
            Property(object);
        }
    }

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
        // Names are compared whole and with regard to case, so Font.Height and Font.Name can stand
        // side by side while a second Font.Height fails.
        for (const TDescriptionProperty& earlier : object.Properties) {
            if (earlier.Name == property.Name) {
                Fail("'" + property.Name + "' is set twice, first on line " +
                     std::to_string(earlier.Line));
            }
        }
        object.Properties.push_back(std::move(property));
    }

    std::size_t Value(std::size_t at, TDescriptionValue& value) {
        // The reference stays valid throughout, since nothing in this method moves to another
        // line.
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
        if (IsSymbol(at, ']')) {
            return at + 1;
        }
        for (;;) {
            if (At(at).Kind != TToken::TKind::Identifier) {
                Fail("expected a name in the set, found " + Shown(At(at)));
            }
            // Tested before the name is added, so sixteen names fit and the seventeenth fails.
            // Repeated names are kept and counted like others.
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
    int lastContent_ = 1;
    std::vector<TToken> tokens_;
    std::size_t objects_ = 0;
};

} // namespace

TDescriptionObject ParseDescription(std::string_view text) {
    // A text of exactly 1048576 bytes is still accepted. The cap also keeps the number of lines
    // within the range of the int that holds line numbers.
    if (text.size() > TDescriptionLimits::MaxBytes) {
        throw TReadFailure{1, "the description is larger than " +
                                  std::to_string(TDescriptionLimits::MaxBytes) + " bytes"};
    }
    return TParser(text).Parse();
}
