/*
 * Follows a dealer error from the draw that decides it to its end. MakeDealerError fills the one
 * pending slot, AttachDealerErrorLogRow ties it to a Log row, and then either ClaimDealerError
 * pays the shortfall or ReportMissedDealerError gives it up; both empty the slot. The chance tests
 * cover the step before, where a random draw is held against a limit taken from the error rate.
 */
#include "play/DealerErrors.h"

#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"

namespace ovanta {
namespace {

constexpr int kErrorHand = 24;

Money Whole(int units) {
    return Money::FromWhole(units);
}

// The claim on a 10 bet after each error, with the table as the error left it: the winnings the
// player holds after the claim and what the Log rows gain in doubled units (twice the shortfall).
TEST(DealerErrorClaimTest, PaysTheShortfallOnceToTheTableAndTwiceToTheLog) {
    // The insurance case raises the winnings from 10 to 15 and the Log by 2 * 5 = 10. The
    // blackjack shortfall goes to bet row 4 instead of row 3. For a busted good hand the total
    // decides: 18 claims twice the bet, 20 claims the bet once, and 21 claims nothing, yet still
    // counts as caught.
    const struct {
        DealerErrorKind kind;
        Money shortfall;
        int kind3Before, kind4Before;
        int kind3After, kind4After;
        std::int64_t logIncrease;
    } cases[] = {
        {DealerErrorKind::InsuranceMispaid, InsuranceMispaidShortfall(Whole(5)), 10, 0, 15, 0, 10},
        {DealerErrorKind::BlackjackMispaid, BlackjackMispaidShortfall(Whole(10)), 10, 0, 10, 5, 10},
        {DealerErrorKind::WinningHandNotPaid, WinningHandNotPaidShortfall(Whole(10)), 0, 0, 10, 0, 20},
        {DealerErrorKind::BustedGoodHand, BustedGoodHandShortfall(Whole(10), 18), 0, 0, 20, 0, 40},
        {DealerErrorKind::BustedGoodHand, BustedGoodHandShortfall(Whole(10), 20), 0, 0, 10, 0, 20},
        {DealerErrorKind::BustedGoodHand, BustedGoodHandShortfall(Whole(10), 21), 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string name = DealerErrorDescription(c.kind);
        BetsTable bets;
        bets(2, kErrorHand) = Whole(10);
        bets(3, kErrorHand) = Whole(c.kind3Before);
        bets(4, kErrorHand) = Whole(c.kind4Before);
        PendingDealerError pending;
        ASSERT_TRUE(MakeDealerError(pending, c.kind, kErrorHand, c.shortfall)) << name;
        // The id is larger than 32 bits can hold, so a narrowing anywhere on its way to the result
        // would show.
        AttachDealerErrorLogRow(pending, kErrorHand, 5'000'000'123LL);
        const FoulClaimResult r = ClaimDealerError(pending, bets);
        EXPECT_TRUE(r.Caught) << name;
        EXPECT_EQ(r.Message, "You caught a dealer error: " + name);
        EXPECT_EQ(bets(3, kErrorHand), Whole(c.kind3After)) << name;
        EXPECT_EQ(bets(4, kErrorHand), Whole(c.kind4After)) << name;
        // The stake in row 2 must stay as it was; a claim adds to the winnings alone.
        EXPECT_EQ(bets(2, kErrorHand), Whole(10)) << name;
        EXPECT_EQ(r.Log.RowId, 5'000'000'123LL) << name;
        EXPECT_EQ(r.Log.Increase, c.logIncrease) << name;
        EXPECT_FALSE(pending.Pending()) << name;
    }
}

TEST(DealerErrorClaimTest, AClaimWithNothingPendingChangesNothing) {
    BetsTable bets;
    bets(3, kErrorHand) = Whole(10);
    PendingDealerError pending;
    const FoulClaimResult r = ClaimDealerError(pending, bets);
    EXPECT_FALSE(r.Caught);
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(bets(3, kErrorHand), Whole(10));
}

TEST(DealerErrorClaimTest, OneErrorAtATimeAndTheRowOfItsOwnHand) {
    PendingDealerError pending;
    EXPECT_TRUE(MakeDealerError(pending, DealerErrorKind::WinningHandNotPaid, kErrorHand, Whole(10)));
    // A second error is refused while one is pending, and the first keeps its kind.
    EXPECT_FALSE(MakeDealerError(pending, DealerErrorKind::BlackjackMispaid, 30, Whole(5)));
    EXPECT_EQ(pending.Kind, DealerErrorKind::WinningHandNotPaid);
    AttachDealerErrorLogRow(pending, 30, 77);  // another hand's row
    // 0 means that no row is attached yet.
    EXPECT_EQ(pending.LogRowId, 0);
    AttachDealerErrorLogRow(pending, kErrorHand, 78);
    AttachDealerErrorLogRow(pending, kErrorHand, 79);  // a later row of the same seat does not move it
    EXPECT_EQ(pending.LogRowId, 78);
    const MissedDealerError missed = ReportMissedDealerError(pending);
    EXPECT_EQ(missed.Message, "You missed a dealer error: Winning hand not paid");
    EXPECT_EQ(missed.LogRowId, 78);
    EXPECT_FALSE(pending.Pending());
    // The first report emptied the slot, so a second one finds no hand and returns 0.
    EXPECT_EQ(ReportMissedDealerError(pending).Hand, 0);
}

TEST(DealerErrorClaimTest, ShortfallsKeepToHalfDollars) {
    // Half of 7.50 is 3.75, which goes down to 3.50; half of 5 is 2.50 and stays.
    EXPECT_EQ(BlackjackMispaidShortfall(Money::FromCents(750)), Money::FromCents(350));
    EXPECT_EQ(BlackjackMispaidShortfall(Whole(5)), Money::FromCents(250));
    EXPECT_EQ(BustedGoodHandShortfall(Money::FromCents(250), 17), Whole(5));
}

TEST(DealerErrorChanceTest, EachKindTakesItsShareOfTheRate) {
    const double rate = DealerErrorRate(50);
    EXPECT_DOUBLE_EQ(rate, 0.3);
    // At a rate of 0.3 the limits are 0.15, 0.6, 0.45 and 0.2, that is 1/2, 2, 3/2 and 2/3 of the
    // rate. A draw must be below its limit, so one equal to it makes no error.
    const struct {
        DealerErrorKind kind;
        double below, notBelow;
    } cases[] = {
        {DealerErrorKind::BustedGoodHand, 0.149, 0.15},
        {DealerErrorKind::WinningHandNotPaid, 0.599, 0.6},
        {DealerErrorKind::BlackjackMispaid, 0.449, 0.45},
        {DealerErrorKind::InsuranceMispaid, 0.199, 0.2},
        {DealerErrorKind::None, -1.0, 0.0},
    };
    for (const auto& c : cases) {
        // None has no draw that succeeds, so its below value is a filler and is skipped.
        if (c.kind != DealerErrorKind::None) {
            EXPECT_TRUE(DealerErrorDrawn(c.kind, rate, c.below));
        }
        EXPECT_FALSE(DealerErrorDrawn(c.kind, rate, c.notBelow));
    }
    // With a rate of 0 the limit is 0 as well, and even the lowest draw is not below it.
    EXPECT_FALSE(DealerErrorDrawn(DealerErrorKind::WinningHandNotPaid, DealerErrorRate(0), 0.0));
}

TEST(DealerErrorChanceTest, BustedAGoodHandOnlyOnAHumansOwnUndoubledTwenty) {
    OptionFlags on;
    on.Set(Opt::BustOn21OrLess);
    // The first row is the one that is due; each other row changes a single input from it, so a
    // failure points at the condition that was lost.
    const struct {
        bool option;
        std::int16_t seatKind;
        bool pending, sideways;
        int total;
        bool due;
    } cases[] = {
        {true, 1, false, false, 20, true},  {false, 1, false, false, 20, false},
        {true, 2, false, false, 20, false}, {true, 3, false, false, 20, false},
        {true, 1, true, false, 20, false},  {true, 1, false, true, 20, false},
        {true, 1, false, false, 19, false}, {true, 1, false, false, 21, false},
    };
    for (const auto& c : cases) {
        const BustedGoodHandInputs hand{c.seatKind, c.pending, c.sideways, c.total};
        EXPECT_EQ(BustedGoodHandDue(hand, c.option ? on : OptionFlags{}, 0.3, 0.1), c.due)
            << c.seatKind << c.pending << c.sideways << c.total;
    }
    // The same good hand with a draw at the limit, 0.3 / 2 = 0.15, is not due.
    EXPECT_FALSE(BustedGoodHandDue({1, false, false, 20}, on, 0.3, 0.15));
}

}  // namespace
}  // namespace ovanta
