/*
 * Checks the starter strategy files from loading to decision. The files are copied to a scratch
 * folder and ReloadStrategy fills the StrategyState. The parameterized tests then put each hand to
 * DecidePlay against the ten up cards and compare the letters with a chart row. The last test
 * skips DecidePlay and reads the loaded count indexes straight from the tables. Rules have to be
 * set on the player before the reload, because the loader picks the rule variant.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StrategyTestSupport.h"
#include "engine/DecisionEngine.h"
#include "engine/StrategyLoader.h"
#include "support/StarterData.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

// Published multi-deck basic strategy (late surrender), up cards 2..9, T, A.
// H hit, S stand, D double, P split, R surrender.
struct Chart {
    // The hand is a number in text: the total in kHard, the card beside the ace in kSoft, and the
    // card of the pair in kPairs. Each of the other two strings has ten letters, one per up card
    // in the order of UpCard().
    const char* hand;
    const char* s17;
    const char* h17;
};

// Example: hard 16 is SSSSSHHRRR, so it stands against 2 to 6, hits against 7 and 8, and
// surrenders against 9, ten and ace. The h17 column differs for totals 11, 15 and 17, each against
// the ace.
const Chart kHard[] = {
    {"5", "HHHHHHHHHH", "HHHHHHHHHH"},  {"6", "HHHHHHHHHH", "HHHHHHHHHH"},
    {"7", "HHHHHHHHHH", "HHHHHHHHHH"},  {"8", "HHHHHHHHHH", "HHHHHHHHHH"},
    {"9", "HDDDDHHHHH", "HDDDDHHHHH"},  {"10", "DDDDDDDDHH", "DDDDDDDDHH"},
    {"11", "DDDDDDDDDH", "DDDDDDDDDD"}, {"12", "HHSSSHHHHH", "HHSSSHHHHH"},
    {"13", "SSSSSHHHHH", "SSSSSHHHHH"}, {"14", "SSSSSHHHHH", "SSSSSHHHHH"},
    {"15", "SSSSSHHHRH", "SSSSSHHHRR"}, {"16", "SSSSSHHRRR", "SSSSSHHRRR"},
    {"17", "SSSSSSSSSS", "SSSSSSSSSR"}, {"18", "SSSSSSSSSS", "SSSSSSSSSS"},
    {"19", "SSSSSSSSSS", "SSSSSSSSSS"},
};
// The h17 column differs in two cells: A-7 doubles against 2, and A-8 doubles against 6.
const Chart kSoft[] = {
    {"2", "HHHDDHHHHH", "HHHDDHHHHH"}, {"3", "HHHDDHHHHH", "HHHDDHHHHH"}, {"4", "HHDDDHHHHH", "HHDDDHHHHH"},
    {"5", "HHDDDHHHHH", "HHDDDHHHHH"}, {"6", "HDDDDHHHHH", "HDDDDHHHHH"}, {"7", "SDDDDSSHHH", "DDDDDSSHHH"},
    {"8", "SSSSSSSSSS", "SSSSDSSSSS"}, {"9", "SSSSSSSSSS", "SSSSSSSSSS"},
};
// Doubling after splits allowed.
const Chart kPairs[] = {
    {"1", "PPPPPPPPPP", "PPPPPPPPPP"}, {"10", "SSSSSSSSSS", "SSSSSSSSSS"}, {"9", "PPPPPSPPSS", "PPPPPSPPSS"},
    {"8", "PPPPPPPPPP", "PPPPPPPPPR"}, {"7", "PPPPPPHHHH", "PPPPPPHHHH"},  {"6", "PPPPPHHHHH", "PPPPPHHHHH"},
    {"5", "DDDDDDDDHH", "DDDDDDDDHH"}, {"4", "HHHPPHHHHH", "HHHPPHHHHH"},  {"3", "PPPPPPHHHH", "PPPPPPHHHH"},
    {"2", "PPPPPPHHHH", "PPPPPPHHHH"},
};
// Without doubling after splits only these rows change.
const Chart kPairsNoDas[] = {
    {"6", "HPPPPHHHHH", "HPPPPHHHHH"},
    {"4", "HHHHHHHHHH", "HHHHHHHHHH"},
    {"3", "HHPPPPHHHH", "HHPPPPHHHH"},
    {"2", "HHPPPPHHHH", "HHPPPPHHHH"},
};

// An action outside the five becomes '?', which no chart contains, so the row comparison fails and
// shows the column.
char Letter(PlayAction a) {
    switch (a) {
        case kActionHit:
            return 'H';
        case kActionStand:
            return 'S';
        case kActionDouble:
            return 'D';
        case kActionSplit:
            return 'P';
        case kActionSurrender:
            return 'R';
        default:
            return '?';
    }
}

// Columns 0 to 8 are up cards 2 to 10, and column 9 is the ace, which is card value 1.
int UpCard(int column) {
    return column == 9 ? 1 : column + 2;
}

class StarterStrategyDataTest : public ::testing::TestWithParam<int> {
  protected:
    // Works on copies because ReloadStrategy can write an upgraded record back to the folder it
    // reads from.
    void SetUp() override {
        folders.DataFolder = m_scratch.Path();
        for (const char* name : {"USP5.dat", "USP35.dat"})
            fs::copy_file(test::StarterDataFolder() / name, folders.DataFolder / name);
        player = testing::TestPlayer(GetParam(), 6);
    }

    // Builds the ten-letter row for one hand. The question is taken by value, so the up card and
    // permissions set here do not reach the caller. ReloadStrategy must have filled the state
    // first. Each up card gets a fresh CountState, so no count carries over from one decision to
    // the next.
    std::string Row(PlayQuestion q) {
        std::string row;
        // Everything is allowed, so the letter shows the play preferred by the strategy and not
        // one forced by a missing option.
        q.HardDoubleAllowed = q.SoftDoubleAllowed = q.SplitAllowed = q.SurrenderAllowed = true;
        for (int column = 0; column < 10; ++column) {
            q.UpCard = static_cast<std::int16_t>(UpCard(column));
            CountState count;
            row += Letter(DecidePlay(q, state, count, table, player, trace));
        }
        return row;
    }

    // Sets the two rules, reloads, then compares all hard, soft and pair hands. A failed load ends
    // this helper but not the test that called it, and the next call reloads from the start.
    void ExpectChart(bool h17, bool das) {
        SetOption(player, 6, h17);
        SetOption(player, 0, das);
        const StrategyLoadResult load = ReloadStrategy(state, player, IndexMaskBlocks{}, folders);
        ASSERT_TRUE(load.Ok) << load.Message;
        auto expected = [&](const Chart& c) { return std::string(h17 ? c.h17 : c.s17); };
        for (const Chart& c : kHard) {
            const int total = std::stoi(c.hand);
            // Totals up to 11 take a 2 and the rest, so 11 is 2 and 9. Higher totals take a ten,
            // so 16 is 6 and 10. A total of 20 would give two tens, which is why kHard ends at 19.
            const int low = total <= 11 ? 2 : total - 10;  // never a pair
            PlayQuestion q;
            q.Total = q.HardTotal = static_cast<std::int16_t>(total);
            q.Card1 = static_cast<std::int16_t>(low);
            q.Card2 = static_cast<std::int16_t>(total - low);
            EXPECT_EQ(Row(q), expected(c)) << "hard " << c.hand;
        }
        for (const Chart& c : kSoft) {
            const int kicker = std::stoi(c.hand);
            PlayQuestion q;
            // The ace counts 11 in Total and 1 in HardTotal: A-7 gives 18 and 8.
            q.Total = static_cast<std::int16_t>(11 + kicker);
            q.HardTotal = static_cast<std::int16_t>(1 + kicker);
            q.Card1 = 1;
            q.Card2 = static_cast<std::int16_t>(kicker);
            EXPECT_EQ(Row(q), expected(c)) << "soft A-" << c.hand;
        }
        for (const Chart& c : kPairs) {
            const int v = std::stoi(c.hand);
            std::string want = expected(c);
            // A row in kPairsNoDas replaces the whole pair row. Example: 4-4 splits against 5 and
            // 6 with doubling after splits, and hits everywhere without it.
            if (!das)
                for (const Chart& n : kPairsNoDas)
                    if (std::string(n.hand) == c.hand) want = h17 ? n.h17 : n.s17;
            PlayQuestion q;
            q.Card1 = q.Card2 = static_cast<std::int16_t>(v);
            q.HardTotal = static_cast<std::int16_t>(2 * v);
            // Two aces are a soft 12 with a hard total of 2. For other pairs both totals are twice
            // the card.
            q.Total = static_cast<std::int16_t>(v == 1 ? 12 : 2 * v);
            EXPECT_EQ(Row(q), want) << "pair " << c.hand;
        }
    }

    testing::TempFolder m_scratch;
    StrategyFolders folders;
    PlayerRecord player;
    StrategyState state;
    CountInputs table;
    DecisionTrace trace;
};

TEST_P(StarterStrategyDataTest, StandsOnSoft17) {
    // Matches the 6 decks given to TestPlayer in SetUp.
    table.DecksInPlay = 6;
    ExpectChart(false, true);
    ExpectChart(false, false);
}

TEST_P(StarterStrategyDataTest, HitsSoft17) {
    table.DecksInPlay = 6;
    ExpectChart(true, true);
    ExpectChart(true, false);
}

// The parameter is the strategy number handed to TestPlayer, so 5 selects USP5.dat.
INSTANTIATE_TEST_SUITE_P(BasicStrategies, StarterStrategyDataTest, ::testing::Values(5));

TEST(StarterHiLoTest, IllustriousEighteenAndFabFourIndexes) {
    const testing::TempFolder scratch;
    StrategyFolders folders;
    folders.DataFolder = scratch.Path();
    // Strategy 35 needs USP5.dat too, since cells outside the index set are taken from strategy 5.
    for (const char* name : {"USP5.dat", "USP35.dat"})
        fs::copy_file(test::StarterDataFolder() / name, folders.DataFolder / name);
    PlayerRecord player = testing::TestPlayer(35, 6);
    player.IndexSet = 101;
    StrategyState state;
    ASSERT_TRUE(ReloadStrategy(state, player, IndexMaskBlocks{}, folders).Ok);
    EXPECT_EQ(state.PlayStrategyName, "94 Basic High-Low");
    // Insurance and tags are held in tenths: 30 is a count of 3, and -10 is a tag of -1. Insurance
    // is the eighteenth index, next to the 17 playing cells below.
    EXPECT_EQ(state.InsuranceIndex, 30);
    EXPECT_EQ(state.CountTags[1], -10);
    EXPECT_EQ(state.CountTags[5], 10);
    // Columns run downward in the hand: hard stand and surrender column c is total 17 - c, and
    // hard double is 11 - c. So stand column 1 against 10 is 16 v 10, and double column 0 is 11.
    struct Cell {
        int kind, column, upCard, index;
    };
    const Cell cells[] = {
        {kHardStandKind, 1, 10, 0}, {kHardStandKind, 2, 10, 4},  {kSplitKind, 1, 5, 5},
        {kSplitKind, 1, 6, 4},      {kHardDoubleKind, 1, 10, 4}, {kHardStandKind, 5, 3, 2},
        {kHardStandKind, 5, 2, 3},  {kHardDoubleKind, 0, 1, 1},  {kHardDoubleKind, 2, 2, 1},
        {kHardDoubleKind, 1, 1, 4}, {kHardDoubleKind, 2, 7, 3},  {kHardStandKind, 1, 9, 5},
        {kHardStandKind, 4, 2, -1}, {kHardStandKind, 5, 4, 0},   {kHardStandKind, 5, 5, -2},
        {kHardStandKind, 5, 6, -1}, {kHardStandKind, 4, 3, -2},  {kSurrenderKind, 3, 10, 3},
        {kSurrenderKind, 2, 10, 0}, {kSurrenderKind, 2, 9, 2},   {kSurrenderKind, 2, 1, 1},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(state.IndexTables[c.kind][IndexCell(c.column, testing::RowOf(c.upCard))], c.index)
            << c.kind << " " << c.column << " v " << c.upCard;
    // Outside the eighteen the basic play: 16 v 7 hits.
    EXPECT_EQ(state.IndexTables[kHardStandKind][IndexCell(1, testing::RowOf(7))], kNeverAct);
}

}  // namespace
}  // namespace ovanta
