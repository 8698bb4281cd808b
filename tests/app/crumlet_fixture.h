#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form_crumlet.h"
#include "app/form_help.h"
#include "game/pieces.h"
#include "model_picture.h"
#include "platform/headless/headless_session.h"

// Where the falling piece stands and how it is turned, as the model says.
struct TPiecePlace {
    int Col;
    int Row;
    int Rotation;

    friend bool operator==(const TPiecePlace&, const TPiecePlace&) = default;
};

std::ostream& operator<<(std::ostream& out, const TPiecePlace& place);
TPiecePlace PlaceNow();

// The keys pressed first, then count presses of one key.
std::vector<WORD> Presses(std::vector<WORD> first, WORD key, int count);

// The game on the headless backend, started as the program starts it. Each test picks the kind
// of the first pieces: the dealer reads the clock, and Start sets it so that both pieces dealt
// by the first game are of that kind.
class CrumletTest : public ::testing::Test {
protected:
    void Start(PieceKind kind);

    // Sets the time of day so that a deal made `after` ms from now gives `kind`.
    void DealAt(PieceKind kind, std::uint64_t after);
    std::uint64_t UntilNextTick();
    // Moves the clock on to the drop timer's next tick and delivers it.
    void Tick();
    void Keys(const std::vector<WORD>& keys);

    // Writes bricks into the well, one picture character per cell ('.' empty, '1' to '9' and
    // 'a' to 'c' codes 1 to 12), row by row from firstRow; then the well is repainted, so the
    // screen shows the changed model.
    void SetRows(int firstRow, const std::vector<std::string>& rows);

    THeadlessSession Session;
};
