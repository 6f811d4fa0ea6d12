/*
 * Checks which play DecidePlay picks, and what trace it leaves, against strategy tables filled
 * cell by cell. The fixture starts from tables in which nothing acts; a test then sets the few
 * cells it needs, builds a question with Hard or Soft, and asks it through Decide. Strategy, count
 * state, table, player and trace are fixture members, so a cell or count set for one question
 * still holds for the next one in the same test. Expected actions therefore often depend on the
 * order of the statements, above all where a later cell overrides an earlier one.
 */
#include <gtest/gtest.h>

#include "StrategyTestSupport.h"
#include "engine/CardCounting.h"
#include "engine/DecisionEngine.h"

namespace ovanta {
namespace {

using testing::RowOf;

// Cards are given by value, the ace as 1. Total and HardTotal start out equal, and CardCount and
// the allowed flags keep their defaults, so a test must switch on each option it wants offered.
PlayQuestion Hard(int card1, int card2, int upCard) {
    PlayQuestion q;
    q.Total = q.HardTotal = static_cast<std::int16_t>(card1 + card2);
    q.Card1 = static_cast<std::int16_t>(card1);
    q.Card2 = static_cast<std::int16_t>(card2);
    q.UpCard = static_cast<std::int16_t>(upCard);
    return q;
}

// Only Total is raised: Soft(7, 10) has Total 18 but keeps HardTotal 8 from Hard. The ace is
// always Card1.
PlayQuestion Soft(int kicker, int upCard) {
    PlayQuestion q = Hard(1, kicker, upCard);
    q.Total = static_cast<std::int16_t>(11 + kicker);
    return q;
}

class DecisionEngineTest : public ::testing::Test {
  protected:
    // With kNeverAct everywhere a question falls through to its last step, so a hard hand without
    // a cell of its own ends in a hit.
    void SetUp() override {
        for (IndexTable& t : strategy.IndexTables)
            t.fill(kNeverAct);
        strategy.IndexTables[kSurrenderKind].fill(kNeverAct);
        // Columns 6 to 8 of the surrender table must read as empty, not as "never". An empty pair
        // cell falls back to the hard total, so 8-8 uses column 1; kNeverAct here would end the
        // surrender step at the pair's own cell.
        for (int row = 0; row < 10; ++row)
            for (int column = 6; column <= 8; ++column)
                strategy.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
        // Six decks with nothing dealt leave 312 cards. The variable index values expected further
        // down depend on this.
        table.DecksInPlay = 6;
    }
    // The column's meaning depends on the kind: in the hard stand table it is 17 minus the total,
    // so 16 is column 1 and 11 is column 6. The up card is given by value and turned into a row by
    // RowOf.
    void Set(int kind, int column, int upCard, int value) {
        strategy.IndexTables[kind][IndexCell(column, RowOf(upCard))] = static_cast<std::int16_t>(value);
    }
    // The question is taken by value, so the count written here does not stay in the caller's
    // question and one question can be asked again with another count.
    PlayAction Decide(PlayQuestion q, int count = 0) {
        q.Count = static_cast<std::int16_t>(count);
        return DecidePlay(q, strategy, countState, table, player, trace);
    }

