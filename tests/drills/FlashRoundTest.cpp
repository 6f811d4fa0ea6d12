/*
 * Checks the steps of a flash drill round: a situation is composed into cards, a count is shown,
 * the answer is read from a key, a typed number or a gesture, the strategy judges it, and a wrong
 * answer is charged to an error table. FlashCorrectPlay leaves its path in the engine's trace and
 * ChargeFlashError reads that trace, so judging has to come first. Random draws use fixed seeds,
 * and the frequency checks allow a tolerance around the expected share.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../engine/StrategyTestSupport.h"
#include "drills/FlashLayout.h"
#include "drills/FlashRound.h"

namespace ovanta {
namespace {

using testing::RowOf;

// Code / 256 gives back the row and code % 256 the hand. For soft kinds the hand is the part
// beside the ace; for splits 11 means a pair of aces.
FlashSituation Situation(int upCard, int hand, int kind) {
    return {static_cast<std::int16_t>(RowOf(upCard) * 256 + hand), static_cast<std::int16_t>(kind)};
}

// Hits everything hard, stands every soft hand, splits and doubles nothing unless set.
class FlashJudgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With kNeverAct in its table a step passes, so a hard hand falls through to a hit.
        // googletest builds a new fixture for each test, so a Set in one test does not reach the
        // next.
        for (IndexTable& t : engine.Strategy.IndexTables)
            t.fill(kNeverAct);
        engine.Strategy.IndexTables[kSoftStandKind].fill(kAlwaysAct);
        for (int row = 0; row < 10; ++row)
            for (int column = 6; column <= 8; ++column)
                engine.Strategy.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
        engine.Table.DecksInPlay = 6;
        engine.Player = testing::TestPlayer();
    }
    void Set(int kind, int column, int upCard, int value) {
        engine.Strategy.IndexTables[kind][IndexCell(column, RowOf(upCard))] =
            static_cast<std::int16_t>(value);
    }
    FlashHand Hand(int upCard, std::initializer_list<int> cards) {
        FlashHand h;
        // Slot 0 is the dealer's up card and the player's cards start at 1, while CardCount counts
        // the player's cards alone. NumberFlashCards must come last: the tests read Total and
        // HardTotal, and nothing else here fills them.
        h.Values[0] = upCard;
        int i = 1;
        for (int c : cards)
            h.Values[static_cast<std::size_t>(i++)] = c;
        h.CardCount = static_cast<int>(cards.size());
        RandomEngine random(3);
        NumberFlashCards(h, random);
        return h;
    }

    FlashEngine engine;
    FlashAllowed all{true, true, true, true};
};

TEST_F(FlashJudgeTest, NineAndAceIsJudgedAsSoftTwenty) {
    const FlashHand h = Hand(10, {9, 1});
    EXPECT_EQ(h.Total, 20);
    EXPECT_EQ(h.HardTotal, 10);
    // Taken as hard 10 this hand would be hit; the ace counted as 11 sends it to the soft stand
    // table, which is filled with kAlwaysAct.
    EXPECT_EQ(FlashCorrectPlay(h, 1, all, 0, false, engine), kActionStand);
    // Ten and six is hard: this strategy hits it.
    EXPECT_EQ(FlashCorrectPlay(Hand(10, {10, 6}), 1, all, 0, false, engine), kActionHit);
}

TEST_F(FlashJudgeTest, WrongAnswersAreChargedToTheTableOfTheEarlierStep) {
    ErrorTablesRecord tables;
    const std::array<bool, 6> boxes{true, true, true, true, true, true};
    const FlashHand eights = Hand(10, {8, 8});
    // The split table says never: hard stand decided, and a split answer is charged to splits.
    Set(kHardStandKind, 1, 10, 0);
    // 8-8 is also hard 16, column 1, whose index 0 is met at count 0, so stand is right and answer
    // 3, split, is wrong.
    ASSERT_EQ(FlashCorrectPlay(eights, 3, all, 0, false, engine), kActionStand);
    EXPECT_EQ(engine.Trace.TraceStep, kStepHardStand);
    ASSERT_TRUE(ChargeFlashError(tables, engine.Trace, 3, false, boxes));
    // Summing all 100 cells of table 9 (6 + 3, the drill's splits) checks the table charged
    // without fixing the cell.
    int splitCharges = 0;
    for (int cell = 0; cell < 100; ++cell)
        splitCharges += tables.Tables[static_cast<std::size_t>(9 * 100 + cell)];
    EXPECT_EQ(splitCharges, 1);

    // Split always: a hit answer (a later step) goes to the split table that decided.
    tables.Clear();
    // Column 11 - 8 = 3 is the pair of eights. The tables were cleared first because the charge
    // above went to this same table.
    Set(kSplitKind, 11 - 8, 10, kAlwaysAct);
    ASSERT_EQ(FlashCorrectPlay(eights, 0, all, 0, false, engine), kActionSplit);
    ASSERT_TRUE(ChargeFlashError(tables, engine.Trace, 0, false, boxes));
    EXPECT_EQ(tables.Tables[static_cast<std::size_t>(9 * 100 + RowOf(10) * 10 + engine.Trace.TraceColumn)],
              1);
    // A cell at its cap stays there.
    tables.Tables[static_cast<std::size_t>(9 * 100 + RowOf(10) * 10 + engine.Trace.TraceColumn)] = 32000;
    ChargeFlashError(tables, engine.Trace, 0, false, boxes);
    EXPECT_EQ(tables.Tables[static_cast<std::size_t>(9 * 100 + RowOf(10) * 10 + engine.Trace.TraceColumn)],
              32000);
}

TEST_F(FlashJudgeTest, IndexTestChargesTheTableOfTheLastCheckedBox) {
    DecisionTrace trace;
    trace.TraceStep = kStepHardStand;
    trace.TraceRow = 8;
    trace.TraceColumn = 1;
    ErrorTablesRecord tables;
    // Boxes in the order hard DD, soft DD, splits, hard H/S, soft H/S, surrender: surrender wins.
    ASSERT_TRUE(ChargeFlashError(tables, trace, 0, true, {true, false, false, true, true, true}));
    // Row 8 and column 1 make cell 81, so 1181 in all. With the index-test flag on, the trace
    // supplies just the cell; its hard stand step does not choose the table.
    EXPECT_EQ(tables.Tables[(6 + 5) * 100 + 81], 1);
    // No column: nothing is counted.
    trace.TraceColumn = -1;
    EXPECT_FALSE(ChargeFlashError(tables, trace, 0, true, {true, false, false, false, false, false}));
}

TEST_F(FlashJudgeTest, IndexQuestionAndGorilla) {
    Set(kHardStandKind, 1, 10, 0);  // 16 v ten stands at 0 and up
    FlashDrillOptions o;
    o.Count = kCountRandom;
    const FlashHand sixteen = Hand(10, {10, 6});
    std::optional<FlashIndex> asked = AskFlashIndex(sixteen, o, all, 0, engine);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Index, 0);
    EXPECT_FALSE(asked->GorillaPending);
    o.Gorilla = true;
    asked = AskFlashIndex(sixteen, o, all, 0, engine);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->GorillaPending);
    // A cell that never acts shows near the insurance index.
    engine.Strategy.InsuranceIndex = 31;
    o.Gorilla = false;
    asked = AskFlashIndex(Hand(10, {10, 3}), o, all, 0, engine);
    ASSERT_TRUE(asked);
    // 13 against ten still holds kNeverAct from SetUp, and an InsuranceIndex of 31 comes out as 3
    // in the question.
    EXPECT_EQ(asked->Index, 3);
    // "Index Test" refuses an index beyond 50.
    Set(kHardStandKind, 1, 10, 60);
    o.Count = kCountIndexTest;
    EXPECT_FALSE(AskFlashIndex(sixteen, o, all, 0, engine));
    o.Count = kCountRandom;
    // With kCountRandom the same cell is still asked, with 0 in place of its 60.
    EXPECT_EQ(AskFlashIndex(sixteen, o, all, 0, engine)->Index, 0);
}

TEST(FlashCardsTest, CompositionsKeepTheirRules) {
    RandomEngine random(11);
    FlashDrillOptions o;
    o.Cards = 3;  // "Two to Five"
    for (int n = 0; n < 2000; ++n) {
        for (const FlashSituation& s :
             {Situation(10, 12 + n % 6, kFlashHardHitStand), Situation(6, 2 + n % 8, kFlashSoftHitStand)}) {
            const std::optional<FlashHand> h = ComposeSituation(s, o, random);
            ASSERT_TRUE(h);
            int hard = 0;
            for (int i = 1; i <= h->CardCount; ++i) {
                hard += h->Values[static_cast<std::size_t>(i)];
                ASSERT_NE(hard, 21);
            }
            const bool aceTen = h->CardCount == 2 && h->Values[1] + h->Values[2] == 11 &&
                                (h->Values[1] == 1 || h->Values[2] == 1);
            ASSERT_FALSE(aceTen);
            // The sum counts an ace as 1, so soft 8 (ace and 8) must add up to 9.
            ASSERT_EQ(hard, s.Kind == kFlashSoftHitStand ? s.Code % 256 + 1 : s.Code % 256);
            for (int i = 0; i <= h->CardCount; ++i) {
                const int number = h->Numbers[static_cast<std::size_t>(i)];
                ASSERT_GE(number, 1);
                ASSERT_LE(number, 52);
                if (number > 13) {
                    // Numbers run through four suits of 13. 23 gives 22 % 13 + 1 = 10 and passes;
                    // 24 gives 11, a face in the second suit, and fails.
                    ASSERT_LE((number - 1) % 13 + 1, 10) << "faces only in the first suit";
                }
            }
        }
        const std::optional<FlashHand> hardDouble =
            ComposeSituation(Situation(9, 11, kFlashHardDouble), o, random);
        // Hard 11 must not be built from ace and ten, which would be a two-card 21.
        ASSERT_NE(hardDouble->Values[1], 1);
        ASSERT_NE(hardDouble->Values[2], 1);
        const std::optional<FlashHand> pair = ComposeSituation(Situation(5, 11, kFlashSplit), o, random);
        ASSERT_EQ(pair->Values[1], 1);
        ASSERT_EQ(pair->Values[2], 1);
        // The two aces may share a number only from 40 up, where the fourth run of 13 starts (3 *
        // 13 + 1).
        if (pair->Numbers[1] == pair->Numbers[2]) {
            ASSERT_GE(pair->Numbers[1], 40);
        }
    }
    // The box of the kind must be checked.
    o.Situations[kBoxSurrender] = false;
    EXPECT_FALSE(ComposeSituation(Situation(10, 16, kFlashSurrender), o, random));
}

TEST(FlashCardsTest, SeededDraws) {
    RandomEngine random(5);
    const std::vector<FlashSituation> list = DefaultFlashHands();
    int sixteen = 0;
    int fifteen = 0;
    for (int n = 0; n < 10000; ++n) {
        // 16 v 8 is in the list of 127 twice, so about 157 of 10000 draws hit it, against 79 for
        // 15 v 8: a ratio of 2.
        const FlashSituation& s = list[static_cast<std::size_t>(std::floor(random.Rnd() * 127))];
        if (s.Code == RowOf(8) * 256 + 16 && s.Kind == kFlashHardHitStand) ++sixteen;
        if (s.Code == RowOf(8) * 256 + 15 && s.Kind == kFlashHardHitStand) ++fifteen;
    }
    EXPECT_NEAR(static_cast<double>(sixteen) / fifteen, 2.0, 0.5);

    FlashDrillOptions o;
    int aceFirst = 0;
    for (int n = 0; n < 10000; ++n)
        if (ComposeSituation(Situation(5, 6, kFlashSoftDouble), o, random)->Values[1] == 1) ++aceFirst;
    EXPECT_NEAR(aceFirst / 10000.0, 0.5, 0.03);

    o.Count = kCountRandom;
    int fourAway = 0;
    for (int n = 0; n < 10000; ++n) {
        const int shown = FlashCountShown(o, 3, 0, random);
        ASSERT_LE(std::abs(shown - 3), 4);
        if (std::abs(shown - 3) == 4) ++fourAway;
    }
    EXPECT_NEAR(fourAway / 10000.0, 0.025, 0.01);
}

TEST(FlashCardsTest, CountShownByChoice) {
    RandomEngine random(1);
    FlashDrillOptions o;
    // The same 7 and 5 give three results: the default choice ignores both, kCountSetTo clamps
    // SetCount to 100, and kCountIndexTest shows the 5.
    EXPECT_EQ(FlashCountShown(o, 7, 5, random), 0);
    o.Count = kCountSetTo;
    o.SetCount = 250;
    EXPECT_EQ(FlashCountShown(o, 7, 5, random), 100);
    o.Count = kCountIndexTest;
    EXPECT_EQ(FlashCountShown(o, 7, 5, random), 5);
}

TEST(FlashCardsTest, MissLogWrapsAfterAThousand) {
    FlashMissLog log;
    FlashHand h;
    h.Values = {10, 9, 7, 0, 0, 0};
    for (int i = 1; i <= 1001; ++i)
        log.Add(h, i);
    // Slots 1 to 1000 form a ring: the 1001st entry lands on slot 1 again and overwrites it, while
    // Used stops at 1000.
    EXPECT_EQ(log.Position, 1);
    EXPECT_EQ(log.Used, 1000);
    EXPECT_EQ(log.Count[1000], 1000);
    EXPECT_EQ(log.Count[1], 1001);
    // The first three values are digits in base 13: 1690 + 117 + 7 = 1814.
    EXPECT_EQ(log.Situation[1], 10 * 169 + 9 * 13 + 7);
}

TEST(FlashCardsTest, TypedIndexes) {
    struct Case {
        const char* Text;
        int Index;
        bool Right;
    };
    // A tie goes to the even number, so 4.5 gives 4 while 4.6 gives 5. The unreadable and
    // oversized texts are paired with index 0, which would wrongly pass if a failed read fell back
    // to 0.
    for (const Case& c : std::vector<Case>{{"5", 5, true},
                                           {"4.6", 5, true},
                                           {"4.5", 4, true},
                                           {"-1", -1, true},
                                           {"", 0, false},
                                           {"abc", 0, false},
                                           {"1e9", 0, false},
                                           {"99999999999", 0, false},
                                           {"6", 5, false}})
        EXPECT_EQ(TypedIndexRight(c.Text, c.Index), c.Right) << c.Text;
}

TEST(FlashCardsTest, KeysAnswerEachOnTheirOwn) {
    // A letter's place in the string is not its answer number: D stands last but gives 2, and P at
    // place 2 gives 3. W is not in the string and still gives 6. A key assigned twice returns both
    // answers.
    EXPECT_EQ(FlashKeyAnswers('h', "HSPRD"), std::vector<int>{0});
    EXPECT_EQ(FlashKeyAnswers('d', "HSPRD"), std::vector<int>{2});
    EXPECT_EQ(FlashKeyAnswers('p', "HSPRD"), std::vector<int>{3});
    EXPECT_EQ(FlashKeyAnswers('r', "HSPRD"), std::vector<int>{4});
    EXPECT_EQ(FlashKeyAnswers('w', "HSPRD"), std::vector<int>{6});
    EXPECT_EQ(FlashKeyAnswers('X', "XXPRD"), (std::vector<int>{0, 1}));
    EXPECT_TRUE(FlashKeyAnswers('Q', "HSPRD").empty());
}

TEST(FlashCardsTest, CardGestures) {
    struct Case {
        int PressX, PressY;
        std::vector<std::pair<int, int>> Moves;
        int ReleaseX, ReleaseY;
        std::optional<int> Answer;
    };
    const std::vector<Case> cases = {
        {50, 50, {{54, 54}}, 54, 54, std::nullopt},            // 4 pixels each way
        {50, 50, {{56, 51}, {62, 51}}, 62, 51, 1},             // 12 sideways: Stand
        {50, 50, {{50, 56}, {51, 62}}, 51, 62, 0},             // 12 down: Hit
        {50, 50, {{70, 50}, {50, 50}}, 50, 50, std::nullopt},  // back where it started
        {0, 50, {{20, 50}}, 20, 50, std::nullopt},             // a press at x = 0 is not tracked
    };
    for (const Case& c : cases) {
        CardGesture g;
        g.Press(c.PressX, c.PressY);
        for (const auto& [x, y] : c.Moves)
            g.Move(x, y);
        EXPECT_EQ(g.Release(c.ReleaseX, c.ReleaseY), c.Answer) << c.PressX << "," << c.ReleaseX;
        EXPECT_FALSE(g.Tracking());
    }
}

TEST(FlashLayoutTest, SizeClassBounds) {
    EXPECT_EQ(ChooseFlashSizeClass(445, 645).Class, 3);
    EXPECT_EQ(ChooseFlashSizeClass(445, 644).Class, 2);
    EXPECT_EQ(ChooseFlashSizeClass(401, 451).Class, 2);
    EXPECT_EQ(ChooseFlashSizeClass(401, 450).Class, 1);
    EXPECT_EQ(ChooseFlashSizeClass(0, 0).Class, 0);
    // The player's hand is centred under the dealer's two cards.
    const FlashSizeClass s = ChooseFlashSizeClass(445, 645);
    const auto slotList = FlashCardSlots(s, 400, 44, 3);
    EXPECT_EQ(slotList[1].X - slotList[0].X, s.CardStep);
    // With L the left edge of the first card and R the right edge of the third, L + R = 398 puts
    // the centre of the hand at 199.
    EXPECT_EQ(slotList[2].X + slotList[4].X + s.CardWidth, 400 - 2);
    EXPECT_GT(slotList[2].Y, slotList[0].Y + s.CardHeight);
}

}  // namespace
}  // namespace ovanta
