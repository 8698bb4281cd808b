/*
 * Fills lines greedily, word by word, measuring the whole candidate line each time instead of
 * adding up word widths.
 */
#include "text_wrap.h"

std::vector<std::string> WrapText(std::string_view text, int width,
                                  const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    std::size_t lineEnd = std::string_view::npos;
    std::size_t wordStart = text.find_first_not_of(' ');
    while (wordStart != std::string_view::npos) {
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        // With width 5 and one unit per character, "ab cd ef" breaks before "ef", as all three
        // words measure 8. The text's first word is taken unmeasured.
        if (lineEnd != std::string_view::npos &&
            measure(text.substr(lineStart, wordEnd - lineStart)) > width) {
            lines.emplace_back(text.substr(lineStart, lineEnd - lineStart));
            lineStart = wordStart;
        }
        lineEnd = wordEnd;
        wordStart = text.find_first_not_of(' ', wordEnd);
    }
    // Text without a word, empty or all spaces, comes back whole as one line.
    lines.emplace_back(text.substr(lineStart, lineEnd == std::string_view::npos
                                                  ? text.size() - lineStart
                                                  : lineEnd - lineStart));
    return lines;
}