    StrategyState strategy;
    CountState countState;
    CountInputs table;
    PlayerRecord player = testing::TestPlayer();
    DecisionTrace trace;
};

// Surrender is allowed and its whole table says act, yet 21 stands. The trace stays at the start
// step with index -9999, which shows that no cell was consulted.
TEST_F(DecisionEngineTest, TwentyOneStandsBeforeAnyTable) {
    strategy.IndexTables[kSurrenderKind].fill(kAlwaysAct);
    PlayQuestion q = Soft(10, 10);
    q.SurrenderAllowed = true;
    EXPECT_EQ(Decide(q), kActionStand);
    EXPECT_EQ(trace.TraceStep, kStepStart);
    EXPECT_EQ(trace.TraceIndex, -9999);
}

// An index acts at or above its value: with 2 in the cell, A-7 surrenders at 2 and not at 1. A-6
// must not borrow the A-7 column, however high the count.
TEST_F(DecisionEngineTest, SurrenderColumnsForSoftHandsAndPairs) {
    Set(kSurrenderKind, 9, 10, 2);  // A-7 v 10 surrenders at +2
    PlayQuestion a7 = Soft(7, 10);
    a7.SurrenderAllowed = true;
    EXPECT_EQ(Decide(a7, 2), kActionSurrender);
    EXPECT_EQ(trace.TraceColumn, 9);
    EXPECT_NE(Decide(a7, 1), kActionSurrender);
    PlayQuestion a6 = Soft(6, 10);
    a6.SurrenderAllowed = true;
    EXPECT_NE(Decide(a6, 30), kActionSurrender);

    // 8-8 without an entry of its own uses hard 16; with one, its own cell.
    Set(kSurrenderKind, 1, 10, kAlwaysAct);
    PlayQuestion eights = Hard(8, 8, 10);
    eights.SurrenderAllowed = true;
    EXPECT_EQ(Decide(eights), kActionSurrender);
    EXPECT_EQ(trace.TraceColumn, 1);
    // The pair's own cell now says never and wins, although column 1 still says always.
    Set(kSurrenderKind, 7, 10, kNeverAct);
    EXPECT_NE(Decide(eights), kActionSurrender);
    EXPECT_EQ(trace.TraceColumn, -1);  // the hard stand step read no column
}

// The hard stand table never acts here, so a surrender code that merely declines ends in a hit.
// The stands with three and four cards must therefore come from kCodeR3Star itself.
TEST_F(DecisionEngineTest, SurrenderCodesByCardCount) {
    struct Case {
        int code, cards;
        PlayAction expected;
    };
    const Case cases[] = {
        {kCodeR3Star, 2, kActionSurrender}, {kCodeR3Star, 3, kActionStand},
        {kCodeR3Star, 4, kActionStand},     {kCodeR3Star, 5, kActionHit},
        {kCodeR3Star, 6, kActionSurrender}, {kCodeR3, 3, kActionHit},
        {kCodeR4, 3, kActionSurrender},     {kCodeRh, 3, kActionHit},
    };
    for (const Case& c : cases) {
        Set(kSurrenderKind, 1, 10, c.code);
        PlayQuestion q = Hard(6, 10, 10);
        q.SurrenderAllowed = true;
        q.CardCount = static_cast<std::int16_t>(c.cards);
        EXPECT_EQ(Decide(q), c.expected) << c.code << " with " << c.cards;
    }
    // The same cell gives different answers for two sixteens: 7-9 plays on while 6-10 surrenders,
    // so this code looks at the cards and not just the total.
    Set(kSurrenderKind, 1, 10, kCodeA);
    PlayQuestion q = Hard(7, 9, 10);
    q.SurrenderAllowed = true;
    EXPECT_NE(Decide(q), kActionSurrender);
    EXPECT_EQ(Decide(Hard(6, 10, 10)), kActionHit);  // surrender not offered
    q = Hard(6, 10, 10);
    q.SurrenderAllowed = true;
    EXPECT_EQ(Decide(q), kActionSurrender);
}

// These codes stand for indexes worked out from the cards left. With all 312 cards left, kCodeVR
// gives 39 and kCodeVP gives -21; each pair of counts sits right at and just below the index.
TEST_F(DecisionEngineTest, VariableIndexesFollowRemainingDecks) {
    Set(kHardStandKind, 1, 10, kCodeVR);  // 16 v 10
    Set(kHardStandKind, 2, 10, kCodeVP);  // 15 v 10
    EXPECT_EQ(Decide(Hard(6, 10, 10), 39), kActionStand);
    EXPECT_EQ(trace.TraceIndex, 39);
    EXPECT_EQ(Decide(Hard(6, 10, 10), 38), kActionHit);
    EXPECT_EQ(Decide(Hard(5, 10, 10), -21), kActionStand);
    EXPECT_EQ(Decide(Hard(5, 10, 10), -22), kActionHit);
    // 260 of 312 cards dealt leaves one deck. The VR index falls from 39 to 24 while the VP index
    // rises from -21 to 14.
    table.CardsDealt = 260;
    Decide(Hard(6, 10, 10));
    EXPECT_EQ(trace.TraceIndex, 24);
    Decide(Hard(5, 10, 10));
    EXPECT_EQ(trace.TraceIndex, 14);

    // Back to a full shoe, so that VR is 39 again for the split cases. The reversed code acts
    // below the index: 38 splits the tens and 39 leaves them to stand.
    table.CardsDealt = 0;
    Set(kSplitKind, 1, 10, kSplitVrReversed);  // splits tens below VR
    PlayQuestion tens = Hard(10, 10, 10);
    tens.SplitAllowed = true;
    EXPECT_EQ(Decide(tens, 38), kActionSplit);
    EXPECT_EQ(Decide(tens, 39), kActionStand);
}

// A reversed index is stored with kReversedBias subtracted, and it acts below the index instead of
// at or above it. For -3, a count of -4 splits the eights and surrenders the sixteen, while -3
// itself does neither.
TEST_F(DecisionEngineTest, ReversedIndexesOnlyInSurrenderAndSplit) {
    Set(kHardStandKind, 1, 10, -3 - kReversedBias);
    EXPECT_EQ(Decide(Hard(6, 10, 10), -20), kActionStand);
    Set(kSplitKind, 3, 9, -3 - kReversedBias);  // 8-8 v 9
    PlayQuestion eights = Hard(8, 8, 9);
    eights.SplitAllowed = true;
    EXPECT_EQ(Decide(eights, -4), kActionSplit);
    EXPECT_NE(Decide(eights, -3), kActionSplit);
    Set(kSurrenderKind, 1, 9, -3 - kReversedBias);
    PlayQuestion sixteen = Hard(7, 9, 9);
    sixteen.SurrenderAllowed = true;
    EXPECT_EQ(Decide(sixteen, -4), kActionSurrender);
    EXPECT_NE(Decide(sixteen, -3), kActionSurrender);
}

TEST_F(DecisionEngineTest, CodeEAndCodeR) {
    Set(kHardDoubleKind, 1, 5, kCodeE);  // 10 v 5
    Set(kHardDoubleKind, 0, 5, kCodeE);  // 11 v 5
    // Column 6 is 17 - 11. With 0 in it, a count of -7 is too low to stand, so the eleven that is
    // refused a double ends in a hit.
    Set(kHardStandKind, 6, 5, 0);        // 11 v 5 stands at 0 or more
    PlayQuestion ten = Hard(4, 6, 5);
    ten.HardDoubleAllowed = true;
    EXPECT_EQ(Decide(ten, 6), kActionDouble);
    EXPECT_EQ(Decide(ten, 0), kActionDouble);
    EXPECT_EQ(Decide(ten, -7), kActionHit);
    PlayQuestion sixTwo = Hard(2, 6, 5);
    // The total is forced to 10 so that 2-6 reads the same double cell as 4-6. Any difference in
    // the answer can then only come from the cards.
    sixTwo.Total = sixTwo.HardTotal = 10;  // only the cards' identity matters for *E
    sixTwo.HardDoubleAllowed = true;
    EXPECT_EQ(Decide(sixTwo, 0), kActionHit);
    PlayQuestion eleven = Hard(3, 8, 5);
    eleven.HardDoubleAllowed = true;
    EXPECT_EQ(Decide(eleven, -7), kActionHit);  // to the stand step: column 6 of hard stand
    EXPECT_EQ(trace.TraceStep, kStepHardStand);

    // Under kCodeR the cards decide and not the count: 2-9 stays a hit at 30 and 4-7 doubles at
    // -30.
    Set(kHardDoubleKind, 0, 6, kCodeR);
    PlayQuestion twoNine = Hard(2, 9, 6);
    twoNine.HardDoubleAllowed = true;
    EXPECT_EQ(Decide(twoNine, 30), kActionHit);
    PlayQuestion fourSeven = Hard(4, 7, 6);
    fourSeven.HardDoubleAllowed = true;
    EXPECT_EQ(Decide(fourSeven, -30), kActionDouble);
}

// Each code is tried on either side of its card limit where CardCount is set: kCodeD3 doubles with
// two cards but not three, and kCodeD stands once thirteen holds three.
TEST_F(DecisionEngineTest, CardCountCodesUseTheCardsOfThisHand) {
    Set(kSoftDoubleKind, 3, 4, kCodeD3);  // A-6 v 4
    Set(kSoftStandKind, 2, 4, kCodeS3);   // A-7 v 4
    Set(kHardStandKind, 4, 10, kCodeD);   // 13 v 10
    PlayQuestion a6 = Soft(6, 4);
    a6.SoftDoubleAllowed = true;
    a6.CardCount = 2;  // a split hand with two cards
    EXPECT_EQ(Decide(a6), kActionDouble);
    a6.CardCount = 3;
    EXPECT_EQ(Decide(a6), kActionHit);
    PlayQuestion a7 = Soft(7, 4);
    EXPECT_EQ(Decide(a7), kActionStand);
    PlayQuestion thirteen = Hard(3, 10, 10);
    EXPECT_EQ(Decide(thirteen), kActionHit);
    thirteen.CardCount = 3;
    EXPECT_EQ(Decide(thirteen), kActionStand);
}

// Each row gives a code, two cards, the number of cards in the hand, the count and the card
// numbers. Numbers thirteen apart are the same rank in another suit: 7 and 20 are both sevens, and
// 19 and 20 are a six and a seven of one suit. The counts of 40 and -40 run against the expected
// play to show that kCodeQ goes by the cards.
TEST_F(DecisionEngineTest, HardStandCodes) {
    struct Case {
        int code, card1, card2, cards, count;
        std::array<std::int16_t, 2> numbers;
        PlayAction expected;
    };
    const Case cases[] = {
        {kCodeC, 7, 7, 2, 0, {7, 20}, kActionStand},
        {kCodeC, 4, 10, 2, 12, {4, 10}, kActionHit},
        {kCodeQ, 2, 10, 2, 40, {2, 10}, kActionHit},
        {kCodeQ, 4, 8, 2, -40, {4, 8}, kActionStand},
        {kCodeS5Star, 6, 7, 2, 0, {6, 7}, kActionHit},
        {kCodeS5Star, 4, 9, 2, 0, {4, 9}, kActionStand},
        {kCodeS5Star, 4, 9, 5, 0, {4, 9}, kActionHit},
        {kCodeS5Suited, 6, 7, 2, 0, {6, 20}, kActionStand},
        {kCodeS5Suited, 6, 7, 2, 0, {6, 7}, kActionHit},
        {kCodeS5Spaded, 6, 7, 2, 0, {19, 20}, kActionStand},
        {kCodeS6Spaded, 6, 7, 5, 0, {19, 20}, kActionStand},
        {kCodeS4Star, 6, 7, 2, 0, {6, 7}, kActionHit},
    };
    for (const Case& c : cases) {
        const int total = c.card1 + c.card2;
        // A total of 13 goes to column 4 and 14 to column 3. Each case writes the cell it reads,
        // so codes left by earlier cases do not matter.
        Set(kHardStandKind, 17 - total, 10, c.code);
        PlayQuestion q = Hard(c.card1, c.card2, 10);
        q.CardCount = static_cast<std::int16_t>(c.cards);
        q.PairCardNumbers = c.numbers;
        EXPECT_EQ(Decide(q, c.count), c.expected) << c.code << " " << c.card1 << "-" << c.card2;
    }
}

// kCodePDollar splits sevens of different suits, 7 and 20, but not two with the same number; those
// fall through to hard 14 and hit.
TEST_F(DecisionEngineTest, SuitedSevensAndPartialQuestions) {
    Set(kSplitKind, 4, 10, kCodePDollar);
    PlayQuestion sevens = Hard(7, 7, 10);
    sevens.SplitAllowed = true;
    sevens.PairCardNumbers = {7, 20};
    EXPECT_EQ(Decide(sevens), kActionSplit);
    sevens.PairCardNumbers = {7, 7};
    EXPECT_EQ(Decide(sevens), kActionHit);

    PlayQuestion partial = Hard(6, 10, 10);
    partial.SurrenderAllowed = true;
    partial.QuestionKind = 2;
    EXPECT_EQ(Decide(partial), kActionHit);
    EXPECT_EQ(trace.TraceIndex, 1234);
}

// InsuranceIndex is compared in tenths of a count: 30 is reached by 3 and not by 2. The by-hand
// list runs by total from 12, so 12 reads element 0 (10, a count of 1) and 21 reads element 9 (50,
// a count of 5).
TEST_F(DecisionEngineTest, InsuranceRules) {
    PlayQuestion q = Hard(2, 10, 1);
    q.QuestionKind = -1;
    strategy.InsuranceIndex = 30;
    countState.InsuranceCount = 3;
    table.CardsDealt = 0;
    // The recount at the end would overwrite the count; keep it off for these cases.
    countState.CountingOff = true;
    EXPECT_EQ(Decide(q), kActionInsure);
    EXPECT_EQ(trace.TraceStep, kStepInsurance);
    countState.InsuranceCount = 2;
    EXPECT_EQ(Decide(q), kActionNoInsurance);
    strategy.InsuranceIndex = kNeverInsure;
    countState.InsuranceCount = 999;
    EXPECT_EQ(Decide(q), kActionNoInsurance);

    strategy.InsuranceIndex = kInsuranceByHandRule;
    strategy.InsuranceByHand = {10, 20, 20, 20, 20, 20, 20, 20, 20, 50};
    countState.InsuranceCount = 1;
    EXPECT_EQ(Decide(q), kActionInsure);  // 12: element 0
    PlayQuestion blackjack = Soft(10, 1);
    blackjack.QuestionKind = -1;
    EXPECT_EQ(Decide(blackjack), kActionNoInsurance);  // element 9
    countState.InsuranceCount = 5;
    EXPECT_EQ(Decide(blackjack), kActionInsure);

    // With TenSideCount on, TenCount decides instead. InsuranceCount is still 5, enough for this
    // hand's element 0, yet a ten count of 24 refuses and 25 insures.
    player.TenSideCount = -1;
    countState.TenCount = 24;
    EXPECT_EQ(Decide(q), kActionNoInsurance);
    countState.TenCount = 25;
    q.BustOutAsked = true;
    EXPECT_EQ(Decide(q), kActionInsure);
    EXPECT_EQ(trace.TraceStep, kStepBustOut);
}

// Member i has its hard stand table filled with i and carries number 10 + i, so TraceIndex shows
// whose table answered and DepthCurrent which number was loaded. The entry used is the last one
// whose start has been reached: 150 cards dealt lies between 100 and 200 and gives entry 1.
TEST_F(DecisionEngineTest, DepthSetSwitchesByCardsDealt) {
    DepthStrategies& depth = strategy.Depth;
    depth.DepthActive = -1;
    depth.DepthStart = {0, 100, 200, kDepthUnused, kDepthUnused, kDepthUnused};
    for (int i = 0; i < kDepthEntries; ++i) {
        depth.DepthNumber[i] = static_cast<std::int16_t>(10 + i);
        depth.Members[i].IndexTables[kHardStandKind].fill(static_cast<std::int16_t>(i));
        depth.MemberLoaded[i] = true;
    }
    table.CardsDealt = 150;
    Decide(Hard(6, 10, 10));
    EXPECT_EQ(depth.DepthCurrent, 11);
    EXPECT_EQ(trace.TraceIndex, 1);
    // Going back to no cards dealt must bring the first entry back, so the switch works in both
    // directions.
    table.CardsDealt = 0;
    Decide(Hard(6, 10, 10));
    EXPECT_EQ(depth.DepthCurrent, 10);

    depth.DepthStart = {0, 50, 100, 150, 200, 250};
    table.CardsDealt = 300;
    Decide(Hard(6, 10, 10));
    EXPECT_EQ(depth.DepthCurrent, 15);

    // With no entry for the first cards the set's own tables stay.
    depth.DepthStart[0] = kDepthUnused;
    depth.DepthCurrent = kDepthNoneLoaded;
    table.CardsDealt = 10;
    Decide(Hard(6, 10, 10));
    EXPECT_EQ(depth.DepthCurrent, kDepthNoneLoaded);
}

TEST_F(DecisionEngineTest, SideCountAdjustsTheComparedCountOnly) {
    player.SideCountStrategyNumber = 3;
    // Zero tags keep cards from changing the running count of 1 that the sums below start from.
    strategy.CountTags.fill(0);
    strategy.SecondCountTags.fill(0);
    strategy.CountConversion = 1;
    table.DecksInPlay = 1;
    table.CardsDealt = 26;  // half a deck left, two side-count cards expected
    countState.SideCount = 4;
    countState.RunningCount = 1.0F;
    // The side table holds thirty cells for each up card row, indexed by total: row 9 is the ten
    // and 16 the hard total.
    strategy.SideCount.Tables[kSideHardStand][9 * 30 + 16] = 1;  // 16 v 10: +1 per surplus card
    Set(kHardStandKind, 1, 10, 6);
    // (1 + 2) / 0.5 = 6 stands; without the surplus 1 / 0.5 = 2 would hit.
    EXPECT_EQ(Decide(Hard(6, 10, 10), 2), kActionStand);
    EXPECT_FLOAT_EQ(countState.RunningCount, 1.0F);
    EXPECT_EQ(countState.TrueCount, 2);
}

}  // namespace
}  // namespace ovanta
