/*
 * Checks how computer players size and place their bets, in ordinary play and in tournaments.
 * Ordinary bets follow from the table limits and are written straight into the table, where they
 * replace whatever was left there. Tournament bets are first sized from a TournamentBetInputs
 * record, which covers betting mode, risk, standing and how far the round has run, and are then
 * moved out of the seat's bankroll by TakeTournamentBet. The secret bet is a separate random
 * decision, tested with seeded generators so that its results repeat.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "round/ComputerBets.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

Money WComputerBets(std::int64_t units) {
    return Money::FromWhole(units);
}
Money CComputerBets(std::int64_t cents) {
    return Money::FromCents(cents);
}

// Amounts are first rounded to whole units and then cut down to a chip multiple: 16.67 becomes 17
// and then 15, while 9.50 becomes 10 and stays there. Small amounts such as 7 are left as they
// are, and 80 drops to 75 because larger bets use coarser steps.
TEST(RoundBetToChips, CutsToChipMultiples) {
    struct Case {
        Money in;
        Money out;
    };
    const Case cases[] = {
        {WComputerBets(12), WComputerBets(10)},
        {WComputerBets(80), WComputerBets(75)},
        {WComputerBets(310), WComputerBets(300)},
        {WComputerBets(10), WComputerBets(10)},
        {WComputerBets(11), WComputerBets(10)},
        {WComputerBets(76), WComputerBets(75)},
        {WComputerBets(99), WComputerBets(75)},
        {WComputerBets(301), WComputerBets(300)},
        {CComputerBets(1667), WComputerBets(15)},
        {CComputerBets(1050), WComputerBets(10)},
        {CComputerBets(1150), WComputerBets(10)},
        {CComputerBets(950), WComputerBets(10)},
        {WComputerBets(7), WComputerBets(7)},
        {Money(), Money()},
        // Beyond a 16-bit integer: kept whole, not wrapped.
        {WComputerBets(40000), WComputerBets(40000)},
        {CComputerBets(7004940), WComputerBets(70000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundBetToChips(c.in), c.out) << c.in.ToDouble();
}

// Twice a minimum of 10 would be 20, which is replaced by 15; the other minimums simply double, 25
// giving 50. The maximum is applied to the doubled amount, so a minimum of 100 gives 200 and is
// capped at 150.
TEST(OrdinaryComputerBet, TwiceTheMinimumWithTwentyMadeFifteen) {
    EXPECT_EQ(OrdinaryComputerBet(WComputerBets(10), WComputerBets(500)), WComputerBets(15));
    EXPECT_EQ(OrdinaryComputerBet(WComputerBets(5), WComputerBets(500)), WComputerBets(10));
    EXPECT_EQ(OrdinaryComputerBet(WComputerBets(25), WComputerBets(500)), WComputerBets(50));
    EXPECT_EQ(OrdinaryComputerBet(WComputerBets(100), WComputerBets(150)), WComputerBets(150));
}

// Every slot used here starts with leftover bets of 7, an amount none of the expected bets equals,
// so a bet that was not cleared or replaced shows up. Slot 18 keeps its default kind and serves as
// the empty seat. The minimum of 10 makes the flat bet 15.
struct OrdinaryTable : ::testing::Test {
    TableModel table;
    void SetUp() override {
        table.TableMinimum = WComputerBets(10);
        table.TableMaximum = WComputerBets(500);
        table.SeatKinds[12] = SeatKind::Computer;
        table.SeatKinds[13] = SeatKind::ComputerSplit;
        table.SeatKinds[24] = SeatKind::Human;
        for (int hand : {12, 13, 18, 24}) {
            for (int k : {0, 1, 2, 3, 4, 12, 16})
                table.Bets(k, hand) = WComputerBets(7);
        }
    }
};

TEST_F(OrdinaryTable, ComputerSeatBetsFlatAndLeftoversGo) {
    EXPECT_EQ(PlaceOrdinarySlotBet(table, 12, {}), WComputerBets(15));
    EXPECT_EQ(table.Bets(2, 12), WComputerBets(15));
    for (int k : {0, 1, 3, 4, 12, 16})
        EXPECT_EQ(table.Bets(k, 12), Money()) << k;
}

TEST_F(OrdinaryTable, MultipleActionBetsOnTheOtherDealerHands) {
    OptionFlags options;
    options.Set(Opt::MultipleAction);
    PlaceOrdinarySlotBet(table, 12, options);
    // The bets on the other dealer hands are a plain twice the minimum, so they are 20 while the
    // main bet of kind 2 is 15.
    EXPECT_EQ(table.Bets(12, 12), WComputerBets(20));
    EXPECT_EQ(table.Bets(16, 12), WComputerBets(20));
    options.Set(Opt::MultipleAction1Or2Bets);
    // The second placement runs on the same table, so the 20 written to kind 16 by the first one
    // must be removed and not merely left unset.
    PlaceOrdinarySlotBet(table, 12, options);
    EXPECT_EQ(table.Bets(12, 12), WComputerBets(20));
    EXPECT_EQ(table.Bets(16, 12), Money());
}

TEST_F(OrdinaryTable, SplitHandsAndEmptySlotsAreClearedHumansUntouched) {
    OptionFlags options;
    options.Set(Opt::MultipleAction);
    EXPECT_EQ(PlaceOrdinarySlotBet(table, 13, options), Money());
    EXPECT_EQ(PlaceOrdinarySlotBet(table, 18, options), Money());
    for (int hand : {13, 18}) {
        for (int k : {0, 1, 2, 3, 4, 12, 16})
            EXPECT_EQ(table.Bets(k, hand), Money()) << hand << " kind " << k;
    }
    // A human slot returns no value at all, which differs from the zero returned for a cleared
    // slot: here the bets are not the computer's to change.
    EXPECT_EQ(PlaceOrdinarySlotBet(table, 24, options), std::nullopt);
    EXPECT_EQ(table.Bets(2, 24), WComputerBets(7));
    EXPECT_EQ(table.Bets(16, 24), WComputerBets(7));
}

// Baseline for the sizing tests: seat 2, whose own bankroll is index 1 of SeatBankrolls, level
// with the other five. At 20 of 50 hands the round is past its opening and well before its last
// stretch, so the mode and risk alone decide the bet. Tests change single fields from here.
TournamentBetInputs Flat(std::int16_t risk) {
    TournamentBetInputs in;
    in.Seat = 2;
    in.RiskLevel = risk;
    in.Aggression = 4;
    in.BettingMode = 1;
    in.TableMinimum = WComputerBets(5);
    in.TableMaximum = WComputerBets(500);
    in.SeatBankrolls = {WComputerBets(1000), WComputerBets(1000), WComputerBets(1000),
                        WComputerBets(1000), WComputerBets(1000), WComputerBets(1000)};
    in.RoundStartBankroll = WComputerBets(1000);
    in.LastBet = WComputerBets(20);
    in.FixedHands = true;
    in.Played = 20;
    in.RoundLength = 50;
    return in;
}

TEST(SizeTournamentBet, ByModeAndRiskOutsideTheStretches) {
    struct Case {
        const char* name;
        TournamentBetInputs in;
        Money bet;
    };
    std::vector<Case> cases;
    cases.push_back({"low flat 5 x 5 / 3 x 0.6", Flat(1), WComputerBets(5)});
    // Risk sets a factor on 5 x 5 / 3 = 8.33: 0.6 gives 5, 1.5 gives 12.50 and 2 gives 16.67,
    // before rounding and cutting to chips.
    cases.push_back({"high flat 16.67 -> 17 -> 15", Flat(3), WComputerBets(15)});
    cases.push_back({"medium flat 12.50 -> 12 -> 10", Flat(2), WComputerBets(10)});
    cases.push_back({"unset risk falls to the minimum", Flat(0), WComputerBets(5)});
    TournamentBetInputs counting = Flat(2);
    counting.BettingMode = 2;
    counting.TrueCount = 3;
    cases.push_back({"counting tc 3: 5 x 2 x 1.5", counting, WComputerBets(15)});
    // TrueCount is still 3 here, so the drop from 15 to 10 comes from the cut card alone.
    counting.CutCardOut = true;
    cases.push_back({"counting, cut card out: count taken as 2", counting, WComputerBets(10)});
    counting.CutCardOut = false;
    counting.TrueCount = -6;
    cases.push_back({"counting, negative count: minimum", counting, WComputerBets(5)});
    TournamentBetInputs doubling = Flat(1);
    doubling.BettingMode = 3;
    // Behind, even and ahead are judged against RoundStartBankroll, 1000, and not against the
    // other seats. With LastBet at 20, a bankroll of 900 gives 40 and 1000 gives 20; at 1100 the
    // last bet is dropped for 5 x 2 = 10.
    doubling.SeatBankrolls[1] = WComputerBets(900);
    cases.push_back({"doubling, behind: twice the last", doubling, WComputerBets(40)});
    doubling.SeatBankrolls[1] = WComputerBets(1000);
    cases.push_back({"doubling, even: the last", doubling, WComputerBets(20)});
    doubling.SeatBankrolls[1] = WComputerBets(1100);
    doubling.RiskLevel = 3;
    cases.push_back({"doubling, ahead: min x f", doubling, WComputerBets(10)});
    // High risk asks for 15, more than the 12 the seat holds, so it bets half, 6. With just 3,
    // less than the table minimum of 5, it puts in everything.
    TournamentBetInputs poor = Flat(3);
    poor.SeatBankrolls[1] = WComputerBets(12);
    cases.push_back({"above own: half of it", poor, WComputerBets(6)});
    poor.SeatBankrolls[1] = WComputerBets(3);
    cases.push_back({"own below the minimum: all of it", poor, WComputerBets(3)});
    TournamentBetInputs capped = Flat(3);
    // The formula gives 100 x 5 / 3 x 2, about 333, so the table maximum decides.
    capped.TableMinimum = WComputerBets(100);
    capped.TableMaximum = WComputerBets(150);
    cases.push_back({"above max", capped, WComputerBets(150)});
    for (const Case& c : cases) {
        const TournamentBet r = SizeTournamentBet(c.in);
        EXPECT_EQ(r.Bet, c.bet) << c.name;
        EXPECT_FALSE(r.EndGamePhase) << c.name;
    }
}

// In the opening hands the bet depends on how many seats hold more than seat 2. None ahead gives
// 10 x 5 = 50, one ahead gives twice the last bet of 20, and three ahead gives 40 x 1.5 = 60. Hand
// 5 of a round with fixed hands is already past the opening, so the low flat bet of 5 returns.
TEST(SizeTournamentBet, AggressiveAtStart) {
    TournamentBetInputs in = Flat(1);
    in.Aggression = 1;
    in.Played = 2;
    in.SeatBankrolls = {WComputerBets(900),  CComputerBets(100050), WComputerBets(900),
                        WComputerBets(1000), WComputerBets(900),    WComputerBets(900)};
    // The leader, though its bankroll has a half dollar: ten minimums.
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(50));
    in.SeatBankrolls[1] = WComputerBets(950);
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(40));  // one ahead: twice the last
    in.SeatBankrolls = {WComputerBets(990), WComputerBets(950), WComputerBets(990),
                        WComputerBets(990), WComputerBets(900), WComputerBets(900)};
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(60));  // three ahead: 1.5 x that
    in.Played = 5;
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(5));  // the start is over
    in.FixedHands = false;
    in.Played = 0;
    in.RoundLength = 30;
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(60));  // a timed round's first minute
}

// The flat bet of 5 becomes 10. The two kinds of round differ at the edge: with 50 fixed hands the
// stretch begins after 40, so 40 itself is still outside, while a timed round of 50 includes 47
// itself.
TEST(SizeTournamentBet, LastStretchDoublesEveryComputerBet) {
    TournamentBetInputs in = Flat(1);
    in.Played = 41;  // fixed: p > L - 10 but not > L - 5
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(10));
    in.Played = 40;
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(5));
    in.FixedHands = false;
    in.Played = 47;  // timed: p >= L - 3
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(10));
}

TEST(SizeTournamentBet, EndOfRound) {
    TournamentBetInputs in = Flat(1);
    in.Aggression = 2;
    in.Played = 46;  // fixed: p > L - 5, not yet p > L - 2
    in.SeatBankrolls = {WComputerBets(1100), WComputerBets(1000), WComputerBets(900),
                        WComputerBets(900),  WComputerBets(900),  WComputerBets(900)};
    TournamentBet r = SizeTournamentBet(in);
    EXPECT_TRUE(r.EndGamePhase);
    EXPECT_EQ(r.Bet, WComputerBets(75));  // one ahead: 10 x 5 x 1.5
    in.SeatBankrolls[2] = WComputerBets(1100);
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(150));  // two ahead: 10 x 5 x 3
    in.SeatBankrolls[3] = WComputerBets(1100);
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(500));  // three ahead: half its own
    // When two players advance, being second is good enough, so three seats ahead are treated as
    // two and the bet falls from 500 to 150. The same holds when TwoPlayersFirstRound is set and
    // the tournament is in round 1, as the last check shows.
    in.TwoPlayersAdvance = true;
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(150));  // counted one fewer
    in.TwoPlayersAdvance = false;
    in.TournamentRound = 1;
    in.TwoPlayersFirstRound = true;
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(150));

    TournamentBetInputs allIn = Flat(1);
    allIn.Aggression = 3;
    allIn.Played = 49;  // p > L - 2
    allIn.SeatBankrolls = {WComputerBets(400), WComputerBets(300), WComputerBets(100),
                           WComputerBets(100), WComputerBets(100), WComputerBets(100)};
    EXPECT_EQ(SizeTournamentBet(allIn).Bet,
              WComputerBets(300));  // 100 behind the top, more than the 75: all in
    // Aggression 4 has no end-of-round bet of its own here, so the result is the low flat 5
    // doubled by the last stretch, yet EndGamePhase is still reported.
    allIn.Aggression = 4;
    r = SizeTournamentBet(allIn);
    EXPECT_TRUE(r.EndGamePhase);  // sized under the rule even when it changes nothing
    EXPECT_EQ(r.Bet, WComputerBets(10));
}

// Five seats are ahead, so the bet is half of 100000. That exceeds a 16-bit integer, and the
// maximum is raised to a million so that it does not hide a wrapped amount.
TEST(SizeTournamentBet, LargeBankrollsStayWhole) {
    TournamentBetInputs in = Flat(1);
    in.Aggression = 3;
    in.Played = 46;
    in.TableMaximum = WComputerBets(1000000);
    in.SeatBankrolls = {WComputerBets(200000), WComputerBets(100000), WComputerBets(150000),
                        WComputerBets(150000), WComputerBets(150000), WComputerBets(150000)};
    EXPECT_EQ(SizeTournamentBet(in).Bet, WComputerBets(50000));
}

// Each call breaks one condition, at a point near the end of the round where the chance is high;
// fifty tries make a wrong yes very likely to show.
TEST(DecideSecretBet, OnlyWhenAllowedUnusedAndBetting) {
    RandomEngine random(1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(DecideSecretBet(false, WComputerBets(10), false, true, 49, 50, random));
        EXPECT_FALSE(DecideSecretBet(true, WComputerBets(10), true, true, 49, 50, random));
        EXPECT_FALSE(DecideSecretBet(true, Money(), false, true, 49, 50, random));
    }
}

TEST(DecideSecretBet, OddsInAndBeforeTheFinalStretch) {
    RandomEngine random(7);
    int final = 0;
    int before = 0;
    for (int i = 0; i < 10000; ++i) {
        final += DecideSecretBet(true, WComputerBets(10), false, false, 29, 30, random) ? 1 : 0;
        before += DecideSecretBet(true, WComputerBets(10), false, true, 10, 50, random) ? 1 : 0;
    }
    // One chance in two over 10000 tries gives about 5000, and 0.5 / 50 gives about 100. The
    // margins span at least four standard deviations of each count, so they allow for chance but
    // not for a wrong probability.
    EXPECT_NEAR(final, 5000, 250);
    EXPECT_NEAR(before, 100, 40);  // 0.5 / 50
}

TEST(TakeTournamentBet, MovesTheBetFromTheSeatBankroll) {
    TableModel table;
    table.SeatBankrolls[2] = WComputerBets(100);
    EXPECT_EQ(TakeTournamentBet(table, 3, WComputerBets(15)), WComputerBets(15));
    // Seat 3 bets on its first hand, 18, while its bankroll sits at index 2.
    EXPECT_EQ(table.Bets(2, 18), WComputerBets(15));
    EXPECT_EQ(table.SeatBankrolls[2], WComputerBets(85));
}

// Bets are cut down to half units, so the remainder stays in the bankroll: 10.30 bets 10 and
// leaves 0.30, and 10.80 bets 10.50. Rounding to the nearest half would ask for 10.50 and 11, more
// than the seat has.
TEST(TakeTournamentBet, NeverOverdrawsABankrollWithCents) {
    TableModel table;
    table.SeatBankrolls[0] = CComputerBets(1030);
    EXPECT_EQ(TakeTournamentBet(table, 1, CComputerBets(1030)), WComputerBets(10));
    EXPECT_EQ(table.SeatBankrolls[0], CComputerBets(30));
    table.SeatBankrolls[0] = CComputerBets(1080);
    EXPECT_EQ(TakeTournamentBet(table, 1, CComputerBets(1080)), CComputerBets(1050));
}

}  // namespace
}  // namespace ovanta
