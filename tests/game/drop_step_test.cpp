/*
 * Tests one downward step of the current piece and what follows when it is blocked. Each game test
 * sets up the well, places a piece, clears the screen log, calls DownCurrPiece once and compares
 * the well, the score, the piece's place and the exact order of screen calls. The outcomes covered
 * are a fall by one row, a plain landing, full rows removed, a capsule that vanishes with or
 * without faces, and a new game when the top row is blocked. The full-row rule is also tested by
 * itself, without a game.
 */
#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "game/well.h"
#include "game_fixture.h"

namespace {

const std::vector<std::string> FallLog{"Erase", "Draw"};
// The landed piece stays on the screen; the next piece is dealt and drawn, and drawn again at
// the end of the step.
const std::vector<std::string> PlainLandingLog{"RepaintPreview", "Draw", "Draw"};
// A capsule that removes nothing is only erased from its place.
const std::vector<std::string> VanishLog{"Erase", "RepaintPreview", "Draw", "Draw"};

struct TBlockCase {
    const char* Name;
    PieceKind Kind;
    const char* Layout;
    int Col;
    int Row;
    int BrickCol; // one settled brick, or none at 0
    int BrickRow;
    bool Lands;
};

TEST_F(TGameTest, APieceFallsUnlessABrickOrTheFloorIsDirectlyBelowOneOfItsBricks) {
    // Only the cell right below a brick of the piece counts. The J at (4, 10) has its lower bricks
    // in row 11, columns 4 to 6: a brick at (6, 12) stops it, one at (7, 12) does not, and one at
    // (5, 10) merely fills the gap in its top row. The S is stopped at (6, 11) by its upper brick
    // at (6, 10), though its lower row is free to fall.
    const TBlockCase cases[] = {
        {"lying I on the floor", PieceKind::I, "1111", 4, 20, 0, 0, true},
        {"lying I above the floor", PieceKind::I, "1111", 4, 19, 0, 0, false},
        {"standing I on the floor", PieceKind::I, "1/1/1/1", 12, 17, 0, 0, true},
        {"standing I over its own bricks", PieceKind::I, "1/1/1/1", 12, 16, 0, 0, false},
        {"face on the floor", PieceKind::Face, "7a/8b/9c", 11, 18, 0, 0, true},
        {"face above the floor", PieceKind::Face, "7a/8b/9c", 11, 17, 0, 0, false},
        {"O on a brick under its right column", PieceKind::O, "33/33", 4, 10, 5, 12, true},
        {"O with a brick two rows down", PieceKind::O, "33/33", 4, 10, 5, 13, false},
        {"J on a brick under its last brick", PieceKind::J, "5../555", 4, 10, 6, 12, true},
        {"J beside a brick diagonally below", PieceKind::J, "5../555", 4, 10, 7, 12, false},
        {"J under an overhanging brick", PieceKind::J, "5../555", 4, 10, 5, 10, false},
        {"S on a brick under its overhang", PieceKind::S, ".44/44.", 4, 10, 6, 11, true},
        {"capsule on the floor", PieceKind::Capsule, "d/e", 1, 19, 0, 0, true},
        {"new Z covering a brick with none below", PieceKind::Z, "22./.22", 4, 1, 6, 2, false},
    };
    for (const TBlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Game.Well.Clear();
        if (c.BrickCol != 0) {
            Game.Well(c.BrickCol, c.BrickRow) = 6;
        }
        Place(c.Kind, c.Layout, c.Col, c.Row);
        // The expected well must be taken before the step, which replaces the current piece on
        // landing. An ordinary piece leaves its bricks behind; a capsule leaves none, so there the
        // well stays as it was.
        const WellGrid stamped = c.Kind == PieceKind::Capsule ? Game.Well : WellWithPiece();
        const WellGrid before = Game.Well;
        Screen.Log.clear();

        Game.DownCurrPiece();

        if (c.Lands) {
            EXPECT_EQ(Screen.Log, c.Kind == PieceKind::Capsule ? VanishLog : PlainLandingLog);
            EXPECT_EQ(Game.Well, stamped);
            // Row 1 and column 4 show that the next piece has taken over at the spawn place.
            EXPECT_EQ(Game.CurrRow, 1);
            EXPECT_EQ(Game.CurrCol, 4);
        } else {
            EXPECT_EQ(Screen.Log, FallLog);
            EXPECT_EQ(Game.Well, before);
            EXPECT_EQ(Game.CurrRow, c.Row + 1);
            EXPECT_EQ(Game.CurrCol, c.Col);
        }
    }
}

TEST_F(TGameTest, APieceBlockedInTheTopRowOnlyStartsANewGame) {
    struct TLostCase {
        const char* Name;
        PieceKind Kind;
        const char* Layout;
        std::initializer_list<std::string_view> Rows; // from row 2 on
    };
    // Each piece is in row 1 and blocked at once. The O covers rows 1 and 2 and meets the brick at
    // (5, 3). The capsule stands on a face tile at (4, 3), which elsewhere would earn points, but
    // here the lost game comes first: the log holds the reset alone and the score is 0.
    const TLostCase cases[] = {
        {"O on a brick", PieceKind::O, "33/33", {"............", "....1......."}},
        {"capsule on a face's top tile",
         PieceKind::Capsule,
         "d/e",
         {"............", "...7a.......", "...8b.......", "...9c......."}},
        {"I over settled bricks", PieceKind::I, "1111", {"....1......."}},
    };
    for (const TLostCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Game.Well.Clear();
        FillRows(Game.Well, 2, c.Rows);
        Place(c.Kind, c.Layout, 4, 1);
        Score = 1200;
        Screen.Log.clear();

        Game.DownCurrPiece();

        EXPECT_EQ(Screen.Log, ResetLog);
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(Game.Well, WellGrid{});
    }
}

// Codes 1 to 6 count as ordinary. An empty cell at either end spoils the row, and so does a single
// face tile such as 9 or c, even with all twelve cells filled.
TEST(FullRow, NeedsTwelveOrdinaryBricksOfAnyMix) {
    const struct {
        const char* Row;
        bool Full;
    } cases[] = {
        {"123456654321", true},  {"111111111111", true},  {"12345665432.", false},
        {".23456654321", false}, {"12345665432c", false}, {"7234566543a1", false},
        {"123459654321", false},
    };
    for (const auto& c : cases) {
        WellGrid well;
        FillRows(well, 20, {c.Row});
        EXPECT_EQ(IsFullRow(well, 20), c.Full) << c.Row;
    }
}

// Rows as text make a failed comparison readable; first = 11 gives the ten rows down to 20.
std::vector<std::string> RowsOf(const WellGrid& well, int first) {
    std::vector<std::string> rows;
    for (int row = first; row <= WellRows; ++row) {
        rows.push_back(RowText(well, row));
    }
    return rows;
}

// The next piece is dealt and drawn before the rows go, and the well is repainted once for each
// row. For 2 rows the log is RepaintPreview, Draw, Score:100, RepaintWell, Score:200, RepaintWell,
// Draw. The scores are running totals, so they hold only for a game that starts from 0.
std::vector<std::string> ClearingLog(int rowsCleared) {
    std::vector<std::string> log{"RepaintPreview", "Draw"};
    for (int n = 1; n <= rowsCleared; ++n) {
        log.push_back("Score:" + std::to_string(100 * n));
        log.emplace_back("RepaintWell");
    }
    log.emplace_back("Draw");
    return log;
}

struct TClearCase {
    const char* Name;
    std::initializer_list<std::string_view> Before; // rows 11 to 20
    std::vector<std::string> After;                 // rows 11 to 20
    int RowsCleared;
};

// A standing I piece drops into the gap of column 1 and lands on the floor, rows 17 to 20.
TEST_F(TGameTest, ALandingRemovesEveryFullRowFromTheTopDown) {
    const TClearCase cases[] = {
        {"four adjacent rows",
         {"............", "............", "............", "............", "............",
          "..3.....3...", ".22222222222", ".33333333333", ".45645645645", ".66666666666"},
         {"............", "............", "............", "............", "............",
          "............", "............", "............", "............", "..3.....3..."},
         4},
        {"three rows and a gap row that moves down unchanged",
         {"............", "............", "............", "............", "............",
          "..3.....3...", ".22222222222", ".33333333333", ".4564564564.", ".66666666666"},
         {"............", "............", "............", "............", "............",
          "............", "............", "............", "..3.....3...", "14564564564."},
         3},
        // One piece spans at most four adjacent rows, so rows 13 and 15 are laid in full by
        // hand: the scan must still take out all four and let the rows between settle in order.
        {"four rows apart",
         {"............", "..5.........", "555555555555", "...4........", "123456123456",
          "....6.......", ".22222222222", "..3.3.3.3.3.", ".45645645645", "..6........."},
         {"............", "............", "............", "............", "............",
          "..5.........", "...4........", "....6.......", "1.3.3.3.3.3.", "1.6........."},
         4},
    };
    for (const TClearCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Game.Well.Clear();
        Score = 0;
        FillRows(Game.Well, 11, c.Before);
        // The lowest brick is already in row 20, so a single step lands the piece.
        Place(PieceKind::I, "1/1/1/1", 1, 17);
        Screen.Log.clear();

        Game.DownCurrPiece();

        EXPECT_EQ(RowsOf(Game.Well, 11), c.After);
        EXPECT_EQ(Score, 100 * c.RowsCleared);
        EXPECT_EQ(Screen.Log, ClearingLog(c.RowsCleared));
        EXPECT_EQ(Game.CurrRow, 1);
    }
}

// Points is the whole score after the step, and Log the full list of screen calls it makes.
struct TCapsuleCase {
    const char* Name;
    std::initializer_list<std::string_view> Before; // rows 11 to 20
    int Col;
    int Row;
    std::vector<std::string> After; // rows 11 to 20
    int Points;
    std::vector<std::string> Log;
};

// A face is three rows of two tiles and scores 33 a row, 99 in all. The well is repainted once
// after the last row, and only then is the capsule erased and the next piece dealt.
const std::vector<std::string> OneFaceLog{"Score:33", "Score:66",       "Score:99", "RepaintWell",
                                          "Erase",    "RepaintPreview", "Draw",     "Draw"};
TEST_F(TGameTest, ACapsuleVanishesAndTakesAwayTheFaceItLandsOn) {
    // The tile under the capsule tells which way the face lies. In column 5 it meets a 7, so
    // columns 5 and 6 are cleared; in column 4 it meets an a, so columns 3 and 4 are. Two faces in
    // the same columns both go, for 6 * 33 = 198. With the offset pair, column 5 holds a, b, c and
    // then a 7, so the lower face stays. A face beside the capsule is left alone, as the floor
    // case shows.
    const TCapsuleCase cases[] = {
        {"on a face's top-left tile",
         {"............", "............", "............", "............", "............",
          "............", "............", "..7a7a......", "..8b8b......", "1.9c9c12345."},
         5,
         16,
         {"............", "............", "............", "............", "............",
          "............", "............", "..7a........", "..8b........", "1.9c..12345."},
         99,
         OneFaceLog},
        {"on a face's top-right tile",
         {"............", "............", "............", "............", "............",
          "............", "............", "..7a7a......", "..8b8b......", "1.9c9c12345."},
         4,
         16,
         {"............", "............", "............", "............", "............",
          "............", "............", "....7a......", "....8b......", "1...9c12345."},
         99,
         OneFaceLog},
        {"on two faces stacked in the same columns",
         {"............", "............", "............", "............", "....7a......",
          "....8b......", "....9c......", "....7a......", "....8b......", "1...9c12345."},
         5,
         13,
         {"............", "............", "............", "............", "............",
          "............", "............", "............", "............", "1.....12345."},
         198,
         {"Score:33", "Score:66", "Score:99", "Score:132", "Score:165", "Score:198", "RepaintWell",
          "Erase", "RepaintPreview", "Draw", "Draw"}},
        // The walk stops at a tile of the other column's kind: the lower face is offset.
        {"on a face over an offset face",
         {"............", "............", "............", "............", "...7a.......",
          "...8b.......", "...9c.......", "....7a......", "....8b......", "....9c......"},
         5,
         13,
         {"............", "............", "............", "............", "............",
          "............", "............", "....7a......", "....8b......", "....9c......"},
         99,
         OneFaceLog},
        {"on the floor",
         {"............", "............", "............", "............", "............",
          "............", "............", "..7a........", "..8b........", "1.9c.12345.."},
         5,
         19,
         {"............", "............", "............", "............", "............",
          "............", "............", "..7a........", "..8b........", "1.9c.12345.."},
         0,
         VanishLog},
        {"on an ordinary brick",
         {"............", "............", "............", "............", "............",
          "............", "............", "..7a........", "..8b........", "1.9c.12345.."},
         7,
         18,
         {"............", "............", "............", "............", "............",
          "............", "............", "..7a........", "..8b........", "1.9c.12345.."},
         0,
         VanishLog},
    };
    for (const TCapsuleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Game.Well.Clear();
        Score = 0;
        FillRows(Game.Well, 11, c.Before);
        Place(PieceKind::Capsule, "d/e", c.Col, c.Row);
        Screen.Log.clear();

        Game.DownCurrPiece();

        // The capsule's own cells lie within rows 11 to 20 in each case, so a d or e left in the
        // well would show up here.
        EXPECT_EQ(RowsOf(Game.Well, 11), c.After);
        EXPECT_EQ(Score, c.Points);
        EXPECT_EQ(Screen.Log, c.Log);
        EXPECT_EQ(Game.CurrRow, 1);
        EXPECT_EQ(Game.CurrCol, 4);
    }
}

} // namespace
