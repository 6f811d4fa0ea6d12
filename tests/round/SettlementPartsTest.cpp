/*
 * Checks the arithmetic and decisions that end a round, calling the settlement functions directly
 * on small hand-built inputs, with no engine or shoe running. Side bets, custom bonus rows and
 * keep-or-remove decisions are driven by tables of cases, and a failing case is reported by its
 * index. The hand log and result plan tests instead build one record or fact set and change it
 * step by step, so the order of their lines matters. Money goes in as dollars through one helper,
 * while logged amounts are expected in half-dollars. Result texts such as " Win " carry a space on
 * both sides.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/OptionNumbers.h"
#include "round/CustomBonus.h"
#include "round/HandLog.h"
#include "round/ResultSettlement.h"
#include "round/SideBetResults.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

// The half cent added before the cast makes truncation round to the nearest cent, so a double just
// under a whole cent does not lose it. This holds for zero and positive amounts only: D(-20) would
// become -1999 cents. Expected losses are therefore compared as plain integers or as positive
// amounts moved to the rack.
Money D(double dollars) {
    return Money::FromCents(static_cast<std::int64_t>(dollars * 100 + 0.5));
}

// One side bet situation and its expected result. Rows are filled by position, so a new field must
// go where the existing initializers still line up.
struct SideCase {
    std::vector<int> options;
    // The second ring stands before the first, in the order SettleSideBets takes them. In the
    // Over/Under rows the second ring wins on 19 and the first on 10; in the Red/Black rows the
    // second wins on black and the first on red.
    double second, first;
    int c1, c2, up;
    // Only the Twenty-One Madness rows use a draw other than 0. There 120 returns five times the
    // stake and 295 a thousand times, stake included.
    int draw;
    double paid;  // both rings to the bankroll
    // The net result in half-dollars, without the returned stake: losing 5 is -10, and a 5 bet
    // that brings back 40 is a win of 35, logged as 70.
    std::int64_t log;
    char code;
};

// Payout and log are rounded separately, which the small Royal Match bets show. At 2.5 to 1, a
// 1.50 bet with its winnings comes to 5.25 and pays 5.00, while its win of 7.5 half-dollars is
// logged as 8. A 2.50 bet comes to 8.75 and pays 8.50, and its 12.5 half-dollars are logged as 12.
// The code is '9' whenever the first ring settles, even beside the second, in the Over/Under and
// Red/Black rows.
TEST(SettleSideBets, EveryGameWithItsPayouts) {
    const std::vector<SideCase> cases = {
        // Over/Under: a hard 13 loses both rings; a soft hand counts its ace as 1.
        {{Opt::OverUnder13}, 5, 5, 10, 3, 9, 0, 0, -20, '9'},
        {{Opt::OverUnder13}, 0, 5, 1, 9, 9, 0, 10, 10, '9'},
        {{Opt::OverUnder13}, 5, 0, 10, 9, 9, 0, 10, 10, '8'},
        // Both rings settle: the Log holds the sum of both results.
        {{Opt::OverUnder13}, 5, 5, 10, 9, 9, 0, 10, 0, '9'},
        {{Opt::OverUnder13, Opt::UnderPairOfAcesPays7To1}, 0, 5, 1, 14, 9, 0, 40, 70, '9'},
        // Red/Black: a deuce up loses both; the king of clubs (26) is black.
        {{Opt::RedBlack}, 5, 5, 10, 9, 2, 0, 0, -20, '9'},
        {{Opt::RedBlack}, 5, 0, 10, 9, 26, 0, 10, 10, '8'},
        {{Opt::RedBlack}, 0, 5, 10, 9, 27, 0, 10, 10, '9'},
        {{Opt::RoyalMatch, Opt::RoyalMatchPays2_5And25}, 0, 10, 12, 13, 9, 0, 260, 500, 'R'},
        {{Opt::RoyalMatch, Opt::RoyalMatchPays2_5And25}, 0, 5, 2, 5, 9, 0, 17.50, 25, 'R'},
        {{Opt::RoyalMatch, Opt::RoyalMatchPays2_5And25}, 0, 1.50, 2, 5, 9, 0, 5.00, 8, 'R'},
        {{Opt::RoyalMatch, Opt::RoyalMatchPays2_5And25}, 0, 2.50, 2, 5, 9, 0, 8.50, 12, 'R'},
        {{Opt::RoyalMatch}, 0, 10, 12, 13, 9, 0, 110, 200, 'R'},
        {{Opt::RoyalMatch}, 0, 5, 2, 18, 9, 0, 0, -10, 'R'},
        {{Opt::TwentyOneMadness}, 0, 5, 1, 13, 9, 120, 25, 40, 'M'},
        {{Opt::TwentyOneMadness}, 0, 5, 1, 13, 9, 295, 5000, 9990, 'M'},
        {{Opt::TwentyOneMadness}, 0, 5, 10, 13, 9, 0, 0, -10, 'M'},
        // No game for the ring: the second ring's stake stays, the first ring's loses.
        {{}, 5, 0, 10, 9, 9, 0, 0, 0, 'N'},
        {{}, 0, 5, 10, 9, 9, 0, 0, -10, '9'},
        {{Opt::Super7s}, 0, 5, 7, 9, 9, 0, 0, 0, 'N'},
    };
    for (const SideCase& c : cases) {
        // Built anew for each case, so that no game or payout option leaks into the next row.
        OptionFlags options;
        for (int n : c.options)
            options.Set(n);
        const SideBetResults r =
            SettleSideBets(D(c.second), D(c.first), static_cast<std::int16_t>(c.c1),
                           static_cast<std::int16_t>(c.c2), static_cast<std::int16_t>(c.up), options, c.draw);
        // The index comes from the element's address, so the loop variable must stay a reference
        // into the vector; with a copy the subtraction would be meaningless.
        const auto at = "case " + std::to_string(&c - cases.data());
        // Only the sum is compared, so a row with both rings filled does not tell which ring was
        // paid.
        EXPECT_EQ(r.Second.Payout + r.First.Payout, D(c.paid)) << at;
        EXPECT_EQ(r.logoverunder, c.log) << at;
        EXPECT_EQ(r.logsidebet, c.code) << at;
    }
    // The factors step up at fixed draws, so both sides of the first step are checked: 199 still
    // gives 5 and 200 gives 6. The factor includes the stake, so 5 times a 5 bet puts 25 in the
    // bankroll.
    EXPECT_EQ(MadnessFactor(0), 5);
    EXPECT_EQ(MadnessFactor(199), 5);
    EXPECT_EQ(MadnessFactor(200), 6);
    EXPECT_EQ(MadnessFactor(285), 25);
    EXPECT_EQ(MadnessFactor(294), 500);
}

// One switched-on row in set 0; selections by column.
struct BonusRow {
    // A 0 leaves its column without a condition, so an all-zero row fits on any cards. Columns 3
    // to 5 name cards of the hand and column 6 the dealer's up card, where 14 stands for X, a
    // ten-valued card.
    std::array<int, 7> sel{};
    bool split = false, win = false;
    // Pays counts halves of the bet, so 3 on a bet of 10 adds 15. Dollars is a flat amount added
    // on top.
    int pays = 0, dollars = 0;
};

// The position in the vector becomes the row number, and rows are applied in that order.
// Everything goes into set 0; set 1 stays as a new record has it, which a later check relies on.
BonusRecord Record(const std::vector<BonusRow>& rows) {
    BonusRecord r;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        for (int c = 0; c < 7; ++c)
            SetBonusSelection(r, 0, c, row,
                              static_cast<std::int16_t>(rows[i].sel[static_cast<std::size_t>(c)]));
        SetBonusFlag(r, 0, BonusColumn::On, row, true);
        SetBonusFlag(r, 0, BonusColumn::Split, row, rows[i].split);
        SetBonusFlag(r, 0, BonusColumn::Win, row, rows[i].win);
        SetBonusAmount(r, 0, BonusColumn::Pays, row, rows[i].pays);
        SetBonusAmount(r, 0, BonusColumn::Dollars, row, rows[i].dollars);
    }
    return r;
}

// A single bonus row, the hand's card codes in the order dealt, the dealer's up card and whether
// the row should fit.
struct MatchCase {
    BonusRow row;
    std::vector<int> codes;
    int up;
    bool fits;
};

// Card columns are filled greedily, in column order and hand order, with no second try. For the
// row X, king, the hand 13, 12 fails because X uses up the king and the queen cannot replace it,
// while 12, 13 fits. Plain card columns ignore suit, so 7, 20 and 33 are all sevens, and extra
// cards do no harm. A suit column looks at the whole hand: 27, 30 and 35 share a suit, but 5 in
// place of 35 breaks it.
TEST(CustomBonus, MatcherColumns) {
    const std::vector<MatchCase> cases = {
        {{{0, 0, 0, 7, 7, 7, 0}}, {7, 20, 8}, 9, false},
        {{{0, 0, 0, 7, 7, 7, 0}}, {7, 20, 33, 2}, 9, true},
        {{{0, 0, 0, 14, 13, 0, 0}}, {13, 12}, 9, false},  // X takes the king first
        {{{0, 0, 0, 14, 13, 0, 0}}, {12, 13}, 9, true},
        {{{0, 0, 4, 0, 0, 0, 0}}, {27, 30, 5}, 9, false},
        {{{0, 0, 4, 0, 0, 0, 0}}, {27, 30, 35}, 9, true},
        {{{0, 0, 1, 0, 0, 0, 0}}, {41, 45}, 9, true},
        {{{0, 0, 6, 7, 7, 7, 0}}, {7, 7, 7}, 9, true},
        {{{0, 0, 6, 7, 7, 7, 0}}, {7, 7, 20}, 9, false},
        {{{7, 0, 0, 0, 0, 0, 0}}, {2, 3, 4}, 9, true},
        {{{7, 0, 0, 0, 0, 0, 0}}, {2, 3}, 9, false},
        {{{1, 0, 0, 0, 0, 0, 0}}, {2, 3}, 9, true},
        {{{0, 43, 0, 0, 0, 0, 0}}, {10, 10, 5}, 9, true},  // ">20" fits a bust
        {{{0, 11, 0, 0, 0, 0, 0}}, {1, 1}, 9, true},       // a pair of aces is 12
        {{{0, 0, 0, 0, 0, 0, 14}}, {2, 3}, 12, true},      // the dealer's up card, X
        {{{0, 0, 0, 0, 0, 0, 1}}, {1, 3}, 12, false},
    };
    for (const MatchCase& c : cases) {
        const BonusRecord r = Record({c.row});
        // Ten places, with 0 meaning no card, so a short hand ends at the first zero. A case may
        // list at most ten codes.
        std::array<std::int16_t, 10> codes{};
        for (std::size_t i = 0; i < c.codes.size(); ++i)
            codes[i] = static_cast<std::int16_t>(c.codes[i]);
        const BonusHand hand{codes, static_cast<std::int16_t>(c.up), false};
        EXPECT_EQ(BonusRowFits(r, 0, 0, hand, false), c.fits) << "case " << (&c - cases.data());
    }
}

TEST(CustomBonus, EveryFittingRowPaysAndTheRowsAddUp) {
    std::array<std::int16_t, 10> codes = {10, 8};
    const BonusHand hand{codes, 9, false};
    // A losing hand paid by an unconditional row then counts as won for a "Win" row.
    BonusRecord r = Record({{{}, false, false, 3, 5}, {{}, false, true, 2, 0}});
    // The losing text turns into " Bonus " once a row pays. The "Win" row stands second, so by its
    // turn the hand already counts as won.
    BonusPayment p = ApplyCustomBonuses(r, 0, hand, D(10), " Lose ");
    EXPECT_EQ(p.Text, " Bonus ");
    EXPECT_EQ(p.RowsPaid, 2);
    EXPECT_EQ(p.Added, D(30));  // 10 x 3/2 + 5, then 10 x 2/2
    // The bet is rounded half to even: 2.50 pays on 2, 3.50 on 4.
    const BonusRecord one = Record({{{}, false, false, 3, 0}});
    EXPECT_EQ(ApplyCustomBonuses(one, 0, hand, D(2.50), " Win ").Added, D(3));
    EXPECT_EQ(ApplyCustomBonuses(one, 0, hand, D(3.50), " Win ").Added, D(6));
    // Only the bet is rounded, not the product: 5 x 3/2 stays 7.50.
    EXPECT_EQ(ApplyCustomBonuses(one, 0, hand, D(5), " Win ").Added, D(7.50));
    // A split seat passes rows without "Split?"; a huge Pays does not wrap.
    const BonusHand split{codes, 9, true};
    EXPECT_EQ(ApplyCustomBonuses(one, 0, split, D(5), " Win ").RowsPaid, 0);
    // 30000 x 2147483647 / 2 is about 32 million million dollars, far beyond 32 bits, so the
    // product must be formed in 64 bits.
    const BonusRecord huge = Record({{{}, false, false, 2147483647, 0}});
    EXPECT_GT(ApplyCustomBonuses(huge, 0, hand, D(30000), " Win ").Added, D(1000000));
    EXPECT_EQ(BonusSetFor(OptionFlags().Set(Opt::Spanish21)), 1);
    // The row was stored in set 0, so asking for set 1 finds nothing to pay.
    EXPECT_EQ(ApplyCustomBonuses(one, 1, hand, D(5), " Win ").RowsPaid, 0);
}

// The options and the record are carried through the test: late surrender, once set, stays on for
// the staging, and multiple action joins it before the rows are made.
TEST(HandLog, HandsTextLogStatAndStaging) {
    std::array<std::int16_t, 10> places = {1, 20};
    EXPECT_EQ(HandsText(places, 10), "A7vT");
    places = {8, 3};
    EXPECT_EQ(HandsText(places, 27), "83vA");
    EXPECT_EQ(LogStatFor(" Win ", D(5)), 'W');
    EXPECT_EQ(LogStatFor(" 21 ", D(5)), '2');
    // With no money, a win is logged as 'L' and a bonus as 'X', so the letter depends on the
    // amount as well as the text.
    EXPECT_EQ(LogStatFor(" Win ", Money()), 'L');
    EXPECT_EQ(LogStatFor(" Bonus ", Money()), 'X');
    EXPECT_EQ(LogStatFor(" Surrender ", D(5)), 'S');

    OptionFlags options;
    EXPECT_TRUE(HandLogStaged({6, " Win ", 1, SeatKind::Human, 10, false}, options));
    EXPECT_FALSE(HandLogStaged({6, " Win ", 1, SeatKind::Computer, 10, false}, options));
    EXPECT_FALSE(HandLogStaged({7, " Win ", 1, SeatKind::HumanSplit, 0, false}, options));
    // A 0 in the third place holds back a win but not a bust, as the next check shows.
    EXPECT_FALSE(HandLogStaged({6, " Win ", 0, SeatKind::Human, 10, false}, options));
    EXPECT_TRUE(HandLogStaged({6, " Bust ", 0, SeatKind::Human, 10, false}, options));
    options.Set(Opt::LateSurrender);
    EXPECT_TRUE(HandLogStaged({6, " Surrender ", 0, SeatKind::Human, 10, false}, options));
    EXPECT_FALSE(HandLogStaged({6, " Surrender ", 0, SeatKind::Human, 10, true}, options));

    // Money in play is counted with the bankroll: 100 + 10 + 10 + 10 makes 130 dollars, or 260
    // half-dollars. The 5 in tips is left out, and the 50 in markers is logged separately as 100.
    TableModel t;
    t.UserSpots.First = 6;
    t.Bankroll = D(100);
    t.Bets(2, 6) = D(10);
    t.Bets(3, 6) = D(10);
    t.Bets(6, 6) = D(5);  // tips never count
    t.Bets(0, 6) = D(10);
    t.MarkersOutstanding = D(50);
    HandLogRecord record = PreparedHandLogRecord(150, 40, 6, 3);
    EXPECT_EQ(record.logcounttrue_before, 200);
    StageFacts facts;
    facts.Hand = 6;
    facts.ResultText = " Win ";
    facts.DealerHandNumber = 1;
    facts.DealTrueCount = -130;
    facts.DealRunningCount = 0;
    // One of three is logged as 33, a percentage with its fraction dropped. Slot 0 takes
    // PlayAccuracy instead.
    facts.WorkingTallies[3] = {3, 1};
    facts.PlayAccuracy = 97;
    // Starts as something other than 'N', so the later check proves that staging rewrites it.
    record.logdd = 'H';
    StageHandLog(record, t, facts, options);
    EXPECT_EQ(record.currentmoney, 260);
    EXPECT_EQ(record.logmarkers, 100);
    EXPECT_EQ(record.LogCountTrue, 0);
    EXPECT_EQ(record.logcountwhole, 100);
    EXPECT_EQ(record.LogErrArray[3], 33);
    EXPECT_EQ(record.LogErrArray[0], 97);
    EXPECT_EQ(record.logdd, 'N');  // the double-down stake not won
    EXPECT_EQ(record.logstat, 'W');

    options.Set(Opt::MultipleAction);
    // Bets of 10, 0 and 5 become 20 and 10 half-dollars; the empty bet gives no row.
    EXPECT_EQ(RowBets(record, 0, {10, 0, 5}, options), (std::vector<std::int64_t>{20, 10}));
    // The bet passed here is already in half-dollars, so it reaches logbet as 20 without another
    // doubling.
    const LogRow row = HandRow(record, 20, "A7vT", {3, 4, 5, {}}, 2, 18);
    EXPECT_EQ(row.tips, 3);
    EXPECT_EQ(row.logbet, 20);
    EXPECT_EQ(row.Hands, "A7vT");
}

struct KeepCase {
    const char* text;
    bool seat1Last, finalSettlement, unpeeked;
    std::vector<int> options;
    bool remove;
};

// A win leaves only when both flags are set. A bust leaves at once, before the final settlement,
// unless the hole card is unpeeked and the option keeps busted bets. A surrender or a 21 also
// leaves early, but stays when multiple action still needs the hand, and a late surrender stays
// while the hole card is unpeeked.
TEST(ResultSettlement, KeepOrRemove) {
    const std::vector<KeepCase> cases = {
        {" Win ", true, true, false, {}, true},
        {" Win ", false, true, false, {}, false},
        {" Bust ", false, false, false, {}, true},
        {" Bust ", false, true, false, {}, false},
        {" Bust ", false, false, true, {Opt::BustedBetsRemainIfNoPeek}, false},
        {" Bust ", false, false, true, {}, true},
        {" Surrender ", false, false, false, {Opt::EarlySurrender}, true},
        {" Surrender ", false, false, true, {Opt::LateSurrender}, false},
        {" Surrender ", false, false, false, {Opt::LateSurrender, Opt::MultipleAction}, false},
        {" 21 ", false, false, false, {}, true},
        {" 21 ", false, false, false, {Opt::MultipleAction}, false},
    };
    for (const KeepCase& c : cases) {
        OptionFlags options;
        for (int n : c.options)
            options.Set(n);
        ResultFacts facts;
        facts.Hand = 6;
        facts.Text = c.text;
        facts.Seat1DiscardedLast = c.seat1Last;
        facts.FinalSettlement = c.finalSettlement;
        facts.UnpeekedHoleCard = c.unpeeked;
        EXPECT_EQ(RemoveAtSettlement(facts, options), c.remove) << "case " << (&c - cases.data());
    }
    {
        // Multiple Action: a hand settled against an earlier dealer hand stays for the next one.
        ResultFacts facts;
        facts.Hand = 6;
        facts.Text = " Win ";
        facts.Seat1DiscardedLast = facts.FinalSettlement = true;
        const OptionFlags options = OptionFlags().Set(Opt::MultipleAction);
        EXPECT_TRUE(RemoveAtSettlement(facts, options));
        // Only this fact changes between the two checks, so it alone turns removal into keeping.
        facts.DealerHandsToCome = true;
        EXPECT_FALSE(RemoveAtSettlement(facts, options));
    }
    TableModel t;
    t.Bets(1, 6) = D(5);
    t.Bets(3, 6) = D(10);
    // The same facts are edited between the checks below, so the split count of 2 set for the
    // losing hand still holds for the surrender. With that count a loss moves nothing to the rack
    // and asks for a merge, while a surrender still sends 5.
    ResultFacts facts{6, " Win ", 0, true, false, false, D(10)};
    EXPECT_EQ(PlanResult(t, facts, OptionFlags()).RackToHand, D(15));
    facts.Text = " Lose ";
    EXPECT_EQ(PlanResult(t, facts, OptionFlags()).HandToRack, D(10));
    facts.SeatSplitCount = 2;
    EXPECT_EQ(PlanResult(t, facts, OptionFlags()).HandToRack, Money());
    EXPECT_TRUE(PlanResult(t, facts, OptionFlags()).MergeWinnings);
    facts.Text = " Surrender ";
    EXPECT_EQ(PlanResult(t, facts, OptionFlags()).HandToRack, D(5));
    EXPECT_TRUE(IsWinningText(" Bonus "));
    EXPECT_FALSE(IsWinningText(" Push "));
}

}  // namespace
}  // namespace ovanta
