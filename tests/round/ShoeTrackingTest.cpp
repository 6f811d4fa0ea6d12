/*
 * Checks how cards travel between the shoe, the table slots and the discard tray, and what a
 * listener for shoe tracking is told on the way. A test builds a RoundHarness and stacks or
 * shuffles its shoe, then runs one step of the round and reads the result from the table, the
 * count or the recorder. The recorder has to be hooked into the harness's Context before the step
 * runs, because the steps report through that pointer. The later tests cover the shuffle itself:
 * the deck bias, an order supplied by tracking, and the count it resets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/OptionNumbers.h"
#include "round/DealStep.h"
#include "round/HandSlots.h"
#include "round/SettleResult.h"
#include "round/ShoeShuffle.h"
#include "round/ShoeTracking.h"
#include "support/RecordingShoeTracking.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

// Marks the listed slots as holding a card. The 5 is just a value other than 0, and the slots left
// at 0 are the ones the sweep has to pass over.
std::vector<std::int16_t> TableWith(const std::vector<int>& slots) {
    std::vector<std::int16_t> values(kCardSlots, 0);
    for (int s : slots)
        values[static_cast<std::size_t>(s)] = 5;
    return values;
}

// Seat 1's hand 6 (slots 60..), seat 2's hand 12, the dealer (0, 1, 2), a burn card (40) and a
// card of seat 7's last split hand (475).
TEST(SweepPickupOrder, FollowsThePlayersChoiceOfSeatAndDealerOrder) {
    const auto values = TableWith({0, 1, 2, 40, 60, 61, 120, 121, 475});
    struct Case {
        bool seat1First, dealerInOrder;
        std::vector<int> expected;
    };
    // Within a player's hand the later card comes first, so 61 precedes 60. The first flag swaps
    // only the hands of seats 1 and 2, and the second only turns the dealer's 2, 0, 1 into 1, 0,
    // 2. The burn card and the split hand's card come last in all three cases, in rising slot
    // order.
    const Case cases[] = {
        {true, false, {61, 60, 121, 120, 2, 0, 1, 40, 475}},
        {false, false, {121, 120, 61, 60, 2, 0, 1, 40, 475}},
        {true, true, {61, 60, 121, 120, 1, 0, 2, 40, 475}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SweepPickupOrder({c.seat1First, c.dealerInOrder}, values), c.expected)
            << c.seat1First << c.dealerInOrder;
}

TEST(ShoeTracking, BurnCardsReachTheTrayLastBurntFirst) {
    RoundHarness h(7, 1);
    RecordingShoeTracking tracking;
    h.Context.Tracking = &tracking;
    h.StackShoe({});
    // The three burn cards take slots 40, 41 and 42 in that order, so last burnt first means the
    // tray hears of 42 before 40.
    ASSERT_TRUE(ShowBurnCards(h.Context, h.Context.Shoe, 3));
    EXPECT_EQ(tracking.Discards, (std::vector<int>{42, 41, 40}));
}

TEST(ShoeTracking, TheRoundEndSweepReportsEveryCardOnce) {
    RoundHarness h(7, 1);
    RecordingShoeTracking tracking;
    h.Context.Tracking = &tracking;
    h.StackShoe({});
    for (int slot : {60, 61, 0, 1, 120})
        DealShoeCard(h.Context, slot, 1, 0);
    SweepTable(h.Context);
    // The recorder notes slots, not card codes. The order is the sweep's and not the deal's: slot
    // 120 was dealt last but comes before the dealer's cards. The dealer's 0, 1 is the order 2, 0,
    // 1 with slot 2 empty.
    EXPECT_EQ(tracking.Discards, (std::vector<int>{61, 60, 120, 0, 1}));
}

TEST(ShoeTracking, ATrackedShoeIsDealtInItsOrderWithTheTableCardsTakenOut) {
    RoundHarness h(3, 1);
    RecordingShoeTracking tracking;
    // A full deck in falling order, 52 down to 1, so that a card missing from the middle shows up
    // as a gap.
    std::vector<std::int16_t> order(52);
    for (int i = 0; i < 52; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(52 - i);
    // The callback reads the order by reference when the shuffle asks for a shoe, so the vector
    // has to outlive that call.
    tracking.OnNewShoe = [&](const TrackedShoeRequest& r) {
        EXPECT_EQ(r.Decks, 1);
        return TrackedShoe{.Ordered = true, .ShoeCards = order};
    };
    h.Context.Tracking = &tracking;
    h.StackShoe({50});
    DealShoeCard(h.Context, 60, 1, 0);  // card 50 stays on the table
    ASSERT_TRUE(ShuffleShoe(h.Context, h.Context.Shoe));
    const auto& cards = h.Table.ShoeState.ShoeCards;
    // The card left on the table counts as dealt, so index 0 holds 0 and the tracked order begins
    // at index 1. It runs 52, 51, 49: taking out 50 closes the gap instead of leaving an empty
    // place.
    EXPECT_EQ(h.Table.ShoeState.CardsDealt, 1);
    EXPECT_EQ(cards[0], 0);
    EXPECT_EQ(cards[1], 52);
    EXPECT_EQ(cards[2], 51);
    EXPECT_EQ(cards[3], 49);  // 50 is on the table
    EXPECT_EQ(std::count(cards.begin(), cards.end(), std::int16_t{50}), 0);
    EXPECT_EQ(tracking.ShufflesEnded, 1);
}

// Team play's batch: eight tens counted through the dealer's up-card slot, none drawn, each
// reported to tracking and put in the tray; the table is empty afterwards.
TEST(ShoeShuffle, ABackCountBatchCountsEightCardsUnseen) {
    RoundHarness h(3, 6);
    RecordingShoeTracking tracking;
    h.Context.Tracking = &tracking;
    // Codes 10 to 13 and 23 to 26 are ten-value cards of two suits. The ninth card is a 2, so a
    // batch that ran one card too far would change both the number dealt and the count.
    h.StackShoe({10, 11, 12, 13, 23, 24, 25, 26, 2});
    h.Table.TeamPlayActive = true;
    // The count and the tray are compared with their values before the batch, so the test doesn't
    // depend on where the harness starts them.
    const double countBefore = h.Count.RunningCount;
    const int trayBefore = h.Table.TrayCards;
    DealBackCountBatch(h.Context, h.Context.Shoe);
    EXPECT_EQ(h.Table.ShoeState.CardsDealt, 8);
    EXPECT_EQ(h.Count.RunningCount - countBefore, -8);
    EXPECT_EQ(h.Table.TrayCards - trayBefore, 8);
    // Eight entries of slot 0: the same slot is filled and emptied for each card of the batch.
    EXPECT_EQ(tracking.Discards, std::vector<int>(8, 0));
    EXPECT_EQ(h.CardsOnTable(), 0);
    EXPECT_EQ(h.Context.Counting.Inputs.SlotCards, 0);
    EXPECT_TRUE(h.View.CallsOf("DrawCard").empty());
    // Drawing has to be switched on again when the batch returns, since the flag sits in the
    // context that later steps share.
    EXPECT_FALSE(h.Context.SkipDrawing);
}

// The Settings' deck bias: with the bar at -60 a low card (positive tag) is dealt with about 0.15
// of its chance until the switch point; without a bias, or from a tracked shoe, the shoe deals
// its own order. Option 195 makes ten-value cards rare.
TEST(ShoeShuffle, TheDeckBiasShapesTheCardsBeforeTheSwitchPoint) {
    // Deals the given number of cards from a freshly shuffled shoe of six decks and returns two
    // shares: low cards (2 to 6) first, ten-value cards second.
    const auto lowShare = [](int bias, bool smallCards, int cards) {
        RoundHarness h(11, 6);
        h.Player.DeckBias.SwitchPoint = static_cast<std::int16_t>(bias);  // the Neg./Pos. bar
        h.Player.DeckBias.SmallCards = 80;                                // the switch point
        h.Options.Set(Opt::SmallCardsBias, smallCards);
        EXPECT_TRUE(ShuffleShoe(h.Context, h.Context.Shoe));
        int low = 0, tens = 0;
        for (int i = 0; i < cards; ++i) {
            const CardDeal deal = DealShoeCard(h.Context, 60, 1, 0);
            const int value = CardPointValue(deal.Card);
            low += value >= 2 && value <= 6 ? 1 : 0;
            tens += value == 10 ? 1 : 0;
            // Empties the slot by hand so that the next pass deals into a free one; the loop never
            // sweeps the table.
            h.Table.HandCardValues[60] = 0;
        }
        return std::pair{static_cast<double>(low) / cards, static_cast<double>(tens) / cards};
    };
    // Five of the thirteen ranks are low, about 0.38 of an even shoe. The tolerance of 0.1 allows
    // for chance in 200 cards, and the limits 0.2 and 0.5 lie outside that band. Tens normally
    // make up 4/13, about 0.31, so a share below 0.1 can't pass for an even shoe.
    EXPECT_NEAR(lowShare(0, false, 200).first, 5.0 / 13, 0.1);
    EXPECT_LT(lowShare(-60, false, 200).first, 0.2);
    EXPECT_GT(lowShare(60, false, 200).first, 0.5);
    EXPECT_LT(lowShare(0, true, 200).second, 0.1);
}

TEST(ShoeShuffle, ATrackedShoeKeepsItsOrderUnderTheDeckBias) {
    RoundHarness h(5, 1);
    // The same bias that makes low cards rare in the test above. The ten cards dealt below are 52
    // down to 43, which include a 6, a 5 and a 4 (45, 44, 43), so a bias that still applied could
    // disturb them.
    h.Player.DeckBias.SwitchPoint = -60;
    h.Player.DeckBias.SmallCards = 80;
    RecordingShoeTracking tracking;
    std::vector<std::int16_t> order;
    for (int card = 52; card >= 1; --card)
        order.push_back(static_cast<std::int16_t>(card));
    tracking.OnNewShoe = [&order](const TrackedShoeRequest&) {
        return TrackedShoe{.Ordered = true, .ShoeCards = order};
    };
    h.Context.Tracking = &tracking;
    ASSERT_TRUE(ShuffleShoe(h.Context, h.Context.Shoe));
    for (int i = 0; i < 10; ++i) {
        const CardDeal deal = DealShoeCard(h.Context, 60, 1, 0);
        EXPECT_EQ(deal.Card, 52 - i);
        h.Table.HandCardValues[60] = 0;
    }
}

TEST(ShoeShuffle, ResetsTheOverUnderCountToTheStrategysStart) {
    RoundHarness h(3, 6);
    h.Count.OverUnderCount = 17;
    // The start value is changed in a copy, which shows that the shuffle takes it from the
    // settings passed in and not from the context's own.
    ShoeSettings settings = h.Context.Shoe;
    settings.OverUnderStart = -12;
    ASSERT_TRUE(ShuffleShoe(h.Context, settings));
    EXPECT_EQ(h.Count.OverUnderCount, -12);
}

}  // namespace
}  // namespace ovanta
