#pragma once

#include <algorithm>
#include <cstdint>

// Colours, points and rectangles shared by everything that draws.

struct TColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    friend constexpr bool operator==(TColor, TColor) = default;
};

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor{r, g, b};
}

// The named colours that window descriptions and the game use. The system colours are fixed:
// the game was laid out for one classic look and does not follow a desktop theme.
inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clBtnFace = RGB(212, 208, 200);
inline constexpr TColor clBtnShadow = RGB(128, 128, 128);
inline constexpr TColor clBtnHighlight = RGB(255, 255, 255);
inline constexpr TColor clWindowText = RGB(0, 0, 0);

struct TPoint {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(TPoint, TPoint) = default;
};

// A rectangle of pixels; Right and Bottom lie just outside it, so an empty rectangle has
// Right <= Left or Bottom <= Top.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TRect FromSize(int left, int top, int width, int height) {
        return TRect{left, top, left + width, top + height};
    }
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    constexpr TRect Offset(int dx, int dy) const {
        return TRect{Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    constexpr TRect Intersect(const TRect& other) const {
        return TRect{std::max(Left, other.Left), std::max(Top, other.Top),
                     std::min(Right, other.Right), std::min(Bottom, other.Bottom)};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
