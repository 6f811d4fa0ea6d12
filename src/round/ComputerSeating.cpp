/*
 * Decides how many computer players sit at the table and moves them in and out. The wanted number
 * is capped, compared with the seats taken by DecideReseat, and turned into a count for
 * SeatComputerPlayers. Old players must be cleared first, because seating takes only slots marked
 * Empty. All of it works on SeatKinds at each seat's first hand slot; tournaments fill their seats
 * by bankroll instead of by count.
 */
#include "round/ComputerSeating.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "round/HandSlots.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

std::int16_t KindAt(const TableModel& table, int hand) {
    return table.SeatKinds.at(static_cast<std::size_t>(hand));
}

}  // namespace

// At a table of 7 seats the cap is 5 by default, 6 with one human, 3 with UltraReal and 4 with
// both.
std::int16_t CapComputerPlayers(std::int16_t players, std::int16_t seatCount, const OptionFlags& options) {
    const bool oneHuman = options.On(Opt::OneHumanPlayer);
    const bool ultraReal = options.On(Opt::UltraReal);
    int cap = seatCount - 2;
    if (oneHuman && !ultraReal) cap = seatCount - 1;
    if (!oneHuman && ultraReal) cap = seatCount - 4;
    if (oneHuman && ultraReal) cap = seatCount - 3;
    // A negative want would make every round reseat (no count ever matches it).
    return static_cast<std::int16_t>(std::clamp<int>(players, 0, std::max(cap, 0)));
}

// Chips already bet on the user's spots (kinds 0..3) count as the player's money, so placing a bet
// does not by itself make the button appear. A spot outside the seat hands is passed over.
bool MarkersButtonVisible(const TableModel& table, bool ordinaryPlay) {
    if (!ordinaryPlay) return false;
    Money money = table.Bankroll;
    for (int hand : {table.UserSpots.First, table.UserSpots.Second}) {
        if (hand < kFirstSeatHand || hand > kLastSeatHand) continue;
        for (int k = 0; k <= 3; ++k)
            money += table.Bets(k, hand);
    }
    return money < table.TableMinimum;
}

// Steps through the first hand of seats 1..7, so split hands are not counted as further players.
int CountComputerSeats(const TableModel& table) {
    int count = 0;
    for (int hand = 6; hand <= 42; hand += 6) {
        if (KindAt(table, hand) == SeatKind::Computer) ++count;
    }
    return count;
}

ReseatDecision DecideReseat(const ReseatInputs& in, RandomEngine& random) {
    ReseatDecision d;
    bool requested = in.ReseatRequested;
    if (in.SeatSelectionOn && !in.PlayersComeAndGo) {
        requested = false;
        d.ClearReseatRequest = true;
    }
    const int wanted = in.SeatSelectionOn ? in.SelectedComputerSeats : in.Players;
    // The random number is drawn only when players come and go; a draw above 0.95 then forces a
    // reseat even if the count already matches.
    const bool comesAndGoes = in.PlayersComeAndGo && random.Rnd() > 0.95;
    d.Reseat = comesAndGoes || requested || in.ComputerSeats != wanted;
    if (!d.Reseat) return d;
    d.ClearReseatRequest = true;
    if (wanted <= 0) return d;  // nobody wanted: the random count must not seat one anyway
    // With 4 wanted, a draw of 0.6 gives n = 2 and seats 3 players. When players do not come and
    // go, n + 1 is exactly the wanted number.
    const int n = in.PlayersComeAndGo ? static_cast<int>(random.Rnd() * wanted) : wanted - 1;
    d.ToSeat = n + 1;
    return d;
}

bool ClearComputerSlot(TableModel& table, int hand) {
    if (hand < kFirstSeatHand || hand > kLastSeatHand) return false;
    // This relies on the numeric order of SeatKind: kinds up to HumanSplit are kept, so
    // renumbering them would change which slots are cleared. The bets wiped below are not paid
    // back to a bankroll.
    if (KindAt(table, hand) <= SeatKind::HumanSplit) return false;
    for (int k = 0; k < BetsTable::kKinds; ++k)
        table.Bets(k, hand) = Money();
    table.SeatKinds.at(static_cast<std::size_t>(hand)) = SeatKind::Empty;
    return true;
}

bool MaySeatComputerPlayers(bool seatSelectionOn, std::int16_t players, const OptionFlags& options) {
    return (!seatSelectionOn || options.On(Opt::PlayersComeAndGo)) && players >= 1 &&
           !options.On(Opt::HeadOn);
}

std::vector<int> SeatComputerPlayers(TableModel& table, int toSeat, const OptionFlags& options,
                                     RandomEngine& random) {
    // The two options narrow the range together: 7 seats become 2..6 under either one, and 5 seats
    // become 2..4 under UltraReal but 2..5 under MultipleAction alone.
    int lo = 1;
    int hi = table.SeatCount;
    if (options.On(Opt::UltraReal)) {
        lo = 2;
        hi = table.SeatCount - 1;
    }
    if (options.On(Opt::MultipleAction)) {
        lo = std::max(lo, 2);
        hi = std::min(hi, 6);
    }
    lo = std::max(lo, 1);
    hi = std::min(hi, 7);
    std::vector<int> taken;
    for (int i = 0; i < toSeat; ++i) {
        // Rebuilt for each player, since the seat just taken is no longer Empty and must not be
        // drawn twice.
        std::vector<int> free;
        for (int s = lo; s <= hi; ++s) {
            if (KindAt(table, FirstHandOfSeat(s)) == SeatKind::Empty) free.push_back(s);
        }
        // Fewer qualifying seats than players wanted: the rest stay away.
        if (free.empty()) break;
        const int seat = free[static_cast<std::size_t>(random.Uniform(0, static_cast<int>(free.size()) - 1))];
        table.SeatKinds.at(static_cast<std::size_t>(FirstHandOfSeat(seat))) = SeatKind::Computer;
        taken.push_back(seat);
    }
    return taken;
}

// Seats without money stay empty, and seats already occupied are left alone. Nothing is random
// here, so the result is in seat order.
std::vector<int> SeatTournamentComputers(TableModel& table) {
    std::vector<int> taken;
    for (int seat = 1; seat <= 6; ++seat) {
        const auto hand = static_cast<std::size_t>(FirstHandOfSeat(seat));
        if (table.SeatKinds.at(hand) == SeatKind::Empty &&
            table.SeatBankrolls[static_cast<std::size_t>(seat - 1)] > Money()) {
            table.SeatKinds.at(hand) = SeatKind::Computer;
            taken.push_back(seat);
        }
    }
    return taken;
}

}  // namespace ovanta
