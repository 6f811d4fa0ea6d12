#include <gtest/gtest.h>

#include "graphics/HandPickUp.h"

namespace ovanta {
namespace {

// Seat 2's first hand (hand 12) holding `cards` cards, each 12 pixels right of and 12 above the
// one before; 60 x 84 cards.
HandPickUpInputs HandOfCards(int cards) {
    HandPickUpInputs in;
    in.Hand = 12;
    for (int k = 0; k < cards; ++k) {
        in.Values[static_cast<std::size_t>(k)] = k + 2;
        in.Codes[static_cast<std::size_t>(k)] = k + 15;
        in.Places[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(300 + 12 * k),
                                                  static_cast<std::int16_t>(400 - 12 * k)};
    }
    in.CardWidth = 60;
    in.CardHeight = 84;
    in.PlayerSpeed = 10;
    in.SizeClass = 2;
    return in;
}

const GatherCard* PictureCard(const GatherPicture& p, int slot) {
    for (const GatherCard& c : p.Cards)
        if (c.Slot == slot) return &c;
    return nullptr;
}

// Each card drops onto the one before it in three pictures, last card first: two thirds of the
// way, then gone, its picture now on the card below. The last card left is the hand's first place
// showing the hand's last card.
TEST(HandPickUpTest, EachCardDropsOntoTheOneBeforeInThirds) {
    struct Case {
        int Cards;
        std::size_t Pictures;
    };
    for (const Case& c : {Case{2, 3}, Case{3, 6}, Case{5, 12}}) {
        const HandPickUpPlan plan = PlanHandPickUp(HandOfCards(c.Cards));
        ASSERT_EQ(plan.PickUp.size(), c.Pictures) << c.Cards;
        EXPECT_EQ(plan.Pile.Slot, 0);
        EXPECT_EQ(plan.Pile.Code, 15 + c.Cards - 1) << c.Cards;
        EXPECT_EQ(plan.Pile.X, 300);
        EXPECT_EQ(plan.Pile.Y, 400);
        EXPECT_EQ(plan.PickUp.back().Cards.size(), 1u);
    }
    const HandPickUpPlan plan = PlanHandPickUp(HandOfCards(3));
    const int last = 2;
    EXPECT_EQ(PictureCard(plan.PickUp[0], last)->X, 320);
    EXPECT_EQ(PictureCard(plan.PickUp[0], last)->Y, 380);
    EXPECT_EQ(PictureCard(plan.PickUp[1], last)->X, 316);
    EXPECT_EQ(PictureCard(plan.PickUp[2], last), nullptr);
    EXPECT_EQ(PictureCard(plan.PickUp[2], 1)->Code, 17);
    EXPECT_EQ(PictureCard(plan.PickUp[2], 1)->X, 312);
    // Every picture redraws one area that holds the whole hand.
    for (const GatherPicture& p : plan.PickUp) {
        EXPECT_EQ(p.Area, plan.PickUp.front().Area);
        EXPECT_LE(p.Area.X, 300);
        EXPECT_GE(p.Area.X + p.Area.W, 324 + 60);
        EXPECT_LE(p.Area.Y, 376);
        EXPECT_GE(p.Area.Y + p.Area.H, 484);
    }
}

// A seat that split: the other hand of the seat is drawn in every picture, where it lies.
TEST(HandPickUpTest, TheSeatsOtherHandStaysInEveryPicture) {
    HandPickUpInputs in = HandOfCards(2);
    in.Hand = 13;
    for (int k = 0; k < 2; ++k) {
        in.Values[static_cast<std::size_t>(10 + k)] = in.Values[static_cast<std::size_t>(k)];
        in.Codes[static_cast<std::size_t>(10 + k)] = 30 + k;
        in.Places[static_cast<std::size_t>(10 + k)] = {static_cast<std::int16_t>(500 + 12 * k), 400};
    }
    const HandPickUpPlan plan = PlanHandPickUp(in);
    ASSERT_EQ(plan.PickUp.size(), 3u);
    EXPECT_EQ(plan.Pile.Slot, 10);
    EXPECT_EQ(plan.Pile.Code, 31);
    for (const GatherPicture& p : plan.PickUp) {
        ASSERT_NE(PictureCard(p, 0), nullptr);
        EXPECT_EQ(PictureCard(p, 1)->X, 312);
        EXPECT_EQ(PictureCard(p, 0)->Code, 15);
    }
}

TEST(HandPickUpTest, WaitsFollowThePlayersSpeed) {
    struct Case {
        int Speed;
        double Step;
        double Carry;
        std::size_t Frames;
    };
    // Speed 2 carries without waits but still waits between the pick-up's pictures.
    for (const Case& c : {Case{2, 0.02, 0.0, 9}, Case{5, 0.03, 0.004, 9}, Case{10, 0.02, 0.004, 19},
                          Case{16, 0.05, 0.005, 19}}) {
        HandPickUpInputs in = HandOfCards(2);
        in.PlayerSpeed = c.Speed;
        const HandPickUpPlan plan = PlanHandPickUp(in);
        EXPECT_DOUBLE_EQ(plan.StepWait, c.Step) << c.Speed;
        EXPECT_DOUBLE_EQ(plan.SettleWait, 5 * c.Step) << c.Speed;
        EXPECT_DOUBLE_EQ(plan.Carry.FrameWait, c.Carry) << c.Speed;
        EXPECT_EQ(plan.Carry.Flatten.size(), c.Frames) << c.Speed;
        EXPECT_EQ(plan.Carry.Hand.size(), c.Frames + 1) << c.Speed;
    }
}

// The carry: the card flattens toward the tray, then the dealer's hand grows on the rest of the way.
TEST(HandPickUpTest, TheCarryEndsAtTheTray) {
    const CarryOff carry = PlanHandPickUp(HandOfCards(2)).Carry;
    ASSERT_FALSE(carry.Hand.empty());
    for (std::size_t i = 1; i < carry.Hand.size(); ++i) {
        EXPECT_GT(carry.Hand[i].H, carry.Hand[i - 1].H);
        EXPECT_LT(carry.Hand[i].X, carry.Hand[i - 1].X);
    }
    EXPECT_GT(carry.Hand.front().X, carry.Flatten.back().X - 60);
    EXPECT_EQ(carry.Hand.back().W, 36);
    // Two eightieths of the way from the tray's place moved 17 right and 6 up.
    EXPECT_EQ(carry.Hand.back().X, 107);  // 102 + 198 x 2 / 80, rounded
    EXPECT_EQ(carry.HandSource, (DrawRect{0, 138, 86, 90}));
}

TEST(HandPickUpTest, NoCardsOrNoHandNoPictures) {
    HandPickUpInputs empty = HandOfCards(0);
    HandPickUpInputs dealer = HandOfCards(2);
    dealer.Hand = 0;
    HandPickUpInputs sixth = HandOfCards(2);
    sixth.Hand = 17;  // seat 2's sixth hand slot holds no cards of its own
    for (const HandPickUpInputs& in : {empty, dealer, sixth}) {
        const HandPickUpPlan plan = PlanHandPickUp(in);
        EXPECT_TRUE(plan.PickUp.empty());
        EXPECT_EQ(plan.Pile.Code, 0);
    }
}

}  // namespace
}  // namespace ovanta
