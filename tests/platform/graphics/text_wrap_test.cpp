/*
 * Checks where WrapText breaks a text, using a made-up measure so that no font is needed.
 */
#include <gtest/gtest.h>

#include "platform/graphics/canvas.h"

TEST(WrapText, BreaksAtSpacesToFitTheWidth) {
    struct Case {
        const char* Text;
        int Width;
        std::vector<std::string> Lines;
    };
    // A line may fill the width exactly: "aa bb" measures 5 and stays whole in 5. Spaces at a
    // break are dropped, others are kept, and an overlong word is not cut.
    const Case cases[] = {
        {"aa bb cc", 5, {"aa bb", "cc"}},
        {"aa bb cc", 8, {"aa bb cc"}},
        {"aa bb cc", 2, {"aa", "bb", "cc"}},
        {"toolongword ab", 3, {"toolongword", "ab"}},
        {"a  b", 10, {"a  b"}},
        {"aa   bb", 3, {"aa", "bb"}},
        {"  aa", 10, {"  aa"}},
        {"aa ", 2, {"aa"}},
        {"", 10, {""}},
    };
    // One pixel a character keeps the cases readable.
    const auto measure = [](std::string_view text) {
        return static_cast<int>(text.size());
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapText(c.Text, c.Width, measure), c.Lines)
            << '"' << c.Text << "\" in " << c.Width;
    }
}
