// The whole game on the headless backend, where nothing waits for a real window system:
// start-up to the first full paint, and a key press to its piece box on the screen.
#include <optional>

#include <benchmark/benchmark.h>

#include "app/form_crumlet.h"
#include "app/start_up.h"
#include "platform/headless/headless_session.h"

namespace {

// Both windows made from their descriptions, FormCreate with its images and first game, and
// the first show with every control painted. Tearing a session down is not counted.
void StartUpToFirstPaint(benchmark::State& state) {
    std::optional<THeadlessSession> session;
    for (auto _ : state) {
        state.PauseTiming();
        session.reset();
        session.emplace();
        state.ResumeTiming();
        SetUpApplication();
        session->Start();
        benchmark::DoNotOptimize(session->Pixel(200, 100));
    }
}
// The process's first start-up also opens the embedded fonts, which later ones find cached.
BENCHMARK(StartUpToFirstPaint)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

// Left then Right in turn, so the piece stays near its place and every press moves it: the
// piece box erased, the piece drawn one cell over, the change presented. Virtual time stands
// still, so no tick ever comes between.
void KeyPressToPresentedPieceBox(benchmark::State& state) {
    THeadlessSession session;
    SetUpApplication();
    session.Start();
    const int column = FormCrumlet->CurrCol;
    session.KeyDown(VK_LEFT);
    if (FormCrumlet->CurrCol != column - 1) {
        state.SkipWithError("Left did not move the first piece, so the presses would measure "
                            "nothing");
        return;
    }
    WORD key = VK_RIGHT;
    for (auto _ : state) {
        session.KeyDown(key);
        key = key == VK_LEFT ? VK_RIGHT : VK_LEFT;
    }
    benchmark::DoNotOptimize(session.Pixel(200, 20));
}
BENCHMARK(KeyPressToPresentedPieceBox)->Unit(benchmark::kMicrosecond);

} // namespace
