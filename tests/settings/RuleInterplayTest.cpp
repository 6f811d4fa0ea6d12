/*
 * Checks how ticking or unticking one rule box changes others. Each click goes through SetRuleBox,
 * which works on a RuleBoard and may run the rules of further boxes it ticks, so one call can move
 * ticks, enabled states, the deck count, removed cards and the tournament choice. Fixed cases pin
 * down single cascades, and a random run checks that cascades stay shallow and leave only one
 * specialty game.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "settings/RuleInterplay.h"

namespace ovanta {
namespace {

struct Step {
    int box;
    bool tick;
};

// One scenario. The two result lists name only the boxes the case cares about, so a box in neither
// may end either way.
struct InterplayCase {
    const char* name;
    std::vector<int> before;  // ticked at the start
    std::vector<Step> steps;
    std::vector<int> ticked;
    std::vector<int> unticked;
};

int TensMarked(const RuleBoard& b) {
    int n = 0;
    // Index 9 is the ten of the first suit, and each suit takes 13 places, so the tens stand at 9,
    // 22, 35 and so on. Eight decks of four suits give the 32 expected further down.
    for (std::size_t p = 9; p < b.DeckEdits.size(); p += 13)
        n += b.DeckEdits[p] == -1;
    return n;
}

TEST(RuleInterplay, CascadesEndWhereTheRulesSay) {
    const InterplayCase cases[] = {
        {"96 over 94",
         {},
         {{94, true}, {96, true}},
         {95, 92, 22, 1, 2, 89, 4, 15, 13, 50},
         {94, 93, 91, 90, 61, 53}},
        {"94 over 96", {}, {{96, true}, {94, true}}, {93, 92, 91, 90, 61, 53}, {96, 95}},
        {"94 runs the rules of what it ticks", {30, 78, 16, 34}, {{94, true}}, {}, {30, 78, 16, 34}},
        {"4 needs a resplit", {}, {{4, true}}, {3, 4}, {79}},
        {"79 replaces 3", {}, {{4, true}, {79, true}}, {79, 4}, {3}},
        {"last resplit gone", {}, {{4, true}, {79, true}, {79, false}}, {}, {3, 79, 4}},
        {"25 under 14", {14}, {{25, true}}, {}, {20, 25}},
        {"17 brings 18", {23, 34}, {{17, true}}, {17, 18}, {23, 34}},
        {"23 removes peeks", {}, {{17, true}, {23, true}}, {23}, {17, 18}},
        {"22 off clears 33", {}, {{33, true}, {22, false}}, {24, 36}, {22, 33}},
        {"24 off clears 33", {}, {{33, true}, {24, false}}, {}, {33}},
        {"36 off, 33 again", {}, {{33, true}, {36, false}, {33, true}}, {22, 24, 36, 33}, {}},
        {"92 already ticked", {92}, {{92, true}}, {92}, {}},
        {"unticking a game leaves others", {38, 39}, {{39, false}}, {38}, {39}},
        {"surrender forms", {16, 34}, {{2, true}}, {2}, {16, 34}},
        {"payouts", {31, 32, 43}, {{55, true}}, {55}, {31, 32, 43}},
        {"14 takes back its rules", {}, {{14, true}, {14, false}}, {}, {9, 53, 30, 14}},
        {"15 and 50", {}, {{15, true}, {50, false}}, {}, {15, 50}},
        {"soft doubles", {78}, {{1, true}}, {1}, {78}},
        {"multiple action bets", {38}, {{65, true}, {66, true}}, {66}, {65, 67}},
    };
    for (const auto& c : cases) {
        RuleBoard b;
        b.Decks = 6;
        // Written straight into the board, so no rules run for the starting ticks and a case can
        // begin from any combination.
        for (int n : c.before)
            b.Ticked[n] = true;
        // The steps run in order on the same board, and later ones depend on what the earlier ones
        // left behind.
        for (const Step& s : c.steps)
            SetRuleBox(b, s.box, s.tick);
        for (int n : c.ticked)
            EXPECT_TRUE(b.Ticked[n]) << c.name << ": " << n;
        for (int n : c.unticked)
            EXPECT_FALSE(b.Ticked[n]) << c.name << ": " << n;
    }
}

TEST(RuleInterplay, BlackjackVariantsMoveDecksAndTens) {
    RuleBoard b;
    b.Decks = 6;
    b.DeckEdits[0] = -1;  // a hand-removed ace stays removed throughout
    SetRuleBox(b, 94, true);
    EXPECT_EQ(b.Decks, 1);
    SetRuleBox(b, 96, true);
    EXPECT_EQ(TensMarked(b), 32);
    EXPECT_EQ(b.Decks, 1);
    // Index 22 is the ten of the second suit. Putting it back by hand first shows that unticking
    // 96 copes with a ten that is no longer marked.
    b.DeckEdits[22] = 0;
    SetRuleBox(b, 94, true);  // unticks 96: every ten goes back
    EXPECT_EQ(TensMarked(b), 0);
    EXPECT_EQ(b.DeckEdits[0], -1);
    SetRuleBox(b, 94, false);
    // The earlier six decks do not return: the board keeps the one deck that ticking 94 set.
    EXPECT_EQ(b.Decks, 1);
}

TEST(RuleInterplay, OtherControlsAndSubOptions) {
    RuleBoard b;
    b.TournamentChoice = 1;
    b.PeekDownCard = true;
    SetRuleBox(b, 14, true);
    EXPECT_FALSE(b.PeekDownCard);
    EXPECT_TRUE(b.Ticked[9] && b.Ticked[53]);
    SetRuleBox(b, 38, true);
    EXPECT_EQ(b.TournamentChoice, 2);
    EXPECT_FALSE(b.Ticked[14]);
    EXPECT_TRUE(b.Enabled[65]);
    // Set by hand to a value that differs from the 2 left by ticking 38, so any write during the
    // untick would show.
    b.TournamentChoice = 0;
    SetRuleBox(b, 38, false);
    EXPECT_EQ(b.TournamentChoice, 0);  // unticking changes no tournament setting back
    EXPECT_FALSE(b.Enabled[65] || b.Enabled[66] || b.Enabled[67]);
    SetRuleBox(b, 11, true);
    EXPECT_TRUE(b.Enabled[76]);
    EXPECT_FALSE(b.Ticked[7]);
    SetRuleBox(b, 39, true);
    EXPECT_FALSE(b.Ticked[11]);
    EXPECT_FALSE(b.Enabled[76]);
    EXPECT_TRUE(b.Enabled[84]);
}

TEST(RuleInterplay, RandomClicksEndInShallowConsistentBoards) {
    const std::vector<int> games(kSpecialtyGames.begin(), kSpecialtyGames.end());
    // The fixed seed makes each run produce the same clicks, so a failure can be repeated.
    std::mt19937 rng(23);
    for (int trial = 0; trial < 2000; ++trial) {
        RuleBoard b;
        // About one box in three starts ticked, with no rules run, so boards may begin in states
        // that clicking could not reach.
        for (int n = 0; n < 100; ++n)
            b.Ticked[n] = rng() % 3 == 0;
        for (int click = 0; click < 30; ++click) {
            int n = static_cast<int>(rng() % 100);
            // Cleared before each click so that the limit of 5 applies to a single cascade and not
            // to the deepest one so far.
            b.DeepestRun = 0;
            SetRuleBox(b, n, !b.Ticked[n]);
            ASSERT_LE(b.DeepestRun, 5) << "box " << n;
            // Only a click that leaves its box ticked is checked. The starting board may hold
            // several games, and unticking one leaves the others alone.
            if (b.Ticked[n]) {
                bool isGame = std::find(games.begin(), games.end(), n) != games.end();
                if (isGame) {
                    for (int g : games)
                        EXPECT_TRUE(g == n || !b.Ticked[g]) << n << " left " << g;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ovanta
