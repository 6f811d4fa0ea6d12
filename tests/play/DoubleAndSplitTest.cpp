/*
 * Checks doubling and splitting as a plan followed by its application. PlanDouble and PlanSplit
 * work out amounts or slots and may refuse; ApplyDouble and ApplySplitSlots then change the
 * TableModel. AfterDoubleCard and AfterSplitCard decide from the hand and the options whether play
 * goes on. The tests fill a bare table by hand, so no shoe or running round is needed.
 */
#include "play/DoubleAndSplit.h"

#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

Money WholeSplit(int units) {
    return Money::FromWhole(units);
}

TEST(DoubleTest, AmountsForFullLessAndWhatIsLeft) {
    const struct {
        const char* name;
        int bet, forLess, bankroll;
        bool tournament;
        bool refused;
        int amount, bankrollAfter;
    } cases[] = {
        {"full double", 10, 0, 100, false, false, 10, 90},
        {"double for less", 10, 5, 100, false, false, 5, 95},
        {"ordinary play may go below zero", 50, 0, 30, false, false, 50, -20},
        {"tournament doubles for what is left", 50, 0, 30, true, false, 30, 0},
        {"tournament with nothing left", 50, 0, 0, true, true, 0, 0},
    };
    for (const auto& c : cases) {
        TableModel table;
        table.Bankroll = WholeSplit(c.bankroll);
        table.Bets(2, 24) = WholeSplit(c.bet);
        // A for-less amount of 0 asks for the full double. In a tournament the bankroll caps it: a
        // bet of 50 with 30 left doubles for 30 and leaves 0, while ordinary play takes 50 and
        // ends at -20.
        const DoublePlan plan = PlanDouble(table, {24, WholeSplit(c.forLess), true, c.tournament}, {});
        EXPECT_EQ(plan.Refused, c.refused) << c.name;
        // A refused plan is not applied, so the last two numbers of a refused row are never
        // compared.
        if (plan.Refused) continue;
        ApplyDouble(table, 24, plan);
        EXPECT_EQ(table.Bets(0, 24), WholeSplit(c.amount)) << c.name;
        EXPECT_EQ(table.Bankroll, WholeSplit(c.bankrollAfter)) << c.name;
        // Hand 24 is the first hand of seat 4, and SeatBankrolls counts seats from 0, hence index
        // 3. It starts at zero, so a double of 10 leaves -10.
        EXPECT_EQ(table.SeatBankrolls[3], -WholeSplit(c.amount)) << c.name;
    }
}

TEST(DoubleTest, TipAndMultipleActionBetsDoubleWithTheHand) {
    TableModel table;
    table.Bankroll = WholeSplit(100);
    table.Bets(2, 24) = WholeSplit(10);
    table.Bets(12, 24) = WholeSplit(10);
    table.Bets(6, 24) = WholeSplit(1);
    OptionFlags options;
    options.Set(Opt::TippingOnDoubleAndSplit);
    DoubleRequest request;
    request.Hand = 24;
    const DoublePlan plan = PlanDouble(table, request, options);
    // The tip grows from 1 to 2, and the Log holds money as twice the amount, which gives 4.
    EXPECT_EQ(plan.LogTips, 4);
    ApplyDouble(table, 24, plan);
    // 100 less 10 for the main bet, 10 for the kind 12 bet and 1 for the tip leaves 79.
    EXPECT_EQ(table.Bankroll, WholeSplit(79));
    EXPECT_EQ(table.Bets(6, 24), WholeSplit(2));
    EXPECT_EQ(table.Bets(10, 24), WholeSplit(10));
    // An ace among the two cards marks the double soft: 1 and 6 give 'S', 5 and 6 give 'H'.
    EXPECT_EQ(DoubleLogMark(1, 6), 'S');
    EXPECT_EQ(DoubleLogMark(5, 6), 'H');
    EXPECT_TRUE(DoubleCardSideways(0));
    EXPECT_FALSE(DoubleCardSideways(1));
}

