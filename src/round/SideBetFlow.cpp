/*
 * Pays or collects the side-bet rings of the user's hands while showing each step on the table.
 * SettleSideBets works out both rings of a hand at once; the results go into the hand's log record
 * first, then the rings are played out one after the other, kind 8 before kind 9. Handlers can run
 * inside each wait, so the flow stops as soon as a wait reports that the round has moved on.
 */
#include "round/SideBetFlow.h"

#include "base/Random.h"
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

bool SettleSideBetsAtDeal(RoundContext& c, double payoffDelay) {
    TableModel& t = c.Table;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; hand += 6) {
        if (!IsUserSeatHand(t, hand)) continue;
        const Money second = t.Bets(8, hand);
        const Money first = t.Bets(9, hand);
        // With no stake on either ring the hand is skipped before the draw, so it uses up no
        // random number.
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
            // The money is added to what the record already holds, while the code replaces the
            // earlier one.
            record.logoverunder += results.logoverunder;
            record.logsidebet = results.logsidebet;
        }
        const std::pair<const RingResult*, int> rings[] = {{&results.Second, 8}, {&results.First, 9}};
        for (const auto& [ring, kind] : rings) {
            if (!ring->Settled) continue;
            const char* text = ring->Won ? "Win" : "Lose";
            // A round moved on inside a wait still pays a won ring that nothing took in.
            const auto waitOn = [&, ring = ring, kind = kind](double seconds) {
                if (WaitOn(c, seconds)) return true;
                // The amount is credited only while the ring still holds exactly the payout; if a
                // handler has changed or emptied it during the wait, crediting it here could pay
                // the win twice.
                if (ring->Won && t.Bets(kind, hand) == ring->Payout) {
                    SetBet(t.Bets, kind, hand, Money());
                    t.Bankroll += ring->Payout;
                }
                return false;
            };
            c.View.ShowSideBetResult(hand, kind, text);
            // The won amount lies on the ring a moment before it is taken in.
            SetBet(t.Bets, kind, hand, ring->Won ? ring->Payout : Money());
            // With a payoffDelay of 0.5, a won kind 8 ring waits 0.5 seconds here, a won kind 9
            // ring or a lost ring 1 second.
            const double firstWait = ring->Won && kind == 8 ? payoffDelay : 2 * payoffDelay;
            if (!waitOn(firstWait)) return false;
            c.View.DrawHandMoney(t.Bets, hand, kind);
            if (ring->Won) {
                c.View.ShowSideBetResult(hand, kind, text);
                if (!waitOn(2 * payoffDelay)) return false;
                SetBet(t.Bets, kind, hand, Money());
                t.Bankroll += ring->Payout;
                c.View.DrawHandMoney(t.Bets, hand, kind);
                c.View.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
            }
            // The plain wait is enough here: the ring is already empty and a win is already in the
            // bankroll.
            if (!WaitOn(c, payoffDelay)) return false;
        }
        // The factor is kept in halves, so 50 is shown as "25:1 Bonus". The notice comes after the
        // money has been booked, so a round that moves on inside it loses no payout.
        if (results.ShowMadnessBonus && !AskOn(c, [&] {
                c.Host.ShowNotice(std::to_string(results.First.FactorHalves / 2) + ":1 Bonus");
            }))
            return false;
    }
    return true;
}

}  // namespace ovanta
