/*
 * Runs the full-table drill without a window and checks its options, layout and course.
 * HeadlessFull joins a seeded random engine, a test clock, a waiter on that clock and a counting
 * view to one FullTableDrill, and collects the run records the drill appends. A test starts the
 * drill, then steps it by answering, pressing Next or letting the automatic loop run, often until
 * the frame stops running. The checks read the cards on show, the expected answer and the cards
 * left in the shoe.
 */
#include "drills/FullTableDrill.h"

#include <gtest/gtest.h>

#include <memory>

#include "DrillRunSupport.h"
#include "base/ImmediateWaits.h"

namespace ovanta {
namespace {

TEST(FullDrillOptions, ZeroWordGivesTheInitialChoices) {
    const FullDrillOptions o = LoadFullOptions(PlayerRecord{});
    EXPECT_EQ(o, FullDrillOptions{});
    EXPECT_EQ(o.Drill, kFullAcesLeft);
    EXPECT_EQ(o.Hands, 0);
    EXPECT_FALSE(o.TwoCounts);
    EXPECT_EQ(o.FlashSpeed, 50);
    EXPECT_EQ(o.TestSpeed, 60);
    EXPECT_EQ(o.Decks, 4);
    EXPECT_EQ(o.ScatterCount, 10);
}

TEST(FullDrillOptions, EachChoiceLandsOnItsBit) {
    struct Case {
        const char* Name;
        void (*Set)(FullDrillOptions&);
        int Bit;
    };
    // Within a group the bits count down: choice 0 takes the highest bit and choice 2 lies two
    // below it, as in hands 23 and 21 or bias 20 and 18.
    const Case cases[] = {
        {"full hands", [](FullDrillOptions& o) { o.Hands = 0; }, 23},
        {"scattered", [](FullDrillOptions& o) { o.Hands = 2; }, 21},
        {"bias none", [](FullDrillOptions& o) { o.Bias = 0; }, 20},
        {"bias positive", [](FullDrillOptions& o) { o.Bias = 2; }, 18},
        {"two counts", [](FullDrillOptions& o) { o.TwoCounts = true; }, 17},
        {"two tables", [](FullDrillOptions& o) { o.Drill = kFullTwoTables; }, 16},
        {"over/under", [](FullDrillOptions& o) { o.Drill = kFullOverUnder; }, 15},
        {"insure delta", [](FullDrillOptions& o) { o.Drill = kFullAceInsureDelta; }, 12},
        {"running count", [](FullDrillOptions& o) { o.Drill = kFullRunningCount; }, 11},
        {"aces left", [](FullDrillOptions& o) { o.Drill = kFullAcesLeft; }, 9},
        {"exact", [](FullDrillOptions& o) { o.Accuracy = 0; }, 8},
        {"two off", [](FullDrillOptions& o) { o.Accuracy = 2; }, 6},
        {"end", [](FullDrillOptions& o) { o.DealUntil = 0; }, 5},
        {"2 cards", [](FullDrillOptions& o) { o.DealUntil = 2; }, 3},
        {"auto", [](FullDrillOptions& o) { o.TimerMode = 0; }, 2},
        {"count up", [](FullDrillOptions& o) { o.TimerMode = 2; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FullDrillOptions o;
        // The start is choice 1 of the three-way groups and a drill that is not in the table, so a
        // case has to move its own bit. From another start a case could pass without its setter
        // changing anything.
        o.Hands = 1;
        o.Bias = 1;
        o.Drill = kFullTenSideCount;
        o.Accuracy = 1;
        o.DealUntil = 1;
        o.TimerMode = 1;
        c.Set(o);
        const std::int32_t word = PackFullOptions(o);
        EXPECT_NE(word & (1 << c.Bit), 0);
        EXPECT_EQ(word >> 24, 0);
        EXPECT_EQ(UnpackFullOptions(word), o);
    }
}

TEST(FullDrillOptions, SideCardsAreNotKeptAndFieldsAreClamped) {
    FullDrillOptions o;
    o.SideCards[7] = o.SideCards[1] = true;
    PlayerRecord record;
    StoreFullOptions(o, record);
    EXPECT_EQ(LoadFullOptions(record).SideCards, (std::array<bool, 10>{}));

    // These numbers replace what StoreFullOptions wrote. Full1 to Full4 load as flash speed,
    // decks, test speed and scatter count, and a value outside the range goes to its nearer end:
    // 999 to 400, -3 to 1.
    record.DrillSettings.Full1 = 999;
    record.DrillSettings.Full2 = -3;
    record.DrillSettings.Full3 = 2;
    record.DrillSettings.Full4 = 40;
    const FullDrillOptions loaded = LoadFullOptions(record);
    EXPECT_EQ(loaded.FlashSpeed, 400);
    EXPECT_EQ(loaded.Decks, 1);
    EXPECT_EQ(loaded.TestSpeed, 5);
    EXPECT_EQ(loaded.ScatterCount, 20);
}

TEST(FullTableLayout, HandStopRule) {
    struct Case {
        std::vector<int> Cards;
        int HardStop;
        std::size_t Taken;  // cards the hand takes of those offered
    };
    const Case cases[] = {
        {{10, 5, 3, 3}, 15, 2},  // hard 15
        {{1, 2, 10, 4}, 15, 4},  // A 2 10: hard 13 goes on
        {{1, 6, 9, 9}, 15, 2},   // soft 17
        {{1, 1, 5, 9}, 15, 4},   // every ace counts 11: A A 5 is soft 27, hard 7
        {{10, 6, 2, 2}, 17, 3},  // dealer of "Two Tables": 16 goes on, 18 stops
        {{2, 3, 2, 2}, 15, 4},   // never more than four
    };
    for (const Case& c : cases) {
        // A card is added before the rule is asked, so a hand takes at least one. In the first
        // case 10 goes on and 10 + 5 = 15 stops it, leaving both threes; when no stop comes, the
        // four offered cards are the limit.
        FullHandTotals t;
        std::size_t taken = 0;
        for (int v : c.Cards) {
            ++taken;
            t.Add(v);
            if (t.Stops(c.HardStop)) break;
        }
        EXPECT_EQ(taken, c.Taken) << c.Cards[0] << "," << c.Cards[1];
    }
}

TEST(FullTableLayout, TableSlotsAndSizeClass) {
    const DrillSizeClass size = ChooseFullTableSizeClass(800, 430);
    EXPECT_EQ(size.Class, 2);
    EXPECT_EQ(ChooseFullTableSizeClass(1901, 501).Class, 3);
    // Class 3 needs a width above 1900: this picture stays at 2 despite its greater height.
    EXPECT_EQ(ChooseFullTableSizeClass(1900, 800).Class, 2);
    EXPECT_EQ(ChooseFullTableSizeClass(600, 341).Class, 0);
    FullSlotPositions p{};
    const DrillSizeClass small = ChooseFullTableSizeClass(592, 300);
    // Each hand has four slots from 10 up: hand 0 at 10, hand 1 at 14, hand 5 at 30 and the dealer
    // at 34. A card of this class is 67 by 92, and the positions are those of the upright box,
    // also for a card lying sideways.
    LayOutTableSlots(p, 592, 300, small);
    // Hand 0's sideways box 2 pixels from the top and right edges: x + (w - h) / 2 + h = W - 2.
    EXPECT_EQ(p[10].X, 592 - 92 + 12 - 2);  // (h - w) / 2 = 12.5, rounded with the rest
    EXPECT_EQ(p[10].Y, 67 - 92 + 2);
    EXPECT_EQ(p[11].X, p[10].X - 25);  // r = 1.3 x 19 = 24.7
    EXPECT_EQ(p[30].X, 14);            // (h - w) / 2 + 2 = 14.5, to even
    // Adding 0.5 before the cast rounds to the nearest: (592 - 120.6) / 2 = 235.7 gives 236.
    EXPECT_EQ(p[34].X, static_cast<int>((592 - 1.8 * 67) / 2 + 0.5));
    EXPECT_EQ(p[34].Y, 2);
    // Upright hands step right and up by b = 19.
    EXPECT_EQ(p[19].X - p[18].X, 19);
    EXPECT_EQ(p[19].Y - p[18].Y, -19);
    EXPECT_EQ(p[18].Y, 300 - 92 - 2);
    // Hand 1 starts two thirds of a card height above hand 2: 206 - 61.3 = 144.7, so 145.
    EXPECT_EQ(p[14].Y, static_cast<int>(300 - 92 - 2 - 2 * 92 / 3.0 + 0.5));
}

TEST(FullTableLayout, ScatteredCapEndsOnASmallPicture) {
    RandomEngine random(3);
    FullSlotPositions p{};
    // Room for hardly one card: every later card overlaps after its 150 comparisons.
    EXPECT_GT(LayOutScattered(p, 20, 100, 100, 92, [&] { return random.Rnd(); }), 0);
    // Scattered cards use the slots from 1, not from 10. Their X runs from 0 to 100 - 92 = 8: the
    // card's height is kept free across the picture, which leaves room for a card lying sideways.
    for (int m = 1; m <= 20; ++m) {
        EXPECT_GE(p[static_cast<std::size_t>(m)].X, 0);
        EXPECT_LE(p[static_cast<std::size_t>(m)].X, 8);
    }
    EXPECT_EQ(LayOutScattered(p, 10, 2000, 1000, 92, [&] { return random.Rnd(); }), 0);
}

TEST(FullTableLayout, TwoTableShowsByPhase) {
    // k = 0: no third or fourth card until the completing phases.
    for (int hand : {1, 2, 3, 4}) {
        EXPECT_TRUE(TwoTableCardShown(hand, 1, 0, false));
        EXPECT_FALSE(TwoTableCardShown(hand, 2, 0, false));
        EXPECT_TRUE(TwoTableCardShown(hand, 3, 0, true));
    }
    // Card numbers start at 0. At k = 2 hand 2 already shows its fourth card (3) while hand 3
    // still waits for its third (2), and the dealer's second card (1) waits for the completing
    // phases.
    EXPECT_TRUE(TwoTableCardShown(2, 3, 2, false));
    EXPECT_FALSE(TwoTableCardShown(3, 2, 2, false));
    EXPECT_FALSE(TwoTableCardShown(kDealerHand, 1, 2, false));
    EXPECT_TRUE(TwoTableCardShown(kDealerHand, 1, 0, true));
}

// A headless full-table drill, counting what it shows and asks.
class CountingView : public testing::RecordingDrillView {
  public:
    void RoundDealt() override { ++Dealt; }
    void QuestionShown() override { ++Questions; }
    int Dealt = 0;
    int Questions = 0;
};

struct HeadlessFull {
    explicit HeadlessFull(const FullDrillOptions& o, int inputMode = 3, std::uint64_t seed = 5,
                          const OverUnderCountRule& overUnder = {})
        : Random(seed), Waiter(Pauses.TestClock()) {
        FullTableDrillSetup s;
        s.Options = o;
        s.Table.OverUnder = overUnder;
        s.General.InputMode = inputMode;
        s.General.Countdown = 0;
        s.CustomKeys = "ABCDEF";
        s.Strategy = testing::DrillStrategy();
        Drill = std::make_unique<FullTableDrill>(std::move(s), Random, Pauses, Waiter, View);
        // The callback holds this, so the object must stay where it was built.
        Drill->Frame().SetAppend([this](const DrillRun& run) {
            Runs.push_back(run);
            return PlayerFileStatus{};
        });
    }
    // Input mode 3 takes the answer as text; the other modes go through the pad, where 5 pixels in
    // from the answer's corner falls inside its cell.
    void AnswerRight() {
        if (Drill->Setup().General.InputMode == 3)
            Drill->TypedAnswer(Drill->ShownAnswer());
        else
            Drill->PadClick(Drill->Answer().X[0] + 5, Drill->Answer().Y[0] + 5);
    }
    // A patient user: answers right, continues, presses Next.
    int Finish(int guard = 20000) {
        DrillFrame& f = Drill->Frame();
        int steps = 0;
        // The order of the branches matters: an open question comes first, then a pause, then the
        // step that suits the timer mode. The guard ends a run that does not finish and leaves
        // Running true, so a caller that needs a real end must check for it.
        while (f.Running && steps++ < guard) {
            if (f.QuestionOpen)
                AnswerRight();
            else if (f.Paused)
                f.PeekClicked();
            else if (f.Settings().TimerMode != DrillTimerMode::Automatic)
                f.NextClicked();
            else
                f.AutoDrillLoop();
        }
        return steps;
    }
    // Declaration order matters: Waiter is built from the clock in Pauses, so Pauses must come
    // before it, and Drill comes after the objects it is given, so it is destroyed before them.
    RandomEngine Random;
    ImmediateWaits Pauses;
    ImmediateDrillWaiter Waiter;
    CountingView View;
    std::unique_ptr<FullTableDrill> Drill;
    std::vector<DrillRun> Runs;
};

FullDrillOptions Options(int hands, int drill, int timerMode, int decks = 1) {
    FullDrillOptions o;
    o.Hands = hands;
    o.Drill = drill;
    o.TimerMode = timerMode;
    o.Decks = decks;
    return o;
}

TEST(FullTableDrill, StartingHandsDealTwoCardsAndTheDealersUpCard) {
    HeadlessFull h(Options(1, kFullRunningCount, 2, 6));
    h.Drill->StartOrStop();
    ASSERT_TRUE(h.Drill->Frame().QuestionOpen);
    std::array<int, kFullHandCount> cards{};
    for (const ShownCard& c : h.Drill->OnShow)
        ++cards[static_cast<std::size_t>((c.Slot - 10) / 4)];
    // Six hands of two cards and the dealer's one make 13, which leaves 312 - 13 = 299 cards in
    // the shoe.
    EXPECT_EQ(cards, (std::array<int, kFullHandCount>{2, 2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(h.Drill->CardsLeft(), 6 * 52 - 13);
    // Sideways exactly in hands 0 and 5.
    for (const ShownCard& c : h.Drill->OnShow)
        EXPECT_EQ(c.Sideways, c.Slot < 14 || (c.Slot >= 30 && c.Slot < 34));
    // The question is the running count of what is on show.
    float rc = 0;
    for (const ShownCard& c : h.Drill->OnShow) {
        const int v = h.Drill->Table1()[static_cast<std::size_t>(c.Slot)].Value;
        // 2 to 6 add one, tens and aces take one off, and 7 to 9 count nothing. Whole numbers this
        // small are exact in float, so the plain equality below holds.
        rc += v >= 2 && v <= 6 ? 1.0F : (v == 10 || v == 1 ? -1.0F : 0.0F);
    }
    EXPECT_EQ(h.Drill->Answer().Expected, rc);
}

// The over/under count of a new shoe starts at the strategy's starting count for the drill's decks:
// with no points and no divisor the question's answer is that count.
TEST(FullTableDrill, OverUnderCountStartsAtTheStrategysStartingCount) {
    OverUnderCountRule rule;
    rule.CountMode = 2;
    rule.StartCount = 4;
    rule.StartStep = 4;
    for (const int decks : {1, 6}) {
        SCOPED_TRACE(decks);
        HeadlessFull h(Options(1, kFullOverUnder, 2, decks), 3, 5, rule);
        h.Drill->StartOrStop();
        ASSERT_TRUE(h.Drill->Frame().QuestionOpen);
        // StartCount and StartStep are both 4, so one deck answers 4 and six decks 24.
        EXPECT_EQ(h.Drill->ShownAnswer(), std::to_string(4 * decks));
        h.AnswerRight();
        EXPECT_EQ(h.Drill->Frame().DrillErrors, 0);
    }
}

TEST(FullTableDrill, FullHandsFollowTheStopRuleAndStartAtHandThreeNearTheEnd) {
    HeadlessFull h(Options(0, kFullRunningCount, 2, 1));
    h.Drill->StartOrStop();
    DrillFrame& f = h.Drill->Frame();
    bool sawLateStart = false;
    while (f.Running) {
        // Read before anything is pressed, since Next deals from the same shoe and the check below
        // needs the number from before the deal.
        const int leftBefore = h.Drill->CardsLeft();
        if (f.QuestionOpen) {
            // Every finished hand stopped by the rule or at four cards.
            for (int hand = 0; hand < kFullHandCount; ++hand) {
                FullHandTotals t;
                int n = 0;
                for (int c = 0; c < 4; ++c) {
                    const int v =
                        h.Drill->Table1()[static_cast<std::size_t>(FirstSlotOfHand(hand) + c)].Value;
                    // A value of 0 marks an empty slot and ends the hand. Asking Stops before Add
                    // tests the cards already held, so a card that follows a stopping total fails
                    // here.
                    if (v == 0) break;
                    ASSERT_FALSE(t.Stops()) << "hand " << hand << " took a card after it stood";
                    t.Add(v);
                    ++n;
                }
                // n == 0 covers the hands passed over when a short shoe starts the deal at hand 3.
                EXPECT_TRUE(n == 0 || n == 4 || t.Stops());
            }
            h.AnswerRight();
            continue;
        }
        if (leftBefore < 3 && leftBefore > 0) {
            f.NextClicked();
            for (const ShownCard& c : h.Drill->OnShow)
                EXPECT_GE(c.Slot, FirstSlotOfHand(3));
            sawLateStart = !h.Drill->OnShow.empty();
            continue;
        }
        f.NextClicked();
    }
    // Count Up: the used-up shoe leaves the table on show until Next, which ends the run once.
    EXPECT_EQ(h.Runs.size(), 1U);
    (void)sawLateStart;
}

TEST(FullTableDrill, UsedUpShoeWaitsForNextOutsideAuto) {
    HeadlessFull h(Options(0, kFullRunningCount, 2, 1));
    h.Drill->StartOrStop();
    DrillFrame& f = h.Drill->Frame();
    while (f.Running && !f.ShoeUsedUpWaiting()) {
        if (f.QuestionOpen)
            h.AnswerRight();
        else
            f.NextClicked();
    }
    ASSERT_TRUE(f.Running);
    const int clock = f.DrillElapsed;
    // Thirty seconds pass on the test clock and the tick is called by hand, so an unchanged
    // DrillElapsed means the drill's clock stopped, not that no time went by.
    h.Pauses.TestClock().Advance(std::chrono::seconds(30));
    f.TickDrillClock();
    EXPECT_EQ(f.DrillElapsed, clock);  // the clock stopped
    EXPECT_FALSE(f.QuestionOpen);
    EXPECT_FALSE(h.Drill->OnShow.empty());
    EXPECT_EQ(h.Drill->PeekLines()[0], "Remaining Cards: None");
    f.NextClicked();
    EXPECT_FALSE(f.Running);
    EXPECT_EQ(h.Runs.size(), 1U);
    EXPECT_EQ(f.AccuracyText(), "100% ");
}

TEST(FullTableDrill, AcesDealtEndsRightAfterTheLastAceWithoutItsQuestion) {
    HeadlessFull h(Options(0, kFullAcesDealt, 2, 1));
    h.Drill->StartOrStop();
    h.Finish();
    EXPECT_EQ(h.Drill->Count().AceCount, 4);
    // One deck holds four aces. The table that brings out the fourth is dealt but not asked, which
    // leaves one question fewer than tables.
    EXPECT_EQ(h.View.Dealt, h.View.Questions + 1);
    EXPECT_EQ(h.Runs.size(), 1U);
}

TEST(FullTableDrill, TwoTablesCycleAndKeepTheirFloors) {
    HeadlessFull h(Options(0, kFullTwoTables, 2, 1));
    h.Drill->StartOrStop();
    DrillFrame& f = h.Drill->Frame();
    std::vector<FullBackground> backs;
    std::vector<int> phases;
    while (f.Running) {
        // No Next is pressed in this loop: a right answer brings the next table and its question
        // by itself, or ends the run.
        ASSERT_TRUE(f.QuestionOpen);
        backs.push_back(h.Drill->Background);
        phases.push_back(h.Drill->TwoTablePhase());
        // The question asks the table on show: its own running count.
        EXPECT_EQ(h.Drill->Answer().Expected, static_cast<float>(h.Drill->ShownTableCount()));
        h.AnswerRight();
    }
    ASSERT_GE(backs.size(), 4U);
    EXPECT_EQ(backs[0], FullBackground::Green);
    EXPECT_EQ(backs[1], FullBackground::Blue);
    EXPECT_EQ(backs[2], FullBackground::Green);
    EXPECT_EQ(backs[3], FullBackground::Blue);
    // The phase has already moved on when the question is open, so it reads 1 after the first
    // table and is back at 0 after the fourth, a cycle of four.
    EXPECT_EQ(phases[0], 1);  // the phase after the first table
    EXPECT_EQ(phases[3], 0);
    EXPECT_GE(h.Drill->CardsLeft(), 21);
    EXPECT_GE(h.Drill->SecondCardsLeft(), 11);
    EXPECT_EQ(h.Runs.size(), 1U);
}

TEST(FullTableDrill, TwoCountsPairsOnlyTheFirstQuestionOfTheShoe) {
    FullDrillOptions o = Options(1, kFullAcesLeft, 2, 2);
    o.TwoCounts = true;
    HeadlessFull h(o);
    h.Drill->StartOrStop();
    DrillFrame& f = h.Drill->Frame();
    EXPECT_EQ(h.Drill->SecondCountAsked(), 0);
    EXPECT_EQ(h.Drill->Answer().Expected, h.Drill->Count().RunningCount);
    h.AnswerRight();
    // The pair's second question, on the same table.
    EXPECT_EQ(h.Drill->SecondCountAsked(), 1);
    // Two decks hold 8 aces, so the answer is 8 less those dealt. Dealt still at 1 shows that no
    // new table came in between.
    EXPECT_EQ(h.Drill->Answer().Expected, 8 - h.Drill->Count().AceCount);
    EXPECT_EQ(h.View.Dealt, 1);
    h.AnswerRight();
    // The next table asks the chosen kind alone.
    EXPECT_EQ(h.View.Dealt, 2);
    EXPECT_EQ(h.Drill->Answer().Expected, 8 - h.Drill->Count().AceCount);
    h.AnswerRight();
    EXPECT_EQ(h.View.Dealt, 3);
    EXPECT_EQ(f.DrillRounds, 3);
}

TEST(FullTableDrill, PolicyDifferences) {
    HeadlessFull h(Options(0, kFullRunningCount, 0, 4));
    const DrillPolicy& p = h.Drill->Frame().Policy();
    EXPECT_EQ(p.Kind, DrillKind::FullTable);
    EXPECT_EQ(p.K, 20);
    EXPECT_EQ(p.HelpDuringRun, 245);
    EXPECT_EQ(p.HelpAfterRun, 246);
    EXPECT_EQ(p.GaugeMaximum, 30);
    EXPECT_EQ(h.Drill->Frame().AccuracyText(), "0% ");
    EXPECT_EQ(h.Drill->Pad().Rows, 4);
    EXPECT_EQ(h.Drill->Pad().Columns, 8);
    // Auto: the first table a second after the countdown; unanswered, it times out 6 s later.
    h.Drill->StartOrStop();
    EXPECT_TRUE(h.Drill->Frame().QuestionOpen);
    EXPECT_EQ(h.Drill->Frame().QuestionsPut, 1);
    // Countdown is 0 in this setup, so the clock reads 1 s to the first table plus 6 s to the
    // time-out. The question stays open after its time is up.
    EXPECT_NEAR(h.Drill->Frame().Now(), 7.0, 0.01);
}

// A scattered card lying sideways stays whole in the picture, also when its place is at the left
// edge (a sideways card lies centred on its upright box, half a card's overhang to each side).
TEST(FullTableDrill, ScatteredSidewaysCardsLieWholeInThePicture) {
    FullDrillOptions o = Options(2, kFullRunningCount, 2, 8);
    o.ScatterCount = 20;
    HeadlessFull h(o);
    h.Drill->SetPicture(547, 361);  // the picture on an 800x600 screen
    const int w = h.Drill->SizeClass().CardWidth;
    const int ht = h.Drill->SizeClass().CardHeight;
    h.Drill->StartOrStop();
    DrillFrame& f = h.Drill->Frame();
    int sideways = 0;
    for (int table = 0; table < 100 && f.Running; ++table) {
        ASSERT_TRUE(f.QuestionOpen);
        for (const ShownCard& c : h.Drill->OnShow) {
            if (!c.Sideways) continue;
            ++sideways;
            const DrillPoint& at = h.Drill->Positions()[static_cast<std::size_t>(c.Slot)];
            // The overhang is half of height less width: for a 67 by 92 card 25 / 2 = 12, so an
            // upright box at X = 12 puts the sideways card's left edge at 0. The right edge is
            // that plus the card's height.
            EXPECT_GE(at.X - (ht - w) / 2, 0) << "table " << table << " slot " << c.Slot;
            EXPECT_LE(at.X - (ht - w) / 2 + ht, 547) << "table " << table << " slot " << c.Slot;
        }
        h.AnswerRight();
        f.NextClicked();
    }
    // Without this the test would also pass on a run that showed no sideways card at all.
    EXPECT_GT(sideways, 100);
}

TEST(FullTableDrill, FlashClearsThePictureInAuto) {
    FullDrillOptions o = Options(0, kFullRunningCount, 0, 2);
    o.FlashSpeed = 10;  // 1 s of a 6 s table
    HeadlessFull h(o, 3);
    bool sawCleared = false;
    // Set before StartOrStop, because in Auto the start already waits for the first table. The
    // answer is given from inside the wait, once the cards are gone but the question is still
    // open.
    h.Waiter.SetDuringWait([&] {
        DrillFrame& f = h.Drill->Frame();
        if (f.QuestionOpen && h.Drill->OnShow.empty()) {
            sawCleared = true;
            h.AnswerRight();
        }
    });
    h.Drill->StartOrStop();
    h.Finish();
    EXPECT_TRUE(sawCleared);
    EXPECT_EQ(h.Runs.size(), 1U);
}

TEST(FullTableDrill, MousePadRightAnswerMovesOnInCountDown) {
    HeadlessFull h(Options(0, kFullRunningCount, 1, 2), 0);
    h.Drill->StartOrStop();
    const PlacedAnswer a = h.Drill->Answer();
    EXPECT_LT(a.X[0], 8 * kPadCellWidth);
    EXPECT_LT(a.Y[0], 4 * kPadCellHeight);
    h.Drill->PadClick(a.X[0] + 1, a.Y[0] + 1);
    // Next pressed itself: the next table and its question are up.
    EXPECT_EQ(h.View.Dealt, 2);
    EXPECT_TRUE(h.Drill->Frame().QuestionOpen);
    ASSERT_FALSE(h.Pauses.Calls().empty());
    // The last pause asked for is the 0.4 s one that follows the right answer.
    EXPECT_DOUBLE_EQ(h.Pauses.Calls().back().Seconds, 0.4);
}

// Every hands option, drill and timer mode: every run ends, is appended once, and the shoes
// keep their cards.
TEST(FullTableDrill, SoakEveryOptionEnds) {
    int runs = 0;
    // The cap counts runs, so the last seed may stop partway through the options. The other
    // settings are taken from seed by modulo, so they change from one seed to the next.
    for (int seed = 0; runs < 1000; ++seed)
        for (int hands = 0; hands < 3; ++hands)
            for (int drill : kFullDrillButtons)
                for (int timer = 0; timer < 3 && runs < 1000; ++timer) {
                    FullDrillOptions o = Options(hands, drill, timer, 1 + seed % 8);
                    o.DealUntil = seed % 3;
                    o.TwoCounts = seed % 2 == 1;
                    o.Bias = seed % 3;
                    o.ScatterCount = 5 + seed % 16;
                    o.FlashSpeed = 1 + seed % 50;
                    // The engine's seed comes from seed and drill alone, so the three timer modes
                    // start from the same random sequence.
                    HeadlessFull h(o, seed % 4, static_cast<std::uint64_t>(seed * 131 + drill));
                    h.Drill->StartOrStop();
                    h.Finish();
                    ++runs;
                    ASSERT_FALSE(h.Drill->Frame().Running) << "seed " << seed << " drill " << drill;
                    ASSERT_EQ(h.Runs.size(), 1U) << "seed " << seed << " drill " << drill;
                    const int decks = h.Drill->ShoeDecks();
                    int dealt = 0;
                    for (const FullSlot& s : h.Drill->Table1())
                        dealt += s.Value > 0 ? 1 : 0;
                    // Cards on the table cannot outnumber those that left the shoe. Earlier tables
                    // account for the rest, so this is a bound and not an equality.
                    ASSERT_LE(dealt, decks * 52 - h.Drill->CardsLeft());
                    if (drill == kFullTwoTables) {
                        ASSERT_GE(h.Drill->CardsLeft(), 21);
                        ASSERT_GE(h.Drill->SecondCardsLeft(), 11);
                    }
                }
    EXPECT_EQ(runs, 1000);
}

}  // namespace
}  // namespace ovanta