TEST(DoubleTest, SurrenderAfterDoubleKeepsAHandOpenBelow21) {
    OptionFlags options;
    // Set changes `options` itself, so HitAfterDoubleDown stays on for the checks below. Alone it
    // does not keep an 18 open.
    EXPECT_TRUE(AfterDoubleCard(18, options.Set(Opt::HitAfterDoubleDown)).Finish);
    options.Set(Opt::SurrenderAfterDouble);
    EXPECT_TRUE(AfterDoubleCard(21, options).Finish);
    // 20 is below 21, so the hand stays open for a surrender, and the hit is allowed because of
    // the option set first.
    const AfterDouble open = AfterDoubleCard(20, options);
    EXPECT_FALSE(open.Finish);
    EXPECT_TRUE(open.HitAllowed);
}

TEST(SplitTest, SlotsByTheSplitsMadeBefore) {
    const struct {
        int current, nextCardSlot, before;
        int newHand, newFirstPlace, currentAfter, secondCardPlace;
        bool moves;
    } cases[] = {
        {18, 182, 0, 19, 190, 18, 181, false},  // 8, 8 at seat 3
        {18, 182, 1, 21, 210, 18, 181, true},   // the seat's own hand again
        {19, 192, 1, 21, 210, 20, 201, true},   // the split hand, which moves first
        {20, 202, 2, 22, 220, 20, 201, false},
    };
    for (const auto& c : cases) {
        // A card place is 10 times the hand plus the card's index, and the next card slot is one
        // past the last card. For hand 18 at 182 the second card is at 181 and goes to 190, the
        // first place of hand 19. On the second split hand 19 moves to 20 and the new hand is 21,
        // so splitting hand 19 itself finds its second card at 201 instead of 191.
        const SplitSlots s = PlanSplit(c.current, c.nextCardSlot, c.before);
        EXPECT_FALSE(s.Refused);
        EXPECT_EQ(s.NewHand, c.newHand) << c.current << "/" << c.before;
        EXPECT_EQ(s.NewFirstPlace, c.newFirstPlace) << c.current << "/" << c.before;
        EXPECT_EQ(s.CurrentHand, c.currentAfter) << c.current << "/" << c.before;
        EXPECT_EQ(s.SecondCardPlace, c.secondCardPlace) << c.current << "/" << c.before;
        EXPECT_EQ(s.MovesFirstSplitHand, c.moves);
    }
    // Three splits already make four hands, and a fourth split is refused.
    EXPECT_TRUE(PlanSplit(18, 182, 3).Refused);
}

TEST(SplitTest, AResplitMovesTheEarlierHandWithItsCardsAndStakes) {
    TableModel table;
    table.SeatKinds[18] = SeatKind::Human;
    table.SeatKinds[19] = SeatKind::HumanSplit;
    auto deal = [&](int place, std::int16_t value) {
        table.HandCardValues[static_cast<std::size_t>(place)] = value;
        table.HandCardCodes[static_cast<std::size_t>(place)] = value;
        table.HandCardSeen[static_cast<std::size_t>(place)] = 'Y';
    };
    // Hand 18 holds the new pair of eights; hand 19, from the first split, holds 8 and 3. The
    // second split must send 190 and 191 to 200 and 201, and 181 to 210.
    deal(180, 8);
    deal(181, 8);
    deal(190, 8);
    deal(191, 3);
    table.Bets(2, 18) = WholeSplit(10);
    table.Bets(2, 19) = WholeSplit(10);
    table.Bets(6, 18) = WholeSplit(1);
    OptionFlags options;
    options.Set(Opt::TippingOnDoubleAndSplit);
    ApplySplitSlots(table, PlanSplit(18, 182, 1), options);
    EXPECT_EQ(table.HandCardValues[200], 8);
    EXPECT_EQ(table.HandCardValues[201], 3);
    // The old places must be emptied and marked unseen, or the moved cards would be on the table
    // twice.
    EXPECT_EQ(table.HandCardValues[190], 0);
    EXPECT_EQ(table.HandCardSeen[191], 'N');
    EXPECT_EQ(table.HandCardValues[210], 8);
    EXPECT_EQ(table.HandCardSeen[210], 'Y');
    EXPECT_EQ(table.HandCardValues[181], 0);
    // The earlier split hand's stake moves with its cards, while hand 21 gets a new stake equal to
    // hand 18's, so three hands carry 10 each.
    EXPECT_EQ(table.Bets(2, 19), Money());
    EXPECT_EQ(table.Bets(2, 20), WholeSplit(10));
    EXPECT_EQ(table.Bets(2, 21), WholeSplit(10));
    EXPECT_EQ(table.Bets(6, 21), WholeSplit(1));
    EXPECT_EQ(table.SeatKinds[19], SeatKind::Empty);
    EXPECT_EQ(table.SeatKinds[20], SeatKind::HumanSplit);
    EXPECT_EQ(table.SeatKinds[21], SeatKind::HumanSplit);
}

