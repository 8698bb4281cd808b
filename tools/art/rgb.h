#pragma once

#include <cstdint>

// One colour as the pictures store it: red, green, blue, 0 to 255 each.
struct TRgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    friend constexpr bool operator==(TRgb, TRgb) = default;
};

inline constexpr TRgb Black{0, 0, 0};
inline constexpr TRgb White{255, 255, 255};
// The sheet's mask colour: whatever is drawn in it is transparent in the game.
inline constexpr TRgb Magenta{255, 0, 255};
