/*
 * Cuts one line of a description into tokens in a single pass from left to right. Tokenize runs a
 * TLexer over the line, whose Next skips blanks, chooses the kind of token from the first
 * character and leaves at_ just behind what it read. Tokens repeats this until Next reports the
 * end of the line. A character, number or string that breaks the rules throws a TReadFailure with
 * the line number given by the caller.
 */
#include "lexer.h"

#include <cstdio>
#include <limits>

namespace {

// Plain ASCII ranges, independent of the locale. An accented letter can therefore stand in a
// string but not in a name.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A byte as a message shows it: itself if it is printable, else its value.
std::string Shown(char c) {
    // char may be signed, in which case a byte such as 0xC3 would compare as negative and print
    // with extra digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 0x7f) {
        return std::string("'") + c + "'";
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("byte ") + hex;
}

// The length of the well-formed UTF-8 sequence that begins the text, or 0 if it has none.
std::size_t Utf8Length(std::string_view text) {
    // The text must not be empty. String keeps to this by calling only while More() holds.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    // The lead's own bits of the code, then six from each byte that follows.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // For the bytes C3 A9 the lead leaves 3, and 3 * 64 + 0x29 gives 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    // A code that a shorter sequence could carry, a surrogate, or one beyond Unicode.
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The table is indexed by length. The bytes C0 80 decode to 0, which is below the 0x80 a
    // two-byte sequence must reach, so they are refused.
    return code < least[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

class TLexer {
public:
    TLexer(std::string_view line, int number) : line_(line), number_(number) {}

    std::vector<TToken> Tokens() {
        std::vector<TToken> tokens;
        do {
            tokens.push_back(Next());
        } while (tokens.back().Kind != TToken::TKind::End);
        return tokens;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw TReadFailure{number_, message};
    }
    bool More() const { return at_ < line_.size(); }

    // Each call consumes at least one character, throws, or returns End, so the loop in Tokens
    // finishes.
    TToken Next() {
        while (More() && (line_[at_] == ' ' || line_[at_] == '\t')) {
            ++at_;
        }
        if (!More()) {
            return TToken{};
        }
        const char c = line_[at_];
        if (IsLetter(c)) {
            const std::size_t start = at_;
            while (More() && (IsLetter(line_[at_]) || IsDigit(line_[at_]))) {
                ++at_;
            }
            return TToken{TToken::TKind::Name, std::string(line_.substr(start, at_ - start))};
        }
        // A minus belongs to a number only if a digit follows at once. "- 5" fails at the minus as
        // an unexpected character.
        if (IsDigit(c) || (c == '-' && at_ + 1 < line_.size() && IsDigit(line_[at_ + 1]))) {
            return Integer();
        }
        if (c == '\'') {
            return String();
        }
        if (std::string_view(":=.[],").find(c) != std::string_view::npos) {
            ++at_;
            return TToken{TToken::TKind::Symbol, std::string(1, c)};
        }
        Fail("unexpected character " + Shown(c));
    }

    TToken Integer() {
        const bool negative = line_[at_] == '-';
        at_ += negative ? 1 : 0;
        // Kept within 32 bits with its sign; no property takes more.
        const std::int64_t limit =
            std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
        std::int64_t value = 0;
        for (; More() && IsDigit(line_[at_]); ++at_) {
            value = value * 10 + (line_[at_] - '0');
            // Tested after every digit, so value never grows far enough to overflow 64 bits
            // however many digits follow. The limit is 2147483647, or 2147483648 after a minus.
            if (value > limit) {
                Fail("a number is too large");
            }
        }
        // Without this, "12px" would split quietly into a number and a name.
        if (More() && IsLetter(line_[at_])) {
            Fail("a number runs into the letter " + Shown(line_[at_]));
        }
        return TToken{.Kind = TToken::TKind::Integer, .Integer = negative ? -value : value};
    }

    // A string in single quotes, where two quotes stand for one.
    TToken String() {
        std::string text;
        for (++at_;;) {
            if (!More()) {
                Fail("a string has no closing quote");
            }
            const char c = line_[at_];
            if (c == '\'') {
                // A quote ends the string unless another follows directly: 'It''s' reads as It's,
                // and '' alone is an empty string.
                if (at_ + 1 == line_.size() || line_[at_ + 1] != '\'') {
                    ++at_;
                    return TToken{TToken::TKind::String, std::move(text)};
                }
                text += '\'';
                at_ += 2;
                continue;
            }
            // These bytes are well-formed UTF-8, so Utf8Length would let them through. A tab
            // counts among them.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                Fail("a string holds the control character " + Shown(c));
            }
            const std::size_t length = Utf8Length(line_.substr(at_));
            if (length == 0) {
                Fail("a string holds a byte that is not UTF-8 text");
            }
            text.append(line_.substr(at_, length));
            at_ += length;
        }
    }

    std::string_view line_;
    int number_;
    std::size_t at_ = 0;
};

} // namespace

std::string Shown(const TToken& token) {
    switch (token.Kind) {
    case TToken::TKind::Integer:
        return "the number " + std::to_string(token.Integer);
    case TToken::TKind::String:
        return "a string";
    // Next makes no token of this kind. The case serves sets that the reader has put together from
    // several tokens.
    case TToken::TKind::Set:
        return "a set";
    case TToken::TKind::End:
        return "the end of the line";
    default:
        return "'" + token.Text + "'";
    }
}

std::vector<TToken> Tokenize(std::string_view line, int number) {
    return TLexer(line, number).Tokens();
}
