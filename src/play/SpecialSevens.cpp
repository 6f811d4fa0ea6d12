/*
 * Settles one side stake in timed steps, with the money left in the bet as its only memory between
 * calls: once that is zero, a further call does nothing. The money and the log are handled alike
 * whether or not SkipDrawing suppresses the display. A wait that returns false ends the call at
 * once, but a win is banked first.
 */
#include "play/SpecialSevens.h"

#include "engine/LogEncoding.h"
#include "round/BetAmounts.h"
#include "round/HandRules.h"
#include "round/HandSlots.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

namespace ovanta {

namespace {
constexpr int kSevensKind = 9;
}  // namespace

bool SettleSpecialSevens(RoundContext& c, int hand, double payoffDelay) {
    TableModel& t = c.Table;
    if (hand < kFirstSeatHand || hand >= kHandSlots) return true;
    const Money stake = t.Bets(kSevensKind, hand);
    if (stake <= Money()) return true;
    const bool draw = !c.SkipDrawing;
    const int factor = SpecialSevensFactor(t, FirstCardSlotOf(hand));
    HandLogRecord& record = t.HandLogRecords[static_cast<std::size_t>(hand)];
    record.logsidebet = '7';
    // The won amount goes to the bankroll even when the round moved on inside a wait.
    const auto takeIn = [&] {
        t.Bankroll += t.Bets(kSevensKind, hand);
        t.Bets(kSevensKind, hand) = Money();
    };
    if (factor > 0) {
        if (draw) c.View.ShowSideBetResult(hand, kSevensKind, "Win");
        // The log takes the net gain while the table shows stake and winnings together: 5 at
        // factor 4 logs 15 doubled, 30, and leaves 20 for takeIn to bank.
        record.logoverunder = DoubledMoney(stake * (factor - 1));
        SetBet(t.Bets, kSevensKind, hand, stake * factor);
        if (!WaitOn(c, 2 * payoffDelay)) {
            takeIn();
            return false;
        }
        if (draw) {
            c.View.DrawHandMoney(t.Bets, hand, kSevensKind);
            c.View.ShowSideBetResult(hand, kSevensKind, "Win");
        }
        const bool on = WaitOn(c, 2 * payoffDelay);
        takeIn();
        if (!on) return false;
        if (draw) {
            c.View.DrawHandMoney(t.Bets, hand, kSevensKind);
            c.View.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        }
    } else {
        if (draw) c.View.ShowSideBetResult(hand, kSevensKind, "Lose");
        record.logoverunder = -DoubledMoney(stake);
        // Cleared before the wait, so a call made during the pause finds no stake and cannot log
        // the loss again.
        t.Bets(kSevensKind, hand) = Money();
        if (!WaitOn(c, 2 * payoffDelay)) return false;
        if (draw) c.View.DrawHandMoney(t.Bets, hand, kSevensKind);
    }
    return WaitOn(c, payoffDelay);
}

}  // namespace ovanta
