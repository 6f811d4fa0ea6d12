/*
 * Drives the shuffle editor's mouse gestures and commands without a window, then checks the
 * arithmetic of plug plans. Each gesture test builds an Editor, in which one shuffle record, one
 * table state and a fake view are shared by the replay and the gesture object. A gesture goes
 * Hover, Press, Drag, Release in that order, since Press takes no position and lifts what the last
 * Hover measured. An accepted drop writes steps into the record and moves the stacks; many tests
 * then replay the record from scratch and expect the same stacks, which ties the written steps to
 * the picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "FakeStackView.h"
#include "shuffle/EditorGestures.h"
#include "shuffle/PlugPlan.h"

namespace ovanta {
namespace {

using R = ShuffleRecord;
using Stack = std::tuple<int, int, int>;  // left, top, cards by pile

// Keyed by pile number, so two tables compare equal whichever slots their stacks lie in. Slots
// without cards are skipped; if two slots held the same pile number, the later one would win.
std::map<int, Stack> StacksByPile(const StackTable& t) {
    std::map<int, Stack> out;
    for (const StackSlot& s : t.Slots)
        if (s.Cards > 0) out[s.Pile] = {s.Left, s.Top, s.Cards};
    return out;
}

// A new two-deck shuffle at half penetration in a 752 x 508 editor: pile 1 (52 cards) at
// (274, 334), pile 2 (52 cards) at (537, 256), edges from y 336 to 387.
struct Editor {
    // The hooks below capture this, so an Editor has to stay where it was built: after a move they
    // would still point at the old object.
    explicit Editor(EditorDefaults d = {}, std::int16_t decks = 2)
        : replay(state, shuffle, view, StackGeometry{}) {
        // Step 1 is the start step: type Z, with the decks in Amount and the penetration
        // percentage in Amount2. Two decks at 50 give 104 cards in piles of 52 and 52.
        shuffle.SetType(1, 'Z');
        R::At(shuffle.Amount, 1) = decks;
        R::At(shuffle.Amount2, 1) = 50;
        gestures = std::make_unique<EditorGestures>(
            state, shuffle, replay, d,
            EditorGestures::Hooks{.Save = [this] { ++saves; },
                                  .AskPlugs =
                                      [this](int lifted, int left, int position) {
                                          // Keeps what the dialog would have been told, so a test
                                          // can check the lifted cards, the cards left and the
                                          // plug position.
                                          asked = {lifted, left, position};
                                          // A test's own plan wins. Otherwise the answer is one
                                          // plug at the pointer's position, whose 19 is the
                                          // percentage for 10 cards out of 52 (19.2).
                                          if (!plugs.empty()) return plugs;
                                          return std::vector<PlugStep>{{19, position, lifted}};
                                      },
                                  .AskPairs = [](int kind) { return kind == -1 ? -3 : 4; },
                                  .ShuffleSound = [this] { ++sounds; }});
        gestures->LoadLines();
        state.Quiet = true;
        replay.ReplaySteps(0, 1);
        state.SelectedLine = 0;
    }
    // Press at one point, drag to another and release there.
    std::optional<std::string> DragDrop(int x1, int y1, int x2, int y2) {
        // Hover has to come first because it fixes how many cards the press lifts. A refused press
        // ends the gesture with its message; an empty result means that nothing was refused.
        gestures->Hover(x1, y1);
        if (auto refused = gestures->Press()) return refused;
        gestures->Drag(x2, y2);
        return gestures->Release(x2, y2);
    }
    // The picture a quiet replay of the written steps draws.
    std::map<int, Stack> Replayed() {
        // The new state takes over nothing but the step count, so the stacks it ends with come
        // from the written steps and not from what the gestures moved.
        StackEditorState fresh;
        fresh.StepCount = state.StepCount;
        fresh.Quiet = true;
        // The replay works on a copy, so it cannot change the record under test.
        ShuffleRecord copy = shuffle;
        StackReplay again(fresh, copy, view, StackGeometry{});
        again.ReplaySteps(0, fresh.StepCount);
        return StacksByPile(fresh.Stacks);
    }

    // Members are built in this order: shuffle, state and view have to exist before replay, whose
    // constructor takes them.
    ShuffleRecord shuffle{};
    StackEditorState state;
    FakeStackView view;
    StackReplay replay;
    std::unique_ptr<EditorGestures> gestures;
    std::vector<PlugStep> plugs;
    std::tuple<int, int, int> asked{};
    int saves = 0;
    int sounds = 0;
};

// Pile 2 shows one pixel row per card from y 336, so y 345 is card 10, and 10 of 52 is 19%. At y
// 381 the grab is 46 cards and 6 would stay; at y 382 only 5 would, and the whole stack is offered
// as All.
TEST(EditorGestures, HoverAmounts) {
    struct Case {
        int x, y, grabBy;
        bool shown;
        const char* text;
        int cards;
    };
    // x 537, the stack's own left, is still outside, while 739 is inside; y 335 is one row above
    // the first edge. GrabBy 1 gives the amount in cards instead of per cent.
    const Case cases[] = {
        {600, 336, 0, true, "2%", 1},   {600, 345, 0, true, "19%", 10}, {600, 345, 1, true, "10", 10},
        {600, 381, 0, true, "88%", 46}, {600, 382, 0, true, "All", 52}, {600, 335, 0, false, "", 0},
        {537, 345, 0, false, "", 0},    {739, 345, 0, true, "19%", 10},
    };
    for (const Case& c : cases) {
        Editor e(EditorDefaults{.GrabBy = c.grabBy});
        const StackLabel& label = e.gestures->Hover(c.x, c.y);
        EXPECT_EQ(label.Shown, c.shown) << c.x << "," << c.y;
        if (!c.shown) continue;
        EXPECT_EQ(label.Text, c.text) << c.y;
        EXPECT_EQ(e.gestures->GrabCards(), c.cards) << c.y;
        EXPECT_EQ(label.X, 598);
        EXPECT_EQ(label.Y, 280);  // 280.5 to even
    }
}

// A grab of 10 off pile 2 dragged over pile 1 (52 cards, top 334): edge, top and bottom regions.
TEST(EditorGestures, DropRegions) {
    struct Case {
        int y, plugBy;
        char kind;
        const char* label;
    };
    // Pile 1's edges run from y 414 to 465, so y 430 is card 17 of 52, or 33%, and y 420 is card
    // 7, or 13%. Sorted by y, the rows mark the limits of the bands: top 388 to 419, plug 420 to
    // 459, riffle 460 to 465, bottom 466 to 471.
    const Case cases[] = {
        {430, 0, 'P', "Plug 33%"}, {430, 1, 'P', "Plug 17"},  {459, 0, 'P', "Plug 88%"},
        {460, 0, 'R', "Riffle"},   {465, 0, 'R', "Riffle"},   {388, 0, 'T', "Top"},
        {419, 0, 'T', "Top"},      {420, 0, 'P', "Plug 13%"}, {466, 0, 'B', "Bottom"},
        {471, 0, 'B', "Bottom"},   {472, 0, ' ', ""},         {387, 0, ' ', ""},
    };
    for (const Case& c : cases) {
        Editor e(EditorDefaults{.PlugBy = c.plugBy});
        e.gestures->Hover(600, 345);
        ASSERT_FALSE(e.gestures->Press());
        const DragPicture& d = e.gestures->Drag(300, c.y);
        EXPECT_EQ(d.DropKind, c.kind) << c.y;
        EXPECT_EQ(e.gestures->Label().Text, c.label) << c.y;
        // The lifted stack hangs from the pointer. Its edges begin 80 below its top and there are
        // 10 of them, hence 90; its left keeps the distance it had at the press, 600 - 537 = 63.
        EXPECT_EQ(d.GrabTop, c.y - 90);
        EXPECT_EQ(d.GrabLeft, 237);
        // The label's height follows the target pile, with its top at 334 and 52 cards, and not
        // the pointer, so it is 435 for each drop in the table.
        if (c.kind != ' ') {
            EXPECT_EQ(e.gestures->Label().Y, 80 - 31 + 334 + 52);
        }
    }
}

// Putting the cards back on their own stack counts as a drop only once another drop has been
// offered in the same drag. The same point (600, 330) therefore gives nothing at first and a top
// after the pointer has been over pile 1.
TEST(EditorGestures, TopOfTheOwnStackOnlyAfterADropWasShown) {
    Editor e;
    e.gestures->Hover(600, 345);
    e.gestures->Press();  // pile 2 now starts at 266
    EXPECT_EQ(e.gestures->Drag(600, 330).DropKind, ' ');
    EXPECT_EQ(e.gestures->Drag(300, 430).DropKind, 'P');
    EXPECT_EQ(e.gestures->Drag(600, 330).DropKind, 'T');
}

TEST(EditorGestures, FreeTableDropsWriteGrabOrMove) {
    Editor e;
    EXPECT_FALSE(e.DragDrop(600, 345, 100, 200));
    // Only 10 of the 52 cards leave pile 2, so the step is a grab. KeepGrab stays 0 because no
    // second step takes the cards further.
    EXPECT_EQ(e.shuffle.Type(2), 'G');
    EXPECT_EQ(R::At(e.shuffle.Amount, 2), 19);
    EXPECT_EQ(R::At(e.shuffle.KeepGrab, 2), 0);
    EXPECT_EQ(e.state.Lines.back(), "GRAB 19% from pile 2 to 3");
    // Left is 100 - 63 and top is 200 - 90.
    EXPECT_EQ(StacksByPile(e.state.Stacks).at(3), (Stack{37, 110, 10}));
    EXPECT_EQ(e.saves, 1);
    // The whole of pile 1 (its lowest rows) moves.
    EXPECT_FALSE(e.DragDrop(300, 460, 330, 300));
    // y 460 is card 47 of pile 1 and would leave 5, so the whole stack is lifted and the step is a
    // move. Its top becomes 300 - 80 - 52 = 168, and the pile keeps its number.
    EXPECT_EQ(e.shuffle.Type(3), 'M');
    EXPECT_EQ(StacksByPile(e.state.Stacks).at(1), (Stack{304, 168, 52}));
    // CurrentStep is the next step to run, one past the last written one.
    EXPECT_EQ(e.state.CurrentStep, 4);
    EXPECT_EQ(e.state.StepCount, 3);
    EXPECT_EQ(e.Replayed(), StacksByPile(e.state.Stacks));
}

TEST(EditorGestures, FreeTablePlacement) {
    struct Case {
        bool neat;
        int x, y;
        int left, top;
    };
    // Before correction the left is x - 63 and the top y - 90. For x 163 the left is 100, nearer
    // to column 12 than to 274; for x 206 it is 143, the exact middle. Loose drops are held to
    // lefts from 1 to 548 and to a top of 416 at most.
    const Case cases[] = {
        {true, 163, 200, 12, 110},    // nearer the left column
        {true, 206, 200, 274, 110},   // halfway between columns goes right
        {false, 0, 200, 1, 110},      // past the left edge
        {false, 700, 200, 548, 110},  // past the right edge
        {false, 100, 600, 37, 416},   // past the bottom
        {false, 100, 20, 37, -70},    // no correction at the top
    };
    for (const Case& c : cases) {
        Editor e(EditorDefaults{.NeatColumns = c.neat});
        ASSERT_FALSE(e.DragDrop(600, 345, c.x, c.y));
        EXPECT_EQ(StacksByPile(e.state.Stacks).at(3), (Stack{c.left, c.top, 10})) << c.x << "," << c.y;
    }
}

TEST(EditorGestures, DropsOnStacksWriteAKeptGrabAndTheDrop) {
    Editor e(EditorDefaults{.CardsPerRiff = 2, .Riffle = {70, 20, 10, 0}});
    ASSERT_FALSE(e.DragDrop(600, 345, 300, 388));
    // Dropping part of a stack on another takes two steps: a kept grab into the new pile 3, then
    // the step that brings pile 3 to pile 1.
    EXPECT_EQ(e.shuffle.Type(2), 'G');
    EXPECT_EQ(R::At(e.shuffle.KeepGrab, 2), -1);
    EXPECT_EQ(R::At(e.shuffle.GrabPairs, 2), 256);
    EXPECT_EQ(e.shuffle.Type(3), 'T');
    EXPECT_EQ(R::At(e.shuffle.FromPile, 3), 3);
    EXPECT_EQ(R::At(e.shuffle.ToPile, 3), 1);
    EXPECT_EQ(e.state.Lines.size(), 3u);
    // Pile 1 grows upwards: 10 more cards move its top from 334 to 324 while its bottom stays at
    // 386.
    EXPECT_EQ(StacksByPile(e.state.Stacks).at(1), (Stack{274, 324, 62}));
    // A whole stack riffled in: one step and the shuffle sound.
    ASSERT_FALSE(e.DragDrop(600, 382, 300, 460));
    // Pile 2 has 42 cards left, with edges from y 346. y 382 is card 37 and would leave 5, so all
    // 42 are lifted and no grab step is written.
    EXPECT_EQ(e.shuffle.Type(4), 'R');
    // The riffle takes its settings from the editor's defaults: 2 is CardsPerRiff and 70 is the
    // first entry of Riffle.
    EXPECT_EQ(R::At(e.shuffle.Amount, 4), 2);
    EXPECT_EQ(e.shuffle.Drop(4, 1), 70);
    EXPECT_EQ(e.sounds, 1);
    EXPECT_EQ(StacksByPile(e.state.Stacks), (std::map<int, Stack>{{1, {274, 282, 104}}}));
    EXPECT_EQ(e.Replayed(), StacksByPile(e.state.Stacks));
}

// Eight decks at half penetration: pile 1 (208 cards) at (274, 178), pile 2 (208) at (537, 100).
// Riffling the whole of pile 2 into pile 1 makes a pile too tall to grow up from its bottom: it
// stops at the picture's top edge, as the replay of the written steps draws it.
TEST(EditorGestures, AMergedPileStopsAtThePicturesTopEdge) {
    Editor e(EditorDefaults{}, 8);
    ASSERT_EQ(StacksByPile(e.state.Stacks),
              (std::map<int, Stack>{{1, {274, 178, 208}}, {2, {537, 100, 208}}}));
    ASSERT_FALSE(e.DragDrop(600, 387, 300, 460));
    EXPECT_EQ(e.shuffle.Type(2), 'R');
    // With its bottom kept at 386, a pile of 416 cards would start at -30, so the top is held at
    // 0.
    EXPECT_EQ(StacksByPile(e.state.Stacks), (std::map<int, Stack>{{1, {274, 0, 416}}}));
    EXPECT_EQ(e.Replayed(), StacksByPile(e.state.Stacks));
}

TEST(EditorGestures, PlugsAsTheDialogSetsThem) {
    struct Case {
        std::vector<PlugStep> plugs;
        std::string types;
    };
    // Each plug gives a percentage of the cards left at that moment, a position and a card count.
    // With two plugs, 26 of the 52 cards go first through a kept grab; the second takes the
    // remaining 26, which is the whole stack, and needs no grab.
    const Case cases[] = {
        {{}, "GP"},                              // the pointer's plug
        {{{19, 0, 10}}, "GT"},                   // plug 0 is a top
        {{{19, 100, 10}}, "GB"},                 // 100 % is a bottom
        {{{50, 30, 26}, {100, 60, 26}}, "GPP"},  // multi-plug using up the from-stack
        {{{100, 40, 52}}, "P"},                  // the whole from-stack
    };
    for (const Case& c : cases) {
        Editor e;
        e.plugs = c.plugs;
        ASSERT_FALSE(e.DragDrop(600, 345, 300, 430));
        // 10 cards are lifted and 42 stay; y 430 is card 17 of pile 1's 52, so the position is
        // 33%.
        EXPECT_EQ(e.asked, (std::tuple<int, int, int>{10, 42, 33}));
        std::string types;
        for (int s = 2; s <= e.state.StepCount; ++s)
            types += e.shuffle.Type(s);
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(e.Replayed(), StacksByPile(e.state.Stacks)) << c.types;
        // Pile 2 disappears when the plugs use it up, which leaves one stack; otherwise its rest
        // stays beside pile 1.
        EXPECT_EQ(e.state.Stacks.StackCount(), c.plugs.size() == 2 || c.types == "P" ? 1 : 2);
    }
}

TEST(EditorGestures, RefusedGesturesUndoTheLift) {
    Editor e;
    // Not at the end of the list.
    e.DragDrop(600, 345, 100, 200);
    e.state.SelectedLine = 0;
    // Adding 78 reaches the same tenth edge on pile 1, whose top is 78 lower than pile 2's. The
    // press itself is refused, before a card is lifted.
    EXPECT_EQ(e.DragDrop(300, 345 + 78, 100, 200), std::string(EditorText::NotAtEnd));
    e.state.SelectedLine = 1;
    // Past the last step that runs: the lift is put back and nothing is written.
    const auto before = StacksByPile(e.state.Stacks);
    // With step 77 next, a kept grab and its top would need steps 77 and 78, while a grab to the
    // free table needs 77 alone.
    e.state.CurrentStep = 77;
    EXPECT_EQ(e.DragDrop(600, 355, 300, 388), std::string(EditorText::Full));
    EXPECT_EQ(StacksByPile(e.state.Stacks), before);
    EXPECT_EQ(e.state.StepCount, 2);
    EXPECT_FALSE(e.DragDrop(600, 355, 100, 300));  // one step still fits
    EXPECT_EQ(e.state.StepCount, 77);
    // No free slot: the drop on the free table is refused.
    Editor full;
    // The start's two piles hold the slots below 2, so after this loop a lifted part finds no slot
    // for its new pile.
    for (int s = 2; s < StackTable::kSlots; ++s)
        full.state.Stacks[s] = {.Left = 0, .Top = 0, .Cards = 1, .Pile = 100 + s};
    EXPECT_EQ(full.DragDrop(600, 345, 100, 200), std::string(EditorText::NoRoom));
    EXPECT_EQ(full.state.StepCount, 1);
}

TEST(EditorGestures, BackNeverStopsBetweenAKeptGrabAndItsStep) {
    Editor e;
    e.DragDrop(600, 345, 100, 200);  // 2: grab to the table
    e.DragDrop(600, 355, 300, 388);  // 3, 4: kept grab, top
    EXPECT_EQ(e.state.CurrentStep, 5);
    EXPECT_FALSE(e.gestures->Back());
    // Position 4 is skipped, since it would show the kept grab without the top that uses it.
    EXPECT_EQ(e.state.CurrentStep, 3);
    EXPECT_EQ(e.state.SelectedLine, 1);
    EXPECT_FALSE(e.gestures->Back());
    EXPECT_EQ(e.state.CurrentStep, 2);
    // The start step stays played, so 2 is the lowest position that Back reaches.
    EXPECT_EQ(e.gestures->Back(), std::string(EditorText::AtStart));
    e.gestures->ToEnd();
    EXPECT_EQ(e.state.CurrentStep, 5);
    EXPECT_EQ(e.state.SelectedLine, 3);
    e.gestures->ListClick(2);  // the kept grab shows with its step
    EXPECT_EQ(e.state.CurrentStep, 5);
}

TEST(EditorGestures, EraseRemovesAKeptGrabWithItsDrop) {
    Editor e;
    EXPECT_EQ(e.gestures->Erase(), std::string(EditorText::EraseStart));
    e.DragDrop(600, 345, 300, 388);
    ASSERT_EQ(e.state.Lines.size(), 3u);
    const int saves = e.saves;
    EXPECT_FALSE(e.gestures->Erase());
    // One erase takes away the top and its kept grab together, blanks both types and saves once.
    EXPECT_EQ(e.state.Lines.size(), 1u);
    EXPECT_EQ(e.state.StepCount, 1);
    EXPECT_EQ(e.shuffle.Type(2), ' ');
    EXPECT_EQ(e.shuffle.Type(3), ' ');
    EXPECT_EQ(e.saves, saves + 1);
    EXPECT_EQ(StacksByPile(e.state.Stacks).size(), 2u);
    e.DragDrop(600, 345, 100, 200);
    e.state.SelectedLine = 0;
    EXPECT_EQ(e.gestures->Erase(), std::string(EditorText::EraseNotLast));
    Editor empty;
    empty.state.Lines.clear();
    empty.state.SelectedLine = -1;
    EXPECT_EQ(empty.gestures->Erase(), std::string(EditorText::NoSteps));
}

TEST(EditorGestures, PopupCommands) {
    Editor e(EditorDefaults{.TopStrip = 3, .BottomStrip = 2});
    // A command works on the stack that the last hover found, so without one it is refused.
    EXPECT_EQ(e.gestures->Command("Strip Top"), std::string(EditorText::NoStack));
    e.gestures->Hover(600, 345);
    EXPECT_FALSE(e.gestures->Command("Strip Top and Bottom"));
    EXPECT_EQ(e.shuffle.Type(2), 'S');
    EXPECT_EQ(R::At(e.shuffle.ByCards, 2), 1);
    EXPECT_EQ(R::At(e.shuffle.Amount2, 2), 2);
    EXPECT_EQ(e.state.CurrentStep, 3);
    // The strip builds the stack anew at left 274 instead of 537; it keeps its 52 cards and its
    // pile number.
    EXPECT_EQ(StacksByPile(e.state.Stacks).at(2), (Stack{274, 258, 52}));
    // A stepladder with top first: the step builds the pile after the split's.
    e.gestures->Hover(300, 420);
    EXPECT_FALSE(e.gestures->Command("Stepladder"));
    EXPECT_EQ(e.shuffle.Type(3), 'L');
    // -3 is the AskPairs hook's answer to kind -1, stored with its sign, which carries the choice
    // of top first.
    EXPECT_EQ(R::At(e.shuffle.GrabPairs, 3), -3);
    EXPECT_EQ(R::At(e.shuffle.ToPile, 3), 5);
    EXPECT_EQ(e.state.CurrentStep, 4);
    EXPECT_EQ(e.state.Stacks.StackCount(), 2);
    EXPECT_EQ(e.Replayed(), StacksByPile(e.state.Stacks));
}

TEST(PlugPlan, WorkedExamples) {
    struct Case {
        const char* name;
        std::vector<PlugRow> rows;
        int total;
        bool byCards;
        bool plugByCards;
        std::string message;
        std::vector<PlugStep> plugs;
    };
    // 10 of 30 cards is 33%. An empty last grab takes the other 20, which is 100% of what is left
    // by then. 28 of 30 would leave 2, so the plug takes all 30 while its percentage stays 93.
    // Grabs of 50% and 50% are shares of the starting 40 cards, so the second becomes 100% of the
    // remaining 20.
    const Case cases[] = {
        {"pointer's plug", {{10, 12}}, 30, true, true, "", {{33, 12, 10}}},
        {"rest to the last row",
         {{10, 5}, {std::nullopt, 20}},
         30,
         true,
         true,
         "",
         {{33, 5, 10}, {100, 20, 20}}},
        {"percent halves", {{50, 20}, {50, 60}}, 40, false, false, "", {{50, 20, 20}, {100, 60, 20}}},
        {"fewer than three left", {{28, 5}}, 30, true, true, "", {{93, 5, 30}}},
        {"plug clamped", {{10, 40000}}, 30, true, true, "", {{33, 32000, 10}}},
        {"over 100 %", {{10, 101}}, 30, true, false, "You cannot have a number greater than 100%", {}},
        {"too many cards",
         {{31, 5}},
         30,
         true,
         true,
         "You are grabbing more cards from the from-pile than are in the from-pile",
         {}},
        {"multi not all",
         {{10, 5}, {10, 6}},
         30,
         true,
         true,
         "A multi-plug must use all of the from-pile",
         {}},
        {"percent over",
         {{60, 5}, {41, 6}},
         30,
         false,
         false,
         "You are grabbing more than 100% from the from-pile",
         {}},
        {"percent used up",
         {{100, 5}, {10, 6}},
         30,
         false,
         false,
         "You are grabbing more than 100% from the from-pile",
         {}},
        {"empty plug", {{10, std::nullopt}}, 30, true, true, "Plug 1 has no plug position.", {}},
        {"empty grab early", {{std::nullopt, 5}, {10, 6}}, 30, true, true, "Plug 1 has no grab.", {}},
    };
    for (const Case& c : cases) {
        // A single plug may leave cards behind, but several have to use up the from-pile: 10 and 6
        // of 30 are refused, and so are 60% and 41%, which make 101%.
        const PlugPlanResult r = CheckPlugPlan(c.rows, c.total, c.byCards, c.plugByCards);
        EXPECT_EQ(r.Message, c.message) << c.name;
        if (c.message.empty()) {
            EXPECT_EQ(r.Plugs, c.plugs) << c.name;
        }
    }
    EXPECT_EQ(ParsePlugCell("12%"), 12);
    // The sign and the fraction are dropped, while a leading letter gives no value at all.
    EXPECT_EQ(ParsePlugCell("-7.9"), 7);
    EXPECT_EQ(ParsePlugCell("x1"), std::nullopt);
    // 10 lifted and 20 left make 30, so the grab is 33%, or 10 when it is counted in cards.
    const PlugRow first = FirstPlugRow(10, 20, 40, false);
    EXPECT_EQ(first.Grab, 33);
    EXPECT_EQ(first.Plug, 40);
    EXPECT_EQ(FirstPlugRow(10, 20, 40, true).Grab, 10);
}

}  // namespace
}  // namespace ovanta
