/*
 * Drives the game on the headless backend for the tests: it starts a game with a chosen piece,
 * moves the clock, presses keys and writes bricks. Start has to run first, because the other
 * helpers reach the game through the form and the application. The piece is chosen through the
 * time of day alone, so a deal can be arranged only before it is made.
 */
#include "crumlet_fixture.h"

#include <stdexcept>
#include <string>

#include "app/start_up.h"
#include "platform/application.h"

namespace {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;

// The dealer gives kind k for a clock reading of 4 (k - 1) ms after midnight: the generator's
// top three bits step by one every four milliseconds there.
std::int64_t ReadingFor(PieceKind kind) {
    return 4 * (static_cast<std::int64_t>(kind) - 1);
}

// Digits stand for themselves and the letters go on from ten, so 'b' is 11; '0' is refused, since
// an empty cell is written '.'.
BrickCode CodeOf(char picture) {
    if (picture == '.') {
        return NoBrick;
    }
    if (picture >= '1' && picture <= '9') {
        return static_cast<BrickCode>(picture - '0');
    }
    if (picture >= 'a' && picture <= 'c') {
        return static_cast<BrickCode>(picture - 'a' + 10);
    }
    throw std::invalid_argument(std::string("'") + picture + "' stands for no settled brick");
}

} // namespace

std::ostream& operator<<(std::ostream& out, const TPiecePlace& place) {
    return out << "column " << place.Col << ", row " << place.Row << ", rotation "
               << place.Rotation;
}

TPiecePlace PlaceNow() {
    return TPiecePlace{FormCrumlet->CurrCol, FormCrumlet->CurrRow, FormCrumlet->CurrRotation};
}

std::vector<WORD> Presses(std::vector<WORD> first, WORD key, int count) {
    first.insert(first.end(), static_cast<std::size_t>(count), key);
    return first;
}

void CrumletTest::Start(PieceKind kind) {
    // Has to come before the application starts, as the first two deals read the clock.
    DealAt(kind, 0);
    SetUpApplication();
    Session.Start();
    ASSERT_EQ(FormCrumlet->CurrKind, kind);
    ASSERT_EQ(FormCrumlet->NextKind, kind);
}

void CrumletTest::DealAt(PieceKind kind, std::uint64_t after) {
    std::int64_t now = (ReadingFor(kind) - static_cast<std::int64_t>(after)) % MillisecondsPerDay;
    // The remainder keeps its dividend's sign: a reading of 8 with a deal 500 ms away gives -492,
    // which becomes 86,399,508, late in the day before.
    if (now < 0) {
        now += MillisecondsPerDay;
    }
    Session.SetTimeOfDay(TSystemTime{now});
}

std::uint64_t CrumletTest::UntilNextTick() {
    const std::optional<std::uint64_t> due = Application->Timers().NextDue();
    if (!due) {
        throw std::logic_error("the drop timer is not running");
    }
    return *due - Session.Backend().Milliseconds();
}

void CrumletTest::Tick() {
    Session.AdvanceTime(UntilNextTick());
}

void CrumletTest::Keys(const std::vector<WORD>& keys) {
    for (WORD key : keys) {
        Session.KeyDown(key);
    }
}

void CrumletTest::SetRows(int firstRow, const std::vector<std::string>& rows) {
    int row = firstRow;
    for (const std::string& picture : rows) {
        // The check is made row by row, so rows before a bad one are already written when it
        // throws.
        if (picture.size() != WellColumns || !WellGrid::Contains(1, row)) {
            throw std::invalid_argument("row " + std::to_string(row) + " '" + picture +
                                        "' does not fit the well");
        }
        for (int col = 1; col <= WellColumns; ++col) {
            FormCrumlet->Well(col, row) = CodeOf(picture[col - 1]);
        }
        ++row;
    }
    FormCrumlet->Invalidate(WellOnWindow);
    Session.ProcessMessages();
}
