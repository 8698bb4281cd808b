#pragma once

// The first step of reading a window description: one line cut into its tokens.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Thrown inside the reader with the line at fault; the reader adds the description's name.
struct TReadFailure {
    int Line;
    std::string Message;
};

// A word of a line: a name, a whole number, a quoted string or a symbol, or the end of the
// line. The reader makes a set of names in brackets into one token, as a property's value.
struct TToken {
    enum class TKind { Name, Integer, String, Symbol, Set, End };

    TKind Kind = TKind::End;
    // A name, a symbol, or a string's text.
    std::string Text{};
    std::int64_t Integer = 0;
    // The names of a set, as written.
    std::vector<std::string> Items{};
};

// How a message shows the token: "the number 12", "a string", "'Caption'".
std::string Shown(const TToken& token);

// The tokens of the line with the number, the last of them End. Throws TReadFailure for a
// character that begins no token, a number beyond 32 bits and a string that has no closing
// quote or holds anything but printable UTF-8 text.
std::vector<TToken> Tokenize(std::string_view line, int number);
