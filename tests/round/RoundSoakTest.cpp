#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/BettingPhase.h"
#include "round/ComputerBets.h"
#include "round/ComputerSeating.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

// Ten thousand rounds up to the hand-over to the play-out, over many shoes: the betting phase
// seats computer players who come and go and bet, the user varies the bet (refused now and then).
// After every round each card is in the shoe, on the table or in the tray, the user's dollars are
// all on the table or in the bankroll, and every computer seat bets its flat amount.
TEST(RoundSoak, TenThousandDealsKeepEveryCardAndDollar) {
    RoundHarness h(20261213, 6);
    h.Context.SkipDrawing = true;
    h.Options.Set(Opt::BurnCardBeforeEachRound).Set(Opt::PlayersComeAndGo);
    h.Context.Shoe.BurnCards = 1;
    h.Context.Shoe.RandomizePenetration = true;
    h.Table.GameStarted = true;
    h.Table.SeatCount = 7;
    constexpr int kUserSeat = 3;
    const int user = FirstHandOfSeat(kUserSeat);
    h.SeatUser(kUserSeat, Money::FromWhole(10));
    h.Engine.OpenTable();
    BettingSettings betting;
    betting.Players = 4;
    betting.PlayerDelay = 0.5;
    betting.Decks = 6;
    const auto userMoney = [&h, user] {
        Money total = h.Table.Bankroll;
        for (int kind = 0; kind < BetsTable::kKinds; ++kind)
            total += h.Table.Bets(kind, user);
        return total;
    };
    const Money money = userMoney();
    const Money flatBet = OrdinaryComputerBet(h.Table.TableMinimum, h.Table.TableMaximum);
    const int cards = h.CardsExpected();
    const Money bets[] = {Money(), Money::FromWhole(2), Money::FromWhole(10), Money::FromCents(1250)};
    int shuffles = 0;
    int dealt = 0;
    int refused = 0;
    int insuranceWindows = 0;
    int computerSeats = 0;
    for (int round = 0; round < 10000; ++round) {
        h.SetUserBet(kUserSeat, bets[h.Random.Uniform(0, 3)]);
        ASSERT_EQ(RunBettingPhase(h.Context, betting), BettingOutcome::Done) << "round " << round;
        computerSeats += CountComputerSeats(h.Table);
        for (int hand = 6; hand <= 42; hand += 6) {
            if (h.Table.SeatKinds[static_cast<std::size_t>(hand)] == SeatKind::Computer) {
                ASSERT_EQ(h.Table.Bets(2, hand), flatBet) << "round " << round;
            }
        }
        const auto before = h.Table.ShoeState.CardsDealt;
        const DealOutcome outcome = h.Engine.DealRound();
        if (outcome == DealOutcome::Dealt) ++dealt;
        if (outcome == DealOutcome::Refused) ++refused;
        if (h.Table.ShoeState.CardsDealt < before) ++shuffles;
        if (h.Table.DealerUpCard == 1 && outcome == DealOutcome::Dealt) ++insuranceWindows;
        ASSERT_EQ(h.CardsInShoe() + h.CardsOnTable() + h.Table.TrayCards, cards) << "round " << round;
        ASSERT_EQ(userMoney(), money) << "round " << round;
        if (outcome == DealOutcome::Dealt) {
            ASSERT_EQ(h.Table.Phase, RoundPhase::Players);
            ASSERT_TRUE(h.Table.HandInProgress);
            ASSERT_EQ(h.Table.HandCardValues[0] > 0, true);
        }
        h.SweepTableToTray();
        // The recordings would grow by some 2 KB a round; a long soak must show only the program's.
        h.View.Clear();
        h.Waits.ClearCalls();
    }
    EXPECT_GT(dealt, 7000);
    EXPECT_GT(refused, 2000);  // the user's 2.00 bets, below the minimum
    EXPECT_GT(shuffles, 100);
    EXPECT_GT(insuranceWindows, 300);
    EXPECT_GT(computerSeats, 10000);  // the players came and sat down
}

}  // namespace
}  // namespace ovanta
