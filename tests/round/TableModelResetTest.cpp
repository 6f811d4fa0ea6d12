/*
 * Checks the operations that bring a TableModel back to a known state and those that move stakes
 * back to where they came from. The resets differ in how much they wipe, so the tests check what
 * has to survive as closely as what has to go. Many of them start from RoundUnderWay, whose fields
 * are set away from their resting values so that a skipped reset shows. The money tests place
 * distinct or easily summed amounts and compare bankrolls and remaining bets, so a stake that is
 * lost, doubled or sent to the wrong place is noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "round/TableModelReset.h"

namespace ovanta {
namespace {

Money WTableModelReset(std::int64_t units) {
    return Money::FromWhole(units);
}

// A table in the middle of a round: cards dealt and seen, a split, a double, flags raised.
TableModel RoundUnderWay() {
    TableModel m;
    // A seat has six hand indexes, the first for its main hand and the rest for splits. The users
    // sit at seats 3, 4 and 5 (18, 24, 30), while 36 and 37 belong to seat 6 and 47 is the last
    // split hand of seat 7.
    m.UserSpots = {18, 24, 30};
    m.SeatKinds[18] = SeatKind::Human;
    m.SeatKinds[19] = SeatKind::HumanSplit;
    m.SeatKinds[36] = SeatKind::Computer;
    m.SeatKinds[37] = SeatKind::ComputerSplit;
    m.SeatKinds[47] = SeatKind::ComputerSplit;
    m.DoubledHand[19] = 1;
    m.DoubledHand[47] = 1;
    // Covers the dealer (0, 1), a main hand (180, 181), split hands (190, 470) and 480, the very
    // last slot, so a clearing loop that stops early is caught.
    for (int slot : {0, 1, 180, 181, 190, 470, 480}) {
        m.HandCardCodes[static_cast<std::size_t>(slot)] = 14;
        m.HandCardValues[static_cast<std::size_t>(slot)] = 1;
        m.HandCardCopy[static_cast<std::size_t>(slot)] = 14;
        m.HandCardSeen[static_cast<std::size_t>(slot)] = 'Y';
    }
    m.DragState = DragStates::ChipsDropped;
    m.HandInProgress = true;
    m.ContinueRequested = true;
    // False is the unusual value here: a reset has to turn this flag on, whereas it turns the
    // others off.
    m.StepAllowed = false;
    m.TableAway = true;
    m.GameStarted = true;
    m.SettleKindBase = 14;
    // Zeros stand in for the normal pair 10 and 14, so the start-up test can see that the pair is
    // put back.
    m.ActionBetKinds = {0, 0};
    m.ShoeState.CardsDealt = 120;
    return m;
}

// True for an empty array as well, so a check with it says nothing about the size; the sizes are
// tested separately where they matter.
template <typename Array, typename Value>
bool All(const Array& a, Value v) {
    return std::all_of(a.begin(), a.end(), [&](auto x) { return x == v; });
}

TEST(TableModel, ANewModelIsAProgramStart) {
    const TableModel m;
    // The number of cards dealt starts far beyond the size of a shoe, which makes a shuffle due
    // before the first card.
    EXPECT_EQ(m.ShoeState.CardsDealt, 10000);
    EXPECT_TRUE(m.ShoeState.ShuffleDue());
    EXPECT_TRUE(m.StepAllowed);
    EXPECT_FALSE(m.HandInProgress);
    EXPECT_TRUE(All(m.HandCardSeen, 'N'));
    // Every card slot 0..480 has its face flag and shoe place, face down and unplaced at first.
    EXPECT_EQ(m.CardFaceUp.size(), 481u);
    EXPECT_EQ(m.HandCardShoePos.size(), 481u);
    EXPECT_TRUE(All(m.CardFaceUp, std::int16_t{0}));
    EXPECT_TRUE(All(m.HandCardShoePos, std::int16_t{0}));
    EXPECT_EQ(m.ActionBetKinds[0], 10);
    EXPECT_EQ(m.ActionBetKinds[1], 14);
    EXPECT_EQ(m.Bets.Total(), Money());
}

TEST(TableModel, AHandIsDealtToOnlyWithASeatAndAMainBet) {
    // Both conditions are needed, so each is tried without the other: a seat without a bet, then a
    // bet without a seat.
    TableModel m;
    m.SeatKinds[18] = SeatKind::Human;
    EXPECT_FALSE(m.HandIsDealtTo(18));  // a human seat without a main bet
    m.Bets(2, 18) = WTableModelReset(10);
    EXPECT_TRUE(m.HandIsDealtTo(18));
    m.Bets(2, 24) = WTableModelReset(10);
    EXPECT_FALSE(m.HandIsDealtTo(24));  // a bet on an empty seat
    m.Bets(5, 30) = WTableModelReset(5);
    m.SeatKinds[30] = SeatKind::Computer;
    EXPECT_FALSE(m.HandIsDealtTo(30));  // insurance alone is no main bet
}

TEST(TableModel, CurrentSeatFollowsCurrentHand) {
    TableModel m;
    // The seat is the hand index divided by six, rounded down: 11 / 6 gives 1, 12 / 6 gives 2 and
    // 47 / 6 gives 7. The pairs sit at the edges of seats, and hand 0 gives seat 0, the dealer.
    for (const auto& [hand, seat] : {std::pair{6, 1}, {11, 1}, {12, 2}, {47, 7}, {48, 8}, {0, 0}}) {
        m.SetCurrentHand(hand);
        EXPECT_EQ(m.CurrentHand, hand);
        EXPECT_EQ(m.CurrentSeat, seat);
    }
}

TEST(TableModelReset, ProgramStartClearsTheFlagsAndForcesAShuffle) {
    TableModel m = RoundUnderWay();
    m.Bets(2, 18) = WTableModelReset(10);
    ResetTableModelAtStart(m);
    EXPECT_FALSE(m.TableAway);
    EXPECT_EQ(m.DragState, DragStates::Idle);
    EXPECT_FALSE(m.GameStarted);
    EXPECT_EQ(m.ShoeState.CardsDealt, Shoe::kForceShuffle);
    EXPECT_TRUE(m.StepAllowed);
    EXPECT_FALSE(m.HandInProgress);
    EXPECT_FALSE(m.ContinueRequested);
    EXPECT_EQ(m.ActionBetKinds[0], 10);
    EXPECT_EQ(m.ActionBetKinds[1], 14);
    EXPECT_EQ(m.SettleKindBase, 0);
    EXPECT_EQ(m.Bets(2, 18), WTableModelReset(10));  // money is not the start-up's to touch

    // Clearing the cards is a separate step from the start-up reset. It wipes codes, values and
    // seen marks but leaves the copies, so slot 180 still has its 14.
    ClearTableCards(m);
    EXPECT_TRUE(All(m.HandCardCodes, 0));
    EXPECT_TRUE(All(m.HandCardValues, 0));
    EXPECT_TRUE(All(m.HandCardSeen, 'N'));
    EXPECT_EQ(m.HandCardCopy[180], 14);
}

TEST(TableModelReset, TheDealClearsLastRoundsHandsButKeepsSeatsAndCopies) {
    TableModel m = RoundUnderWay();
    ResetHandsForDeal(m);
    EXPECT_TRUE(All(m.HandCardValues, 0));
    EXPECT_TRUE(All(m.HandCardSeen, 'N'));
    EXPECT_EQ(m.HandCardCodes[180], 14);  // codes stay until dealt again
    EXPECT_EQ(m.HandCardCopy[180], 14);   // the missed-error report still reads them
    EXPECT_TRUE(All(m.DoubledHand, 0));
    EXPECT_EQ(m.SeatKinds[18], SeatKind::Human);
    EXPECT_EQ(m.SeatKinds[36], SeatKind::Computer);
    // Split seats exist for one round only. Were they kept, a split hand could still count as
    // occupied in the next round, since HandIsDealtTo asks just for a seat and a main bet.
    EXPECT_EQ(m.SeatKinds[19], SeatKind::Empty);
    EXPECT_EQ(m.SeatKinds[37], SeatKind::Empty);
    EXPECT_EQ(m.SeatKinds[47], SeatKind::Empty);
    EXPECT_EQ(m.DragState, DragStates::Idle);
    // The deal reset leaves the hand marked as in progress, unlike the start-up reset, which ends
    // with it off.
    EXPECT_TRUE(m.HandInProgress);
    EXPECT_FALSE(m.ContinueRequested);
}

TEST(TableModelReset, AForcedShuffleForgetsTheCopiesToo) {
    TableModel m = RoundUnderWay();
    // Unlike ClearTableCards and ResetHandsForDeal, this one wipes the copies too, so nothing
    // remembers the old cards after the shuffle.
    ForgetTableCards(m);
    EXPECT_TRUE(All(m.HandCardCodes, 0));
    EXPECT_TRUE(All(m.HandCardValues, 0));
    EXPECT_TRUE(All(m.HandCardCopy, 0));
}

TEST(TableModelReset, ANewLayoutTakesItsSeatsAndClearsTheMainBets) {
    TableModel m = RoundUnderWay();
    // Seven stakes worth 41 in all. Kinds 2, 3 and 12 are cleared, on the split hand 19 too, which
    // leaves 5 + 1 + 2 = 8.
    m.Bets(2, 18) = WTableModelReset(10);
    m.Bets(3, 18) = WTableModelReset(10);
    m.Bets(2, 19) = WTableModelReset(10);
    m.Bets(5, 18) = WTableModelReset(5);
    m.Bets(6, 18) = WTableModelReset(1);
    m.Bets(9, 24) = WTableModelReset(2);
    m.Bets(12, 24) = WTableModelReset(3);
    // A 0 marks a user place that isn't in use.
    const UserSeats spots{6, 12, 0};
    std::array<std::int16_t, kHandSlots> kinds{};
    kinds[6] = SeatKind::Human;
    kinds[12] = SeatKind::Human;
    // The old seats are replaced, not merged: afterwards the kinds equal the new array, so the
    // computer and split seats of the old round are gone.
    TakeLayoutSeats({kinds, spots}, 6, m);
    EXPECT_EQ(m.SeatCount, 6);
    EXPECT_EQ(m.UserSpots, spots);
    EXPECT_EQ(m.SeatKinds, kinds);
    EXPECT_EQ(m.Bets.Total(), WTableModelReset(8));
    EXPECT_EQ(m.Bets(5, 18), WTableModelReset(5));
    EXPECT_EQ(m.Bets(6, 18), WTableModelReset(1));
    EXPECT_EQ(m.Bets(9, 24), WTableModelReset(2));
}

TEST(TableModelReset, BetsReturnToTheBankrollWithoutMakingOrLosingMoney) {
    TableModel m;
    m.UserSpots = {18, 24, 30};
    m.Bankroll = WTableModelReset(100);
    for (int kind = 0; kind < BetsTable::kKinds; ++kind) {
        // Hands 18 and 23 are the two ends of seat 3, and 30 and 35 those of seat 5, so split
        // hands count as the user's. Hands 36 and 12 lie just outside and have to keep their bets.
        // The amount is the kind plus one, which tells the kinds apart in the sums.
        for (int hand : {18, 23, 24, 30, 35, 36, 12})
            m.Bets(kind, hand) = WTableModelReset(kind + 1);
    }
    // Bankroll and bets together have to stay the same, as returning a stake only moves it: 100 +
    // 7 * 171 = 1297 before and after.
    const Money before = m.Bankroll + m.Bets.Total();
    ReturnUserBetsToBankroll(m);
    EXPECT_EQ(m.Bankroll + m.Bets.Total(), before);
    // Per user hand everything but insurance (6) and tip winnings (8) came back: 171 - 14 = 157.
    EXPECT_EQ(m.Bankroll, WTableModelReset(100 + 5 * 157));
    for (int hand : {18, 23, 24, 30, 35}) {
        EXPECT_EQ(m.Bets(5, hand), WTableModelReset(6));
        EXPECT_EQ(m.Bets(7, hand), WTableModelReset(8));
        EXPECT_EQ(m.Bets(2, hand), Money());
    }
    EXPECT_EQ(m.Bets(2, 36), WTableModelReset(3));  // a computer seat keeps its bets
    EXPECT_EQ(m.Bets(2, 12), WTableModelReset(3));
}

TEST(TableModelReset, BeforeARebuildStakesGoBackToWhereTheyCameFrom) {
    const struct {
        int hand;
        std::int16_t kind;  // SeatKind of the hand
        int betKind;
        Money bankroll;      // the user's Bankroll after the return
        Money seatBankroll;  // SeatBankrolls of the hand's seat after the return
        Money left;          // the stake still on the hand
    } cases[] = {
        {18, SeatKind::Human, 2, WTableModelReset(17), WTableModelReset(0), Money()},  // the user's main bet
        {18, SeatKind::Human, 5, WTableModelReset(10), WTableModelReset(0),
         WTableModelReset(7)},  // the user's insurance stays
        {36, SeatKind::Computer, 2, WTableModelReset(10), WTableModelReset(7),
         Money()},  // a computer bet to its seat
        {37, SeatKind::ComputerSplit, 4, WTableModelReset(10), WTableModelReset(7),
         Money()},  // ... a split hand's too
        {36, SeatKind::Computer, 5, WTableModelReset(10), WTableModelReset(0),
         WTableModelReset(7)},  // kinds 5 to 9 stay
        {36, SeatKind::Computer, 9, WTableModelReset(10), WTableModelReset(0), WTableModelReset(7)},
        {42, SeatKind::Computer, 2, WTableModelReset(10), WTableModelReset(7), Money()},  // seat 7
        {12, SeatKind::Empty, 2, WTableModelReset(10), WTableModelReset(0),
         WTableModelReset(7)},  // no one plays there
    };
    // Each case starts with 10 in the user's bankroll and a single stake of 7. A returned stake
    // makes 17 for the user or 7 in the computer seat's own bankroll, which starts at 0; a stake
    // that stays changes neither. A stake on an empty seat has no owner to return to and stays as
    // well.
    for (const auto& c : cases) {
        TableModel m;
        m.UserSpots = {18, 0, 0};
        m.Bankroll = WTableModelReset(10);
        m.SeatKinds.at(static_cast<std::size_t>(c.hand)) = c.kind;
        m.Bets(c.betKind, c.hand) = WTableModelReset(7);
        // Empty braces mean that neither tips nor side bets are to be kept.
        ReturnBetsBeforeLayout(m, {});
        // SeatBankrolls counts from 0 and seats from 1, so hand 36, seat 6, is found at index 5.
        const auto seat = static_cast<std::size_t>(SeatOfHand(c.hand) - 1);
        EXPECT_EQ(m.Bankroll, c.bankroll) << c.hand << " " << c.betKind;
        EXPECT_EQ(m.SeatBankrolls.at(seat), c.seatBankroll) << c.hand << " " << c.betKind;
        EXPECT_EQ(m.Bets(c.betKind, c.hand), c.left) << c.hand << " " << c.betKind;
    }
}

// A user's tip stays through a rebuild while tipping is allowed, the side bets while Over/Under
// 13 is on; the main bet goes back whatever is kept.
TEST(TableModelReset, ARebuildLeavesTheUsersTipAndSideBetsAsTheyAreKept) {
    // The first flag of keeps is for tips (kind 6) and the second for side bets (kinds 8 and 9).
    // Crossing them shows that neither flag protects the other's kinds, and the last case that
    // both together don't hold back the main bet.
    const struct {
        RebuildKeeps keeps;
        int kind;
        bool stays;
    } cases[] = {
        {{}, 6, false},
        {{}, 8, false},
        {{}, 9, false},
        {{true, false}, 6, true},
        {{true, false}, 9, false},
        {{false, true}, 6, false},
        {{false, true}, 8, true},
        {{false, true}, 9, true},
        {{true, true}, 2, false},
    };
    for (const auto& c : cases) {
        TableModel m;
        m.UserSpots = {18, 24, 0};
        m.Bankroll = WTableModelReset(10);
        for (int hand : {18, 24})
            m.Bets(c.kind, hand) = WTableModelReset(7);
        ReturnBetsBeforeLayout(m, c.keeps);
        const Money left = c.stays ? WTableModelReset(7) : Money();
        EXPECT_EQ(m.Bets(c.kind, 18), left) << c.kind << " " << c.keeps.Tips << c.keeps.SideBets;
        EXPECT_EQ(m.Bets(c.kind, 24), left) << c.kind << " " << c.keeps.Tips << c.keeps.SideBets;
        // Two stakes of 7 come back from hands 18 and 24, so 10 becomes 24; if they stay, the
        // bankroll is still 10.
        EXPECT_EQ(m.Bankroll, WTableModelReset(c.stays ? 10 : 24));
    }
}

TEST(TableModelReset, AnUnplayedUserSeatReturnsNothing) {
    TableModel m;
    // The unused places are 0, which is also a valid hand index, the dealer's. The return has to
    // skip them, or it would collect whatever lies on hand 0.
    m.UserSpots = {18, 0, 0};
    m.Bets(2, 0) = WTableModelReset(7);  // the dealer's place
    m.Bets(2, 18) = WTableModelReset(10);
    ReturnUserBetsToBankroll(m);
    EXPECT_EQ(m.Bankroll, WTableModelReset(10));
    EXPECT_EQ(m.Bets(2, 0), WTableModelReset(7));
}

TEST(TableModelReset, ANewSessionStartsWithTheStartingMoneyAndBareUserSeats) {
    TableModel m;
    m.UserSpots = {18, 24, 30};
    m.Bankroll = WTableModelReset(3);
    // Hand 31 is a split hand of seat 5, so the whole seat has to be cleared and not just its main
    // hand. Hand 36 is a computer's and keeps its bet.
    for (int hand : {18, 24, 30, 31, 36})
        m.Bets(2, hand) = WTableModelReset(10);
    m.Bets(5, 24) = WTableModelReset(5);
    StartSessionMoney(m, WTableModelReset(1000));
    // The starting money replaces the old bankroll of 3, and the cleared bets aren't paid back
    // into it; otherwise the sum would be above 1000.
    EXPECT_EQ(m.Bankroll, WTableModelReset(1000));
    for (int seat : {3, 4, 5})
        EXPECT_EQ(m.Bets.SeatTotal(seat), Money()) << seat;
    EXPECT_EQ(m.Bets(2, 36), WTableModelReset(10));
}

TEST(TableModelReset, LastBetsKeepTheirFixedSlots) {
    // Numbers the stakes 1 to 18, six to a seat, so that every amount names its seat and kind: 1
    // to 6 for hand 18, 7 to 12 for hand 24 and 13 to 18 for hand 30.
    BetsTable bets;
    const UserSeats spots = {18, 24, 30};
    int amount = 1;
    const int kinds[] = {2, 5, 8, 9, 12, 16};
    for (int hand : {18, 24, 30}) {
        for (int kind : kinds)
            bets(kind, hand) = WTableModelReset(amount++);
    }
    // A computer's bet; the 99 must not turn up in any slot.
    bets(2, 36) = WTableModelReset(99);
    const auto last = LastBetsOf(bets, spots);
    // Slots 0, 1 and 20 hold the main bets of the three seats (1, 7, 13). Slots 2 and 3 hold kinds
    // 12 and 16 of the first seat only, so 11, 12, 17 and 18 appear nowhere. Slots 4 to 12 hold
    // kinds 5, 8 and 9 seat by seat, and 13 to 19 stay empty.
    const std::array<std::int64_t, 21> expected = {1,  7,  5, 6, 2, 3, 4, 8, 9, 10, 14,
                                                   15, 16, 0, 0, 0, 0, 0, 0, 0, 13};
    for (std::size_t slot = 0; slot < expected.size(); ++slot)
        EXPECT_EQ(last[slot], WTableModelReset(expected[slot])) << "slot " << slot;

    // With one seat in play the other seats' slots are zero and don't move up, so a slot number
    // means the same whatever the number of seats.
    const auto oneSeat = LastBetsOf(bets, {18, 0, 0});
    EXPECT_EQ(oneSeat[0], WTableModelReset(1));
    EXPECT_EQ(oneSeat[1], Money());
    EXPECT_EQ(oneSeat[20], Money());
    EXPECT_EQ(oneSeat[9], Money());
}

}  // namespace
}  // namespace ovanta
