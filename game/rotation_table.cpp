/*
 * Works out the layout and state a piece would have after one turn, without changing the piece
 * itself. Four kinds step through fixed tables by state, two are transposed and two go back to
 * their spawn layout. The caller tests whether the result fits and then stores layout and state
 * together, since the state picks the table entry for the next turn.
 */
#include "rotation_table.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>

#include "spawn_layouts.h"

namespace {

// Entry s is the turn out of state s. The J and L pieces turn a quarter clockwise as seen on
// the screen; the Z and S pieces alternate between lying and standing.
constexpr std::array<TTurn, 2> ZTurns{{
    {MakeLayout(2, {{2, 1}, {1, 2}, {2, 2}, {1, 3}}), 1},
    {MakeLayout(2, {{1, 1}, {2, 1}, {2, 2}, {3, 2}}), 0},
}};

// The dealt S piece lies in state 0, so entry 0 stands it up and entry 1 restores the spawn
// layout.
constexpr std::array<TTurn, 2> STurns{{
    {MakeLayout(4, {{1, 1}, {1, 2}, {2, 2}, {2, 3}}), 1},
    {MakeLayout(4, {{2, 1}, {3, 1}, {1, 2}, {2, 2}}), 0},
}};

constexpr std::array<TTurn, 4> JTurns{{
    {MakeLayout(5, {{1, 1}, {2, 1}, {1, 2}, {1, 3}}), 1},
    {MakeLayout(5, {{1, 1}, {2, 1}, {3, 1}, {3, 2}}), 2},
    {MakeLayout(5, {{2, 1}, {2, 2}, {1, 3}, {2, 3}}), 3},
    {MakeLayout(5, {{1, 1}, {1, 2}, {2, 2}, {3, 2}}), 0},
}};

constexpr std::array<TTurn, 4> LTurns{{
    {MakeLayout(6, {{1, 1}, {1, 2}, {1, 3}, {2, 3}}), 1},
    {MakeLayout(6, {{1, 1}, {2, 1}, {3, 1}, {1, 2}}), 2},
    {MakeLayout(6, {{1, 1}, {2, 1}, {2, 2}, {2, 3}}), 3},
    {MakeLayout(6, {{3, 1}, {1, 2}, {2, 2}, {3, 2}}), 0},
}};

TTurn TurnOutOf(std::span<const TTurn> turns, PieceKind kind, std::int32_t rotation) {
    if (rotation < 0 || rotation >= static_cast<std::int32_t>(turns.size())) {
        throw std::out_of_range("cannot turn a " + PieceKindName(kind) + " out of rotation state " +
                                std::to_string(rotation) + "; its states run from 0 to " +
                                std::to_string(turns.size() - 1));
    }
    return turns[static_cast<std::size_t>(rotation)];
}

PieceMatrix Transposed(const PieceMatrix& layout) {
    PieceMatrix turned;
    for (int col = 1; col <= PieceMatrix::ColumnCount; ++col) {
        for (int row = 1; row <= PieceMatrix::RowCount; ++row) {
            turned(col, row) = layout(row, col);
        }
    }
    return turned;
}

} // namespace

TTurn TurnedLayout(PieceKind kind, std::int32_t rotation, const PieceMatrix& current) {
    switch (kind) {
    case PieceKind::Z:
        return TurnOutOf(ZTurns, kind, rotation);
    case PieceKind::S:
        return TurnOutOf(STurns, kind, rotation);
    case PieceKind::J:
        return TurnOutOf(JTurns, kind, rotation);
    case PieceKind::L:
        return TurnOutOf(LTurns, kind, rotation);
    case PieceKind::I:
    case PieceKind::O:
        // The state is passed on unchecked, because no table is indexed for these two kinds.
        return {Transposed(current), rotation};
    case PieceKind::Face:
    case PieceKind::Capsule:
        return {SpawnLayout(kind), 0};
    }
    throw std::out_of_range("cannot turn " + PieceKindName(kind) +
                            "; no piece has been dealt, or the kind is corrupt");
}
