/*
 * Turns a piece kind into text for messages, falling back to the bare number so that a corrupt
 * kind can still be reported.
 */
#include "piece_kind.h"

#include <array>

std::string PieceKindName(PieceKind kind) {
    static constexpr std::array<const char*, PieceKindCount> names{
        "Z piece", "I piece", "O piece", "S piece", "J piece", "L piece", "face piece", "capsule"};
    if (!IsPieceKind(kind)) {
        return "kind " + std::to_string(static_cast<std::int32_t>(kind));
    }
    return names[static_cast<std::size_t>(kind) - 1];
}
