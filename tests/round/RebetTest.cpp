/*
 * Tests putting the last round's bets back on the user's spots. Rebet first returns the chips
 * lying on those spots to the bankroll, then pays for the remembered bets out of it, so the tests
 * follow bankroll and table together. LastBets is indexed by spot and kind of bet, while Bets is
 * addressed by kind and hand number. The last test covers the conditions under which nothing runs
 * at all.
 */
#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/Rebet.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

Money WRebet(std::int64_t units) {
    return Money::FromWhole(units);
}

TEST(Rebet, ReturnsTheSpotsChipsThenPlacesLastRoundsBet) {
    TableModel table;
    table.UserSpots = {18, 0, 0};
    table.Bankroll = WRebet(10);
    table.Bets(2, 18) = WRebet(100);
    table.LastBets[0] = WRebet(25);
    const RebetResult r = Rebet(table, false, {});
    EXPECT_TRUE(r.Ran);
    EXPECT_EQ(table.Bets(2, 18), WRebet(25));
    // 10 in the bankroll plus the 100 returned, less the 25 placed, leaves 85. The 25 is
    // affordable either way only because the old chips come back first.
    EXPECT_EQ(table.Bankroll, WRebet(85));
    EXPECT_EQ(r.Placed, (std::vector<int>{18}));
}

TEST(Rebet, NotEnoughMoneyLeavesTheSpotEmptyAndTheOthersRebet) {
    TableModel table;
    table.UserSpots = {18, 24, 0};
    table.Bankroll = WRebet(30);
    table.LastBets[0] = WRebet(50);
    table.LastBets[1] = WRebet(10);
    table.LastBets[8] = WRebet(5);  // second spot's first side bet
    const RebetResult r = Rebet(table, false, {});
    // The first spot needs 50 and only 30 is there, so it is reported and takes nothing. The
    // second spot then still finds the full 30 and pays 10 + 5, leaving 15.
    EXPECT_EQ(r.NotEnoughMoney, (std::vector<int>{18}));
    EXPECT_EQ(table.Bets(2, 18), Money());
    EXPECT_EQ(table.Bets(2, 24), WRebet(10));
    EXPECT_EQ(table.Bets(8, 24), WRebet(5));
    EXPECT_EQ(table.Bankroll, WRebet(15));
}

TEST(Rebet, OnlyTheUsersOwnSeatsChipsComeBack) {
    TableModel table;
    table.UserSpots = {18, 30, 0};
    table.Bets(2, 24) = WRebet(40);  // a computer seat between the user's seats
    table.Bets(2, 20) = WRebet(7);   // the user's split hand
    table.Bets(5, 18) = WRebet(3);   // insurance comes back rather than being overwritten
    table.Bets(16, 18) = WRebet(4);  // Multiple Action bet comes back
    table.LastBets[0] = WRebet(5);
    // Bankroll and table are summed before the call so the last check can show that chips only
    // change places: 54 in all, ending as 9 in the bankroll, 40 on hand 24 and 5 on hand 18.
    const Money before = table.Bankroll + table.Bets.Total();
    Rebet(table, false, {});
    EXPECT_EQ(table.Bets(2, 24), WRebet(40));
    EXPECT_EQ(table.Bets(2, 20), Money());
    EXPECT_EQ(table.Bets(5, 18), Money());
    EXPECT_EQ(table.Bankroll, WRebet(7 + 3 + 4 - 5));
    EXPECT_EQ(table.Bankroll + table.Bets.Total(), before);
}

TEST(Rebet, MultipleActionBetsAndWhenNothingHappens) {
    TableModel table;
    table.UserSpots = {18, 0, 0};
    table.Bankroll = WRebet(100);
    table.LastBets[0] = WRebet(10);
    table.LastBets[2] = WRebet(10);
    table.LastBets[3] = WRebet(5);
    OptionFlags options;
    options.Set(Opt::MultipleAction);
    Rebet(table, false, options);
    EXPECT_EQ(table.Bets(12, 18), WRebet(10));
    EXPECT_EQ(table.Bets(16, 18), WRebet(5));
    // With the option set, slots 2 and 3 go to rows 12 and 16 of the same hand: 100 - 10 - 10 - 5
    // = 75.
    EXPECT_EQ(table.Bankroll, WRebet(75));

    EXPECT_FALSE(Rebet(table, true, options).Ran);
    table.HandInProgress = true;
    EXPECT_FALSE(Rebet(table, false, options).Ran);
    table.HandInProgress = false;
    // With no remembered bets the call must stop before it returns any chips: 25 still lies on the
    // spot, and the bankroll has to stay at 75.
    table.LastBets = {};
    EXPECT_FALSE(Rebet(table, false, options).Ran);
    EXPECT_EQ(table.Bankroll, WRebet(75));
}

}  // namespace
}  // namespace ovanta
