// Plays a short game on the headless backend, the same every time, and writes what the window
// shows as a PNG file: a few settled rows with gaps, a face among them, a score, and a piece
// on its way down. The clock starts at a fixed time of day, so the dealer deals the same
// pieces on every run.
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/form_crumlet.h"
#include "app/start_up.h"
#include "platform/headless/headless_session.h"
#include "tools/picture_files/picture_files.h"

namespace {

// One piece of the script: wait (the drop timer ticks meanwhile), turn the falling piece, slide
// it to a column, and drop it until it lands. The dealer reads the clock at the landing, so the
// wait also picks the piece that is dealt then, the one after next.
struct TPlacement {
    int WaitMs = 0;
    int Turns = 0;
    int Column = 4;
};

// I, I, O, O, face, L, S, J, Z, O and an upright L; row 20 is full after the second O and
// clears. The capsule dealt last is left falling, and an I waits in the preview.
constexpr TPlacement Script[] = {
    {355, 0, 1}, {350, 0, 5},  {367, 0, 9}, {378, 0, 11}, {375, 0, 1},  {354, 0, 3},
    {367, 0, 6}, {358, 0, 10}, {363, 0, 3}, {358, 0, 7},  {359, 1, 11},
};

void Press(THeadlessSession& session, WORD key, int count) {
    for (int i = 0; i < count; ++i) {
        session.KeyDown(key);
    }
}

void Place(THeadlessSession& session, const TPlacement& placement, int number) {
    session.AdvanceTime(static_cast<std::uint64_t>(placement.WaitMs));
    Press(session, VK_SPACE, placement.Turns);
    while (FormCrumlet->CurrCol != placement.Column) {
        const int from = FormCrumlet->CurrCol;
        session.KeyDown(from > placement.Column ? VK_LEFT : VK_RIGHT);
        if (FormCrumlet->CurrCol == from) {
            throw std::runtime_error("piece " + std::to_string(number) + " of the script (" +
                                     PieceKindName(FormCrumlet->CurrKind) +
                                     ") is blocked at column " + std::to_string(from) +
                                     " on its way to column " + std::to_string(placement.Column));
        }
    }
    // A landing deals the next piece into row 1; until then each Down moves one row.
    for (int row = FormCrumlet->CurrRow;; ++row) {
        session.KeyDown(VK_DOWN);
        if (FormCrumlet->CurrRow != row + 1) {
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: crumlet_screenshot OUTPUT.png\n";
        return 2;
    }
    try {
        THeadlessSession session;
        session.SetTimeOfDay(std::chrono::hours{14} + std::chrono::minutes{7} +
                             std::chrono::seconds{31} + std::chrono::milliseconds{250});
        SetUpApplication();
        session.Start();
        int number = 1;
        for (const TPlacement& placement : Script) {
            Place(session, placement, number++);
        }
        // Four ticks bring the capsule a few rows down the well.
        session.AdvanceTime(3300);
        WritePng(session.Framebuffer(), argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "crumlet_screenshot: " << error.what() << '\n';
        return 1;
    }
}
