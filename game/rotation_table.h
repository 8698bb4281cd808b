#pragma once

#include <cstdint>

#include "piece_kind.h"
#include "piece_matrix.h"

struct TTurn {
    PieceMatrix Layout;
    std::int32_t Rotation;
};

// The layout a piece takes when it turns, and the rotation state that names it. The I and O
// pieces are turned by transposing the layout they hold and keep their state; the face and the
// capsule always turn into their own spawn layout. Throws std::out_of_range for a kind outside
// 1..8 or a state that the kind cannot be in.
TTurn TurnedLayout(PieceKind kind, std::int32_t rotation, const PieceMatrix& current);
