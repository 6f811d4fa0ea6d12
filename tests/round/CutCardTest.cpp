#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OptionNumbers.h"
#include "round/ShoeShuffle.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

// Six decks at 75 per cent with 234 cards gone: the next card brings the cut card out.
void AtTheCutCard(RoundHarness& h) {
    h.StackShoe({});
    h.Table.ShoePenetration = 75;
    h.Table.ShoeState.CardsDealt = 234;
    h.Context.Shoe.PlayerDelay = 1;
}

// Six decks at 75 per cent: the cut card comes out before the card dealt when 234 are gone. While
// it shows, laid beside the dealer, the table takes no input; "Suppress Cut Card" shows nothing
// and waits for nothing, and the round still ends with a shuffle.
TEST(CutCard, ShownBesideTheDealerWithTheInputPaused) {
    for (const bool suppressed : {false, true}) {
        RoundHarness h;
        h.Options.Set(Opt::SuppressCutCard, suppressed);
        AtTheCutCard(h);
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

// The cut card slides to its place, frame by frame as the table draws it, the table's input paused
// and a frame's wait after each frame as a card's flight has; then it lies there, before the pause.
TEST(CutCard, SlidesInFrameByFrameBeforeItLies) {
    RoundHarness h;
    h.View.CutCardSlideFrames = 4;
    AtTheCutCard(h);
    std::vector<std::string> seen;  // the view's last cut-card call at each wait
    h.SetDuringWait([&](const ImmediateWaits::Call& wait) {
        EXPECT_TRUE(h.Table.CutCardShowing);
        std::string last;
        for (const std::string& call : h.View.Calls())
            if (call.starts_with("SlideCutCard") || call == "ShowCutCard") last = call;
        seen.push_back(last + (wait.Kind == Waits::WaitKind::Animation ? " frame" : " pause"));
    });
    const CardDeal deal = DealShoeCard(h.Context, 60, 1, 0);
    EXPECT_TRUE(deal.Dealt);
    const std::vector<std::string> expected = {"SlideCutCard 0 frame", "SlideCutCard 1 frame",
                                               "SlideCutCard 2 frame", "SlideCutCard 3 frame",
                                               "ShowCutCard pause"};
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5), expected);
}

// The window closed during the slide: no more frames and no more waits; the card, which came out,
// lies at its place for the clean-up, and the deal stops before it takes a card.
TEST(CutCard, AClosedTableEndsTheSlide) {
    RoundHarness h;
    h.View.CutCardSlideFrames = 10;
    AtTheCutCard(h);
    int waits = 0;
    h.SetDuringWait([&](const ImmediateWaits::Call&) {
        if (++waits == 3) h.Table.TableClosed = true;
    });
    const CardDeal deal = DealShoeCard(h.Context, 60, 1, 0);
    EXPECT_TRUE(deal.MovedOn);
    EXPECT_FALSE(deal.Dealt);
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(h.View.CallsOf("SlideCutCard").size(), 3u);
    EXPECT_EQ(h.View.CallsOf("ShowCutCard").size(), 1u);
    EXPECT_TRUE(h.Table.CutCardOut);
    EXPECT_FALSE(h.Table.CutCardShowing);
    EXPECT_EQ(h.Table.HandCardValues[60], 0);
}

}  // namespace
}  // namespace ovanta
