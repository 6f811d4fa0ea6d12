/*
 * Checks the strategy files supplied with the program, first as stored records and then as loaded
 * tables. Read fetches the raw record, and data.Load turns it into a StrategyState for a given
 * number of decks and rules. The catalogue comes first, followed by loading, cell contents and the
 * sums of the count tags. The last two tests look at play: balanced counts are compared with
 * strategy 5 at a count of 0, and strategies without a count are asked for their decisions hand by
 * hand.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "StrategyFixture.h"
#include "analysis/StrategyAnalysis.h"

namespace ovanta {
namespace {

using testing::Decide;
using testing::IncludedStrategies;
using testing::TwoCards;

// Strategies that keep no count of their own (their tags are there for betting only).
const std::set<int> kNoCount = {0, 5, 30112, 30113, 30114, 90, 91};

// A failed read marks the test as failed but does not stop it; the caller then goes on with
// whatever the record holds.
PlayStrategyRecord Read(const IncludedStrategies& data, int number) {
    PlayStrategyRecord r;
    std::string error;
    EXPECT_TRUE(ReadPlayStrategy(data.folders.DataFolder, number, r, error)) << error;
    return r;
}

TEST(IncludedStrategiesTest, CatalogueFileAndProgramCatalogueAgree) {
    std::ifstream in(OVANTA_STRATEGY_CATALOGUE);
    ASSERT_TRUE(in);
    // Number, caption and the rest of the line, parted by bars. The caption has to end in a
    // character other than a blank, which keeps the padding before the second bar out of the
    // match.
    const std::regex line(R"(^(\d+) *\| *([^|]*[^| ]) *\| *(.+)$)");
    std::vector<std::pair<int, std::string>> file;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') continue;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        file.emplace_back(std::stoi(m[1]), m[2]);
    }
    const auto catalogue = StrategyCatalogue();
    // This has to stop the test, because the loop below uses the file's length to index the
    // catalogue. Entries are compared by position, so their order must agree too.
    ASSERT_EQ(file.size(), catalogue.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        EXPECT_EQ(file[i].first, catalogue[i].Number);
        EXPECT_EQ(file[i].second, catalogue[i].Caption);
    }
    // A folder's key must never pass for a strategy's: no whole number, no leading "X".
    std::set<std::string_view> folders(CatalogueFolders().begin(), CatalogueFolders().end());
    EXPECT_EQ(folders.size(), 11U);
    for (std::string_view f : CatalogueFolders()) {
        EXPECT_NE(f.front(), 'X') << f;
        EXPECT_FALSE(std::regex_match(std::string(f), std::regex(R"(\s*[-+]?\d+\s*)"))) << f;
    }
    for (const CatalogueStrategy& s : catalogue)
        EXPECT_TRUE(folders.count(s.Folder)) << s.Caption;
    EXPECT_EQ(FindCatalogueStrategy(6)->Caption, "Basic Omega II");
    // 4 is not a catalogue number, and an unknown number gives a null pointer.
    EXPECT_EQ(FindCatalogueStrategy(4), nullptr);
}

TEST(IncludedStrategiesTest, EveryStrategyLoadsUnderEveryDeckCountAndRule) {
    IncludedStrategies data;
    for (const CatalogueStrategy& s : StrategyCatalogue()) {
        const PlayStrategyRecord r = Read(data, s.Number);
        EXPECT_EQ(r.StrategyName.Trimmed(), s.Caption);
        EXPECT_EQ(r.RecordVersion, 3);
        // Rule 0 leaves the three flags off and rules 1 to 3 turn on one each, so every strategy
        // is loaded 8 * 4 = 32 times. Combinations of flags are not tried here.
        for (int decks = 1; decks <= 8; ++decks)
            for (int rule = 0; rule < 4; ++rule) {
                // A fresh state for each load, so that nothing from the previous one can hide a
                // table left unfilled.
                StrategyState state;
                EXPECT_EQ(data.Load(state, s.Number, decks, rule == 1, rule == 2, rule == 3), "")
                    << s.Number << " with " << decks << " decks, rule " << rule;
                EXPECT_EQ(state.PlayStrategyName, s.Caption);
            }
    }
}

// The program's own data: loading them leaves the files as the build wrote them.
TEST(IncludedStrategiesTest, LoadingNeverRewritesAnIncludedFile) {
    IncludedStrategies data;
    for (const CatalogueStrategy& s : StrategyCatalogue()) {
        const std::filesystem::path path = PlayStrategyPath(data.folders.DataFolder, s.Number);
        const auto before = std::filesystem::last_write_time(path);
        StrategyState state;
        // The load must succeed, or an untouched file would prove nothing.
        ASSERT_EQ(data.Load(state, s.Number, 6, true, true), "");
        EXPECT_EQ(std::filesystem::last_write_time(path), before) << s.Caption;
    }
}

// The definition pages' table status, as they would rebuild it from the variants present
// (rows: hard hit/stand, soft hit/stand, hard double, soft double, split, surrender, whole).
TEST(IncludedStrategiesTest, EditStateFollowsTheVariantsPresent) {
    IncludedStrategies data;
    // Spells one variant's codes as a string. The states are stored kind by kind with 8 places for
    // each, so variant 4 of kind 4 is at 4 + 8 * 4 = 36: the single 2 in "4444244".
    auto row = [](const PlayStrategyRecord& r, int variant) {
        std::string codes;
        for (int kind = 0; kind < 7; ++kind)
            codes +=
                static_cast<char>('0' + r.VariantEditState[static_cast<std::size_t>(variant + 8 * kind)]);
        return codes;
    };
    const PlayStrategyRecord all = Read(data, 5);  // every variant and overlay
    const char* const allRows[] = {"2222224", "2222223", "2222223", "2222223",
                                   "4444244", "4444244", "2222224"};
    for (int variant = 0; variant < 7; ++variant)
        EXPECT_EQ(row(all, variant), allRows[variant]) << variant;
    const PlayStrategyRecord single = Read(data, 0);  // one table set
    EXPECT_EQ(row(single, 0), "2222224");
    // A variant without tables reads 4 in every place, the whole included.
    for (int variant = 1; variant < 7; ++variant)
        EXPECT_EQ(row(single, variant), "4444444") << variant;
    // The five flags are all 0 although variant 0 has its tables, so that variant is not announced
    // by a flag.
    EXPECT_EQ(single.VariantPresent, (std::array<std::int16_t, 5>{0, 0, 0, 0, 0}));
}

TEST(IncludedStrategiesTest, EveryCellIsAnIndexAPlayOrAKnownCode) {
    IncludedStrategies data;
    for (const CatalogueStrategy& s : StrategyCatalogue()) {
        const PlayStrategyRecord r = Read(data, s.Number);
        for (int variant = 0; variant <= 6; ++variant)
            for (int kind = 0; kind < kTableKinds; ++kind)
                for (int column = 0; column < 10; ++column)
                    for (int row = 0; row < 10; ++row) {
                        // The record keeps the kinds in an order of its own, so the kind is
                        // translated through kStoredKindOf before the lookup.
                        const int v = r.VariantCell(variant, kStoredKindOf[kind], column, row);
                        // An empty cell is accepted in the overlays and in the surrender columns
                        // from 6 on; anywhere else it fails the test.
                        const bool noEntryAllowed =
                            variant >= kDoubleAfterSplitOverlay || (kind == kSurrenderKind && column >= 6);
                        const bool ok = v == kAlwaysAct || v == kNeverAct || (v >= -99 && v <= 99) ||
                                        IsReversedIndex(v) || (v >= 1001 && v <= 1047) ||
                                        (v == kNoEntry && noEntryAllowed);
                        EXPECT_TRUE(ok) << s.Number << " variant " << variant << " kind " << kind
                                        << " column " << column << " row " << row << ": " << v;
                    }
    }
}

// Points of one deck in tenths: four of each rank, sixteen tens; the two colours averaged.
int DeckSum(const PlayStrategyRecord& r) {
    int sum = 0;
    for (int rank = 1; rank <= 10; ++rank) {
        const auto tag = [&](const std::array<std::int16_t, 11>& t) {
            // A tag that depends on the card's colour counts as 5, the average of a whole point
            // and none.
            return t[static_cast<std::size_t>(rank)] == kColourRuleTag ? 5
                                                                       : t[static_cast<std::size_t>(rank)];
        };
        const int first = tag(r.TagValues);
        const int second = r.SeparateColourTags != 0 ? tag(r.SecondTagValues) : first;
        sum += (rank == 10 ? 8 : 2) * (first + second);
    }
    return sum;
}

TEST(IncludedStrategiesTest, BalancedCountsSumToZeroAndUnbalancedOnesStartAtTheirPivot) {
    IncludedStrategies data;
    for (const CatalogueStrategy& s : StrategyCatalogue()) {
        if (kNoCount.count(s.Number)) continue;
        const PlayStrategyRecord r = Read(data, s.Number);
        // Conversion unit 2 marks the unbalanced counts in this test. Every other counting
        // strategy must sum to 0 and is then done.
        if (r.ConversionUnit != 2) {
            EXPECT_EQ(DeckSum(r), 0) << s.Caption;
            continue;
        }
        EXPECT_GT(DeckSum(r), 0) << s.Caption;
        // Counted from 0, the plays sit at the pivot of the whole shoe; counted from a start below
        // 0, the start must put the real pivot at one running count for every shoe.
        std::set<int> realPivots;
        for (int decks = 1; decks <= 8; ++decks) {
            StrategyState state;
            ASSERT_EQ(data.Load(state, s.Number, decks, false, false), "");
            realPivots.insert(state.RealPivot);
            // Loading has to replace the pivot codes with real numbers for the shoe, so none of
            // them may be left in a table.
            for (const IndexTable& t : state.IndexTables)
                for (std::int16_t v : t)
                    EXPECT_TRUE(v != kCodePivot && v != kCodePivotPlus2 && v != kCodeRealPivot) << s.Caption;
            if (r.StartCounts[0] == 0 && r.StartCountStep == 0) {
                // Tenths become whole points with halves rounded up: a sum of 25 on one deck gives
                // (25 + 5) / 10 = 3.
                EXPECT_EQ(state.Pivot, (DeckSum(r) * decks + 5) / 10) << s.Caption << " " << decks;
            }
        }
        // A set of size one means all eight shoe sizes gave the same real pivot, which must equal
        // the points of one deck.
        if (r.StartCountStep != 0) {
            EXPECT_EQ(realPivots.size(), 1U) << s.Caption;
            EXPECT_EQ(*realPivots.begin(), DeckSum(r) / 10) << s.Caption;
        }
    }
}

// Basic-strategy cells where the analysis (and so a derived index) finds the other play a hair
// better at the count 0: basic-tables.txt lists them as close calls.
bool IsCloseCall(int decks, int kind, int cell) {
    const StartingHand hand = CellHand(kind, cell % 10);
    const int row = cell / 10;
    const char up = "23456789TA"[row];
    std::string name;
    if (hand.Shape == kHardHand) name = std::to_string(hand.Value);
    // The value of a soft hand is its second card, so 7 picks the seventh letter and gives "A7".
    if (hand.Shape == kSoftHand) name = std::string("A") + "A23456789"[hand.Value - 1];
    if (hand.Shape == kPairHand) name = std::string(2, "A23456789T"[hand.Value - 1]);
    // The file is read again on each call, which happens only for a cell that disagrees with basic
    // strategy. If it cannot be opened nothing is listed, and the cell is judged by its index.
    std::ifstream in(OVANTA_BASIC_TABLES);
    const std::string wanted = "# close call: " + std::to_string(decks) + " " + name + " " + up + " ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(wanted, 0) == 0) return true;
    return false;
}

// Whether a loaded cell acts at a count of 0.
bool ActsAtZero(std::int16_t v) {
    // A reversed index is stored shifted by kReversedBias and acts below its number, so adding the
    // bias back gives the index to compare with 0. An ordinary one acts at or above its number: -2
    // acts at 0, 3 does not.
    if (IsReversedIndex(v)) return 0 < v + kReversedBias;
    return v <= 0;
}

TEST(IncludedStrategiesTest, BalancedCountsPlayBasicStrategyAtCountZero) {
    IncludedStrategies data;
    for (const CatalogueStrategy& s : StrategyCatalogue()) {
        // Unbalanced counts are left out because 0 is not their neutral point in every shoe.
        if (kNoCount.count(s.Number) || Read(data, s.Number).ConversionUnit == 2) continue;
        for (int decks : {1, 6})
            for (bool h17 : {false, true}) {
                StrategyState basic, counted;
                ASSERT_EQ(data.Load(basic, 5, decks, h17, false), "");
                ASSERT_EQ(data.Load(counted, s.Number, decks, h17, false), "");
                for (int kind = 0; kind < kTableKinds; ++kind)
                    for (int cell = 0; cell < 100; ++cell) {
                        const std::int16_t v = counted.IndexTables[kind][cell];
                        // What is compared is whether the two cells act, not their numbers: an
                        // index of -7 agrees with any basic cell that acts.
                        if (ActsAtZero(v) == ActsAtZero(basic.IndexTables[kind][cell])) continue;
                        if (IsCloseCall(decks, kind, cell)) continue;
                        // An unlisted disagreement may still pass when the index is within one
                        // point of 0. Where basic strategy acts, an index of 1 passes and an index
                        // of 2 fails.
                        EXPECT_TRUE(v >= -1 && v <= 1)
                            << s.Caption << ", " << decks << " decks, h17 " << h17 << ": kind " << kind
                            << " column " << cell % 10 << " row " << cell / 10 << " holds " << v;
                    }
            }
    }
}

// What the no-count strategies say they play, asked through the decision engine.
TEST(IncludedStrategiesTest, SimpleStrategiesPlayWhatTheirNotesSay) {
    IncludedStrategies data;
    struct Case {
        int number, card1, card2;
        const char* plays;  // up cards 2..9, T, A: H hit, S stand, D double, P split
    };
    const Case cases[] = {
        {30112, 10, 6, "HHHHHHHHHH"}, {30112, 10, 7, "SSSSSSSSSS"}, {30112, 5, 6, "HHHHHHHHHH"},
        {30112, 8, 8, "HHHHHHHHHH"},  {30112, 1, 5, "HHHHHHHHHH"},  {30112, 1, 6, "SSSSSSSSSS"},
        {30113, 10, 2, "SSSSSSSSSS"}, {30113, 9, 7, "SSSSSSSSSS"},  {30113, 5, 6, "DDDDDDDDDH"},
        {30113, 6, 4, "DDDDDDDDHH"},  {30113, 6, 3, "HHHHHHHHHH"},  {30113, 1, 6, "HHHHHHHHHH"},
        {30113, 1, 7, "SSSSSSSSSS"},  {30113, 8, 8, "PPPPPPPPPP"},  {30113, 1, 1, "PPPPPPPPPP"},
        {30114, 10, 4, "HHHHHHHHHH"}, {30114, 10, 5, "SSSSSSSSSS"}, {30114, 5, 6, "DDDDDDDDDH"},
        {30114, 1, 6, "HHHHHHHHHH"},  {30114, 1, 7, "SSSSSSSSSS"},  {30114, 8, 8, "PPPPPPPPPP"},
        {30114, 9, 9, "SSSSSSSSSS"},
    };
    // The expected plays are the same for all four combinations of decks and soft 17 rule, so
    // these strategies must not react to either.
    for (int decks : {1, 6})
        for (bool h17 : {false, true})
            for (const Case& c : cases) {
                StrategyState state;
                ASSERT_EQ(data.Load(state, c.number, decks, h17, true), "");
                std::string row;
                for (int column = 0; column < 10; ++column) {
                    // Columns 0 to 8 are the up cards 2 to 10 and column 9 is the ace, which is
                    // card value 1.
                    const int up = column == 9 ? 1 : column + 2;
                    const PlayAction a = Decide(state, data.player, TwoCards(c.card1, c.card2, up), decks);
                    // The action's number picks the letter, so the letters must stay in the order
                    // of the PlayAction values.
                    row += "HSDPR"[a];
                }
                // The ten plays are compared as one string, so a failure shows the whole row and
                // where it departs.
                EXPECT_EQ(row, c.plays) << c.number << ": " << c.card1 << "," << c.card2;
            }
}

}  // namespace
}  // namespace ovanta
