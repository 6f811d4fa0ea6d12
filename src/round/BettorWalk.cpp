/*
 * Runs a tournament's betting as a resumable walk over the seats' first hand slots 6, 12 .. 36.
 * StartBettorWalk fixes the first bettor, the computer bets are cleared, and each NextBettorStep
 * call then yields one action for the caller to carry out. The position lives in BettorWalk, so
 * the walk can stop at a human and go on later. Under Rotate First Bet a second pass serves the
 * seats before the first bettor.
 */
#include "round/BettorWalk.h"

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/HandSlots.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

constexpr std::int16_t kHumanPlayer = 2;

Money SeatBankrollOf(const TableModel& table, int slot) {
    const int seat = SeatOfHand(slot);
    if (seat < 1 || seat > 7) return Money();
    return table.SeatBankrolls[static_cast<std::size_t>(seat - 1)];
}

}  // namespace

int CountHumanPlayers(const std::array<std::int16_t, 6>& seatHuman, const std::array<bool, 6>& seatInPlay) {
    int humans = 0;
    for (int seat = 3; seat <= 5; ++seat) {
        const auto i = static_cast<std::size_t>(seat - 1);
        if (seatHuman[i] == kHumanPlayer && seatInPlay[i]) ++humans;
    }
    return humans;
}

bool ApplyHumansTournamentOptions(OptionFlags& runOptions, int humanPlayers) {
    if (humanPlayers < 2) return false;
    runOptions.Set(Opt::DealerDoesntWaitForBet, false);
    return true;
}

std::string_view HumanBetLimitText(Money bet, Money tableMinimum, Money tableMaximum) {
    if (bet > Money() && bet < tableMinimum) return " Bet below table minimum ";
    if (bet > tableMaximum) return " Bet above table maximum ";
    return {};
}

// The search steps on before it tests, so the current first bettor is tried last and keeps the
// turn only when no other seat qualifies. From slot 30 the order is 36, 6 (42 wraps), 12, 18, 24,
// 30.
int NextFirstBettor(const TableModel& table) {
    int slot = table.FirstToAct[0];
    for (int tries = 0; tries < 6; ++tries) {
        slot += 6;
        if (slot >= 42 || slot < 6) slot = 6;
        if (table.SeatKinds.at(static_cast<std::size_t>(slot)) != SeatKind::Empty &&
            SeatBankrollOf(table, slot) != Money())
            return slot;
    }
    return 6;
}

BettorWalk StartBettorWalk(TableModel& table, bool rotateFirstBet) {
    table.PendingBetTurn = 1;
    BettorWalk walk;
    if (rotateFirstBet) {
        // The insurance turns of the humans start where the betting moved on from.
        table.PreviousFirstBettor = table.FirstToAct[0];
        table.FirstToAct[0] = static_cast<std::int16_t>(NextFirstBettor(table));
        walk.NextBettor = table.FirstToAct[0];
    }
    // Taken after the rotation, because the second pass ends one seat before this slot. Without
    // rotation it stays 6 and no second pass follows.
    walk.FirstBettorSlot = walk.NextBettor;
    return walk;
}

std::vector<int> ClearComputerBetsForWalk(TableModel& table) {
    std::vector<int> cleared;
    for (int hand = 12; hand <= 36; ++hand) {
        const std::int16_t kind = table.SeatKinds.at(static_cast<std::size_t>(hand));
        if (kind != SeatKind::Computer && kind != SeatKind::ComputerSplit && kind != SeatKind::Empty)
            continue;
        for (int k = 0; k <= 4; ++k)
            SetBet(table.Bets, k, hand, Money());
        cleared.push_back(hand);
    }
    return cleared;
}

BettorStep NextBettorStep(BettorWalk& walk, const TableModel& table, int humanPlayers, bool rotateFirstBet) {
    // With the first bettor at slot 24, the first pass takes 24, 30 and 36 and ends at 42. Then
    // before is 18, so the second pass takes 6, 12 and 18 and ends at 24. SecondPass rules out a
    // third; a first bettor at 6 gives before = 0 and no second pass.
    if (walk.NextBettor > walk.LastBettorSlot || walk.NextBettor < kFirstSeatHand) {
        const int before = walk.FirstBettorSlot - 6;
        if (rotateFirstBet && !walk.SecondPass && before >= 6) {
            walk.SecondPass = true;
            walk.NextBettor = 6;
            walk.LastBettorSlot = before;
            return {BettorAction::SecondPassBegins, 0};
        }
        return {BettorAction::Done, 0};
    }
    const int slot = walk.NextBettor;
    // Moved on before the seat is examined, so a walk resumed after a human does not stop at the
    // same human again.
    walk.NextBettor = slot + 6;
    const std::int16_t kind = table.SeatKinds.at(static_cast<std::size_t>(slot));
    const bool hasMoney = SeatBankrollOf(table, slot) > Money();
    if (kind == SeatKind::Human) {
        if (hasMoney && (humanPlayers >= 2 || rotateFirstBet)) return {BettorAction::StopAtHuman, slot};
        return {BettorAction::Skip, slot};
    }
    if (kind == SeatKind::Computer && hasMoney) return {BettorAction::ComputerBets, slot};
    if (kind == SeatKind::Empty || kind == SeatKind::Computer || kind == SeatKind::ComputerSplit)
        return {BettorAction::Redraw, slot};
    return {BettorAction::Skip, slot};
}

}  // namespace ovanta
