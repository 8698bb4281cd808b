#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

// The well's painting as the game does it, on a window-sized framebuffer: the paint box's
// canvas clipped to the box, the background drawn opaque, bricks drawn through their masks.
// Presenting the framebuffer to the screen is not part of it.

namespace {

constexpr int WindowWidth = 353;
constexpr int WindowHeight = 412;
constexpr TRect WellBox = TRect::FromSize(155, 8, 190, 320);
constexpr int Cell = 16;
constexpr int Columns = 12;
constexpr int Rows = 20;
constexpr int ImageCount = 15;

struct TWell {
    TPixelBuffer Framebuffer{WindowWidth, WindowHeight, clBtnFace};
    TCanvas Canvas{Framebuffer};
    TBitmap Background;
    std::unique_ptr<TImageList> Bricks = TImageList::CreateSize(Cell, Cell);
    TRegion Damage;

    TWell() {
        Canvas.SetOrigin(TPoint{WellBox.Left, WellBox.Top});
        Canvas.SetClipRect(WellBox);
        // A window collects the damage to present, as a form does.
        Canvas.SetDamageRegion(&Damage);
        Background.SetWidth(190);
        Background.SetHeight(330);
        for (int y = 0; y < 330; ++y) {
            for (int x = 0; x < 190; ++x) {
                Background.Canvas().Brush.Color =
                    RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128);
                Background.Canvas().FillRect(TRect::FromSize(x, y, 1, 1));
            }
        }
        // Bricks 1 to 6 are opaque; the face and capsule tiles have magenta around them.
        TBitmap tile;
        tile.SetWidth(Cell);
        tile.SetHeight(Cell);
        for (int image = 0; image < ImageCount; ++image) {
            for (int y = 0; y < Cell; ++y) {
                for (int x = 0; x < Cell; ++x) {
                    const bool magenta = image > 6 && (x + y + image) % 3 == 0;
                    tile.Canvas().Brush.Color =
                        magenta ? clFuchsia : RGB(static_cast<std::uint8_t>(image * 16), 40, 80);
                    tile.Canvas().FillRect(TRect::FromSize(x, y, 1, 1));
                }
            }
            Bricks->AddMasked(tile, clFuchsia);
        }
    }
};

void FullRepaint(benchmark::State& state) {
    TWell well;
    for (auto _ : state) {
        well.Canvas.Draw(0, 0, well.Background);
        for (int c = 0; c < Columns; ++c) {
            for (int r = 0; r < Rows; ++r) {
                well.Bricks->Draw(well.Canvas, Cell * c, Cell * r, 1 + (c + r) % (ImageCount - 1));
            }
        }
        benchmark::DoNotOptimize(well.Framebuffer.Row(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

// A move: the 4 x 4 cells under the piece restored from the background, then four bricks drawn.
// The box sits at the right edge, where column 12 is cut to 14 pixels.
void PieceBoxRedraw(benchmark::State& state) {
    TWell well;
    const int left = Cell * 8;
    const int top = Cell * 10;
    for (auto _ : state) {
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                const int x = left + Cell * c;
                const int y = top + Cell * r;
                BitBlt(well.Canvas.Handle(), x, y, Cell, Cell, well.Background.Canvas().Handle(), x,
                       y, SRCCOPY);
            }
        }
        for (int i = 0; i < 4; ++i) {
            well.Bricks->Draw(well.Canvas, left + Cell * i, top + Cell, 2);
        }
        benchmark::DoNotOptimize(well.Framebuffer.Row(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PieceBoxRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
