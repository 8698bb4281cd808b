#pragma once

#include <cstdint>

// One cell of the well or of a piece; the code is also the index of the brick's picture.
using BrickCode = std::uint8_t;

inline constexpr BrickCode NoBrick = 0;

// The face piece is six tiles, each with its own picture; the capsule is two.
inline constexpr BrickCode FaceTopLeft = 7;
inline constexpr BrickCode FaceMiddleLeft = 8;
inline constexpr BrickCode FaceBottomLeft = 9;
inline constexpr BrickCode FaceTopRight = 10;
inline constexpr BrickCode FaceMiddleRight = 11;
inline constexpr BrickCode FaceBottomRight = 12;
inline constexpr BrickCode CapsuleTop = 13;
inline constexpr BrickCode CapsuleBottom = 14;

// Only ordinary bricks make a row full; face tiles never do.
constexpr bool IsOrdinaryBrick(BrickCode code) {
    return code >= 1 && code <= 6;
}

constexpr bool IsFaceLeftTile(BrickCode code) {
    return code >= FaceTopLeft && code <= FaceBottomLeft;
}

constexpr bool IsFaceRightTile(BrickCode code) {
    return code >= FaceTopRight && code <= FaceBottomRight;
}
