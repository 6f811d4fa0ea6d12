#include <gtest/gtest.h>

#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/LogStore.h"
#include "engine/StrategyTestSupport.h"
#include "layout/TableLayout.h"
#include "round/DealCard.h"
#include "round/DealStep.h"
#include "round/RoundGuards.h"
#include "support/RecordingTableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"

namespace ovanta {
namespace {

// Hi-Lo tags, counted per deck.
StrategyState HiLo() {
    StrategyState s;
    for (int v = 1; v <= 10; ++v) {
        const std::int16_t tag = (v >= 2 && v <= 6) ? 10 : (v == 1 || v == 10 ? -10 : 0);
        s.CountTags[v] = s.SecondCountTags[v] = tag;
    }
    s.CountConversion = 1;
    return s;
}

class NoLog : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t*) override { return true; }
    std::string LastError() const override { return {}; }
};

struct Counting;

// The round's surroundings without a window.
struct Round {
    TableLayout layout;
    RecordingTableView view;
    ImmediateWaits waits;
    RandomEngine random{7};
    NoLog log;
    OptionFlags options;
    TestRoundHost host;
    TestRoundSteps steps;
    RoundContext Context(TableModel& m, Counting& k);
};

struct Counting {
    StrategyState strategy = HiLo();
    PlayerRecord player = testing::TestPlayer();
    CountState count;
    CountInputs inputs;
    CountContext Context() { return {count, inputs, strategy, player}; }
};

RoundContext Round::Context(TableModel& m, Counting& k) {
    return {m, k.Context(), layout, view, waits, random, log, options, host, &steps};
}

