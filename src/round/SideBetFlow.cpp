#include "round/SideBetFlow.h"

#include "base/Random.h"
#include "base/Waits.h"
#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/RoundGuards.h"
#include "round/SideBetResults.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

constexpr int kOptionTwentyOneMadness = 97;

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

bool IsUserSeatHand(const TableModel& t, int hand) {
    return hand == t.UserSpots.First || hand == t.UserSpots.Second || hand == t.UserSpots.Third;
}

}  // namespace

bool SettleSideBetsAtDeal(RoundContext& c, double payoffDelay,
                          const std::function<void(const std::string&)>& showMessage) {
    TableModel& t = c.Table;
    const RoundEpochCheck epoch(t);
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; hand += 6) {
        if (!IsUserSeatHand(t, hand)) continue;
        const Money second = t.Bets(8, hand);
        const Money first = t.Bets(9, hand);
        if (second <= Money() && first <= Money()) continue;
        const int slot = FirstCardSlotOf(hand);
        // Drawn only when a 21 Madness ring is in play, so other games keep the random sequence.
        const int draw = c.Options.On(kOptionTwentyOneMadness) && first > Money()
                             ? static_cast<int>(296 * c.Random.Rnd())
                             : 0;
        const SideBetResults results =
            SettleSideBets(second, first, t.HandCardCodes[At(slot)], t.HandCardCodes[At(slot + 1)],
                           t.HandCardCodes[0], c.Options, draw);
        HandLogRecord& record = t.HandLogRecords[At(hand)];
        if (results.Second.Settled || results.First.Settled) {
            record.logoverunder += results.logoverunder;
            record.logsidebet = results.logsidebet;
        }
        const std::pair<const RingResult*, int> rings[] = {{&results.Second, 8}, {&results.First, 9}};
        for (const auto& [ring, kind] : rings) {
            if (!ring->Settled) continue;
            const char* text = ring->Won ? "Win" : "Lose";
            // A round moved on inside a wait still pays a won ring that nothing took in.
            const auto movedOn = [&, ring = ring, kind = kind] {
                if (!epoch.MovedOn()) return false;
                if (ring->Won && t.Bets(kind, hand) == ring->Payout) {
                    SetBet(t.Bets, kind, hand, Money());
                    t.Bankroll += ring->Payout;
                }
                return true;
            };
            c.View.ShowSideBetResult(hand, kind, text);
            // The won amount lies on the ring a moment before it is taken in.
            SetBet(t.Bets, kind, hand, ring->Won ? ring->Payout : Money());
            const double firstWait = ring->Won && kind == 8 ? payoffDelay : 2 * payoffDelay;
            c.RoundWaits.Delay(firstWait);
            if (movedOn()) return false;
            c.View.DrawHandMoney(t.Bets, hand, kind);
            if (ring->Won) {
                c.View.ShowSideBetResult(hand, kind, text);
                c.RoundWaits.Delay(2 * payoffDelay);
                if (movedOn()) return false;
                SetBet(t.Bets, kind, hand, Money());
                t.Bankroll += ring->Payout;
                c.View.DrawHandMoney(t.Bets, hand, kind);
                c.View.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
            }
            c.RoundWaits.Delay(payoffDelay);
            if (epoch.MovedOn()) return false;
        }
        if (results.ShowMadnessBonus && showMessage)
            showMessage(std::to_string(results.First.FactorHalves / 2) + ":1 Bonus");
    }
    return true;
}

}  // namespace ovanta
