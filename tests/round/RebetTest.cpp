#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/Rebet.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

Money W(std::int64_t units) {
    return Money::FromWhole(units);
}

TEST(Rebet, ReturnsTheSpotsChipsThenPlacesLastRoundsBet) {
    TableModel table;
    table.UserSpots = {18, 0, 0};
    table.Bankroll = W(10);
    table.Bets(2, 18) = W(100);
    table.LastBets[0] = W(25);
    const RebetResult r = Rebet(table, false, {});
    EXPECT_TRUE(r.Ran);
    EXPECT_EQ(table.Bets(2, 18), W(25));
    EXPECT_EQ(table.Bankroll, W(85));
    EXPECT_EQ(r.Placed, (std::vector<int>{18}));
}

TEST(Rebet, NotEnoughMoneyLeavesTheSpotEmptyAndTheOthersRebet) {
    TableModel table;
    table.UserSpots = {18, 24, 0};
    table.Bankroll = W(30);
    table.LastBets[0] = W(50);
    table.LastBets[1] = W(10);
    table.LastBets[8] = W(5);  // second spot's first side bet
    const RebetResult r = Rebet(table, false, {});
    EXPECT_EQ(r.NotEnoughMoney, (std::vector<int>{18}));
    EXPECT_EQ(table.Bets(2, 18), Money());
    EXPECT_EQ(table.Bets(2, 24), W(10));
    EXPECT_EQ(table.Bets(8, 24), W(5));
    EXPECT_EQ(table.Bankroll, W(15));
}

TEST(Rebet, OnlyTheUsersOwnSeatsChipsComeBack) {
    TableModel table;
    table.UserSpots = {18, 30, 0};
    table.Bets(2, 24) = W(40);  // a computer seat between the user's seats
    table.Bets(2, 20) = W(7);   // the user's split hand
    table.Bets(5, 18) = W(3);   // insurance comes back rather than being overwritten
    table.Bets(16, 18) = W(4);  // Multiple Action bet comes back
    table.LastBets[0] = W(5);
    const Money before = table.Bankroll + table.Bets.Total();
    Rebet(table, false, {});
    EXPECT_EQ(table.Bets(2, 24), W(40));
    EXPECT_EQ(table.Bets(2, 20), Money());
    EXPECT_EQ(table.Bets(5, 18), Money());
    EXPECT_EQ(table.Bankroll, W(7 + 3 + 4 - 5));
    EXPECT_EQ(table.Bankroll + table.Bets.Total(), before);
}

TEST(Rebet, MultipleActionBetsAndWhenNothingHappens) {
    TableModel table;
    table.UserSpots = {18, 0, 0};
    table.Bankroll = W(100);
    table.LastBets[0] = W(10);
    table.LastBets[2] = W(10);
    table.LastBets[3] = W(5);
    OptionFlags options;
    options.Set(Opt::MultipleAction);
    Rebet(table, false, options);
    EXPECT_EQ(table.Bets(12, 18), W(10));
    EXPECT_EQ(table.Bets(16, 18), W(5));
    EXPECT_EQ(table.Bankroll, W(75));

    EXPECT_FALSE(Rebet(table, true, options).Ran);
    table.HandInProgress = true;
    EXPECT_FALSE(Rebet(table, false, options).Ran);
    table.HandInProgress = false;
    table.LastBets = {};
    EXPECT_FALSE(Rebet(table, false, options).Ran);
    EXPECT_EQ(table.Bankroll, W(75));
}

}  // namespace
}  // namespace ovanta
