// The game as shipped, but started with a score above the last threshold, so that its first
// drop tick takes it to level 5 ("MWOWM", a drop every 300 ms): the comparison measures the
// processor time of the fastest pace without anyone having to play up to it.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/desktop_program.h"
#include "app/start_up.h"
#include "game/game.h"
#include "game/level_table.h"
#include "platform/application.h"

int main() {
    try {
        TDesktopProgram desktop(CRUMLET_DESKTOP_ID);
        TApplication application;
        application.InstallBackend(desktop.Backend());
        SetUpApplication();
        Score = LevelTable.back().ScoreAbove + 1;
        application.Run();
    } catch (const std::exception& error) {
        std::cerr << "bench_level_five: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
