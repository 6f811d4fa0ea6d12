#include "play/SpecialSevens.h"

#include "base/Waits.h"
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
    const RoundEpochCheck epoch(t);
    const int factor = SpecialSevensFactor(t, FirstCardSlotOf(hand));
    HandLogRecord& record = t.HandLogRecords[static_cast<std::size_t>(hand)];
    record.logsidebet = '7';
    if (factor > 0) {
        record.logoverunder = DoubledMoney(stake * (factor - 1));
        SetBet(t.Bets, kSevensKind, hand, stake * factor);
        if (!c.SkipDrawing) c.View.DrawHandMoney(t.Bets, hand, kSevensKind);
        c.RoundWaits.Delay(2 * payoffDelay);
        if (epoch.MovedOn()) return false;
        t.Bankroll += t.Bets(kSevensKind, hand);
    } else {
        record.logoverunder = -DoubledMoney(stake);
    }
    t.Bets(kSevensKind, hand) = Money();
    if (!c.SkipDrawing) {
        c.View.DrawHandMoney(t.Bets, hand, kSevensKind);
        c.View.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    }
    c.RoundWaits.Delay(payoffDelay);
    return !epoch.MovedOn();
}

}  // namespace ovanta
