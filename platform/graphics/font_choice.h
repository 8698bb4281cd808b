#pragma once

#include <compare>
#include <string_view>

#include "canvas.h"

// Which embedded face, at which pixel size, draws a font of the window descriptions.
struct TFontChoice {
    std::string_view Resource;
    int PixelSize = 0;
    bool Italic = false;

    friend auto operator<=>(const TFontChoice&, const TFontChoice&) = default;
};

inline constexpr std::string_view SansFontResource = "LIBERATION_SANS";
inline constexpr std::string_view SansBoldFontResource = "LIBERATION_SANS_BOLD";

// Maps the font's name and style to an embedded face and its height to a pixel size. Throws
// EResourceError for a font name the program carries no face for.
TFontChoice ChooseFont(const TFont& font);
