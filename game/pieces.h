#pragma once

#include <cstdint>
#include <string>

#include "piece_matrix.h"

// The eight pieces in the order the dealer numbers them. Zero means no piece has been dealt yet.
enum class PieceKind : std::int32_t { Z = 1, I, O, S, J, L, Face, Capsule };

inline constexpr int PieceKindCount = 8;

constexpr bool IsPieceKind(PieceKind kind) {
    return static_cast<std::int32_t>(kind) >= 1 &&
           static_cast<std::int32_t>(kind) <= PieceKindCount;
}

// A readable name for messages and test output, "kind 0" and the like for a value outside 1..8.
std::string PieceKindName(PieceKind kind);

// The layout a piece of this kind has when it is dealt. Throws std::out_of_range for a value
// that is no piece kind.
const PieceMatrix& SpawnLayout(PieceKind kind);

struct TTurn {
    PieceMatrix Layout;
    std::int32_t Rotation;
};

// The layout a piece takes when it turns, and the rotation state that names it. The I and O
// pieces are turned by transposing the layout they hold and keep their state; the face and the
// capsule always turn into their own spawn layout. Throws std::out_of_range for a kind outside
// 1..8 or a state that the kind cannot be in.
TTurn TurnedLayout(PieceKind kind, std::int32_t rotation, const PieceMatrix& current);
