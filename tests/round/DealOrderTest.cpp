/*
 * Checks the planning of a round's opening deal and the insurance and peek rules that follow it.
 * Most tests build a table with Table, switch options on, call PlanInitialDeal and read the
 * resulting steps back through Slots or FaceOf. The plan is plain data: its steps give slot, face,
 * hook and shift in dealing order, so no window is needed. Slots are numbered hand * 10 + card,
 * seats use hands 6, 12 and so on up to 42, and the dealer is hand 0. Tests that reuse one options
 * object or table build on its earlier changes, so their statements depend on order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "round/DealOrder.h"
#include "round/InsuranceRules.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

// Shorthand for a whole-unit amount, used for bets and charges.
Money WDealOrder(std::int64_t units) {
    return Money::FromWhole(units);
}

// Seats with a main bet; `humans` are SeatKinds 1, the rest computer seats.
TableModel Table(const std::vector<int>& betting, const std::vector<int>& humans = {}) {
    TableModel t;
    t.UserSpots = {18, 0, 0};
    for (int hand : betting) {
        // Bets are placed first with each seat marked as a computer; the loop over humans then
        // overrides the kind and adds no bet. A human hand must therefore be in both lists to take
        // part in the deal.
        t.SeatKinds[static_cast<std::size_t>(hand)] = SeatKind::Computer;
        t.Bets(2, hand) = WDealOrder(10);
    }
    for (int hand : humans)
        t.SeatKinds[static_cast<std::size_t>(hand)] = SeatKind::Human;
    return t;
}

// Keeps the slots in dealing order, so a comparison checks the order as well as the set of cards.
std::vector<int> Slots(const DealPlan& plan) {
    std::vector<int> slots;
    for (const DealStep& s : plan.Steps)
        slots.push_back(s.Slot);
    return slots;
}

// Returns the face of the first step for the slot, or -1 when the plan deals no card there, which
// keeps a missing card distinct from a face-down 0.
int FaceOf(const DealPlan& plan, int slot) {
    for (const DealStep& s : plan.Steps) {
        if (s.Slot == slot) return s.Face;
    }
    return -1;
}

TEST(DealOrder, SeatsThenDealerInTwoPasses) {
    RandomEngine random(1);
    const TableModel table = Table({6, 18, 42}, {18});
    const DealPlan plan = PlanInitialDeal(table, {}, {}, {}, random);
    // Slot 181 is the second card of hand 18. The dealer's slots 0 and 1 close the first and
    // second pass.
    EXPECT_EQ(Slots(plan), (std::vector<int>{60, 180, 420, 0, 61, 181, 421, 1}));
    EXPECT_EQ(plan.FirstToAct, 6);
    EXPECT_EQ(plan.LastSweptHand, 42);
    EXPECT_EQ(FaceOf(plan, 0), 0);  // dealt down, turned up after the deal
    EXPECT_EQ(FaceOf(plan, 1), 0);
    EXPECT_EQ(FaceOf(plan, 181), 1);
    // Step 3 is the dealer's first card, after the first cards of the three betting hands.
    EXPECT_EQ(plan.Steps[3].Hook, 1);
}

TEST(DealOrder, DealerCardsUnderTheOptions) {
    struct Case {
        std::vector<int> options;
        std::vector<int> dealerFaces;  // slot 0, then slot 1 when dealt
    };
    // DoubleExposure shows both dealer cards whether or not FirstDealerCardUp is on.
    // MultipleAction, NoDealerHoleCard and SevenAndAHalf leave slot 1 out of the plan, so their
    // lists have a single face.
    const std::vector<Case> cases = {
        {{}, {0, 0}},
        {{Opt::FirstDealerCardUp}, {1, 0}},
        {{Opt::DoubleExposure}, {1, 1}},
        {{Opt::DoubleExposure, Opt::FirstDealerCardUp}, {1, 1}},
        {{Opt::MultipleAction}, {0}},
        {{Opt::NoDealerHoleCard, Opt::FirstDealerCardUp}, {1}},
        {{Opt::SevenAndAHalf}, {1}},
    };
    for (const Case& c : cases) {
        OptionFlags options;
        for (int n : c.options)
            options.Set(n);
        RandomEngine random(1);
        const DealPlan plan = PlanInitialDeal(Table({12}), options, {}, {}, random);
        std::vector<int> faces;
        for (const DealStep& s : plan.Steps) {
            // Slots 0 to 9 belong to hand 0, the dealer; the lowest seat slot is 60.
            if (s.Slot < 10) faces.push_back(s.Face);
        }
        // The loop variable is a reference into the vector, so the pointer difference is the
        // case's index. A copy would break it.
        EXPECT_EQ(faces, c.dealerFaces) << "case " << (&c - cases.data());
    }
}

// SevenAndAHalf overrides CardsDealtFaceDown here: both seats and the dealer get their one card
// face up, and the hook stays -1, even on the dealer's card.
TEST(DealOrder, SevenAndAHalfDealsOneCardEachFaceUpWithoutHook) {
    RandomEngine random(1);
    OptionFlags options;
    options.Set(Opt::SevenAndAHalf).Set(Opt::CardsDealtFaceDown);
    const DealPlan plan = PlanInitialDeal(Table({6, 24}), options, {}, {}, random);
    EXPECT_EQ(plan.Steps,
              (std::vector<DealStep>{{60, 1, -1, false}, {240, 1, -1, false}, {0, 1, -1, false}}));
}

TEST(DealOrder, RotateDealStartsAfterTheLastStartInBothPasses) {
    RandomEngine random(1);
    DealPlanInputs inputs;
    inputs.Tournament = true;
    inputs.RotateDeal = true;
    // The last deal started at hand 30, so the search begins at 36, which has a bet. The sweep
    // then wraps to 6 and 18 before the dealer, and the plan hands back 36 as the new rotation.
    inputs.DealRotation = 30;
    inputs.SeatCount = 6;
    const DealPlan plan = PlanInitialDeal(Table({6, 18, 36}), {}, inputs, {}, random);
    EXPECT_EQ(Slots(plan), (std::vector<int>{360, 60, 180, 0, 361, 61, 181, 1}));
    EXPECT_EQ(plan.FirstToAct, 36);
    EXPECT_EQ(plan.DealRotation, 36);
    // Without a tournament the rotation is not used.
    inputs.Tournament = false;
    EXPECT_EQ(PlanInitialDeal(Table({6, 18, 36}), {}, inputs, {}, random).FirstToAct, 6);
}

// The search steps by 6 from the hand after the last start, wraps from 36 to 6 and tries the last
// start itself at the end. From 12 with a bet at 12 alone, it passes 18, 24, 30, 36 and 6 before
// returning 12.
TEST(NextDealRotation, BoundedSearchRoundTheSixSeats) {
    EXPECT_EQ(NextDealRotation(Table({6, 18, 36}), 30), 36);
    EXPECT_EQ(NextDealRotation(Table({6, 18, 36}), 36), 6);
    EXPECT_EQ(NextDealRotation(Table({12}), 12), 12);
    EXPECT_EQ(NextDealRotation(Table({24}), 0), 24);
    // Only hand 42 bets: no start among 6..36, the search ends and the deal runs in plain order.
    EXPECT_EQ(NextDealRotation(Table({42}), 18), 6);
    EXPECT_EQ(NextDealRotation(Table({}), 6), 6);
    // The first argument is the number of seats, which sets where the sweep wraps: after hand 42
    // with seven seats, after 36 with six.
    EXPECT_EQ(DealSweep(7, 24), (std::vector<int>{24, 30, 36, 42, 6, 12, 18}));
    EXPECT_EQ(DealSweep(6, 6), (std::vector<int>{6, 12, 18, 24, 30, 36}));
}

TEST(DealOrder, FaceDownGameAndPeekRightLeft) {
    // Human at 18; computers at 12 (left of it) and 24 (right of it) and 42.
    const TableModel table = Table({12, 18, 24, 42}, {18});
    OptionFlags options;
    options.Set(Opt::CardsDealtFaceDown);
    RandomEngine random(1);
    DealPlan plan = PlanInitialDeal(table, options, {}, {}, random);
    EXPECT_EQ(FaceOf(plan, 120), 0);
    EXPECT_EQ(FaceOf(plan, 180), 0);

    options.Set(Opt::PeekRight);
    // Hand 12 has the human at 12 + 6 = 18 and is shown. Hand 24 has no human at 30, so it stays
    // down.
    plan = PlanInitialDeal(table, options, {}, {}, random);
    EXPECT_EQ(FaceOf(plan, 120), 1);  // next seat (hand + 6) is human
    EXPECT_EQ(FaceOf(plan, 240), 0);
    EXPECT_EQ(FaceOf(plan, 420), 0);
    EXPECT_EQ(FaceOf(plan, 180), 0);  // a human hand is never shown this way

    // The options carry over from the steps above, so PeekRight must be cleared before PeekLeft
    // can be judged alone. Hand 24 now shows because 24 - 6 = 18 is human.
    options.Set(Opt::PeekRight, false).Set(Opt::PeekLeft);
    plan = PlanInitialDeal(table, options, {}, {}, random);
    EXPECT_EQ(FaceOf(plan, 120), 0);
    EXPECT_EQ(FaceOf(plan, 240), 1);

    // Randomize Hand: one flip per side per round for every card of that side.
    options.Set(Opt::PeekRight).Set(Opt::RandomizeHand);
    // The first flip is for the right side and the second for the left, so both cards of hand 12
    // show and both of hand 24 stay down.
    plan = PlanInitialDeal(table, options, {}, PeekFlips{true, false}, random);
    EXPECT_EQ(FaceOf(plan, 120), 1);
    EXPECT_EQ(FaceOf(plan, 121), 1);
    EXPECT_EQ(FaceOf(plan, 240), 0);
    EXPECT_EQ(FaceOf(plan, 241), 0);
}

TEST(DealOrder, RandomizeCardShowsAboutHalf) {
    const TableModel table = Table({12, 18}, {18});
    OptionFlags options;
    options.Set(Opt::CardsDealtFaceDown).Set(Opt::PeekRight).Set(Opt::RandomizeCard);
    // One engine serves the whole loop, so successive plans draw fresh numbers, while the fixed
    // seed makes the count repeatable. With even odds the spread over 2000 draws is about 22
    // cards, so the tolerance of 100 is wide.
    RandomEngine random(4);
    int up = 0;
    for (int i = 0; i < 2000; ++i)
        up += FaceOf(PlanInitialDeal(table, options, {}, {}, random), 120);
    EXPECT_NEAR(up, 1000, 100);
}

TEST(DealOrder, FirstHandFaceUp) {
    OptionFlags options;
    options.Set(Opt::CardsDealtFaceDown).Set(Opt::FirstHandFaceUp);
    TableModel table = Table({18, 24}, {18, 24});
    table.UserSpots = {18, 24, 0};
    // Picks the first of the user's spots that has a main bet. Once hand 18 loses its bet the
    // choice moves to 24, and with two human players the result is 0, meaning no hand.
    EXPECT_EQ(FirstHandFaceUp(table, options), 18);
    RandomEngine random(1);
    DealPlan plan = PlanInitialDeal(table, options, {}, {}, random);
    EXPECT_EQ(FaceOf(plan, 180), 1);
    EXPECT_EQ(FaceOf(plan, 181), 1);
    EXPECT_EQ(FaceOf(plan, 240), 0);
    table.Bets(2, 18) = Money();
    EXPECT_EQ(FirstHandFaceUp(table, options), 24);
    table.HumanPlayers = 2;
    EXPECT_EQ(FirstHandFaceUp(table, options), 0);
}

TEST(DealOrder, AnimatedTopDealerShiftsTheFirstCard) {
    OptionFlags options;
    options.Set(Opt::AnimateCards);
    RandomEngine random(1);
    DealPlan plan = PlanInitialDeal(Table({6}), options, {}, {}, random);
    // With one seat the steps run 60, 0, 61, 1, so index 1 is the dealer's first card and index 3
    // the second.
    EXPECT_TRUE(plan.Steps[1].ShiftedDealerCard);
    EXPECT_FALSE(plan.Steps[3].ShiftedDealerCard);
    DealPlanInputs side;
    side.DealerAtTop = false;
    EXPECT_FALSE(PlanInitialDeal(Table({6}), options, side, {}, random).Steps[1].ShiftedDealerCard);
    EXPECT_TRUE(UpCardTurnAnimated(options));
    // With both dealer cards exposed there is no later turn to animate, so the shift and the
    // animated turn go away together.
    options.Set(Opt::DoubleExposure);
    EXPECT_FALSE(PlanInitialDeal(Table({6}), options, {}, {}, random).Steps[1].ShiftedDealerCard);
    EXPECT_FALSE(UpCardTurnAnimated(options));
}

TEST(DealOrder, SmallDecisionsOfTheDeal) {
    OptionFlags options;
    EXPECT_FALSE(BurnBeforeRound(options, 30, 2));
    options.Set(Opt::BurnCardBeforeEachRound);
    EXPECT_TRUE(BurnBeforeRound(options, 30, 2));
    EXPECT_FALSE(BurnBeforeRound(options, 2, 2));  // a fresh shoe has just burnt

    TableModel table = Table({6, 18, 24}, {18, 24});
    // Three hands bet but two are human, so a charge of 1 totals 2: the computer seat adds
    // nothing. Passing true makes the total zero.
    EXPECT_EQ(HandChargeTotal(table, false, WDealOrder(1)), WDealOrder(2));
    EXPECT_EQ(HandChargeTotal(table, true, WDealOrder(1)), Money());

    OptionFlags ten;
    ten.Set(Opt::TenUpExposesHoleCard);
    EXPECT_TRUE(ExposeHoleCardAtOnce(ten, 10));
    EXPECT_FALSE(ExposeHoleCardAtOnce(ten, 9));
}

// The settings run backwards: 100 means no flash and 0 nearly always. The results fit a strict
// test of the draw against the setting as a fraction, so 0.999 fails against 1 and 0.001 passes
// against 0.
TEST(HoleCardFlash, ChancesAndRules) {
    OptionFlags options;
    options.Set(Opt::PeekAtDealerDownCard);
    EXPECT_FALSE(HoleCardFlash(options, 5, 0.999, 0, 100, 100));  // setting 0 per cent
    EXPECT_TRUE(HoleCardFlash(options, 5, 0.001, 0, 0, 100));     // setting 100 per cent
    EXPECT_FALSE(HoleCardFlash(options, 5, 0.0, 0, 0, 100));      // except a draw of exactly 0
    options.Set(Opt::DoubleExposure);
    EXPECT_FALSE(HoleCardFlash(options, 5, 0.5, 0, 0, 100));

    OptionFlags peek;
    peek.Set(Opt::PeekWhenDealerPeeks).Set(Opt::DealerPeeksOnAce);
    // This path uses the second draw and setting, and needs the dealer to peek: the ace qualifies,
    // the ten does not, and without a hole card nothing can flash.
    EXPECT_TRUE(HoleCardFlash(peek, 1, 0, 0.5, 100, 0));
    EXPECT_FALSE(HoleCardFlash(peek, 10, 0, 0.5, 100, 0));
    peek.Set(Opt::NoDealerHoleCard);
    EXPECT_FALSE(HoleCardFlash(peek, 1, 0, 0.5, 100, 0));
}

TEST(InsuranceRules, OfferPeekAndUnpeekedHoleCard) {
    OptionFlags options;
    options.Set(Opt::Insurance).Set(Opt::DealerPeeksOnAce);
    EXPECT_TRUE(InsuranceOffered(options, 1, 12, 0, 0));
    EXPECT_FALSE(InsuranceOffered(options, 10, 12, 0, 0));
    options.Set(Opt::InsureBlackjackOnly);
    // Totals of 12 and 20 do not qualify under InsureBlackjackOnly; a 21 in the last place does,
    // even beside a 12.
    EXPECT_FALSE(InsuranceOffered(options, 1, 12, 20, 0));
    EXPECT_TRUE(InsuranceOffered(options, 1, 12, 0, 21));
    EXPECT_TRUE(DealerPeeks(options, 1));  // no window, still a peek
    // The copy still carries InsureBlackjackOnly, so a 21 is passed to satisfy it and the refusal
    // comes from SevenAndAHalf.
    OptionFlags seven = options;
    seven.Set(Opt::SevenAndAHalf);
    EXPECT_FALSE(InsuranceOffered(seven, 1, 21, 0, 0));
    EXPECT_FALSE(UnpeekedHoleCard(seven, 1, false));

    struct PeekCase {
        std::vector<int> options;
        int up;
        bool peeks, unpeeked;
    };
    // A hole card is unpeeked when the up card is an ace or ten and no peek took place. A nine
    // gives false for both, since it cannot start a two-card blackjack.
    const std::vector<PeekCase> cases = {
        {{Opt::DealerPeeksOnAce}, 1, true, false},
        {{Opt::DealerPeeksOnAce}, 10, false, true},
        {{Opt::DealerPeeksOn10}, 10, true, false},
        {{Opt::DealerPeeksOn10, Opt::Player21TiesDealer10UpBlackjack}, 10, false, true},
        {{Opt::TenUpExposesHoleCard}, 10, true, false},
        {{Opt::DealerPeeksOn10}, 1, false, true},
        {{Opt::DealerPeeksOn10, Opt::DealerPeeksOnAce}, 9, false, false},
    };
    for (const PeekCase& c : cases) {
        OptionFlags o;
        for (int n : c.options)
            o.Set(n);
        const bool peeks = DealerPeeks(o, c.up);
        EXPECT_EQ(peeks, c.peeks) << "case " << (&c - cases.data());
        EXPECT_EQ(UnpeekedHoleCard(o, c.up, peeks), c.unpeeked) << "case " << (&c - cases.data());
    }
    EXPECT_STREQ(NoBlackjackPeekText({}), " No Dealer Blackjack ");
    EXPECT_STREQ(NoBlackjackPeekText(OptionFlags().Set(Opt::TenUpExposesHoleCard)), "");
    EXPECT_STREQ(NoBlackjackPeekText(OptionFlags().Set(Opt::UltraReal)), "");
}

TEST(InsuranceRules, TurnOrderOfHumanSeats) {
    TableModel table = Table({18, 24, 30}, {18, 24, 30});
    // The result holds seat numbers, hand / 6, so hands 18, 24 and 30 become 3, 4 and 5. With the
    // flag on, the order starts after the given hand's seat and wraps round; with it off, that
    // hand does not matter.
    EXPECT_EQ(InsuranceTurnOrder(table, false, 24), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(InsuranceTurnOrder(table, true, 18), (std::vector<int>{4, 5, 3}));
    EXPECT_EQ(InsuranceTurnOrder(table, true, 24), (std::vector<int>{5, 3, 4}));
    EXPECT_EQ(InsuranceTurnOrder(table, true, 30), (std::vector<int>{3, 4, 5}));
    table.Bets(2, 24) = Money();
    EXPECT_EQ(InsuranceTurnOrder(table, true, 24), (std::vector<int>{5, 3}));
}

TEST(InsuranceRules, TimeOutIsJudgedAtTheUsersFirstUninsuredHand) {
    TableModel table = Table({6, 18, 24, 42}, {18, 24});
    table.UserSpots = {18, 24, 0};
    table.CurrentHand = 42;                     // the last hand of the sweep, a computer's
    EXPECT_EQ(InsuranceTimeOutHand(table), 0);  // no cards yet
    // Slots 180 and 240 are the first cards of the user's two hands. Row 5 holds the insurance
    // bet, so each stake placed there moves the answer to the next spot, and 0 means no uninsured
    // hand is left.
    table.HandCardValues[180] = 10;
    table.HandCardValues[240] = 9;
    EXPECT_EQ(InsuranceTimeOutHand(table), 18);
    table.Bets(5, 18) = WDealOrder(5);
    EXPECT_EQ(InsuranceTimeOutHand(table), 24);
    table.Bets(5, 24) = WDealOrder(5);
    EXPECT_EQ(InsuranceTimeOutHand(table), 0);
}

}  // namespace
}  // namespace ovanta
