/*
 * Cuts one line of a window description into tokens. Tokenize runs a TLineLexer, whose Next skips
 * blanks, picks the token's kind from its first character and moves at_ past it, until an End
 * token closes the list. Malformed text or a name, number or string over its limit throws
 * TReadFailure with the line's number. Shown words a character or a token for messages.
 */
#include "description_lexer.h"

#include <cstdio>
#include <limits>

#include "description_parser.h"
#include "read_failure.h"

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// How a character that does not belong is shown in a message: itself if it can be read,
// else its byte value.
std::string Shown(char c) {
    // Through unsigned char, so that a byte such as 0xC3 prints as 0xC3 and not as a sign-extended
    // negative int.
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
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    // The smallest code point that needs this length; a lower one is an overlong form. C0 80
    // decodes to 0, under 0x80, and is refused.
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3, then 3 << 6 | 0x29 gives
        // 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

// Splits one line into tokens.
class TLineLexer {
public:
    TLineLexer(std::string_view line, int number) : line_(line), number_(number) {}

    std::vector<TToken> Tokens() {
        std::vector<TToken> tokens;
        for (;;) {
            // End is pushed too, so the list is never empty and a reader can stop on it.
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
            // Tokens loops until it sees End, so a default TToken must have that kind.
            return TToken{};
        }
        const char c = line_[at_];
        if (IsLetter(c)) {
            return Identifier();
        }
        // A minus counts only with a digit right after it; otherwise it falls through to the
        // failure below.
        if (IsDigit(c) || (c == '-' && at_ + 1 < line_.size() && IsDigit(line_[at_ + 1]))) {
            return Integer();
        }
        if (c == '\'') {
            return String();
        }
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
            // Checked after each digit, so the 64-bit value can't overflow however long the number
            // is. The extra 1 lets -2147483648 through while 2147483648 fails.
            if (value > limit + (negative ? 1 : 0)) {
                Fail("a number is too large");
            }
            ++at_;
        }
        // Without this, 12ab would pass as the number 12 followed by the name ab.
        if (at_ < line_.size() && IsLetter(line_[at_])) {
            Fail("a number runs into the letter " + Shown(line_[at_]));
        }
        return TToken{TToken::TKind::Integer, {}, negative ? -value : value};
    }

    TToken String() {
        ++at_;
        std::string text;
        for (;;) {
            if (at_ == line_.size()) {
                Fail("a string has no closing quote");
            }
            const char c = line_[at_];
            if (c == '\'') {
                // A doubled quote stands for one: 'it''s' gives it's. A quote followed by anything
                // else closes the string, so '' alone is an empty one.
                if (at_ + 1 < line_.size() && line_[at_ + 1] == '\'') {
                    text += '\'';
                    at_ += 2;
                    continue;
                }
                ++at_;
                break;
            }
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                Fail("a string holds the control character " + Shown(c));
            }
            // The whole sequence is copied at once, so the loop next looks at the start of a
            // character, not at a continuation byte.
            const std::size_t length = Utf8Length(line_, at_);
            if (length == 0) {
                Fail("a string holds a byte that is not UTF-8 text");
            }
            text.append(line_.substr(at_, length));
            at_ += length;
        }
        // Counted in bytes, after doubled quotes have become one.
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

} // namespace

std::string Shown(const TToken& token) {
    switch (token.Kind) {
    case TToken::TKind::End:
        return "the end of the line";
    case TToken::TKind::String:
        return "a string";
    case TToken::TKind::Integer:
        return "the number " + std::to_string(token.Integer);
    // Identifiers and symbols, whose Text is what stood in the line.
    default:
        return "'" + token.Text + "'";
    }
}

std::vector<TToken> Tokenize(std::string_view line, int number) {
    return TLineLexer(line, number).Tokens();
}
