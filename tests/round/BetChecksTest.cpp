/*
 * Tests the checks a bet layout must pass before a deal, and the rounding of bet amounts to half
 * dollars. Table supplies a valid model with no bets; each row of the check table changes it
 * through a function and names the check expected to refuse, with its text. Further tests cover
 * the rule that a player must bet, the deferred tournament deal and the two rounding functions,
 * which differ for amounts off the quarter. CheckBets reports a single refusal, so a row has to
 * satisfy the earlier checks to reach the one it is about.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/BetChecks.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

// Whole units; the next helper takes cents, so 5 here equals 500 there.
Money WBetChecks(std::int64_t units) {
    return Money::FromWhole(units);
}
Money CBetChecks(std::int64_t cents) {
    return Money::FromCents(cents);
}

// The user plays seats 3 (hands 18..23) and 4 (24..29), a third seat 6 (36); limits 5 to 500.
TableModel Table() {
    // The bets stay empty on purpose: a case states every bet it relies on.
    TableModel t;
    t.UserSpots = {18, 24, 36};
    t.TableMinimum = WBetChecks(5);
    t.TableMaximum = WBetChecks(500);
    t.Bankroll = WBetChecks(1000);
    return t;
}

// The function gets a fresh table, options and tournament flag and changes only what its case
// needs. An accepted case leaves the text empty, as it is not compared then.
struct CheckCase {
    std::string name;
    std::function<void(TableModel&, OptionFlags&, bool& tournament)> setUp;
    int refusedBy;  // 0 = accepted
    std::string text;
};

TEST(CheckBets, OneCasePerRowOfTheCheckTable) {
    // Bets takes the kind of bet first and the hand second. In these cases 2 is the main bet, 12
    // and 16 the second and third action bets, 6 the tip, and 8 and 9 side bets.
    const std::vector<CheckCase> cases = {
        {"no bet anywhere", [](TableModel&, OptionFlags&, bool&) {}, 1, " Please place a bet "},
        {"a computer seat's bet deals",
         [](TableModel& t, OptionFlags&, bool&) { t.Bets(2, 42) = WBetChecks(10); }, 0, ""},
        {"main below minimum", [](TableModel& t, OptionFlags&, bool&) { t.Bets(2, 18) = WBetChecks(2); }, 2,
         " Bet below table minimum. Click on the limit sign to change "},
        {"second action bet below minimum",
         [](TableModel& t, OptionFlags&, bool&) {
             // The main bet is valid, so the refusal can only come from the second action bet of
             // 1.
             t.Bets(2, 18) = WBetChecks(10);
             t.Bets(12, 18) = WBetChecks(1);
         },
         2, " Bet below table minimum. Click on the limit sign to change "},
        {"below minimum, broke in a tournament",
         [](TableModel& t, OptionFlags&, bool& tournament) {
             // The same bet of 2 is refused two rows up. Here an empty bankroll and the tournament
             // flag together let it through.
             t.Bets(2, 18) = WBetChecks(2);
             t.Bankroll = WBetChecks(0);
             tournament = true;
         },
         0, ""},
        {"below minimum in turn taking",
         [](TableModel& t, OptionFlags&, bool&) {
             t.Bets(2, 24) = WBetChecks(2);
             // Turn taking lifts the minimum here and the maximum in a later case, where 600
             // passes a limit of 500.
             t.TurnTaking = true;
         },
         0, ""},
        {"second seat above maximum",
         [](TableModel& t, OptionFlags&, bool&) { t.Bets(2, 24) = WBetChecks(501); }, 3,
         " Bet above table maximum. Click on the limit sign to change "},
        {"third action bet above maximum",
         [](TableModel& t, OptionFlags&, bool&) {
             t.Bets(2, 18) = WBetChecks(10);
             t.Bets(16, 18) = WBetChecks(600);
         },
         3, " Bet above table maximum. Click on the limit sign to change "},
        {"above maximum in turn taking",
         [](TableModel& t, OptionFlags&, bool&) {
             t.Bets(2, 18) = WBetChecks(600);
             t.TurnTaking = true;
         },
         0, ""},
        {"two hands, one below double minimum",
         [](TableModel& t, OptionFlags& o, bool&) {
             o.Set(Opt::DoubleLowLimitWithTwoHands);
             t.Bets(2, 18) = WBetChecks(10);
             // The minimum is 5, so two hands need 10 each. A bet of 9 passes the plain minimum
             // and fails only this check; the next case shows that exactly 10 is enough.
             t.Bets(2, 24) = WBetChecks(9);
         },
         4, " Bet must be double table minimum with two hands"},
        {"two hands at double minimum",
         [](TableModel& t, OptionFlags& o, bool&) {
             o.Set(Opt::DoubleLowLimitWithTwoHands);
             t.Bets(2, 18) = WBetChecks(10);
             t.Bets(2, 24) = WBetChecks(10);
         },
         0, ""},
        {"tip above maximum",
         [](TableModel& t, OptionFlags&, bool&) {
             // The tip sits on the second seat, which has no main bet, so a valid main bet on the
             // first seat is needed to get past check 1.
             t.Bets(2, 18) = WBetChecks(10);
             t.Bets(6, 24) = WBetChecks(501);
         },
         5, " Tip above table maximum "},
        {"Multiple Action 2 or 3 bets, second spot empty",
         [](TableModel& t, OptionFlags& o, bool&) {
             // Both options are set, since the second one only refines the first. With the main
             // option alone, the case after this is refused by check 7 for an empty first spot.
             o.Set(Opt::MultipleAction).Set(Opt::MultipleAction2Or3Bets);
             t.Bets(2, 18) = WBetChecks(10);
         },
         6, " Must bet first two spots "},
        {"Multiple Action, first spot empty",
         [](TableModel& t, OptionFlags& o, bool&) {
             o.Set(Opt::MultipleAction);
             t.Bets(12, 18) = WBetChecks(10);
             t.Bets(2, 42) = WBetChecks(10);  // a computer seat's bet passes check 1
         },
         7, " Must bet first spot "},
        {"side bet above main",
         [](TableModel& t, OptionFlags&, bool&) {
             t.Bets(2, 24) = WBetChecks(10);
             // One unit over the main bet is enough for a refusal. The next case has the same bets
             // with the limit switched off.
             t.Bets(9, 24) = WBetChecks(11);
         },
         8, " Side bet cannot be greater than regular bet "},
        {"side bet above main, not limited",
         [](TableModel& t, OptionFlags& o, bool&) {
             o.Set(Opt::SideBetsNotLimitedToMainBet);
             t.Bets(2, 24) = WBetChecks(10);
             t.Bets(9, 24) = WBetChecks(11);
         },
         0, ""},
        {"side bet above maximum",
         [](TableModel& t, OptionFlags& o, bool&) {
             // Without this option the side bet of 501 over a main bet of 10 would already be
             // refused by check 8.
             o.Set(Opt::SideBetsNotLimitedToMainBet);
             t.Bets(2, 18) = WBetChecks(10);
             t.Bets(8, 18) = WBetChecks(501);
         },
         9, " Side bet above table maximum "},
        {"side bet without main bet",
         [](TableModel& t, OptionFlags& o, bool&) {
             o.Set(Opt::SideBetsNotLimitedToMainBet);
             // This bet on the first seat satisfies check 1; the side bet lies on the second seat,
             // where there is no main bet.
             t.Bets(2, 18) = WBetChecks(10);
             t.Bets(8, 24) = WBetChecks(5);
         },
         10, " Cannot make side bet without main bet "},
        {"the third seat is not checked",
         [](TableModel& t, OptionFlags&, bool&) {
             // A main bet of 1 is below the minimum and a side bet of 900 above the maximum, yet
             // neither is refused. The bet still counts as one placed, or check 1 would refuse.
             t.Bets(2, 36) = WBetChecks(1);
             t.Bets(9, 36) = WBetChecks(900);
         },
         0, ""},
        {"no second seat",
         [](TableModel& t, OptionFlags&, bool&) {
             // Zero stands for a seat that is not played. The bet of 5 also shows that the minimum
             // itself is allowed.
             t.UserSpots.Second = 0;
             t.Bets(2, 18) = WBetChecks(5);
         },
         0, ""},
    };
    for (const CheckCase& c : cases) {
        TableModel table = Table();
        OptionFlags options;
        bool tournament = false;
        c.setUp(table, options, tournament);
        const std::optional<BetRefusal> refusal = CheckBets(table, tournament, options);
        if (c.refusedBy == 0) {
            // The streamed message is evaluated only when the check fails, and then the refusal
            // has a value, so reading its text is allowed.
            EXPECT_FALSE(refusal.has_value()) << c.name << ": " << refusal->Text;
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_EQ(refusal->Check, c.refusedBy) << c.name;
        EXPECT_EQ(refusal->Text, c.text) << c.name;
        // Only the missing bet of check 1 is shown in white; the other nine checks use red.
        EXPECT_EQ(refusal->Colour, c.refusedBy == 1 ? StatusColour::White : StatusColour::Red) << c.name;
    }
}

TEST(CheckPlayerMustBet, OnlyTheFirstTwoSeatsCount) {
    TableModel table = Table();
    OptionFlags options;
    table.Bets(2, 36) = WBetChecks(10);  // third seat
    // With the option off nothing is refused. Once it is on, the third seat's bet does not help,
    // while one on the second seat does.
    EXPECT_FALSE(CheckPlayerMustBet(table, options));
    options.Set(Opt::PlayerMustBet);
    ASSERT_TRUE(CheckPlayerMustBet(table, options));
    // Check is 0 in this refusal, although 0 means accepted in the table of the test above. What
    // tells a refusal here is that a value is present.
    EXPECT_EQ(*CheckPlayerMustBet(table, options),
              (BetRefusal{0, " Player must bet ", StatusColour::Yellow}));
    table.Bets(2, 24) = WBetChecks(10);
    EXPECT_FALSE(CheckPlayerMustBet(table, options));
}

TEST(DeferTournamentDeal, OnceForOneHumanWithoutAMainBet) {
    TableModel table = Table();
    // The base call returns true; each later call changes one condition that must turn it false:
    // the third argument, the second, the number of human players, and a main bet.
    EXPECT_TRUE(DeferTournamentDeal(table, true, false));
    EXPECT_FALSE(DeferTournamentDeal(table, true, true));
    EXPECT_FALSE(DeferTournamentDeal(table, false, false));
    table.HumanPlayers = 2;
    EXPECT_FALSE(DeferTournamentDeal(table, true, false));
    // Back to one player, so that the main bet is the only reason left for the last result.
    table.HumanPlayers = 1;
    table.Bets(2, 18) = WBetChecks(5);
    EXPECT_FALSE(DeferTournamentDeal(table, true, false));
}

TEST(BetAmounts, HalfDollarRules) {
    struct Case {
        std::int64_t cents, trimmed, rounded;
    };
    // Both functions take an exact quarter down, even below zero: 375 gives 350 and -75 gives
    // -100. Elsewhere trimming leaves the amount alone, while rounding goes to the nearest half:
    // 140 stays 140 or becomes 150, and 120 stays 120 or becomes 100.
    const std::vector<Case> cases = {
        {375, 350, 350},    {325, 300, 300},    {350, 350, 350},   {140, 140, 150},
        {120, 120, 100},    {20, 20, 0},        {75, 50, 50},      {25, 0, 0},
        {1275, 1250, 1250}, {1025, 1000, 1000}, {-75, -100, -100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimToHalf(CBetChecks(c.cents)), CBetChecks(c.trimmed)) << c.cents;
        EXPECT_EQ(RoundToHalfDollar(CBetChecks(c.cents)), CBetChecks(c.rounded)) << c.cents;
    }
    // Raw amounts are finer than cents. With 10000 to the dollar, 2501 lies just above a quarter
    // and goes up to 50 cents, and 7499 lies just below three quarters and also gives 50.
    EXPECT_EQ(RoundToHalfDollar(Money::FromRaw(2501)), CBetChecks(50));
    EXPECT_EQ(RoundToHalfDollar(Money::FromRaw(7499)), CBetChecks(50));
}

TEST(BetAmounts, SetBetStoresOnlyHalfDollars) {
    BetsTable bets;
    // Raw 13000 is 1.30, which is nearer to 1.50 than to 1.00. The returned amount is the one
    // stored, not the one asked for.
    EXPECT_EQ(SetBet(bets, 2, 18, Money::FromRaw(13000)), CBetChecks(150));
    EXPECT_EQ(bets(2, 18), CBetChecks(150));
    // Adding 10 cents gives 1.60, which rounds back to 1.50, so small additions do not build up in
    // the table.
    EXPECT_EQ(SetBet(bets, 2, 18, bets(2, 18) + CBetChecks(10)), CBetChecks(150));
}

}  // namespace
}  // namespace ovanta
