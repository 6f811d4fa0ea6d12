#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/HandSlots.h"
#include "round/SettleResult.h"
#include "round/ShoeShuffle.h"
#include "support/RecordingShoeTracking.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

// The removal's drawing calls in order, each cut to its first three words ("DrawHandMoney 12 1").
std::vector<std::string> RemovalCalls(const RecordingTableView& view) {
    std::vector<std::string> out;
    for (const std::string& call : view.Calls()) {
        std::istringstream words(call);
        std::string verb, a, b;
        words >> verb >> a >> b;
        if (verb == "PickUpCards" || verb == "GatherCards" || verb == "ClearHandCards" ||
            verb == "CollectHandCards")
            out.push_back(verb + " " + a);
        else if (verb == "DrawCard" || verb == "DrawHandMoney")
            out.push_back(verb + " " + a + (verb == "DrawHandMoney" ? " " + b : ""));
    }
    return out;
}

struct Removal {
    const char* Name;
    bool UltraReal;
    bool Animate;
    bool HeadOn;
    bool Split;
    std::vector<std::string> Expected;  // removing hand 13 (seat 2's second hand) or 12
};

// Seat 2 holds hand 12 (two cards) and, when it split, hand 13 (two cards); the dealer two cards.
TEST(HandRemoval, TheRealisticTablePicksTheHandUpAndCarriesItOff) {
    const std::vector<Removal> cases = {
        {"plain table", false, false, false, false, {"ClearHandCards 12", "DrawHandMoney 12 0"}},
        {"realistic, not animated", true, false, false, false, {"ClearHandCards 12", "DrawHandMoney 12 0"}},
        {"realistic on the Head-On table",
         true,
         true,
         true,
         false,
         {"ClearHandCards 12", "DrawHandMoney 12 0"}},
        {"realistic, animated",
         true,
         true,
         false,
         false,
         {"PickUpCards 12", "DrawHandMoney 12 2", "GatherCards 12", "ClearHandCards 12",
          "DrawHandMoney 12 0"}},
        // The seat's other hand and its money come back before the carry; hand 13's money is not
        // redrawn, the dealer's up card is.
        {"realistic, animated, split seat",
         true,
         true,
         false,
         true,
         {"PickUpCards 13", "ClearHandCards 13", "DrawHandMoney 13 0", "DrawCard 120", "DrawCard 121",
          "DrawHandMoney 12 1", "DrawHandMoney 14 1", "DrawHandMoney 15 1", "DrawHandMoney 16 1",
          "DrawCard 0", "GatherCards 13"}},
    };
    for (const Removal& c : cases) {
        RoundHarness h(3, 1);
        h.Options.Set(Opt::UltraReal, c.UltraReal)
            .Set(Opt::AnimateCards, c.Animate)
            .Set(Opt::HeadOn, c.HeadOn);
        RecordingShoeTracking tracking;
        h.Context.Tracking = &tracking;
        h.StackShoe({});
        for (int slot : {120, 121, 0, 1})
            DealShoeCard(h.Context, slot, 1, 0);
        const int hand = c.Split ? 13 : 12;
        if (c.Split) {
            h.Table.SeatSplitCount[2] = 1;
            DealShoeCard(h.Context, 130, 1, 0);
            DealShoeCard(h.Context, 131, 1, 0);
        }
        h.View.Clear();
        RemoveHandCards(h.Context, hand);
        EXPECT_EQ(RemovalCalls(h.View), c.Expected) << c.Name;
        // The hand's cards leave the model, last card first to the discard tracking.
        EXPECT_EQ(tracking.Discards, (std::vector<int>{hand * 10 + 1, hand * 10})) << c.Name;
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(h.Table.HandCardValues[static_cast<std::size_t>(hand * 10 + k)], 0) << c.Name;
        EXPECT_EQ(h.View.OpenBatches(), 0) << c.Name;
    }
}

// A hand kept on the table after its result: on the realistic table without the animation the
// dealer takes its cards off the felt as the settlement ends, while they stay in the round for
// the sweep's pick-up order; elsewhere, and at a seat that split, they stay in view.
TEST(HandRemoval, TheRealisticTableWithoutAnimationClearsAKeptHandAtItsSettlement) {
    struct Case {
        const char* Name;
        bool UltraReal;
        bool Animate;
        bool Split;
        bool Collected;
    };
    const Case cases[] = {
        {"realistic, not animated", true, false, false, true},
        {"realistic, not animated, split seat", true, false, true, false},
        {"realistic, animated", true, true, false, false},
        {"plain table", false, false, false, false},
    };
    for (const Case& c : cases) {
        RoundHarness h(3, 1);
        h.Options.Set(Opt::UltraReal, c.UltraReal).Set(Opt::AnimateCards, c.Animate);
        h.StackShoe({});
        for (int slot : {120, 121, 0, 1})
            DealShoeCard(h.Context, slot, 1, 0);
        if (c.Split) h.Table.SeatSplitCount[2] = 1;
        h.Table.HandMainBet = Money::FromWhole(10);
        SetBet(h.Table.Bets, 2, 12, Money::FromWhole(10));
        SetBet(h.Table.Bets, 3, 12, Money::FromWhole(10));
        SettleEnvironment env;  // "Cards in Seat 1 discarded last" off: the hand is kept
        h.View.Clear();
        ASSERT_TRUE(SettleHandResult(h.Context, env, " Win ", 12, true)) << c.Name;
        const std::vector<std::string> calls = RemovalCalls(h.View);
        const auto redraw = std::find(calls.begin(), calls.end(), "DrawCard 121");
        ASSERT_NE(redraw, calls.end()) << c.Name << ": the kept hand is redrawn";
        const bool collected = std::find(redraw, calls.end(), "CollectHandCards 12") != calls.end();
        EXPECT_EQ(collected, c.Collected) << c.Name;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ClearHandCards 12"), 0) << c.Name;
        EXPECT_GT(h.Table.HandCardValues[120], 0) << c.Name << ": the cards wait for the sweep";
    }
}

}  // namespace
}  // namespace ovanta