TEST(SplitTest, MoneyTestOnlyInATournament) {
    // The stake comes first, then the bankroll. Only a stake above the bankroll is refused, so 25
    // against 25 still splits.
    EXPECT_TRUE(SplitRefusedForMoney(WholeSplit(25), WholeSplit(20), true));
    EXPECT_FALSE(SplitRefusedForMoney(WholeSplit(25), WholeSplit(20), false));
    EXPECT_FALSE(SplitRefusedForMoney(WholeSplit(25), WholeSplit(25), true));
    OptionFlags tips;
    tips.Set(Opt::TippingOnDoubleAndSplit);
    // With the tipping option the split costs the bet and its tip, 10 + 1 = 11; without it the tip
    // is left out.
    EXPECT_EQ(SplitBankrollDebit(WholeSplit(10), WholeSplit(1), tips), WholeSplit(11));
    EXPECT_EQ(SplitBankrollDebit(WholeSplit(10), WholeSplit(1), OptionFlags{}), WholeSplit(10));
}

TEST(SplitTest, ResplitsAndSplitAces) {
    auto with = [](std::initializer_list<int> numbers) {
        OptionFlags o;
        for (const int n : numbers)
            o.Set(n);
        return o;
    };
    const struct {
        const char* name;
        // The first number is the count of splits already made, and the flag after it says whether
        // the hand is a pair again.
        SplitHandState hand;
        OptionFlags options;
        bool again, hit, finish;
    } cases[] = {
        {"no resplit option", {1, true}, {}, false, true, false},
        {"three hands: a second split", {1, true}, with({Opt::ResplitToThreeHands}), true, true, false},
        {"three hands: no third", {2, true}, with({Opt::ResplitToThreeHands}), false, true, false},
        {"four hands: a third", {2, true}, with({Opt::ResplitToFourHands}), true, true, false},
        {"never a fourth split", {3, true}, with({Opt::ResplitToFourHands}), false, true, false},
        {"split ace takes one card", {1, false, false, true}, {}, false, false, true},
        {"multiple draws after aces",
         {1, false, false, true},
         with({Opt::MultipleDrawsAfterAceSplit}),
         false,
         true,
         false},
        {"ace pair resplit",
         {1, true, true, true, true},
         with({Opt::ResplitToFourHands, Opt::ResplitAces}),
         true,
         false,
         false},
        {"ace pair without resplit aces",
         {1, true, true, true, true},
         with({Opt::ResplitToFourHands}),
         false,
         false,
         true},
    };
    for (const auto& c : cases) {
        // Finish is expected when neither another split nor a hit is open. A pair of aces that may
        // be resplit takes no hit yet stays unfinished, because the player still has that choice.
        const AfterSplit a = AfterSplitCard(c.hand, c.options);
        EXPECT_EQ(a.SplitAgain, c.again) << c.name;
        EXPECT_EQ(a.HitAllowed, c.hit) << c.name;
        EXPECT_EQ(a.Finish, c.finish) << c.name;
    }
    // The same hand is asked about twice, so the double depends on DoubleDownAfterSplit alone.
    EXPECT_TRUE(AfterSplitCard({1, false, true}, with({Opt::DoubleDownAfterSplit})).DoubleAllowed);
    EXPECT_FALSE(AfterSplitCard({1, false, true}, {}).DoubleAllowed);
}

}  // namespace
}  // namespace ovanta
