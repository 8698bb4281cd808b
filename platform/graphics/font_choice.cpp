#include "font_choice.h"

#include <cmath>
#include <string>

#include "../resources/resources.h"

namespace {

// The layout was made for the classic 8 point dialog font, whose characters are 11 pixels
// high in a 13 pixel cell. Liberation Sans is wider, so it is set at 10 pixels for those 11:
// the instruction lines then fit their boxes as they did in the original face.
constexpr double CharacterHeight = 11;
constexpr double CellHeight = 13;
constexpr double PixelSize = 10;

int PixelSizeFor(int height) {
    if (height == 0) {
        return static_cast<int>(PixelSize);
    }
    const double scale = height < 0 ? PixelSize / CharacterHeight : PixelSize / CellHeight;
    return std::max(1, static_cast<int>(std::lround(std::abs(height) * scale)));
}

} // namespace

TFontChoice ChooseFont(const TFont& font) {
    if (font.Name != "MS Sans Serif" && font.Name != "Liberation Sans") {
        throw EResourceError("there is no font named '" + font.Name +
                             "': the program carries only 'MS Sans Serif' (drawn in Liberation "
                             "Sans) and 'Liberation Sans'");
    }
    const bool bold = (font.Style & fsBold) != 0;
    return TFontChoice{bold ? SansBoldFontResource : SansFontResource, PixelSizeFor(font.Height),
                       (font.Style & fsItalic) != 0};
}