TEST(DealStep, CardPointValues) {
    const struct {
        int card, value;
    } cases[] = {{1, 1},  {2, 2},   {9, 9}, {10, 10}, {13, 10}, {14, 1},
                 {40, 1}, {52, 10}, {0, 0}, {53, 0},  {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CardPointValue(c.card), c.value) << c.card;
}

TEST(DealStep, WhenAShownCardCounts) {
    const struct {
        int slot, face, value;
        bool seen, counts;
    } cases[] = {
        {3, 1, 10, false, true},    // first time face up
        {3, 1, 10, true, false},    // seen before
        {3, 0, 10, false, false},   // face down
        {-1, 1, 10, false, false},  // a free place of no hand
        {3, 1, 0, false, false},    // no card
        {0, 1, 1, false, true},     // the dealer's up card
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountsWhenShown(c.slot, c.face, c.value, c.seen), c.counts) << c.slot << " " << c.face;
}

TEST(DealStep, ACardCountsOnceTheFirstTimeItShowsFaceUp) {
    Counting k;
    CountContext ctx = k.Context();
    TableModel m;
    ASSERT_TRUE(PutCardInSlot(m, k.inputs, 70, 5, 12));  // a five, face down
    EXPECT_EQ(m.HandCardValues[70], 5);
    EXPECT_EQ(m.HandCardCopy[70], 5);
    EXPECT_EQ(m.HandCardShoePos[70], 12);
    EXPECT_EQ(k.inputs.SlotCards, 1);
    EXPECT_EQ(k.inputs.SlotCardsFaceDown, 1);

    // Each step: the face shown, whether it counts now, the running count after.
    const struct {
        int face;
        bool counted;
        float running;
        std::int16_t faceUp;
        char seen;
    } steps[] = {
        {0, false, 0.0F, 0, 'N'},
        {1, true, 1.0F, 1, 'Y'},
        {0, false, 1.0F, 0, 'Y'},  // turned down again: stays seen
        {1, false, 1.0F, 1, 'Y'},  // and up again: not counted twice
    };
    for (const auto& s : steps) {
        EXPECT_EQ(ShowCard(m, ctx, 70, s.face), s.counted);
        EXPECT_FLOAT_EQ(k.count.RunningCount, s.running);
        EXPECT_EQ(m.CardFaceUp[70], s.faceUp);
        EXPECT_EQ(m.HandCardSeen[70], s.seen);
    }
    EXPECT_EQ(k.inputs.SlotCardsFaceDown, 0);
}

TEST(DealStep, BadPlacesAndEmptySlotsChangeNothing) {
    Counting k;
    CountContext ctx = k.Context();
    TableModel m;
    const TableModel before = m;
    EXPECT_FALSE(PutCardInSlot(m, k.inputs, -1, 5, 0));
    EXPECT_FALSE(PutCardInSlot(m, k.inputs, kCardSlots, 5, 0));
    EXPECT_FALSE(PutCardInSlot(m, k.inputs, 3, 0, 0));
    EXPECT_FALSE(PutCardInSlot(m, k.inputs, 3, 53, 0));
    EXPECT_FALSE(ShowCard(m, ctx, 3, 1));  // no card there
    EXPECT_FALSE(ShowCard(m, ctx, kCardSlots, 1));
    EXPECT_EQ(m.HandCardCodes, before.HandCardCodes);
    EXPECT_EQ(m.CardFaceUp, before.CardFaceUp);
    EXPECT_FLOAT_EQ(k.count.RunningCount, 0.0F);
    EXPECT_EQ(k.inputs.SlotCards, 0);
}

TEST(DealStep, TheShoeDealsInOrderUntilAShuffleIsDue) {
    Counting k;
    CountContext ctx = k.Context();
    TableModel m;
    m.ShoeState.ShoeCards = {2, 10};
    // A fresh shoe is due for a shuffle: nothing deals.
    EXPECT_FALSE(DealCardToSlot(m, ctx, 60, 1).Dealt);
    m.ShoeState.CardsDealt = 0;
    const DealtCard first = DealCardToSlot(m, ctx, 60, 1);
    EXPECT_TRUE(first.Dealt);
    EXPECT_EQ(first.Card, 2);
    EXPECT_TRUE(first.Counted);
    EXPECT_EQ(m.ShoeState.ShoeCards[0], 0);
    EXPECT_EQ(k.inputs.CardsDealt, 1);
    const DealtCard second = DealCardToSlot(m, ctx, 1, 0);  // the hole card
    EXPECT_EQ(second.Card, 10);
    EXPECT_FALSE(second.Counted);
    EXPECT_FALSE(DealCardToSlot(m, ctx, 61, 1).Dealt);  // spent
    EXPECT_EQ(m.ShoeState.CardsDealt, 2);
    EXPECT_FLOAT_EQ(k.count.RunningCount, 1.0F);
}

// A scripted opening through the round's context: bets go out, two passes deal one seat and the
// dealer, the hole card turns. No window: the view records, the waits return at once.
TEST(DealStep, AScriptedDealRunsHeadlessThroughTheView) {
    Counting k;
    TableModel m;
    m.SeatKinds[18] = SeatKind::Human;
    m.UserSpots = {18, 0, 0};
    m.Bankroll = Money::FromWhole(100);
    // Shoe order: player, dealer up, player, hole; a burn-free fresh shoe.
    m.ShoeState.ShoeCards = {1, 6, 13, 9, 4};
    m.ShoeState.CardsDealt = 0;
    Round r;
    RoundContext c = r.Context(m, k);

    MoveRoundTo(m, RoundPhase::Betting);
    m.Bankroll -= Money::FromWhole(10);
    m.Bets(2, 18) += Money::FromWhole(10);
    r.view.DrawHandMoney(m.Bets, 18, 0);
    r.view.DrawBankroll(m.Bankroll, -1, DrawMode::Show);

    // Every dealt card forgets the play checker's last error; turning a card does not.
    const int& forgotten = r.steps.ForgottenErrors;
    MoveRoundTo(m, RoundPhase::Dealing);
    {
        StepDepthGuard depth(m);
        EXPECT_EQ(m.StepDepth, 1);
        EXPECT_FALSE(DealCard(c, 180, 1, 0.3).MovedOn);
        EXPECT_FALSE(DealCard(c, 0, 1, 0.3, CardAnimation::None).MovedOn);
        EXPECT_FALSE(DealCard(c, 181, 1, 0.3).MovedOn);
        EXPECT_FALSE(DealCard(c, 1, 0, 0.3).MovedOn);
        TurnCard(c, 1, 1, CardAnimation::TurnHoleCard);
    }
    EXPECT_EQ(m.StepDepth, 0);
    EXPECT_EQ(forgotten, 4);

    // Each dealt card comes out of the shoe (unless the caller asks otherwise) and clicks; the turned
    // hole card does not.
    const std::vector<std::string> expected = {
        "DrawHandMoney 18 0 10.00",     "DrawBankroll 90.00 -1 0",
        "DrawCard 180 1 up FromShoe",   "PlaySound cl1.wav",
        "DrawCard 0 6 up None",         "PlaySound cl1.wav",
        "DrawCard 181 13 up FromShoe",  "PlaySound cl1.wav",
        "DrawCard 1 9 down FromShoe",   "PlaySound cl1.wav",
        "DrawCard 1 9 up TurnHoleCard",
    };
    EXPECT_EQ(r.view.Calls(), expected);
    EXPECT_EQ(r.waits.Calls().size(), 4U);
    // Ace -1, six +1, king -1, nine 0.
    EXPECT_FLOAT_EQ(k.count.RunningCount, -1.0F);
    EXPECT_EQ(k.inputs.CardsDealt, 4);
    EXPECT_EQ(k.inputs.SlotCards, 4);
    EXPECT_EQ(k.inputs.SlotCardsFaceDown, 0);
    EXPECT_EQ(m.Bankroll + m.Bets.Total(), Money::FromWhole(100));
    EXPECT_EQ(m.ShoeState.ShoeCards[4], 4);  // still in the shoe
}

TEST(DealStep, SkippedDrawingStillDealsAndCounts) {
    Counting k;
    TableModel m;
    m.ShoeState.ShoeCards = {5};
    m.ShoeState.CardsDealt = 0;
    Round r;
    RoundContext c = r.Context(m, k);
    c.SkipDrawing = true;
    EXPECT_TRUE(DealCard(c, 60, 1, 0).Card.Counted);
    EXPECT_TRUE(r.view.Calls().empty());
    EXPECT_TRUE(r.waits.Calls().empty());
    EXPECT_FLOAT_EQ(k.count.RunningCount, 1.0F);
}

TEST(DealStep, AHandlerInsideTheWaitThatMovesTheRoundOnStopsTheFlow) {
    Counting k;
    TableModel m;
    m.ShoeState.ShoeCards = {5, 6};
    m.ShoeState.CardsDealt = 0;
    Round r;
    RoundContext c = r.Context(m, k);
    r.waits.SetDuringWait([&m](const ImmediateWaits::Call&) { MoveRoundTo(m, RoundPhase::Idle); });
    EXPECT_TRUE(DealCard(c, 60, 1, 0.5).MovedOn);
    r.waits.SetDuringWait({});
    EXPECT_FALSE(DealCard(c, 61, 1, 0.5).MovedOn);
    EXPECT_EQ(m.Phase, RoundPhase::Idle);
}

}  // namespace
}  // namespace ovanta
