#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/ShoeShuffle.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

// Six decks at 75 per cent: the cut card comes out before the card dealt when 234 are gone. While
// it shows, laid beside the dealer, the table takes no input; "Suppress Cut Card" shows nothing
// and waits for nothing, and the round still ends with a shuffle.
TEST(CutCard, ShownBesideTheDealerWithTheInputPaused) {
    for (const bool suppressed : {false, true}) {
        RoundHarness h;
        h.Options.Set(Opt::SuppressCutCard, suppressed);
        h.StackShoe({});
        h.Table.ShoePenetration = 75;
        h.Table.ShoeState.CardsDealt = 234;
        h.Context.Shoe.PlayerDelay = 1;
        int pausedWaits = 0;
        h.SetDuringWait([&](const ImmediateWaits::Call&) { pausedWaits += h.Table.CutCardShowing ? 1 : 0; });
        const CardDeal deal = DealShoeCard(h.Context, 60, 1, 0);
        EXPECT_TRUE(deal.Dealt) << suppressed;
        EXPECT_TRUE(h.Table.CutCardOut) << suppressed;
        EXPECT_FALSE(h.Table.CutCardShowing) << suppressed;
        EXPECT_EQ(h.View.CallsOf("ShowCutCard").size(), suppressed ? 0u : 1u) << suppressed;
        EXPECT_EQ(pausedWaits, suppressed ? 0 : 1) << suppressed;
        // Never again in this shoe.
        DealShoeCard(h.Context, 61, 1, 0);
        EXPECT_EQ(h.View.CallsOf("ShowCutCard").size(), suppressed ? 0u : 1u) << suppressed;
    }
}

}  // namespace
}  // namespace ovanta
