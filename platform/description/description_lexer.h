#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of a window description cut into its words: names, numbers, quoted strings and
// the punctuation between them.
struct TToken {
    enum class TKind { Identifier, Integer, String, Symbol, End };

    TKind Kind = TKind::End;
    std::string Text;
    std::int64_t Integer = 0;
};

// A token as a message shows it: 'name', the number 12, a string, the end of the line.
std::string Shown(const TToken& token);

// The tokens of the line, always finishing with an End token. Throws TReadFailure naming the
// line for a character, number or string that does not belong.
std::vector<TToken> Tokenize(std::string_view line, int number);
