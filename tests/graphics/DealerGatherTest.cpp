#include <gtest/gtest.h>

#include "graphics/DealerGather.h"

namespace ovanta {
namespace {

// The dealer holds 10, 6 and 5 on a row from right to left.
DealerGatherInputs TenSixFive() {
    DealerGatherInputs in;
    in.Values = {10, 6, 5};
    in.Codes = {23, 19, 44};
    in.Places[0] = {400, 100};
    in.Places[1] = {430, 100};
    in.Places[2] = {370, 100};
    in.CardWidth = 60;
    in.CardHeight = 84;
    in.PlayerSpeed = 10;
    return in;
}

const GatherCard* CardAt(const GatherPicture& p, int slot) {
    const GatherCard* found = nullptr;
    for (const GatherCard& c : p.Cards)
        if (c.Slot == slot) found = &c;
    return found;
}

// The 5 goes onto the up card in thirds, then the up card, now showing the 5, onto the hole card;
// the pile then flattens on its way to the tray.
TEST(DealerGatherTest, TheThirdCardGoesOntoTheUpCardThenThePileOntoTheHoleCard) {
    const DealerGatherPlan plan = PlanDealerGather(TenSixFive());
    ASSERT_EQ(plan.Gather.size(), 6u);
    // Two steps of a third of the way, then the card lands.
    ASSERT_NE(CardAt(plan.Gather[0], 2), nullptr);
    EXPECT_EQ(CardAt(plan.Gather[0], 2)->X, 380);
    EXPECT_EQ(CardAt(plan.Gather[1], 2)->X, 390);
    EXPECT_EQ(CardAt(plan.Gather[2], 2), nullptr);
    EXPECT_EQ(CardAt(plan.Gather[2], 0)->Code, 44);
    // The up card, showing the 5, moves right onto the hole card.
    EXPECT_EQ(CardAt(plan.Gather[3], 0)->X, 410);
    EXPECT_EQ(CardAt(plan.Gather[4], 0)->X, 420);
    EXPECT_EQ(CardAt(plan.Gather[5], 0), nullptr);
    EXPECT_EQ(CardAt(plan.Gather[5], 1)->Code, 44);
    EXPECT_EQ(plan.Pile.Slot, 1);
    EXPECT_EQ(plan.Pile.Code, 44);
    // The hole card lies under the up card in every picture while both are there.
    EXPECT_EQ(plan.Gather[3].Cards.front().Slot, 1);
    // 80 frames, every second one of the first half: flatter and nearer the tray each time.
    ASSERT_EQ(plan.Carry.Flatten.size(), 19u);
    for (std::size_t i = 1; i < plan.Carry.Flatten.size(); ++i) {
        EXPECT_LT(plan.Carry.Flatten[i].H, plan.Carry.Flatten[i - 1].H);
        EXPECT_LT(plan.Carry.Flatten[i].X, plan.Carry.Flatten[i - 1].X);
        EXPECT_GE(plan.Carry.Flatten[i].X, 85);
    }
    EXPECT_EQ(plan.Carry.Flatten.front().H, 41);
}

TEST(DealerGatherTest, WaitsFollowThePlayersSpeed) {
    struct Case {
        int Speed;
        double Step;
        double Carry;
        std::size_t Frames;
    };
    for (const Case& c : {Case{2, 0.02, 0.0, 9}, Case{5, 0.04, 0.002, 9}, Case{10, 0.02, 0.002, 19},
                          Case{20, 0.05, 0.003, 19}}) {
        DealerGatherInputs in = TenSixFive();
        in.PlayerSpeed = c.Speed;
        const DealerGatherPlan plan = PlanDealerGather(in);
        EXPECT_DOUBLE_EQ(plan.StepWait, c.Step) << c.Speed;
        EXPECT_DOUBLE_EQ(plan.Carry.FrameWait, c.Carry) << c.Speed;
        EXPECT_EQ(plan.Carry.Flatten.size(), c.Frames) << c.Speed;
    }
}

TEST(DealerGatherTest, NoCardsNoPictures) {
    DealerGatherInputs in;
    const DealerGatherPlan plan = PlanDealerGather(in);
    EXPECT_TRUE(plan.Gather.empty());
    EXPECT_TRUE(plan.Carry.Flatten.empty());
}

}  // namespace
}  // namespace ovanta
