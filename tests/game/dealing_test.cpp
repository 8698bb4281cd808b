/*
 * Tests how pieces are dealt, both at the start of a game and when the next piece becomes the
 * current one. The clock reading decides the kind that is dealt, so the table-driven tests set it
 * before the call, then compare the game's fields and the logged screen calls with what the table
 * says. The spawn table is used once case by case and once as ordered pairs.
 */
#include <array>

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

struct TSpawnCase {
    PieceKind Kind;
    const char* Layout;
    // Rows 1 to 3 of the well with the new piece in it.
    std::array<const char*, 3> Rows;
};

// Each layout starts at column 4, row 1: the Z's "22./.22" fills columns 4 and 5 of row 1 and
// columns 5 and 6 of row 2.
const TSpawnCase SpawnCases[] = {
    {PieceKind::Z, "22./.22", {"...22.......", "....22......", "............"}},
    {PieceKind::I, "1111", {"...1111.....", "............", "............"}},
    {PieceKind::O, "33/33", {"...33.......", "...33.......", "............"}},
    {PieceKind::S, ".44/44.", {"....44......", "...44.......", "............"}},
    {PieceKind::J, "5../555", {"...5........", "...555......", "............"}},
    {PieceKind::L, "..6/666", {".....6......", "...666......", "............"}},
    {PieceKind::Face, "7a/8b/9c", {"...7a.......", "...8b.......", "...9c......."}},
    {PieceKind::Capsule, "d/e", {"...d........", "...e........", "............"}},
};

TEST_F(TGameTest, ANewGameStartsEachKindAtItsSpawnPlace) {
    for (const TSpawnCase& c : SpawnCases) {
        SCOPED_TRACE(PieceKindName(c.Kind));
        // An old score and a stray brick give the reset something to wipe, or the checks for 0 and
        // an empty well would prove little.
        Score = 700;
        Game.Well(3, 12) = 5;
        // The reading stays the same through the reset, so the current and the next piece come out
        // as the same kind.
        Clock.Reading = ReadingFor(c.Kind);
        Screen.Log.clear();

        Game.ResetGame();

        EXPECT_EQ(Screen.Log, ResetLog);
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(Game.Well, WellGrid{});
        EXPECT_EQ(Game.CurrKind, c.Kind);
        EXPECT_EQ(Game.CurrPiece, Layout(c.Layout));
        EXPECT_EQ(Game.CurrRotation, 0);
        const WellGrid placed = WellWithPiece();
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(RowText(placed, row), c.Rows[static_cast<std::size_t>(row - 1)])
                << "row " << row;
        }
        EXPECT_EQ(Game.NextKind, c.Kind);
        EXPECT_EQ(Game.NextPiece, Layout(c.Layout));
    }
}

// A large next piece followed by a small one must leave nothing of the large one behind.
TEST_F(TGameTest, GetNextPieceHandsOnTheNextPieceAndDealsAFreshOne) {
    for (const TSpawnCase& previous : SpawnCases) {
        for (const TSpawnCase& dealt : SpawnCases) {
            SCOPED_TRACE(PieceKindName(previous.Kind) + " then " + PieceKindName(dealt.Kind));
            // The reset makes the previous kind the next piece; the reading changed further down
            // then decides only the piece dealt after it.
            Clock.Reading = ReadingFor(previous.Kind);
            Game.ResetGame();
            // Takes the current piece away from the spawn place, so column 4 and row 1 below must
            // have been set by GetNextPiece.
            Place(PieceKind::O, "33/33", 9, 17);
            Clock.Reading = ReadingFor(dealt.Kind);
            Screen.Log.clear();

            Game.GetNextPiece();

            EXPECT_EQ(Game.CurrKind, previous.Kind);
            EXPECT_EQ(Game.CurrPiece, Layout(previous.Layout));
            EXPECT_EQ(Game.CurrCol, 4);
            EXPECT_EQ(Game.CurrRow, 1);
            EXPECT_EQ(Game.CurrRotation, 0);
            EXPECT_EQ(Game.NextKind, dealt.Kind);
            EXPECT_EQ(Game.NextPiece, Layout(dealt.Layout));
            EXPECT_EQ(Screen.Log, (std::vector<std::string>{"RepaintPreview", "Draw"}));
        }
    }
}

TEST_F(TGameTest, ANewPieceIsPlacedOverSettledBricksWithoutTouchingThem) {
    Place(PieceKind::J, ".5/.5/55", 1, 10, 3);
    // These bricks lie in columns 4 and 5 of rows 2 and 3, within reach of a piece spawned at
    // column 4, row 1. The well must still compare equal afterwards, so a deal may not write its
    // piece into it.
    FillRows(Game.Well, 2, {"...33.......", "...2........"});
    const WellGrid before = Game.Well;

    Game.GetNextPiece();

    EXPECT_EQ(Game.Well, before);
    EXPECT_EQ(Game.CurrCol, 4);
    EXPECT_EQ(Game.CurrRow, 1);
    EXPECT_EQ(Game.CurrRotation, 0);
    EXPECT_EQ(Screen.Log, (std::vector<std::string>{"RepaintPreview", "Draw"}));
}

} // namespace
