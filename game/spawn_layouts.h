#pragma once

#include "piece_kind.h"
#include "piece_matrix.h"

// The layout a piece of this kind has when it is dealt. Throws std::out_of_range for a value
// that is no piece kind.
const PieceMatrix& SpawnLayout(PieceKind kind);
