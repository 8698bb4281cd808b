/*
 * Exercises the copying of text drawings into an indexed image, the complaints about malformed
 * ones, and the image's colour limit. The drawing tests share Legend. The malformed cases compare
 * the whole exception text, so rewording a message means changing it here too.
 */
#include <array>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "indexed_image.h"
#include "text_art.h"

namespace {

constexpr std::array<TLegendEntry, 2> Legend = {{{'.', Magenta}, {'#', Black}}};

TEST(TextArt, CopiesEachCharacterAsItsLegendColour) {
    TIndexedImage target("target", 4, 3, 256, White);
    // The text's leading newline is skipped, so the '#' of the first row lands on (1, 1); the last
    // '#' of the second row lands on (1 + 2, 1 + 1) = (3, 2).
    DrawTextArt(target, 1, 1, {"drawing", 3, 2, "\n#..\n.##\n", Legend});
    EXPECT_EQ(target.At(0, 0), White) << "outside the drawing";
    EXPECT_EQ(target.At(1, 1), Black);
    EXPECT_EQ(target.At(2, 1), Magenta);
    EXPECT_EQ(target.At(3, 2), Black);
}

struct TBadDrawing {
    const char* Text;
    const char* Complaint;
};

TEST(TextArt, RefusesAMalformedDrawingNamingWhereItIsWrong) {
    const TBadDrawing cases[] = {
        {"#..\n.#\n", "drawing, row 2: 2 characters, expected 3"},
        {"#..\n", "drawing: 1 rows, expected 2"},
        {"#..\n.##", "drawing, row 2: the last row has no newline"},
        {"#..\n.#x\n", "drawing, row 2, column 3: 'x' is not in the legend"},
    };
    for (const TBadDrawing& bad : cases) {
        TIndexedImage target("target", 3, 2, 256, White);
        try {
            DrawTextArt(target, 0, 0, {"drawing", 3, 2, bad.Text, Legend});
            ADD_FAILURE() << "accepted " << bad.Text;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), bad.Complaint);
        }
    }
}

TEST(TextArt, RefusesADrawingThatOverhangsThePicture) {
    TIndexedImage target("sheet", 2, 2, 256, White);
    // The drawing needs columns 1 to 3, and the picture has only 0 and 1.
    EXPECT_THROW(DrawTextArt(target, 1, 0, {"drawing", 3, 2, "#..\n.##\n", Legend}),
                 std::out_of_range);
}

TEST(IndexedImage, RefusesAColourBeyondItsTable) {
    // Black, the background, already takes one of the two places, so White fills the table.
    TIndexedImage title("title", 3, 1, 2, Black);
    title.Set(0, 0, White);
    try {
        title.Set(1, 0, Magenta);
        FAIL() << "a third colour fitted a table of two";
    } catch (const std::length_error& error) {
        EXPECT_NE(std::string(error.what()).find("title"), std::string::npos) << error.what();
    }
    EXPECT_EQ(title.Colours().size(), 2u);
}

} // namespace
