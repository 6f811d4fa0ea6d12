/*
 * Checks the dealer's decisions as functions of totals, table state and option flags: whether to
 * draw, whether to offer a bust-out, how many hands to play, what counts as a blackjack and
 * whether a player's hand still needs the dealer's. A dealer total is a pair, and the two numbers
 * differ by ten when an ace counts as 11. The table tests set card values, bets and surrender
 * marks directly, without dealing a round.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/OptionNumbers.h"
#include "play/DealerRules.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

TEST(DealerDrawDecision, HitStandAndBustByTotal) {
    struct Case {
        std::vector<int> options;
        HandTotals dealer;
        DealerAction action;
    };
    // {17, 7} is a soft 17 and {17, 17} a hard one, so DealerHitsSoft17 changes the answer for the
    // first and not for the second. In half points 10 is five points, and 16 is eight, over the
    // limit of 15.
    const std::vector<Case> cases = {
        {{}, {16, 16}, DealerAction::Hit},
        {{}, {17, 17}, DealerAction::Stand},
        {{}, {17, 7}, DealerAction::Stand},  // soft 17
        {{Opt::DealerHitsSoft17}, {17, 7}, DealerAction::Hit},
        {{Opt::DealerHitsSoft17}, {17, 17}, DealerAction::Stand},
        {{Opt::DealerHitsSoft17}, {18, 8}, DealerAction::Stand},
        {{}, {12, 2}, DealerAction::Hit},  // a pair of aces
        {{}, {22, 22}, DealerAction::Bust},
        {{}, {21, 11}, DealerAction::Stand},
        // Seven and 1/2 in half points: stand on five points, bust above seven and a half.
        {{Opt::SevenAndAHalf}, {10, 10}, DealerAction::Stand},
        {{Opt::SevenAndAHalf}, {9, 9}, DealerAction::Hit},
        {{Opt::SevenAndAHalf}, {16, 16}, DealerAction::Bust},
    };
    for (const Case& c : cases) {
        OptionFlags options;
        for (int n : c.options)
            options.Set(n);
        // c refers to the element inside the vector, so the pointer difference is its row number;
        // a copy in the loop would break that.
        EXPECT_EQ(DealerDrawDecision(c.dealer, options), c.action) << "case " << (&c - cases.data());
    }
}

TEST(DealerRules, BustOutOfferOnlyOnHardTwelveToSixteen) {
    OptionFlags options;
    options.Set(Opt::BustOut);
    EXPECT_TRUE(BustOutOfferDue({16, 16}, options));
    EXPECT_TRUE(BustOutOfferDue({12, 12}, options));
    // A soft 16 is refused although its high total is in the range.
    EXPECT_FALSE(BustOutOfferDue({16, 6}, options));
    EXPECT_FALSE(BustOutOfferDue({17, 17}, options));
    EXPECT_FALSE(BustOutOfferDue({16, 16}, OptionFlags()));
}

TEST(DealerRules, HandCountKindsAndBlackjack) {
    OptionFlags options;
    EXPECT_EQ(DealerHandCount(options), 1);
    // The one-or-two-bets option has no effect by itself; together with MultipleAction it lowers
    // the count from 3 to 2.
    EXPECT_EQ(DealerHandCount(OptionFlags().Set(Opt::MultipleAction1Or2Bets)), 1);
    options.Set(Opt::MultipleAction);
    EXPECT_EQ(DealerHandCount(options), 3);
    options.Set(Opt::MultipleAction1Or2Bets);
    EXPECT_EQ(DealerHandCount(options), 2);
    EXPECT_EQ(DealerHandKindOf(1), 0);
    EXPECT_EQ(DealerHandKindOf(2), 10);
    EXPECT_EQ(DealerHandKindOf(3), 14);

    EXPECT_TRUE(DealerBlackjack(21, 10, OptionFlags()));
    // This option takes the blackjack away under a ten but leaves it under an ace, as the next
    // check shows.
    EXPECT_FALSE(DealerBlackjack(21, 10, OptionFlags().Set(Opt::Player21TiesDealer10UpBlackjack)));
    EXPECT_TRUE(DealerBlackjack(21, 1, OptionFlags().Set(Opt::Player21TiesDealer10UpBlackjack)));
    EXPECT_FALSE(DealerBlackjack(21, 1, OptionFlags().Set(Opt::PlayerBlackjackAlwaysWins)));
    EXPECT_FALSE(DealerBlackjack(20, 1, OptionFlags()));
    EXPECT_FALSE(DealerTakesSecondCard(1, 10, OptionFlags().Set(Opt::SevenAndAHalf)));
    EXPECT_TRUE(DealerTakesSecondCard(1, 10, OptionFlags()));
}

TEST(DealerRules, LiveHandTest) {
    TableModel t;
    // Indexed by seat from 0, while hands go in steps of six: index 0 is hand 6 and index 1 is
    // hand 12.
    std::array<bool, 7> surrendered{};
    auto deal = [&](int hand, int v1, int v2) {
        t.HandCardValues[static_cast<std::size_t>(10 * hand)] = static_cast<std::int16_t>(v1);
        t.HandCardValues[static_cast<std::size_t>(10 * hand + 1)] = static_cast<std::int16_t>(v2);
    };
    deal(0, 9, 8);
    // No hand left: every stake gone.
    deal(6, 10, 10);
    // Hand 6 holds 20 but has no bet in row 2, so it does not keep the dealer playing.
    EXPECT_FALSE(AnyHandLive(t, 0, surrendered, false, OptionFlags()));
    // A first-hand blackjack against a dealer without one needs no dealer hand; a split ace-ten does.
    deal(6, 1, 10);
    t.Bets(2, 6) = Money::FromWhole(10);
    EXPECT_FALSE(AnyHandLive(t, 0, surrendered, false, OptionFlags()));
    // The bet stays on hand 6 and just the cards of hand 7 are added; they make 21 too, but not as
    // a first hand.
    deal(7, 10, 1);
    EXPECT_TRUE(AnyHandLive(t, 0, surrendered, false, OptionFlags()));
    // A fresh table, so the split cards above cannot keep the answer true. An 18 with a bet is
    // live until its seat is marked as surrendered.
    TableModel u;
    u.HandCardValues[0] = 9;
    u.HandCardValues[60] = 10;
    u.HandCardValues[61] = 8;
    u.Bets(2, 6) = Money::FromWhole(5);
    EXPECT_TRUE(AnyHandLive(u, 0, surrendered, false, OptionFlags()));
    surrendered[0] = true;
    EXPECT_FALSE(AnyHandLive(u, 0, surrendered, false, OptionFlags()));
}

TEST(DealerRules, NoHoleCardSecondCardOnlyForAHandThatNeedsIt) {
    OptionFlags options;
    options.Set(Opt::NoDealerHoleCard);
    TableModel t;
    std::array<bool, 7> surrendered{};
    EXPECT_FALSE(NoHoleCardSecondCardDue(t, surrendered, options));
    // A row 5 bet, the insurance, is enough to need the second card, with no cards and no main bet
    // on the table.
    t.Bets(5, 12) = Money::FromWhole(5);
    EXPECT_TRUE(NoHoleCardSecondCardDue(t, surrendered, options));
    surrendered[1] = true;
    EXPECT_FALSE(NoHoleCardSecondCardDue(t, surrendered, options));
}

}  // namespace
}  // namespace ovanta
