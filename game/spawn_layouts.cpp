#include "spawn_layouts.h"

#include <array>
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

} // namespace

const PieceMatrix& SpawnLayout(PieceKind kind) {
    if (!IsPieceKind(kind)) {
        throw std::out_of_range("no spawn layout for " + PieceKindName(kind) +
                                "; piece kinds run from 1 to 8");
    }
    return SpawnLayouts[static_cast<std::size_t>(kind) - 1];
}
