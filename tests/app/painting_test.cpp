/*
 * Checks that the game's partial repaints leave the same pixels as painting everything anew. Each
 * test brings the model to a known state with Start, SetRows and Keys, lets the game move, land or
 * preview a piece, then compares the screen with a picture drawn from the model. That comparison
 * covers just the well and the preview, so further checks watch the frame beside the well and the
 * rest of the window. The moves, landings and previews are tables of cases, each run as a test of
 * its own.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "crumlet_fixture.h"
#include "game/game.h"

namespace {

class PaintingTest : public CrumletTest {
protected:
    // The 4 x 4 cells under the falling piece, as far as they lie on the well, in window pixels.
    static TRect PieceBoxOnWindow() {
        // Reads the form as it is now, so a box from before a move has to be taken before the key.
        // At column 12 the box starts at x 331 and is cut from 64 pixels to the 14 left before the
        // well's edge at 345.
        return TRect::FromSize(WellOnWindow.Left + 16 * (FormCrumlet->CurrCol - 1),
                               WellOnWindow.Top + 16 * (FormCrumlet->CurrRow - 1), 64, 64)
            .Intersect(WellOnWindow);
    }

    void ExpectFrameBesideColumnTwelveWhole() {
        // Column twelve starts at x 331, so a tile painted at its full 16 pixels would spill onto
        // exactly these two columns, 345 and 346.
        for (int y = WellOnWindow.Top; y < WellOnWindow.Bottom; ++y) {
            ASSERT_EQ(Session.Pixel(345, y), clBlack) << "frame pixel (345, " << y << ")";
            ASSERT_EQ(Session.Pixel(346, y), clBlack) << "frame pixel (346, " << y << ")";
        }
    }
};

struct TMoveCase {
    const char* Name;
    PieceKind Kind;
    // Settled bricks from row 3 down.
    std::vector<std::string> Rows;
    // Pressed after the rows are written and before the picture is taken, so their own repaints
    // are not part of what is measured.
    std::vector<WORD> Before;
    WORD Key;
    TPiecePlace After;
};

void PrintTo(const TMoveCase& move, std::ostream* out) {
    *out << move.Name;
}

class MoveTest : public PaintingTest, public ::testing::WithParamInterface<TMoveCase> {};

// The two boxes bound what a move may repaint. Outside them the old picture has to survive, and
// inside them the final comparison with the model decides, so neither check is enough alone.
TEST_P(MoveTest, ChangesNoPixelOutsideTheOldAndTheNewPieceBox) {
    const TMoveCase& move = GetParam();
    Start(move.Kind);
    SetRows(3, move.Rows);
    Keys(move.Before);
    const TPixelBuffer before = Session.Framebuffer();
    const TRect oldBox = PieceBoxOnWindow();

    Session.KeyDown(move.Key);
    // Without this a key that did nothing would pass, since no pixel would change and the screen
    // would still match the model.
    EXPECT_EQ(PlaceNow(), move.After);

    const TRect newBox = PieceBoxOnWindow();
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            if (!oldBox.Contains({x, y}) && !newBox.Contains({x, y})) {
                ASSERT_EQ(Session.Pixel(x, y), before.Pixel(x, y))
                    << "window pixel (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_TRUE(ScreenShowsModel(Session));
}

// The Before keys bring a piece to the edge: from column 4, seven presses reach column 11 and the
// tested one column 12; for the O, six reach column 10 and the tested one column 11, where its two
// columns fill the last two. In the cases with bricks from row 3, rows 3 and 4 lie inside the
// piece's four-row box, so erasing the piece must not lose them.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTest,
    ::testing::Values(
        TMoveCase{"JLeft", PieceKind::J, {}, {}, VK_LEFT, {3, 1, 0}},
        TMoveCase{"JRight", PieceKind::J, {}, {}, VK_RIGHT, {5, 1, 0}},
        TMoveCase{"JTurn", PieceKind::J, {}, {}, VK_UP, {4, 1, 1}},
        TMoveCase{"StandingIOntoColumnTwelve",
                  PieceKind::I,
                  {},
                  Presses({VK_UP}, VK_RIGHT, 7),
                  VK_RIGHT,
                  {12, 1, 0}},
        TMoveCase{
            "OOntoColumnEleven", PieceKind::O, {}, Presses({}, VK_RIGHT, 6), VK_RIGHT, {11, 1, 0}},
        TMoveCase{"FaceRight", PieceKind::Face, {}, {}, VK_RIGHT, {5, 1, 0}},
        TMoveCase{"CapsuleTurnsInPlace", PieceKind::Capsule, {}, {}, VK_SPACE, {4, 1, 0}},
        TMoveCase{"JLeftOffSettledBricksAndAFace",
                  PieceKind::J,
                  {"...2.7a.....", "...3.8b.....", ".....9c....."},
                  {},
                  VK_LEFT,
                  {3, 1, 0}},
        TMoveCase{"JDropsBesideSettledBricks",
                  PieceKind::J,
                  {"......5.....", "......8....."},
                  {},
                  VK_DOWN,
                  {4, 2, 0}}),
    [](const ::testing::TestParamInfo<TMoveCase>& info) { return std::string(info.param.Name); });

TEST_F(PaintingTest, ColumnTwelveShowsFourteenPixelsAndTheFrameBesideItStaysWhole) {
    Start(PieceKind::I);
    // Eight steps from column 4 reach column 12.
    Keys(Presses({VK_UP}, VK_RIGHT, 8));
    ASSERT_EQ(FormCrumlet->CurrCol, 12);
    EXPECT_TRUE(ScreenShowsModel(Session));
    ExpectFrameBesideColumnTwelveWhole();

    // Sixteen rows down to the floor, then the landing.
    Keys(Presses({}, VK_DOWN, 17));
    ASSERT_EQ(FormCrumlet->Well(12, 20), 1);
    EXPECT_TRUE(ScreenShowsModel(Session));
    // Checked again because the bricks are now settled ones in the well, no longer the falling
    // piece.
    ExpectFrameBesideColumnTwelveWhole();
}

// A piece dealt onto a settled face overlaps it until it moves away; the erase must then lay the
// background under the face again, or the piece stays visible through the face's see-through
// pixels.
TEST_F(PaintingTest, MovingOffASettledFaceLeavesNoTraceOfThePieceBehindIt) {
    Start(PieceKind::J);
    // Written over the cells where the J already stands, which gives the overlap without having to
    // deal a piece onto a face.
    SetRows(1, {".....7a.....", ".....8b.....", ".....9c....."});
    ASSERT_EQ(FormCrumlet->Well(6, 2), FaceMiddleLeft);

    Session.KeyDown(VK_LEFT);
    // Stops here if the overlap kept the piece from moving, as the comparison below would then
    // prove nothing about the erase.
    ASSERT_EQ(PlaceNow(), (TPiecePlace{3, 1, 0}));
    EXPECT_TRUE(ScreenShowsModel(Session));
}

struct TLandingCase {
    const char* Name;
    PieceKind Kind;
    int FirstRow;
    std::vector<std::string> Rows;
    // The whole way down, with the last press making the piece land.
    std::vector<WORD> Script;
    std::int32_t ScoreBefore;
    std::int32_t ScoreAfter;
    // One well cell that shows the landing happened.
    int Col;
    int Row;
    BrickCode CodeAfter;
};

void PrintTo(const TLandingCase& landing, std::ostream* out) {
    *out << landing.Name;
}

class LandingTest : public PaintingTest, public ::testing::WithParamInterface<TLandingCase> {};

TEST_P(LandingTest, LeavesTheWellAsAFreshPaintOfTheModel) {
    const TLandingCase& landing = GetParam();
    Start(landing.Kind);
    // Set after Start, so that starting the game cannot overwrite it, and before the keys, so that
    // the landing counts from it.
    Score = landing.ScoreBefore;
    SetRows(landing.FirstRow, landing.Rows);
    Keys(landing.Script);
    EXPECT_EQ(FormCrumlet->Well(landing.Col, landing.Row), landing.CodeAfter);
    EXPECT_EQ(Score, landing.ScoreAfter);
    // The label is checked apart from the variable, because ScreenShowsModel does not look at it.
    EXPECT_EQ(FormCrumlet->lblScore->Caption(), std::to_string(landing.ScoreAfter));
    EXPECT_TRUE(ScreenShowsModel(Session));
}

// The scripts count drops from row 1. The capsule is two cells tall, so it stands in rows 3 and 4
// after two presses and meets the face in row 5 on the third; the face goes, and the score rises
// by 99. The three-row face piece falls 17 rows and lands on the 18th press. The J is blocked by
// the brick in row 3 at its first press, so the new game empties that cell and sets the score to
// 0.
INSTANTIATE_TEST_SUITE_P(
    Landings, LandingTest,
    ::testing::Values(
        // A standing I fills the gap of three full rows; the row between them, with the I's
        // bottom brick in it, moves down to the floor.
        TLandingCase{"IClearsThreeRows",
                     PieceKind::I,
                     17,
                     {"111.11111111", "222.22222222", "33..33333333", "444.44444444"},
                     Presses({VK_UP}, VK_DOWN, 17),
                     0,
                     300,
                     4,
                     20,
                     1},
        TLandingCase{"CapsuleTakesTheFaceItLandsOn",
                     PieceKind::Capsule,
                     5,
                     {"...7a.......", "...8b.......", "...9c.......", "...11......."},
                     Presses({}, VK_DOWN, 3),
                     100,
                     199,
                     5,
                     7,
                     NoBrick},
        TLandingCase{"FaceSettlesOnTheFloor",
                     PieceKind::Face,
                     1,
                     {},
                     Presses({}, VK_DOWN, 18),
                     0,
                     0,
                     5,
                     20,
                     FaceBottomRight},
        TLandingCase{"PieceStuckInTheTopRowStartsANewGame",
                     PieceKind::J,
                     3,
                     {"...1........"},
                     Presses({}, VK_DOWN, 1),
                     1500,
                     0,
                     4,
                     3,
                     NoBrick}),
    [](const ::testing::TestParamInfo<TLandingCase>& info) {
        return std::string(info.param.Name);
    });

struct TPreviewCase {
    const char* Name;
    PieceKind Kind;
    // In pixels from the preview's corner, with right and bottom just past the end: {16, 16, 80,
    // 32} is four cells wide and one tall.
    TRect Occupied;
};

void PrintTo(const TPreviewCase& preview, std::ostream* out) {
    *out << preview.Name;
}

class PreviewTest : public PaintingTest, public ::testing::WithParamInterface<TPreviewCase> {};

// Each previewed piece starts one cell in from the box's corner: every cell of the stated
// rectangle shows part of the piece, and everything around it is button face.
TEST_P(PreviewTest, OccupiesExactlyItsCellsOneCellInFromTheCorner) {
    const TPreviewCase& preview = GetParam();
    Start(preview.Kind);
    EXPECT_TRUE(ScreenShowsModel(Session));
    std::map<std::pair<int, int>, int> drawnInCell;
    for (int y = 0; y < PreviewOnWindow.Height(); ++y) {
        for (int x = 0; x < PreviewOnWindow.Width(); ++x) {
            const bool drawn =
                Session.Pixel(PreviewOnWindow.Left + x, PreviewOnWindow.Top + y) != clBtnFace;
            if (!preview.Occupied.Contains({x, y})) {
                ASSERT_FALSE(drawn) << "preview pixel (" << x << ", " << y << ")";
            } else {
                // Adding 0 matters: the lookup makes an entry for every cell of the rectangle, so
                // a cell where nothing was drawn stays at 0 and fails below instead of going
                // unnoticed. Pixel (20, 30), for one, counts for cell (1, 1).
                drawnInCell[{x / 16, y / 16}] += drawn ? 1 : 0;
            }
        }
    }
    for (const auto& [cell, drawn] : drawnInCell) {
        // One pixel is enough, since a brick's see-through pixels leave button face showing within
        // its cell.
        EXPECT_GT(drawn, 0) << "preview cell at (" << 16 * cell.first << ", " << 16 * cell.second
                            << ")";
    }
}

// The shapes differ in both directions, four by one, two by three and one by two cells, so swapped
// columns and rows would show.
INSTANTIATE_TEST_SUITE_P(
    Previews, PreviewTest,
    ::testing::Values(TPreviewCase{"I", PieceKind::I, TRect{16, 16, 80, 32}},
                      TPreviewCase{"Face", PieceKind::Face, TRect{16, 16, 48, 64}},
                      TPreviewCase{"Capsule", PieceKind::Capsule, TRect{16, 16, 32, 48}}),
    [](const ::testing::TestParamInfo<TPreviewCase>& info) {
        return std::string(info.param.Name);
    });

} // namespace
