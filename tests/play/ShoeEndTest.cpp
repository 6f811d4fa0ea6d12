#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/CardCounting.h"
#include "engine/DecisionEngine.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/HandSlots.h"
#include "support/FullRoundHarness.h"

namespace ovanta {
namespace {

constexpr int kSeat = 1;
constexpr int kUserSlot = 60;  // seat 1's first card place

// One deck of which the first `dealt` cards are gone: `next` lies on top in dealing order, then as
// many of the deck's other cards as the shoe still holds.
void LayShoe(FullRoundHarness& h, int dealt, const std::vector<int>& next) {
    std::vector<std::int16_t> shoe(52, 0);
    int at = dealt;
    for (int card : next)
        shoe[static_cast<std::size_t>(at++)] = static_cast<std::int16_t>(card);
    for (int card = 1; card <= 52 && at < 52; ++card)
        if (std::ranges::find(next, card) == next.end())
            shoe[static_cast<std::size_t>(at++)] = static_cast<std::int16_t>(card);
    h.Table.ShoeState.ShoeCards = shoe;
    h.Table.ShoeState.CardsDealt = static_cast<std::int16_t>(dealt);
    h.Table.TrayCards = static_cast<std::int16_t>(dealt);
    h.Table.CutCardPending = true;
    h.Table.CutCardOut = false;
    h.Table.RoundsSinceShuffle = 0;
    h.Inputs.CardsDealt = dealt;
}

// The dealer's total as his cards lay when the round ended (an ace counts 11 while it can).
int DealerTotalAtEnd(const TableModel& t) {
    int total = 0;
    bool ace = false;
    for (int slot = 0; slot < 10; ++slot) {
        const int code = t.HandCardCopy[static_cast<std::size_t>(slot)];
        if (code == 0) continue;
        const int value = GetCardValue(static_cast<std::int16_t>(code));
        total += value;
        ace = ace || value == 1;
    }
    return ace && total + 10 <= 21 ? total + 10 : total;
}

struct ShoeEndHarness : FullRoundHarness {
    explicit ShoeEndHarness(bool delayShuffle, int roundsPerShoe = 0) : FullRoundHarness(3, 1) {
        SetOption(Player, Opt::DelayShuffle, delayShuffle);
        ApplyPlayerOptions();
        Context.Shoe.RoundsPerShoe = roundsPerShoe;
        Engine.OpenTable();
        SeatUser(kSeat, Money::FromWhole(10));
        // The user hits a two-card hand once and stands on the next.
        Decide = [this] {
            const bool twoCards = Table.HandCardValues[kUserSlot + 2] == 0;
            return static_cast<std::int16_t>(twoCards ? kActionHit : kActionStand);
        };
    }
};

// Delay Shuffle on a spent deck: the four cards of the deal were the last ones. The user's hit and
// the dealer's draws come from a new shoe, and the dealer draws to his total.
TEST(ShoeEnd, ASpentShoeIsShuffledInTheRoundAndEveryCardIsDealt) {
    ShoeEndHarness h(true);
    // The user's ten and deuce, the dealer's ten and six.
    LayShoe(h, 48, {10, 23, 2, 6});
    ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
    EXPECT_FALSE(h.Table.HandInProgress);
    EXPECT_NE(h.Table.HandCardCopy[kUserSlot + 2], 0) << "the hit dealt no card";
    EXPECT_GE(DealerTotalAtEnd(h.Table), 17) << "the dealer stood short";
    EXPECT_EQ(h.StuckDecisions, 0) << h.LastStuck;
}

// The shuffle a round asks for (the cut card came out, the rounds limit was reached) comes at its
// end, before the next bets; the round itself is dealt from the old shoe to its last card. Delay
// Shuffle keeps the old shoe for the next round.
TEST(ShoeEnd, TheRoundEndShufflesWhenTheShoeAsksForIt) {
    struct Case {
        const char* name;
        bool delayShuffle;
        int roundsPerShoe;
        int dealtBefore;
        bool shuffled;
    };
    for (const Case& c : {
             // The cut card (penetration 75 of one deck: card 40) comes out at the user's hit.
             Case{"cut card at a hit", false, 0, 35, true},
             Case{"rounds limit", false, 1, 0, true},
             Case{"cut card, Delay Shuffle", true, 0, 35, false},
         }) {
        ShoeEndHarness h(c.delayShuffle, c.roundsPerShoe);
        // The user's ten and deuce, the dealer's ten and six, the user's five.
        LayShoe(h, c.dealtBefore, {10, 23, 2, 6, 5});
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << c.name;
        EXPECT_EQ(h.Table.HandCardCopy[kUserSlot + 2], 5) << c.name << ": the hit came from another shoe";
        if (c.shuffled) {
            EXPECT_EQ(h.Table.ShoeState.CardsDealt, 0) << c.name;
            EXPECT_FALSE(h.Table.CutCardOut) << c.name;
            EXPECT_EQ(h.Table.RoundsSinceShuffle, 0) << c.name;
        } else {
            EXPECT_GT(h.Table.ShoeState.CardsDealt, c.dealtBefore + 5) << c.name;
            EXPECT_TRUE(h.Table.CutCardOut) << c.name;
        }
    }
}

// "Small cards bias" turns most tens down while the bias applies: the user's hit too, not only the
// cards of the deal. The hit's stacked king is dealt in few of twenty seeded shoes.
TEST(ShoeEnd, TheSmallCardsBiasActsOnAHit) {
    int kings = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        FullRoundHarness h(seed, 1);
        SetOption(h.Player, Opt::SmallCardsBias, true);
        h.ApplyPlayerOptions();
        h.Engine.OpenTable();
        h.SeatUser(kSeat, Money::FromWhole(10));
        h.Decide = [&h] {
            const bool twoCards = h.Table.HandCardValues[kUserSlot + 2] == 0;
            return static_cast<std::int16_t>(twoCards ? kActionHit : kActionStand);
        };
        // The user's ace and deuce, the dealer's ace and deuce (the bias takes them always), a king.
        LayShoe(h, 0, {1, 14, 2, 15, 13});
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
        ASSERT_EQ(h.Table.HandCardCopy[kUserSlot], 1);
        kings += h.Table.HandCardCopy[kUserSlot + 2] == 13 ? 1 : 0;
    }
    EXPECT_LE(kings, 5);
}

// The play zone of a tracked shoe starts at its Start Card whichever card of the round that is:
// here the user's hit, the fifth card of the shoe.
TEST(ShoeEnd, ThePlayZoneStartsAtAHit) {
    ShoeEndHarness h(false);
    h.Player.TrackingOn = 1;
    h.Player.PlayZoneOn = 1;
    h.Player.PlayZone[PlayerRecord::PlayZoneIndex(0, 0)] = 5;    // Start Card
    h.Player.PlayZone[PlayerRecord::PlayZoneIndex(1, 0)] = 400;  // End Card: not in this round
    // The user's five and four, the dealer's ten and nine, the user's five.
    LayShoe(h, 0, {5, 4, 10, 9, 18});
    ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
    ASSERT_EQ(h.Table.HandCardCopy[kUserSlot + 2], 18);
    EXPECT_GT(h.Inputs.PlayZoneSavedCount, 250) << "the zone never started";
}

}  // namespace
}  // namespace ovanta
