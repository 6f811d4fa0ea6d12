#include <gtest/gtest.h>

#include "play/RoundFixture.h"
#include "play/SpecialSevens.h"

namespace ovanta {
namespace {

// Card codes: 7 is the seven of spades, 20 the seven of clubs, 9 a nine.
struct SevensCase {
    const char* name;
    std::vector<int> cards;
    Money bankrollGain;
    std::int64_t logged;  // doubled units
};

// The words written at the ring and the time the settlement takes, in payoff delays: a win is
// shown twice with two long pauses, a loss once with one.
double WaitedSeconds(const ImmediateWaits& waits) {
    double seconds = 0;
    for (const ImmediateWaits::Call& call : waits.Calls())
        seconds += call.Seconds;
    return seconds;
}

TEST(SpecialSevens, PaysByTheFirstThreeCardsOnceAndLogsTheNetResult) {
    const SevensCase cases[] = {
        {"no seven first", {9, 7}, Money(), -10},
        {"one seven", {7, 9}, Money::FromWhole(20), 30},
        {"two sevens of two suits", {7, 20}, Money::FromWhole(255), 500},
        {"two sevens of one code, third no seven", {7, 7, 9}, Money::FromWhole(505), 1000},
        {"three sevens of one code", {7, 7, 7}, Money::FromWhole(25005), 50000},
    };
    for (const SevensCase& c : cases) {
        RoundFixture f;
        for (std::size_t i = 0; i < c.cards.size(); ++i)
            f.Place(60 + static_cast<int>(i), c.cards[i]);
        SetBet(f.table.Bets, 9, 6, Money::FromWhole(5));
        const Money bankroll = f.table.Bankroll;
        RoundContext ctx = f.Context();
        ASSERT_TRUE(SettleSpecialSevens(ctx, 6, 1)) << c.name;
        const bool won = c.bankrollGain > Money();
        const std::string word = won ? "ShowSideBetResult 6 9 Win" : "ShowSideBetResult 6 9 Lose";
        EXPECT_EQ(f.view.CallsOf(word).size(), won ? 2u : 1u) << c.name;
        EXPECT_DOUBLE_EQ(WaitedSeconds(f.waits), won ? 5 : 3) << c.name;
        EXPECT_EQ(f.table.Bankroll - bankroll, c.bankrollGain) << c.name;
        EXPECT_EQ(f.table.Bets(9, 6), Money()) << c.name;
        EXPECT_EQ(f.table.HandLogRecords[6].logoverunder, c.logged) << c.name;
        EXPECT_EQ(f.table.HandLogRecords[6].logsidebet, '7') << c.name;
        // Settled once: a second call finds no stake.
        ASSERT_TRUE(SettleSpecialSevens(ctx, 6, 0));
        EXPECT_EQ(f.table.Bankroll - bankroll, c.bankrollGain) << c.name;
    }
}

}  // namespace
}  // namespace ovanta
