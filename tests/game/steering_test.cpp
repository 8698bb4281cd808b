/*
 * Checks shifts and turns of the falling piece by placing it, running one operation and comparing
 * the outcome with what the layout pictures imply. Shapes holds the layouts in turning order, and
 * AllLayoutStates expands it to one entry per layout together with its successor. The tests walk
 * these entries at the walls, on the floor and beside settled bricks, mostly through Steer, which
 * also checks the screen log and the untouched well. The last test calls the layout functions
 * without a game.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "game/pieces.h"
#include "game_fixture.h"

namespace {

// Every layout a piece can take, in the order its turns go through them.
struct TShape {
    PieceKind Kind;
    std::vector<const char*> Layouts;
    // The I piece stands and lies without changing its rotation state, and the others that
    // never change layout stay in state 0.
    bool CountsRotation;
};

// A slash separates the rows of a picture and a dot is an empty cell. Where states count, a
// layout's index is its rotation state: 55/5./5. is J in state 1.
const TShape Shapes[] = {
    {PieceKind::Z, {"22./.22", ".2/22/2."}, true},
    {PieceKind::S, {".44/44.", "4./44/.4"}, true},
    {PieceKind::J, {"5../555", "55/5./5.", "555/..5", ".5/.5/55"}, true},
    {PieceKind::L, {"..6/666", "6./6./66", "666/6..", "66/.6/.6"}, true},
    {PieceKind::I, {"1111", "1/1/1/1"}, false},
    {PieceKind::O, {"33/33"}, false},
    {PieceKind::Face, {"7a/8b/9c"}, false},
    {PieceKind::Capsule, {"d/e"}, false},
};

struct TLayoutState {
    PieceKind Kind;
    const char* Layout;
    int Rotation;
    const char* Turned;
    int TurnedRotation;
    // The number of layouts of the kind: 4 for J, and 1 for O, which turns into itself.
    int TurnsToComeBack;
};

std::vector<TLayoutState> AllLayoutStates() {
    std::vector<TLayoutState> states;
    for (const TShape& shape : Shapes) {
        const int count = static_cast<int>(shape.Layouts.size());
        for (int s = 0; s < count; ++s) {
            // Wraps from the last layout to the first: J at s = 3 gives 4 % 4 = 0, and the single
            // O layout gives 1 % 1 = 0, its own index.
            const int next = (s + 1) % count;
            states.push_back({shape.Kind, shape.Layouts[static_cast<std::size_t>(s)],
                              shape.CountsRotation ? s : 0,
                              shape.Layouts[static_cast<std::size_t>(next)],
                              shape.CountsRotation ? next : 0, count});
        }
    }
    return states;
}

std::string Describe(const TLayoutState& state) {
    return PieceKindName(state.Kind) + " \"" + state.Layout + "\" in state " +
           std::to_string(state.Rotation);
}

// The well cells that the layout covers with its origin at (col, row).
std::set<std::pair<int, int>> CellsOf(const char* layout, int col, int row) {
    std::set<std::pair<int, int>> cells;
    // Matrix indexes start at 1, hence the minus 1: the capsule d/e at (5, 8) covers (5, 8) and
    // (5, 9).
    ForEachBrick(Layout(layout),
                 [&](int i, int j, BrickCode) { cells.insert({col + i - 1, row + j - 1}); });
    return cells;
}

// The highest matrix column with a brick, which equals the width because layouts start in column
// 1: 22./.22 gives 3.
int WidthOf(const char* layout) {
    int width = 0;
    ForEachBrick(Layout(layout), [&](int i, int, BrickCode) { width = std::max(width, i); });
    return width;
}

int HeightOf(const char* layout) {
    int height = 0;
    ForEachBrick(Layout(layout), [&](int, int j, BrickCode) { height = std::max(height, j); });
    return height;
}

class TSteeringTest : public TGameTest {
protected:
    // Hides the fixture's Place, so tests of this class that pass a picture directly have to write
    // TGameTest::Place.
    void Place(const TLayoutState& state, int col, int row) {
        TGameTest::Place(state.Kind, state.Layout, col, row, state.Rotation);
    }

    // Runs one steering operation and tells whether it moved the piece. A blocked operation
    // must leave no trace at all; a move must erase before it draws and leave the well alone.
    bool Steer(void (TGame::*operation)()) {
        const TGame before = Game;
        Screen.Log.clear();
        (Game.*operation)();
        EXPECT_EQ(Game.Well, before.Well);
        // The log counts as a move because O, the face and the capsule turn into the same layout:
        // no field changes, yet the piece is erased and drawn. A blocked operation that logs a
        // lone Erase also gets in here and fails the comparison below.
        const bool moved = Game.CurrPiece != before.CurrPiece || Game.CurrCol != before.CurrCol ||
                           Game.CurrRotation != before.CurrRotation || !Screen.Log.empty();
        if (moved) {
            EXPECT_EQ(Screen.Log, (std::vector<std::string>{"Erase", "Draw"}));
        }
        // Moved or not, steering must neither drop the piece nor change its kind.
        EXPECT_EQ(Game.CurrRow, before.CurrRow);
        EXPECT_EQ(Game.CurrKind, before.CurrKind);
        return moved;
    }
};

TEST_F(TSteeringTest, EveryTurnGivesTheNextLayoutAndAFullRoundComesBack) {
    for (const TLayoutState& state : AllLayoutStates()) {
        SCOPED_TRACE(Describe(state));
        Game.Well.Clear();
        Place(state, 4, 5);

        EXPECT_TRUE(Steer(&TGame::rotatePiece));
        EXPECT_EQ(Game.CurrPiece, Layout(state.Turned));
        EXPECT_EQ(Game.CurrRotation, state.TurnedRotation);
        EXPECT_EQ(Game.CurrCol, 4);

        // Steer has already made the first turn, so J takes three more here and O none.
        for (int turn = 2; turn <= state.TurnsToComeBack; ++turn) {
            Game.rotatePiece();
        }
        EXPECT_EQ(Game.CurrPiece, Layout(state.Layout));
        EXPECT_EQ(Game.CurrRotation, state.Rotation);
    }
}

// Shifts test no rows, so they work on the floor as anywhere else.
TEST_F(TSteeringTest, ShiftsStopAtTheWalls) {
    for (const TLayoutState& state : AllLayoutStates()) {
        SCOPED_TRACE(Describe(state));
        Game.Well.Clear();
        // Puts the lowest brick in row 20, and the next line finds the column that puts the
        // rightmost in column 12: the lying Z, 3 wide and 2 high, gets row 19 and column 10.
        const int floorRow = WellRows + 1 - HeightOf(state.Layout);
        const int lastCol = WellColumns + 1 - WidthOf(state.Layout);

        Place(state, 1, floorRow);
        EXPECT_FALSE(Steer(&TGame::BtnLeftClick));
        Place(state, 2, floorRow);
        EXPECT_TRUE(Steer(&TGame::BtnLeftClick));
        EXPECT_EQ(Game.CurrCol, 1);

        Place(state, lastCol, floorRow);
        EXPECT_FALSE(Steer(&TGame::BtnRightClick));
        Place(state, lastCol - 1, floorRow);
        EXPECT_TRUE(Steer(&TGame::BtnRightClick));
        EXPECT_EQ(Game.CurrCol, lastCol);
    }
}

// One settled brick at a time, in every cell around the piece: it blocks a shift exactly when
// a brick of the piece would move onto it, so bricks above, below or diagonally beside never
// do; it blocks a turn exactly when the turned layout would cover it.
TEST_F(TSteeringTest, ASettledBrickBlocksOnlyAMoveOntoIt) {
    constexpr int col = 5;
    constexpr int row = 8;
    for (const TLayoutState& state : AllLayoutStates()) {
        SCOPED_TRACE(Describe(state));
        const auto piece = CellsOf(state.Layout, col, row);
        const auto turned = CellsOf(state.Turned, col, row);
        // Goes through 6 by 6 cells, the 4 by 4 box from (5, 8) and a ring around it. The walls
        // and the floor are out of reach of a single move from there, so only the settled brick
        // can block.
        for (int c = col - 1; c <= col + 4; ++c) {
            for (int r = row - 1; r <= row + 4; ++r) {
                if (piece.contains({c, r})) {
                    continue;
                }
                SCOPED_TRACE("settled brick at column " + std::to_string(c) + ", row " +
                             std::to_string(r));
                Game.Well.Clear();
                Game.Well(c, r) = 2;

                // The piece is placed anew before each operation, since one that succeeds leaves
                // it shifted or turned.
                Place(state, col, row);
                // A brick at c + 1 would move left onto c. For the lying I, a settled brick at (5,
                // 10) lets both shifts pass but blocks the turn, because the standing layout
                // covers rows 8 to 11 of column 5.
                EXPECT_EQ(Steer(&TGame::BtnLeftClick), !piece.contains({c + 1, r}));
                Place(state, col, row);
                EXPECT_EQ(Steer(&TGame::BtnRightClick), !piece.contains({c - 1, r}));
                Place(state, col, row);
                EXPECT_EQ(Steer(&TGame::rotatePiece), !turned.contains({c, r}));
            }
        }
    }
}

struct TTurnCase {
    const char* Name;
    PieceKind Kind;
    const char* Layout;
    int Rotation;
    int Col;
    int Row;
    bool Turns;
};

TEST_F(TSteeringTest, ATurnThatWouldLeaveTheWellDoesNothing) {
    const TTurnCase cases[] = {
        {"lying I at row 17 stands up", PieceKind::I, "1111", 0, 4, 17, true},
        {"lying I at row 18 cannot stand up", PieceKind::I, "1111", 0, 4, 18, false},
        {"lying I at column 9 stands up", PieceKind::I, "1111", 0, 9, 10, true},
        {"standing I at column 9 lies down", PieceKind::I, "1/1/1/1", 0, 9, 10, true},
        {"standing I at column 10 cannot lie down", PieceKind::I, "1/1/1/1", 0, 10, 10, false},
        {"standing I at column 12 cannot lie down", PieceKind::I, "1/1/1/1", 0, 12, 10, false},
        {"J in state 1 at column 10 turns", PieceKind::J, "55/5./5.", 1, 10, 10, true},
        {"J in state 1 at column 11 cannot turn", PieceKind::J, "55/5./5.", 1, 11, 10, false},
        {"lying Z above the floor stands up", PieceKind::Z, "22./.22", 0, 4, 18, true},
        {"lying Z on the floor cannot stand up", PieceKind::Z, "22./.22", 0, 4, 19, false},
        {"lying S on the floor cannot stand up", PieceKind::S, ".44/44.", 0, 4, 19, false},
        {"O in the bottom right corner turns in place", PieceKind::O, "33/33", 0, 11, 19, true},
        {"face in the bottom right corner turns in place", PieceKind::Face, "7a/8b/9c", 0, 11, 18,
         true},
        {"capsule in the bottom right corner turns in place", PieceKind::Capsule, "d/e", 0, 12, 19,
         true},
    };
    for (const TTurnCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Game.Well.Clear();
        TGameTest::Place(c.Kind, c.Layout, c.Col, c.Row, c.Rotation);
        EXPECT_EQ(Steer(&TGame::rotatePiece), c.Turns);
        EXPECT_EQ(Game.CurrCol, c.Col);
    }
}

TEST_F(TSteeringTest, ALyingIReachesColumnNineAndAStandingOneColumnTwelve) {
    TGameTest::Place(PieceKind::I, "1111", 4, 10);
    for (int shift = 0; shift < WellColumns && Steer(&TGame::BtnRightClick); ++shift) {
    }
    EXPECT_EQ(Game.CurrCol, 9);

    TGameTest::Place(PieceKind::I, "1/1/1/1", 4, 10);
    for (int shift = 0; shift < WellColumns && Steer(&TGame::BtnRightClick); ++shift) {
    }
    EXPECT_EQ(Game.CurrCol, 12);
}

TEST_F(TSteeringTest, SpinIsATurn) {
    TGameTest::Place(PieceKind::L, "..6/666", 4, 5);
    Game.BtnSpinClick();
    EXPECT_EQ(Game.CurrPiece, Layout("6./6./66"));
    EXPECT_EQ(Game.CurrRotation, 1);
    EXPECT_EQ(Screen.Log, (std::vector<std::string>{"Erase", "Draw"}));
}

// A corrupt kind or state is a fault of the program, reported with what was wrong, never a turn
// into some layout or none.
TEST(Turn, RefusesAKindOrStateThatCannotBe) {
    // Kinds 0 and 9 lie just outside the range 1 to 8, state 4 is one past the last of J, and -1
    // is one below the first of Z.
    const struct {
        PieceKind Kind;
        int Rotation;
        const char* Named;
    } cases[] = {
        {PieceKind{0}, 0, "kind 0"},
        {PieceKind{9}, 0, "kind 9"},
        {PieceKind::J, 4, "J piece out of rotation state 4"},
        {PieceKind::Z, -1, "Z piece out of rotation state -1"},
    };
    for (const auto& c : cases) {
        try {
            TurnedLayout(c.Kind, c.Rotation, PieceMatrix{});
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.Named;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(c.Named), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(SpawnLayout(PieceKind{9}), std::out_of_range);
}

} // namespace
