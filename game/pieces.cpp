/*
 * Holds the brick layouts of the eight pieces and answers what a piece looks like when dealt and
 * after a turn. Turning is a lookup or a transposition: the caller passes in the current state and
 * layout and gets back the pair to use for the next turn, so nothing is remembered here. Values
 * outside the known kinds or states throw before a table is indexed.
 */
#include "pieces.h"

#include <array>
#include <span>
#include <stdexcept>

namespace {

// Kinds and brick codes are two numberings: the Z piece is kind 1 but built of code 2, the I
// piece kind 2 but code 1.
constexpr std::array<PieceMatrix, PieceKindCount> SpawnLayouts{
    MakeLayout(2, {{1, 1}, {2, 1}, {2, 2}, {3, 2}}),
    MakeLayout(1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}),
    MakeLayout(3, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}),
    MakeLayout(4, {{2, 1}, {3, 1}, {1, 2}, {2, 2}}),
    MakeLayout(5, {{1, 1}, {1, 2}, {2, 2}, {3, 2}}),
    MakeLayout(6, {{3, 1}, {1, 2}, {2, 2}, {3, 2}}),
    MakeLayout({{1, 1, FaceTopLeft},
                {1, 2, FaceMiddleLeft},
                {1, 3, FaceBottomLeft},
                {2, 1, FaceTopRight},
                {2, 2, FaceMiddleRight},
                {2, 3, FaceBottomRight}}),
    MakeLayout({{1, 1, CapsuleTop}, {1, 2, CapsuleBottom}}),
};

// Entry s is the turn out of state s. The J and L pieces turn a quarter clockwise as seen on
// the screen; the Z and S pieces alternate between lying and standing.
constexpr std::array<TTurn, 2> ZTurns{{
    {MakeLayout(2, {{2, 1}, {1, 2}, {2, 2}, {1, 3}}), 1},
    {MakeLayout(2, {{1, 1}, {2, 1}, {2, 2}, {3, 2}}), 0},
}};

constexpr std::array<TTurn, 2> STurns{{
    {MakeLayout(4, {{1, 1}, {1, 2}, {2, 2}, {2, 3}}), 1},
    {MakeLayout(4, {{2, 1}, {3, 1}, {1, 2}, {2, 2}}), 0},
}};

// The cycle has to close: entry 3 gives back the spawn layout with state 0. From there entry 0
// stands the piece up as state 1, so the next turn reads entry 1.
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

// The range test comes before the cast to an unsigned index, where -1 would become a huge number.
// A Z piece accepts states 0 and 1, a J piece 0 to 3.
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

std::string PieceKindName(PieceKind kind) {
    static constexpr std::array<const char*, PieceKindCount> names{
        "Z piece", "I piece", "O piece", "S piece", "J piece", "L piece", "face piece", "capsule"};
    if (!IsPieceKind(kind)) {
        return "kind " + std::to_string(static_cast<std::int32_t>(kind));
    }
    return names[static_cast<std::size_t>(kind) - 1];
}

const PieceMatrix& SpawnLayout(PieceKind kind) {
    if (!IsPieceKind(kind)) {
        throw std::out_of_range("no spawn layout for " + PieceKindName(kind) +
                                "; piece kinds run from 1 to 8");
    }
    // Kinds count from 1 and the table from 0, so the capsule, kind 8, is entry 7.
    return SpawnLayouts[static_cast<std::size_t>(kind) - 1];
}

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
        return {Transposed(current), rotation};
    case PieceKind::Face:
    case PieceKind::Capsule:
        return {SpawnLayout(kind), 0};
    }
    // Reached by values that match no enumerator, such as 0, which the enum's fixed underlying
    // type can hold.
    throw std::out_of_range("cannot turn " + PieceKindName(kind) +
                            "; no piece has been dealt, or the kind is corrupt");
}
