#pragma once

#include <cstdint>
#include <string>

// The eight pieces in the order the dealer numbers them. Zero means no piece has been dealt yet.
enum class PieceKind : std::int32_t { Z = 1, I, O, S, J, L, Face, Capsule };

inline constexpr int PieceKindCount = 8;

constexpr bool IsPieceKind(PieceKind kind) {
    return static_cast<std::int32_t>(kind) >= 1 &&
           static_cast<std::int32_t>(kind) <= PieceKindCount;
}

// A readable name for messages and test output, "kind 0" and the like for a value outside 1..8.
std::string PieceKindName(PieceKind kind);
