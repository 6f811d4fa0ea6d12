/*
 * Checks the rules of one player hand as plain functions: what follows a hit, which plays prompt a
 * question, and how doubling, busts, split aces and surrender depend on the table's options. Each
 * test passes totals, card counts and option flags directly, so no table, shoe or view is built.
 * Results come back as return values, except that the correction gate also changes the caller's
 * flag and the bust step empties the caller's bets in place.
 */
#include "play/HandActions.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/OptionNumbers.h"

namespace ovanta {
namespace {

// Options not listed keep their default, so a case that passes {} tests the rule with nothing
// switched on.
OptionFlags With(std::initializer_list<int> numbers) {
    OptionFlags options;
    for (const int n : numbers)
        options.Set(n);
    return options;
}

TEST(AfterHitTest, StopsAutomaticPlaysAndCardCountWins) {
    const int obvious = Opt::DealerMakesObviousPlays;
    const struct {
        const char* name;
        // Filled by position: the total with an ace as 11, the total with it as 1, then the number
        // of cards. Soft 17 is therefore 17, 7, while a hard hand repeats its total. Under seven
        // and a half, totals count half points: 15 is 7 1/2 and 13 is 6 1/2.
        HitState hand;
        OptionFlags options;
        HitNext next;
    } cases[] = {
        {"21 ends the hand", {21, 21, 3}, {}, HitNext::Finish},
        {"22 is a bust", {22, 22, 3}, {}, HitNext::Busted},
        {"seven and a half", {15, 15, 3}, With({Opt::SevenAndAHalf}), HitNext::Finish},
        {"no stand by itself under 7 1/2", {13, 13, 3}, With({Opt::SevenAndAHalf, obvious}), HitNext::Wait},
        {"hard 17 waits without the option", {17, 17, 3}, {}, HitNext::Wait},
        {"9,9 + A stays open", {19, 19, 3, true}, With({obvious}), HitNext::Wait},
        {"9,9 + 2 closes", {20, 20, 3, true}, With({obvious}), HitNext::Finish},
        {"10,2 + 5 closes", {17, 17, 3}, With({obvious}), HitNext::Finish},
        {"soft 17 stays open", {17, 7, 3}, With({obvious}), HitNext::Wait},
        {"5,3 + 3 draws again", {11, 11, 3}, With({obvious}), HitNext::HitAgain},
        {"not when any-card doubles",
         {11, 11, 3},
         With({obvious, Opt::DoubleOnAnyNumberOfCards}),
         HitNext::Wait},
        {"nothing automatic face down", {17, 17, 3}, With({obvious, Opt::CardsDealtFaceDown}), HitNext::Wait},
        {"nothing automatic at the end game",
         {17, 17, 3, false, false, true},
         With({obvious}),
         HitNext::Wait},
        {"five cards win", {18, 18, 5}, With({Opt::FiveCardsUnbustedWins}), HitNext::Finish},
        {"five cards without it", {18, 18, 5}, With({Opt::SixCardsUnbustedWins}), HitNext::Wait},
        {"six cards", {18, 18, 6}, With({Opt::SixCardsUnbustedWins}), HitNext::Finish},
        {"six cards 20 or less", {20, 20, 6}, With({Opt::SixCards20OrLessWins}), HitNext::Finish},
        {"seven cards", {19, 19, 7}, With({Opt::SevenCardsUnbustedWins}), HitNext::Finish},
        {"finished by the card step", {21, 21, 5, false, false, false, true}, {}, HitNext::HandClosed},
    };
    // A failed expectation does not stop the loop, so the name is what tells the failing row
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(AfterHit(c.hand, c.options).Next, c.next) << c.name;
    // The split flag alone is not enough: the same 16 offers a split with two cards and no longer
    // does with three.
    const HitState splitHand{16, 16, 2, false, true};
    EXPECT_TRUE(AfterHit(splitHand, {}).EnableSplit);
    EXPECT_FALSE(AfterHit(HitState{16, 16, 3, false, true}, {}).EnableSplit);
}

TEST(OddPlayTest, AsksOnlyWhereThePlayIsOdd) {
    const OptionFlags on = With({Opt::DealerPointsOutStupidPlays});
    EXPECT_EQ(OddPlayQuestion("Hit"), "Are you sure that you want to Hit?");
    EXPECT_TRUE(HitIsOddPlay(17, on, false));
    EXPECT_FALSE(HitIsOddPlay(16, on, false));
    // The third argument silences the question for the same 17 that asked two lines up.
    EXPECT_FALSE(HitIsOddPlay(17, on, true));
    EXPECT_FALSE(HitIsOddPlay(17, {}, false));
    EXPECT_FALSE(StandIsOddPlay(18, on));  // soft 18: only totals below 12 ask
    EXPECT_TRUE(StandIsOddPlay(11, on));
    // 12 is the lowest total that one card can bust, since a ten makes 22; 11 reaches 21 at most.
    EXPECT_TRUE(DoubleIsOddPlay(12, on, false));
    EXPECT_FALSE(DoubleIsOddPlay(11, on, false));
}

TEST(GatePlayCorrectionTest, HoldsTheFirstPressAndLetsTheSecondGo) {
    bool pending = false;
    EXPECT_EQ(GatePlayCorrection({}, pending), GateStep::GoAhead);
    const OptionFlags on = With({Opt::AllowPlayCorrection});
    EXPECT_EQ(GatePlayCorrection(on, pending), GateStep::CheckFirst);
    pending = true;  // the check found the action wrong
    EXPECT_EQ(GatePlayCorrection(on, pending), GateStep::GoAhead);
    // The second press uses up the flag. If it stayed set, the next wrong play would pass without
    // a check.
    EXPECT_FALSE(pending);
}

TEST(CardStepTest, DoubleFaceBustAndSurrenderRules) {
    EXPECT_FALSE(DoubleAllowedAfterCard(2, {}));
    // 2 passes and 3 fails under the three-card option, which fits a place counted from 0: place 2
    // holds the third card.
    EXPECT_TRUE(DoubleAllowedAfterCard(2, With({Opt::DoubleDownOnThreeCards})));
    EXPECT_FALSE(DoubleAllowedAfterCard(3, With({Opt::DoubleDownOnThreeCards})));
    EXPECT_TRUE(DoubleAllowedAfterCard(4, With({Opt::DoubleOnAnyNumberOfCards})));
    // Seven and a half overrides even the option that allows a double on any number of cards.
    EXPECT_FALSE(DoubleAllowedAfterCard(2, With({Opt::DoubleOnAnyNumberOfCards, Opt::SevenAndAHalf})));

    EXPECT_EQ(PlayerCardFace(false, 1, {}), CardFace::FaceUp);
    EXPECT_EQ(PlayerCardFace(true, 1, {}), CardFace::FaceDown);
    EXPECT_EQ(PlayerCardFace(true, 1, With({Opt::PeekAtDoubleDownCard})), CardFace::PeekThenFaceDown);
    EXPECT_EQ(PlayerCardFace(true, 3, With({Opt::PeekAtDoubleDownCard})), CardFace::FaceDown);
    // Face up wins over the peek when both options are set.
    EXPECT_EQ(PlayerCardFace(true, 1, With({Opt::PeekAtDoubleDownCard, Opt::DoubleDownDealtFaceUp})),
              CardFace::FaceUp);

    EXPECT_TRUE(IsBust(22, {}));
    // The limit here is 15 half points, so 16 busts although it is a playable total in the
    // ordinary game.
    EXPECT_TRUE(IsBust(16, With({Opt::SevenAndAHalf})));
    EXPECT_FALSE(BustSettledAtOnce(true, {}));
    EXPECT_TRUE(BustSettledAtOnce(true, With({Opt::MultipleAction})));
    // A stake in the first argument holds the bust back for the settlement, as with an insured
    // hand.
    EXPECT_FALSE(BustTakesStakes(Money::FromWhole(5), {}));
    EXPECT_FALSE(BustTakesStakes(Money(), With({Opt::BustedBetsRemainIfNoPeek})));
    EXPECT_TRUE(BustTakesStakes(Money(), {}));

    EXPECT_TRUE(SurrenderAllowedAfterCard(15, 2, With({Opt::SurrenderOnSplitSecondCard})));
    EXPECT_FALSE(SurrenderAllowedAfterCard(15, 3, With({Opt::SurrenderOnSplitSecondCard})));
    EXPECT_TRUE(SurrenderAllowedAfterCard(15, 5, With({Opt::MacaoSurrender})));
    EXPECT_TRUE(SurrenderAllowedAfterCard(21, 4, With({Opt::SurrenderAnyNumberOfCards})));
    // The option lifts the limit on cards, not the one on the total: 21 may still surrender, 22
    // may not.
    EXPECT_FALSE(SurrenderAllowedAfterCard(22, 4, With({Opt::SurrenderAnyNumberOfCards})));

    EXPECT_TRUE(CardStepFinishesHand(5, 5, 2));
    EXPECT_FALSE(CardStepFinishesHand(5, 5, 3));
    EXPECT_FALSE(CardStepFinishesHand(4, 5, 1));
}

TEST(CardStepTest, ABustTakesTheStakesAndTheTipButNotInsurance) {
    BetsTable bets;
    // Each kind gets its own number plus one, so the amounts differ and a remaining total shows
    // which stake survived.
    for (const int kind : {0, 2, 5, 6, 10, 12, 14, 16})
        bets(kind, 24) = Money::FromWhole(kind + 1);
    // Copied before either call, so both runs start from the same stakes.
    BetsTable kept = bets;
    // With false the main bet of kind 2 stays at 3 while the tip of kind 6 still goes.
    TakeBustStakes(kept, 24, false);
    EXPECT_EQ(kept(2, 24), Money::FromWhole(3));
    EXPECT_EQ(kept(6, 24), Money());
    TakeBustStakes(bets, 24, true);
    // 6 can only be kind 5, as no other mix of the amounts 1, 3, 6, 7, 11, 13, 15 and 17 adds up
    // to it.
    EXPECT_EQ(bets.Total(), Money::FromWhole(6));  // only the insurance stake
}

TEST(FinishHandTest, SplitAcesAndHeldCards) {
    EXPECT_TRUE(HideHeldCardsAtFinish(0, false));
    EXPECT_FALSE(HideHeldCardsAtFinish(1, false));
    EXPECT_FALSE(HideHeldCardsAtFinish(0, true));
    EXPECT_TRUE(SplitAceTakesOneCard(true, 1, {}));
    // The limit holds from 1 upward, not at 1 alone.
    EXPECT_TRUE(SplitAceTakesOneCard(true, 2, {}));
    EXPECT_FALSE(SplitAceTakesOneCard(true, 0, {}));
    EXPECT_FALSE(SplitAceTakesOneCard(true, 1, With({Opt::MultipleDrawsAfterAceSplit})));
}

TEST(SurrenderTest, KeepsHalfByTheQuarterRuleAndWaitsWhereTheDealerMayHaveBlackjack) {
    // The quarter rule takes 0.25 off a half 0.25 above its whole number only; the circle keeps half
    // dollars of what is kept.
    const struct {
        // A bet of 750 halves to 375, which is kept whole because it lies 0.75 above 3; the circle
        // shows 350. A bet of 250 halves to 125, loses the quarter and keeps 100.
        int cents, kept, onCircle;
    } halves[] = {{250, 100, 100}, {750, 375, 350}, {50, 0, 0},      {1000, 500, 500},
                  {100, 50, 50},   {450, 200, 200}, {550, 275, 250}, {150, 75, 50}};
    for (const auto& h : halves) {
        EXPECT_EQ(SurrenderKept(Money::FromCents(h.cents)), Money::FromCents(h.kept)) << h.cents;
        // Takes the full bet, not the kept amount, so the halving must not be done twice.
        EXPECT_EQ(SurrenderHalf(Money::FromCents(h.cents)), Money::FromCents(h.onCircle)) << h.cents;
    }

    const OptionFlags late = With({Opt::LateSurrender});
    EXPECT_FALSE(SurrenderDeferred({}, late));
    EXPECT_TRUE(SurrenderDeferred({false, Money(), true, false}, late));
    EXPECT_FALSE(SurrenderDeferred({false, Money(), true, true}, late));
    // An amount in the second field defers the surrender by itself, with no option set.
    EXPECT_TRUE(SurrenderDeferred({false, Money::FromWhole(5), false, false}, {}));
    EXPECT_TRUE(SurrenderDeferred({}, With({Opt::MultipleAction})));
    // The first field lifts the wait that multiple action would otherwise impose.
    EXPECT_FALSE(SurrenderDeferred({true, Money(), false, false}, With({Opt::MultipleAction})));
}

}  // namespace
}  // namespace ovanta
