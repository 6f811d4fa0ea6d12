#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

// Ten thousand rounds up to the hand-over to the play-out, over many shoes, with computer seats
// at flat bets and a user who varies the bet (refused now and then): after every round each card
// is in the shoe, on the table or in the tray, and no dollar appears or vanishes.
TEST(RoundSoak, TenThousandDealsKeepEveryCardAndDollar) {
    RoundHarness h(20261213, 6);
    h.Context.SkipDrawing = true;
    h.Options.Set(Opt::BurnCardBeforeEachRound);
    h.Engine.Settings().Shoe.BurnCards = 1;
    h.Engine.Settings().Shoe.RandomizePenetration = true;
    h.SeatComputer(1, Money::FromWhole(10));
    h.SeatUser(3, Money::FromWhole(10));
    h.SeatComputer(5, Money::FromCents(2500));
    h.SeatComputer(7, Money::FromWhole(5));
    h.Engine.OpenTable();
    const Money money = h.MoneyInPlay();
    const int cards = h.CardsExpected();
    const Money bets[] = {Money(), Money::FromWhole(2), Money::FromWhole(10), Money::FromCents(1250)};
    int shuffles = 0;
    int dealt = 0;
    int refused = 0;
    int insuranceWindows = 0;
    for (int round = 0; round < 10000; ++round) {
        h.SetUserBet(3, bets[h.Random.Uniform(0, 3)]);
        const auto before = h.Table.ShoeState.CardsDealt;
        const DealOutcome outcome = h.Engine.DealRound();
        if (outcome == DealOutcome::Dealt) ++dealt;
        if (outcome == DealOutcome::Refused) ++refused;
        if (h.Table.ShoeState.CardsDealt < before) ++shuffles;
        if (h.Table.DealerUpCard == 1 && outcome == DealOutcome::Dealt) ++insuranceWindows;
        ASSERT_EQ(h.CardsInShoe() + h.CardsOnTable() + h.Table.TrayCards, cards) << "round " << round;
        ASSERT_EQ(h.MoneyInPlay(), money) << "round " << round;
        if (outcome == DealOutcome::Dealt) {
            ASSERT_EQ(h.Table.Phase, RoundPhase::Players);
            ASSERT_TRUE(h.Table.HandInProgress);
            ASSERT_EQ(h.Table.HandCardValues[0] > 0, true);
        }
        h.SweepTableToTray();
    }
    EXPECT_GT(dealt, 7000);
    EXPECT_GT(refused, 2000);  // the user's 2.00 bets, below the minimum
    EXPECT_GT(shuffles, 100);
    EXPECT_GT(insuranceWindows, 300);
}

}  // namespace
}  // namespace ovanta
