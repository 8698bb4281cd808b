/*
 * Times four steps of the game's rules with Google Benchmark: a fall by one row, a landing that
 * clears four rows, a sideways shift and a turn. The game gets a screen that draws nothing and a
 * clock that stands still, so the figures leave out real drawing. Each benchmark places a piece by
 * hand and calls the game's own method in the loop. All but the turn restore the starting state
 * each round and check the last result, so a step that did nothing is reported as an error.
 */
#include <benchmark/benchmark.h>

#include "game/game.h"

namespace {

class TSilentScreen : public TGameScreen {
public:
    void DrawCurrPiece() override {}
    void EraseCurrPiece() override {}
    void RepaintWell() override {}
    void RepaintPreview() override {}
    void SetScoreCaption(std::string_view) override {}
    void SetLevelCaption(std::string_view) override {}
    void SetDropInterval(int) override {}
};

class TStoppedClock : public TGameClock {
public:
    TTimeOfDay UtcTimeOfDay() override { return TTimeOfDay{12, 0, 0, 0}; }
};

// The pairs are column and row within the piece.
const PieceMatrix LyingJ = MakeLayout(5, {{1, 1}, {1, 2}, {2, 2}, {3, 2}});
const PieceMatrix StandingI = MakeLayout(1, {{1, 1}, {1, 2}, {1, 3}, {1, 4}});

class TBenchGame {
public:
    TBenchGame() { Game.ResetGame(); }

    void Place(PieceKind kind, const PieceMatrix& layout, int col, int row) {
        Game.CurrKind = kind;
        Game.CurrPiece = layout;
        Game.CurrRotation = 0;
        Game.CurrCol = col;
        Game.CurrRow = row;
    }

    // Game is built from references to the screen and the clock, so both must be declared before
    // it.
    TSilentScreen Screen;
    TStoppedClock Clock;
    TGame Game{Screen, Clock};
};

void DropStepThatFalls(benchmark::State& state) {
    TBenchGame bench;
    bench.Place(PieceKind::J, LyingJ, 4, 2);
    for (auto _ : state) {
        // Back to row 2 each round, or the piece would reach the floor and the loop would time
        // landings.
        bench.Game.CurrRow = 2;
        bench.Game.DownCurrPiece();
        benchmark::DoNotOptimize(bench.Game.CurrRow);
    }
    if (bench.Game.CurrRow != 3) {
        state.SkipWithError("the piece did not fall");
    }
}
BENCHMARK(DropStepThatFalls);

// Each round lays the same four nearly full rows back into the well (a 240-byte copy) and
// drops a standing I piece into their gap: stamp, deal, four removals.
void LandingThatClearsFourRows(benchmark::State& state) {
    TBenchGame bench;
    WellGrid fourRows;
    for (int row = 17; row <= WellRows; ++row) {
        for (int col = 2; col <= WellColumns; ++col) {
            fourRows(col, row) = static_cast<BrickCode>(1 + (col + row) % 6);
        }
    }
    for (auto _ : state) {
        bench.Game.Well = fourRows;
        bench.Place(PieceKind::I, StandingI, 1, 17);
        // With the score cleared each round, the check for 400 after the loop judges the last
        // landing alone.
        Score = 0;
        bench.Game.DownCurrPiece();
        benchmark::DoNotOptimize(Score);
    }
    if (Score != 400) {
        state.SkipWithError("the landing did not clear four rows");
    }
}
BENCHMARK(LandingThatClearsFourRows);

void Shift(benchmark::State& state) {
    TBenchGame bench;
    bench.Place(PieceKind::J, LyingJ, 5, 10);
    for (auto _ : state) {
        // Without this the piece would soon stand at the left wall and the loop would time refused
        // shifts.
        bench.Game.CurrCol = 5;
        bench.Game.BtnLeftClick();
        benchmark::DoNotOptimize(bench.Game.CurrCol);
    }
    if (bench.Game.CurrCol != 4) {
        state.SkipWithError("the piece did not shift");
    }
}
BENCHMARK(Shift);

// A J piece turns through its four layouts, one per round.
void Turn(benchmark::State& state) {
    TBenchGame bench;
    bench.Place(PieceKind::J, LyingJ, 5, 10);
    for (auto _ : state) {
        // The rotation carries over between rounds, so the figure averages the four turns.
        bench.Game.rotatePiece();
        benchmark::DoNotOptimize(bench.Game.CurrRotation);
    }
}
BENCHMARK(Turn);

} // namespace
