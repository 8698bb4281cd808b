#include "brick_tile.h"

#include <cmath>

namespace {

// The far corner of the black lines is not pure black: the two dark lines end in this
// near-black, where the lit and the shaded edges meet.
constexpr TRgb NearBlack{8, 0, 8};

constexpr int TileSide = 16;
// Along the diagonal x + y of the inner 14 × 14 pixels: the lightest, the centre and the
// deepest pixel.
constexpr int LightestStep = 2;
constexpr int CentreStep = 16;
constexpr int DeepestStep = 28;

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double amount) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * amount));
}

TRgb Mix(TRgb from, TRgb to, double amount) {
    return {Mix(from.R, to.R, amount), Mix(from.G, to.G, amount), Mix(from.B, to.B, amount)};
}

// The top-left end of the gradient: white with a breath of the brick's own colour, so that the
// six bricks still differ in their lightest corner.
TRgb Lightest(TBrickColours colours) {
    return Mix(White, colours.Centre, 0.12);
}

TRgb GradientAt(TBrickColours colours, int step) {
    if (step <= CentreStep) {
        return Mix(Lightest(colours), colours.Centre,
                   static_cast<double>(step - LightestStep) / (CentreStep - LightestStep));
    }
    return Mix(colours.Centre, colours.Deepest,
               static_cast<double>(step - CentreStep) / (DeepestStep - CentreStep));
}

TRgb TilePixel(TBrickColours colours, int px, int py) {
    const int last = TileSide - 1;
    if ((px == last && py == 0) || (px == 0 && py == last)) {
        return NearBlack;
    }
    if (px == last || py == last) {
        return Black;
    }
    if (px == 0 || py == 0) {
        return White;
    }
    return GradientAt(colours, px + py);
}

} // namespace

void DrawBrickTile(TIndexedImage& sheet, int x, int y, TBrickColours colours) {
    for (int py = 0; py < TileSide; ++py) {
        for (int px = 0; px < TileSide; ++px) {
            sheet.Set(x + px, y + py, TilePixel(colours, px, py));
        }
    }
}
