/*
 * Replays shuffles as pictures of card stacks and checks where the stacks lie, how many cards they
 * hold and which movements were shown. MakeShuffle turns a short list of steps into a record, the
 * Replay fixture runs it through StackReplay against a fake view that records redraws, pauses and
 * moves, and StacksByPile makes the slot table comparable. Results are read from the shared
 * StackEditorState after a run. The last test also plays real shuffle files through the engine and
 * compares card counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "FakeStackView.h"
#include "engine/ShuffleFiles.h"
#include "shuffle/EditorGestures.h"
#include "shuffle/ShuffleEngine.h"
#include "shuffle/StackReplay.h"
#include "support/StarterData.h"

namespace ovanta {
namespace {

using R = ShuffleRecord;
using Stack = std::tuple<int, int, int>;  // left, top, cards by pile

// Fields left out stay 0, so a row names just what its kind of step uses. X and Y are the place in
// the picture for a grab or a move, and Keep at -1 marks a kept grab.
struct Step {
    char Type;
    int From = 0, To = 0, ByCards = 0, Amount = 0, X = 0, Y = 0, Keep = 0, Amount2 = 0;
};

// Slot 1 is the start step, with the decks in Amount and the percentage in Amount2. The given
// steps follow from slot 2, so the first of them is step 2 in the ReplaySteps calls. The list must
// fit into the remaining slots, as s is not checked.
ShuffleRecord MakeShuffle(int decks, int percent, const std::vector<Step>& steps) {
    ShuffleRecord r{};
    r.SetType(1, 'Z');
    R::At(r.Amount, 1) = static_cast<std::int16_t>(decks);
    R::At(r.Amount2, 1) = static_cast<std::int16_t>(percent);
    int s = 2;
    for (const Step& st : steps) {
        r.SetType(s, st.Type);
        R::At(r.FromPile, s) = static_cast<std::int16_t>(st.From);
        R::At(r.ToPile, s) = static_cast<std::int16_t>(st.To);
        R::At(r.ByCards, s) = static_cast<std::int16_t>(st.ByCards);
        R::At(r.Amount, s) = static_cast<std::int16_t>(st.Amount);
        // The record keeps a step's place in the grab fields, X in GrabPlusMinus and Y in
        // GrabPairs. The '&' and 'L' steps go through the same assignment, so the 1 in their
        // seventh value arrives as GrabPairs.
        R::At(r.GrabPlusMinus, s) = static_cast<std::int16_t>(st.X);
        R::At(r.GrabPairs, s) = static_cast<std::int16_t>(st.Y);
        R::At(r.KeepGrab, s) = static_cast<std::int16_t>(st.Keep);
        R::At(r.Amount2, s) = static_cast<std::int16_t>(st.Amount2);
        ++s;
    }
    return r;
}

// Looks at all slots and does not stop at the first one without a description. The count is the
// number of the last step only as long as the steps have no gaps.
int StepsOf(const ShuffleRecord& r) {
    int n = 0;
    for (int s = 1; s <= R::kSlots; ++s)
        if (!DescribeStep(r, s).empty()) ++n;
    return n;
}

// Leaves out empty slots and the slot order, which sorting for drawing changes, so that a test can
// name stacks by pile. If two filled slots had the same pile, the later one would replace the
// earlier.
std::map<int, Stack> StacksByPile(const StackTable& t) {
    std::map<int, Stack> out;
    for (const StackSlot& s : t.Slots)
        if (s.Cards > 0) out[s.Pile] = {s.Left, s.Top, s.Cards};
    return out;
}

// A shuffle replayed on a 752 x 508 picture: columns 12, 274 and 537.
struct Replay {
    explicit Replay(ShuffleRecord r) : shuffle(r), replay(state, shuffle, view, StackGeometry{}) {
        state.StepCount = StepsOf(shuffle);
    }
    // Quiet stays on after the call, so a test that wants to see later movements has to switch it
    // off itself.
    void Quiet(int from, int to) {
        state.Quiet = true;
        replay.ReplaySteps(from, to);
    }
    // The record, state and view are declared before replay because members are constructed in
    // this order and replay is built from them. A replay also writes to the record and the state,
    // so tests read its results here.
    ShuffleRecord shuffle;
    StackEditorState state;
    FakeStackView view;
    StackReplay replay;
};

// A pile can have an emptied slot beside a filled one. For pile 4, FindStackOfPile wants cards and
// answers 3, while FindSlotOfPile takes the first slot with that number and answers 0. As 0 is a
// real slot, a miss needs its own value.
TEST(StackSlots, LookupsAnswerNoneInsteadOfSlotZero) {
    StackTable t;
    EXPECT_EQ(t.FindStackOfPile(1), kNoSlot);
    EXPECT_EQ(t.FindSlotOfPile(7), kNoSlot);
    EXPECT_EQ(t.FindFreeSlot(), 0);
    t[0] = {.Cards = 0, .Pile = 4};
    t[3] = {.Cards = 5, .Pile = 4};
    EXPECT_EQ(t.FindStackOfPile(4), 3);
    EXPECT_EQ(t.FindSlotOfPile(4), 0);
    for (StackSlot& s : t.Slots)
        s.Cards = 1;
    EXPECT_EQ(t.FindFreeSlot(), kNoSlot);
}

// The argument is a slot the caller wants to keep track of: slot 0, with the smallest Top, moves
// to the end, so 3 comes back. Without following that result, the caller would hold another pile
// after the sort.
TEST(StackSlots, SortPutsLowerStacksFirstKeepsEqualTopsAndFollowsTheSource) {
    StackTable t;
    t[0] = {.Top = 10, .Cards = 1, .Pile = 1};
    t[1] = {.Top = 50, .Cards = 1, .Pile = 2};
    t[2] = {.Top = 50, .Cards = 1, .Pile = 3};
    t[3] = {.Top = 90, .Cards = 1, .Pile = 4};
    const int follow = t.SortForDrawing(0);
    EXPECT_EQ(t[0].Pile, 4);
    EXPECT_EQ(t[1].Pile, 2);
    EXPECT_EQ(t[2].Pile, 3);
    EXPECT_EQ(t[3].Pile, 1);
    EXPECT_EQ(follow, 3);
    EXPECT_EQ(t.SortForDrawing(kNoSlot), kNoSlot);
}

TEST(StackSlots, MovePlans) {
    struct Case {
        int fx, fy, cards, tx, ty;
        bool table;
        double steps;
        std::size_t frames;
        int stepX;
    };
    // The start point is a frame too, so a plan has one frame more than its whole steps: 50 / 3 =
    // 16.67 steps give 16 + 1 = 17. The same 300 pixels take 25 steps of 12 away from the table.
    const Case cases[] = {
        {0, 0, 10, 40, 0, false, 10, 11, 4},         // 10 steps of 4 pixels
        {0, 0, 10, 5, 0, false, 5, 6, 1},            // never more steps than pixels
        {0, 0, 10, 300, 0, true, 50.0 / 3, 17, 18},  // two thirds at the table, steps of 18
        {0, 0, 10, 300, 0, false, 25, 26, 12},      {0, 0, 10, 0, 120, false, 15, 16, 0},
    };
    for (const Case& c : cases) {
        const StackMovePlan p = PlanStackMove(c.fx, c.fy, c.cards, c.tx, c.ty, c.table);
        EXPECT_DOUBLE_EQ(p.Steps, c.steps) << c.tx;
        EXPECT_EQ(p.Frames.size(), c.frames) << c.tx;
        EXPECT_EQ(p.MarginX, c.stepX) << c.tx;
        EXPECT_EQ(p.Frames.front(), (std::array<int, 2>{c.fx, c.fy}));
    }
    EXPECT_EQ(PlanStackMove(0, 0, 10, 40, 0, false).Frames.back(), (std::array<int, 2>{40, 0}));
    // With x leading the last frame is level with the end point.
    EXPECT_EQ(PlanStackMove(0, 0, 10, 300, 7, true).Frames.back()[1], 7);
    // No distance or no cards gives a plan without frames. These two stand outside the loop, which
    // calls front() and so needs at least one frame.
    EXPECT_TRUE(PlanStackMove(5, 5, 10, 5, 5, false).Frames.empty());
    EXPECT_TRUE(PlanStackMove(0, 0, 0, 40, 0, false).Frames.empty());
}

// The arguments are the last step already shown and the last step to show, so 0, 1 shows the start
// alone and leaves CurrentStep at 2. One deck at 50 percent puts 26 cards in each pile.
TEST(StackReplay, StartPictureFromTheStartStep) {
    Replay r(MakeShuffle(1, 50, {}));
    r.replay.ReplaySteps(0, 1);
    EXPECT_EQ(StacksByPile(r.state.Stacks), (std::map<int, Stack>{{1, {274, 360, 26}}, {2, {537, 282, 26}}}));
    EXPECT_EQ(r.state.CurrentStep, 2);
    EXPECT_EQ(r.state.NextPileNumber, 3);
    EXPECT_EQ(r.state.SelectedLine, 0);
    EXPECT_EQ(r.view.Pauses, std::vector<double>{0.2});
}

// Each kind of step from the same start: pile 1 with 26 cards at (274, 360), pile 2 with 26 at
// (537, 282).
TEST(StackReplay, QuietStepKinds) {
    struct Case {
        const char* name;
        Step step;
        std::map<int, Stack> stacks;
        int next;
    };
    // Top plus cards stays the same when a stack grows or shrinks in place: taking 10 from pile 2
    // moves its top from 282 to 292, and adding 26 to pile 1 moves it from 360 to 334. A grab of
    // 40 from 26 cards is cut to 22 and leaves 4. Grabbing to pile 0 removes the cards from the
    // picture and uses no pile number, while a strip uses one.
    const Case cases[] = {
        {"grab cards",
         {'G', 2, 3, 1, 10, 12, 100},
         {{1, {274, 360, 26}}, {2, {537, 292, 16}}, {3, {12, 100, 10}}},
         4},
        {"grab percent",
         {'G', 2, 3, 0, 50, 12, 100},
         {{1, {274, 360, 26}}, {2, {537, 295, 13}}, {3, {12, 100, 13}}},
         4},
        {"grab off the picture", {'G', 2, 0, 1, 10}, {{1, {274, 360, 26}}, {2, {537, 292, 16}}}, 3},
        {"grab too many",
         {'G', 2, 3, 1, 40, 12, 100},
         {{1, {274, 360, 26}}, {2, {537, 304, 4}}, {3, {12, 100, 22}}},
         4},
        {"move", {'M', 2, 0, 0, 26, 12, 50}, {{1, {274, 360, 26}}, {2, {12, 50, 26}}}, 3},
        {"top", {'T', 2, 1}, {{1, {274, 334, 52}}}, 3},
        {"riffle", {'R', 2, 1}, {{1, {274, 334, 52}}}, 3},
        {"bottom", {'B', 2, 1}, {{1, {274, 334, 52}}}, 3},
        {"plug", {'P', 2, 1, 1, 10}, {{1, {274, 334, 52}}}, 3},
        {"plug under the last card", {'P', 2, 1, 1, 26}, {{1, {274, 334, 52}}}, 3},
        {"strip", {'S', 2, 0, 0, 5}, {{1, {274, 360, 26}}, {2, {274, 284, 26}}}, 4},
        {"missing pile", {'T', 9, 1}, {{1, {274, 360, 26}}, {2, {537, 282, 26}}}, 3},
        {"no grab pairs", {'&', 2, 4, 0, 0}, {{1, {274, 360, 26}}, {2, {537, 282, 26}}}, 3},
    };
    for (const Case& c : cases) {
        Replay r(MakeShuffle(1, 50, {c.step}));
        r.Quiet(0, 2);
        EXPECT_EQ(StacksByPile(r.state.Stacks), c.stacks) << c.name;
        EXPECT_EQ(r.state.NextPileNumber, c.next) << c.name;
        // A step without effect, such as one from the missing pile 9, is still passed, so the
        // replay does not get stuck on it.
        EXPECT_EQ(r.state.CurrentStep, 3) << c.name;
        // A quiet replay works out the stacks without showing anything, so a single redraw, pause
        // or movement makes this sum non-zero.
        EXPECT_EQ(r.view.Redraws + r.view.BackRedraws + r.view.Pauses.size() + r.view.Moves.size(), 0u)
            << c.name;
    }
}

// Eight decks merged into one pile: the pile grows upward from its bottom until its top would
// leave the picture, then stays at the picture's top edge, in the picture and in every movement.
TEST(StackReplay, AMergedEightDeckPileStaysInsideThePicture) {
    // At 50 percent each pile starts with 208 cards, so each way of merging them must give 416.
    const std::pair<const char*, Step> cases[] = {{"top", {'T', 2, 1}},
                                                  {"riffle", {'R', 2, 1}},
                                                  {"bottom", {'B', 2, 1}},
                                                  {"plug", {'P', 2, 1, 1, 100}}};
    for (const auto& [name, step] : cases) {
        Replay r(MakeShuffle(8, 50, {step}));
        // Not quiet, because the movements are needed as well: a pile that ends in the right place
        // could still have slid above the picture on its way.
        r.replay.ReplaySteps(0, 2);
        const auto stacks = StacksByPile(r.state.Stacks);
        ASSERT_EQ(stacks.size(), 1u) << name;
        const auto [left, top, cards] = stacks.at(1);
        EXPECT_EQ(cards, 416) << name;
        EXPECT_GE(top, 0) << name;
        EXPECT_LE(top + kStackFaceHeight + cards, StackGeometry{}.InnerHeight) << name;
        for (const StackMove& move : r.view.Moves)
            EXPECT_GE(move.ToY, 0) << name;
    }
    // A pile that fits keeps its bottom where it was.
    Replay fits(MakeShuffle(1, 50, {{'T', 2, 1}}));
    fits.Quiet(0, 2);
    EXPECT_EQ(StacksByPile(fits.state.Stacks), (std::map<int, Stack>{{1, {274, 334, 52}}}));
}

// The kept grab ties step 2 to step 3: asked to stop after step 2, the replay goes on and
// CurrentStep becomes 4. The 10 grabbed cards land on pile 1, which grows to 36 with its top at
// 360 - 10 = 350.
TEST(StackReplay, KeptGrabTakesItsStepAlongAndTheEndIsTheLastStep) {
    Replay r(MakeShuffle(1, 50, {{'G', 2, 3, 1, 10, 274, 250, -1}, {'T', 3, 1}}));
    r.Quiet(0, 2);
    EXPECT_EQ(r.state.CurrentStep, 4);
    EXPECT_EQ(StacksByPile(r.state.Stacks), (std::map<int, Stack>{{1, {274, 350, 36}}, {2, {537, 292, 16}}}));
    Replay beyond(MakeShuffle(1, 50, {{'T', 2, 1}}));
    // Step 9 does not exist, so the replay ends after step 2 and the position is 3, not 10.
    beyond.Quiet(0, 9);
    EXPECT_EQ(beyond.state.CurrentStep, 3);
    // Nothing to show: the position stays after the last step.
    beyond.Quiet(2, 2);
    EXPECT_EQ(beyond.state.CurrentStep, 3);
}

TEST(StackReplay, StopBeforeTheFirstStepKeepsTheStartStacks) {
    Replay r(MakeShuffle(1, 50, {{'T', 2, 1}}));
    // The hook raises the stop while the replay is running, after the start stacks are laid out
    // and before step 2 is done. The replay clears the request itself, or it would carry over into
    // the next run.
    r.view.DuringEvents = [&] { r.state.StopRequested = true; };
    r.replay.ReplaySteps(0, 2);
    EXPECT_EQ(r.state.CurrentStep, 1);
    EXPECT_EQ(r.state.SelectedLine, -1);
    EXPECT_EQ(r.state.Stacks.StackCount(), 2);
    EXPECT_FALSE(r.state.StopRequested);
}

TEST(StackReplay, OnePairExpansions) {
    // Riffle & restack: A moves to the packet place, B is riffled in, the result goes down.
    Replay rr(MakeShuffle(1, 0, {{'&', 2, 4, 0, 1, 0, 1}}));
    // Both expansions end with 52 cards at (274, 360) but number their piles differently: here the
    // result is pile 2 and the next free number 4, for the stepladder they are 4 and 5.
    rr.Quiet(0, 2);
    EXPECT_EQ(StacksByPile(rr.state.Stacks), (std::map<int, Stack>{{2, {274, 360, 52}}}));
    EXPECT_EQ(rr.state.NextPileNumber, 4);
    // Stepladder: a grab of all of A, B riffled into it.
    Replay ladder(MakeShuffle(1, 0, {{'L', 2, 4, 0, 1, 0, 1}}));
    ladder.Quiet(0, 2);
    EXPECT_EQ(StacksByPile(ladder.state.Stacks), (std::map<int, Stack>{{4, {274, 360, 52}}}));
    EXPECT_EQ(ladder.state.NextPileNumber, 5);
    // The scratch slot keeps the last sub-step: the result moved down.
    EXPECT_EQ(R::At(ladder.shuffle.FromPile, R::kScratchStep), 4);
    EXPECT_EQ(R::At(ladder.shuffle.GrabPairs, R::kScratchStep), 360);
}

TEST(StackReplay, StripAlternatesTopAndBottomAndTheLastPacketTakesTheRest) {
    Replay r(MakeShuffle(1, 50, {{'S', 2, 0, 1, 5, 0, 0, 0, 3}}));
    // The start is replayed quietly first, so the view's list holds the movements of the strip
    // alone.
    r.Quiet(0, 1);
    r.state.Quiet = false;
    r.replay.ReplaySteps(1, 2);
    std::vector<int> packets;
    for (const StackMove& m : r.view.Moves)
        packets.push_back(m.Cards);
    // Each packet appears as two movements, and the sizes take turns between Amount and Amount2: 5
    // + 3 three times makes 24 of the 26 cards, which leaves 2 for the last packet.
    EXPECT_EQ(packets, (std::vector<int>{5, 5, 3, 3, 5, 5, 3, 3, 5, 5, 3, 3, 2, 2}));
    EXPECT_EQ(StacksByPile(r.state.Stacks).at(2), (Stack{274, 284, 26}));
    EXPECT_FALSE(r.state.EditorBusy);
    // A packet size of 0 counts as one card.
    Replay zero(MakeShuffle(1, 50, {{'S', 2, 0, 0, 0}}));
    zero.Quiet(0, 2);
    EXPECT_EQ(StacksByPile(zero.state.Stacks).at(2), (Stack{274, 284, 26}));
}

TEST(StackReplay, TableRunMovesTheEngineAmounts) {
    Replay r(MakeShuffle(1, 50, {{'G', 2, 3, 0, 50, 12, 100}, {'P', 3, 1, 0, 50}}));
    std::array<std::int16_t, 81> amounts{};
    // Amounts are indexed by step number and replace the percentages in the record: the grab in
    // step 2 takes 7 cards and the plug in step 3 goes in under 4.
    amounts[2] = 7;
    amounts[3] = 4;
    r.replay.SetTableRun(amounts);
    // The run starts with 30 and 22 cards instead of the 26 and 26 of the record. Pile 1 ends with
    // 30 + 7 = 37 and pile 2 with 22 - 7 = 15; their tops are 386 - 37 = 349 and 308 - 15 = 293.
    r.replay.TableRun(30, 22);
    EXPECT_EQ(r.view.Pauses.front(), 1.0);
    EXPECT_EQ(r.view.Pauses.back(), 0.1);
    EXPECT_EQ(r.view.Moves.front().Cards, 7);
    // The plug lifts the engine's four cards off the target before the grab slides in.
    bool liftedFour = false;
    // Equal x at both ends means a movement straight up or down, which tells the lift from the
    // grab sliding in sideways.
    for (const StackMove& m : r.view.Moves)
        liftedFour |= m.Cards == 4 && m.FromX == m.ToX;
    EXPECT_TRUE(liftedFour);
    EXPECT_EQ(StacksByPile(r.state.Stacks), (std::map<int, Stack>{{1, {274, 349, 37}}, {2, {537, 293, 15}}}));
    EXPECT_EQ(r.view.TableMoves, static_cast<int>(r.view.Moves.size()));
}

// The replay only counts cards, but every starter shuffle must end in one stack holding the
// engine's final pile.
TEST(StackReplay, StarterShufflesEndInOneStackOfTheEnginesCards) {
    for (const char* file : {"USH0.dat", "USH1.dat", "USH2.dat", "USH6.dat", "USH7.dat", "USH8.dat"}) {
        auto shuffle = LoadShuffleFile(test::StarterDataFolder() / file);
        ASSERT_TRUE(shuffle) << file;
        Replay r(*shuffle);
        r.Quiet(0, r.state.StepCount);
        const int decks = R::At(shuffle->Amount, 1);
        // The fixed seed makes the run repeatable. Only the size of the final pile is compared, so
        // the order of its cards plays no part.
        RandomEngine random(7);
        ShuffleEngine engine(random);
        auto piles = std::make_unique<PileModel>();
        ShuffleSettings settings{.DecksInPlay = decks, .PrecisionMode = 0};
        ASSERT_TRUE(engine.StartShuffle(*shuffle, *piles, settings)) << file;
        const auto stacks = StacksByPile(r.state.Stacks);
        // Must hold before begin() is read below, and it also catches cards left behind in a
        // second stack.
        ASSERT_EQ(stacks.size(), 1u) << file;
        EXPECT_EQ(std::get<2>(stacks.begin()->second), static_cast<int>(piles->Result().size())) << file;
        EXPECT_EQ(r.state.CurrentStep, r.state.StepCount + 1) << file;
    }
}

}  // namespace
}  // namespace ovanta
