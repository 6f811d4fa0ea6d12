/*
 * Tests how strategy files become the StrategyState used in play. The first tests cover the byte
 * layout of the records, the clamping of indexes and the deck codes. The StrategyLoaderTest
 * fixture then writes made-up strategies to a scratch folder, reloads, and reads single cells
 * back. Most strategies are filled with one value, so a cell's value tells which file, variant or
 * overlay it came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "StrategyTestSupport.h"
#include "engine/CountInferenceRecord.h"
#include "engine/IndexRules.h"
#include "engine/StrategyLoader.h"

namespace ovanta {
namespace {

using testing::SetCell;
using testing::UniformStrategy;
using testing::WriteStrategy;
namespace fs = std::filesystem;

// An empty string from CheckRecordLayout means it found nothing to report about the fields.
TEST(PlayStrategyRecordTest, LayoutsTileTheirRecords) {
    static_assert(PlayStrategyRecord::kSize == 14042);
    static_assert(CountInferenceRecord::kSize == 1002);
    EXPECT_EQ(CheckRecordLayout<PlayStrategyRecord>(), "");
    EXPECT_EQ(CheckRecordLayout<CountInferenceRecord>(), "");
}

// Puts known values at fixed byte offsets, decodes them by field name, then encodes again. Random
// bytes fill the rest, so the round trip also covers bytes that no field check looks at.
TEST(PlayStrategyRecordTest, FieldsSitAtTheirOffsetsAndBytesRoundTrip) {
    std::vector<std::uint8_t> bytes(PlayStrategyRecord::kSize);
    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(7);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    // The cell offset below works out as 3 + 8 x 2 = 19 and 56 x (4 + 55) = 3304, together 3323
    // cells, or byte 30 + 6646 = 6676. Variant moves fastest, then kind, column and row.
    testing::PutText(bytes, 0, "Hi-Lo");
    // Variant 3, stored kind 2, column 4, row 5.
    testing::PutInt16(bytes, 30 + 2 * (3 + 8 * 2 + 56 * (4 + 11 * 5)), 1234);
    // The tables end at 30 + 2 x 8 x 7 x 11 x 11 = 13582, where the tags begin. Tags 0 to 10 take
    // 22 bytes, which leads to the insurance rule at 13604.
    testing::PutInt16(bytes, 13582 + 2 * 10, -10);  // TagValues[10]
    testing::PutInt16(bytes, 13604, 9998);
    testing::PutInt16(bytes, 13720 + 2 * 3, -1);  // VariantPresent[3]
    testing::PutInt16(bytes, 13732, 1);
    testing::PutInt16(bytes, 13740 + 2 * 5, 30);   // InsuranceByDecks for 6 decks
    testing::PutInt16(bytes, 13802 + 2 * 7, -16);  // StartCounts for 8 decks
    testing::PutInt16(bytes, 13882 + 2 * 17, 44);  // GroupIndexTable (d = 2, g = 2)
    testing::PutText(bytes, 13962, "About");
    const auto r = DecodeRecord<PlayStrategyRecord>(bytes);
    EXPECT_EQ(r.StrategyName.Raw().substr(0, 5), "Hi-Lo");
    EXPECT_EQ(r.VariantCell(3, 2, 4, 5), 1234);
    EXPECT_EQ(r.TagValues[10], -10);
    EXPECT_EQ(r.InsuranceRule, 9998);
    EXPECT_EQ(r.VariantPresent[3], -1);
    EXPECT_EQ(r.VariantDeckSplit, 1);
    EXPECT_EQ(r.InsuranceByDecks[5], 30);
    EXPECT_EQ(r.StartCounts[7], -16);
    // The slot is the deck count less 1, plus 8 for each group before this one: 1 + 16 = 17, the
    // slot written above.
    EXPECT_EQ(r.GroupIndexTable[1 + 8 * 2], 44);
    EXPECT_EQ(r.StrategyText.Raw().substr(0, 5), "About");
    EXPECT_EQ(EncodeRecord(r), bytes);

    std::vector<std::uint8_t> inference(CountInferenceRecord::kSize);
    for (auto& b : inference)
        b = static_cast<std::uint8_t>(random());
    testing::PutInt16(inference, 560, 2);
    const auto c = DecodeRecord<CountInferenceRecord>(inference);
    EXPECT_EQ(c.InferenceMode, 2);
    EXPECT_EQ(EncodeRecord(c), inference);
}

// Covers the three families of stored values: normal indexes, reversed indexes stored as index -
// 31500, and codes that must come through unchanged, such as 1017, 9999, 32000 and kNoEntry. Only
// the first two are measured against floor and ceiling. The reversed range has an edge at the
// bottom: -31999 reads as -499 and gives kNeverAct, while -32000 gives kAlwaysAct.
TEST(ClampIndexTest, Table) {
    struct Case {
        std::int16_t value, floor, ceiling, expected;
    };
    const Case cases[] = {
        {99, -99, 98, kNeverAct},
        {98, -99, 98, 98},
        {-5, -4, 99, kAlwaysAct},
        {1017, -5, 5, 1017},
        {32000, -5, 5, 32000},
        {kNoEntry, -5, 5, kNoEntry},
        {-32000, -5, 5, kAlwaysAct},
        {9999, -5, 5, 9999},
        // Normal indexes at a reduced floor and ceiling.
        {5, -5, 5, 5},
        {-5, -5, 5, -5},
        {6, -5, 5, kNeverAct},
        {-6, -5, 5, kAlwaysAct},
        // Reversed indexes act below the threshold: above the ceiling always, below the floor never.
        {100 - 31500, -99, 98, kAlwaysAct},
        {-3 - 31500, -99, 98, -3 - 31500},
        {5 - 31500, -5, 5, 5 - 31500},
        {-5 - 31500, -5, 5, -5 - 31500},
        {6 - 31500, -5, 5, kAlwaysAct},
        {-6 - 31500, -5, 5, kNeverAct},
        {-31001, -5, 5, kAlwaysAct},
        {-31999, -5, 5, kNeverAct},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampIndex(c.value, c.floor, c.ceiling), c.expected) << c.value;
}

// The code stands for a different index at each deck count. At 9 decks there is no value and the
// code itself comes back. A plain index such as 5 passes through whatever the decks.
TEST(ResolveDeckIndexTest, QcCodeByDecks) {
    EXPECT_EQ(ResolveDeckIndex(kCodeQC, 1), 2);
    EXPECT_EQ(ResolveDeckIndex(kCodeQC, 3), -2);
    EXPECT_EQ(ResolveDeckIndex(kCodeQC, 8), -10);
    EXPECT_EQ(ResolveDeckIndex(kCodeQC, 9), kCodeQC);
    EXPECT_EQ(ResolveDeckIndex(5, 3), 5);
}

// Every test starts with strategy 5 on disk as the base, holding kNeverAct throughout. A cell that
// reads kNeverAct after loading an active strategy with another fill was therefore taken from the
// base or clamped.
class StrategyLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folders.DataFolder = m_scratch.Path();
        base = UniformStrategy(kNeverAct, "Basic Strategy");
        WriteStrategy(folders.DataFolder, 5, base);
        mask = {};
    }
    // Writes the record under the player's current strategy number and reloads. A test that wants
    // another file has to change that number before calling this.
    StrategyLoadResult Load(const PlayStrategyRecord& active) {
        WriteStrategy(folders.DataFolder, player.PlayStrategyNumber, active);
        return ReloadStrategy(state, player, mask, folders);
    }
    // Takes the up card as a card value and turns it into the table row, with the ace last.
    std::int16_t Cell(int kind, int column, int upCard) const {
        return state.IndexTables[kind][IndexCell(column, testing::RowOf(upCard))];
    }

    testing::TempFolder m_scratch;
    StrategyFolders folders;
    PlayStrategyRecord base;
    PlayerRecord player = testing::TestPlayer();
    IndexMaskBlocks mask{};
    StrategyState state;
};

TEST_F(StrategyLoaderTest, ChoosesTheRuleVariantAndLaysOverlays) {
    PlayStrategyRecord r = UniformStrategy(0);
    // Each rule variant gets its own mark, 100 to 103, so the loaded cell names the variant that
    // was chosen.
    for (int v = 0; v < 4; ++v)
        SetCell(r, v, kHardStandKind, 0, 2, static_cast<std::int16_t>(100 + v));
    r.VariantDeckSplit = 1;
    r.VariantPresent[1] = -1;
    r.VariantPresent[2] = -1;
    SetOption(player, 6, true);  // dealer hits soft 17
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kHardStandKind, 0, 2), 103);
    // Without this flag variant 3 is no longer reached, and the loader falls back to 102 although
    // the table rules are the same.
    r.VariantPresent[1] = 0;
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kHardStandKind, 0, 2), 102);
    player.Decks = 2;  // not a shoe when the split is 1
    r.VariantPresent[1] = -1;
    SetOption(player, 6, false);
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kHardStandKind, 0, 2), 100);

    // Double after split (variant 4 off the shoe): no entry keeps the cell, -32221 replaces it.
    r.VariantPresent[0] = -1;
    SetCell(r, 4, kSplitKind, 9, 2, -32221);
    SetCell(r, 4, kSplitKind, 9, 3, 7);
    // The overlay applies once doubling after splits is on. Cell (9, 4) has no overlay entry and
    // keeps the 0 of the rule variant.
    SetOption(player, 0, true);
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kSplitKind, 9, 2), -32221);
    EXPECT_EQ(Cell(kSplitKind, 9, 3), 7);
    EXPECT_EQ(Cell(kSplitKind, 9, 4), 0);
}

TEST_F(StrategyLoaderTest, IndexSetsKeepTheirCellsAndTakeTheBaseElsewhere) {
    // The active strategy holds 5 and the base kNeverAct, so each check below tells which of the
    // two supplied the cell.
    const PlayStrategyRecord r = UniformStrategy(5);
    player.IndexSet = 101;  // Illustrious 18 and Fab 4
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kHardStandKind, 1, 10), 5);  // 16 v 10
    EXPECT_EQ(Cell(kHardStandKind, 1, 8), kNeverAct);
    EXPECT_EQ(Cell(kSplitKind, 1, 5), 5);       // 10-10 v 5
    EXPECT_EQ(Cell(kHardDoubleKind, 0, 1), 5);  // 11 v A
    EXPECT_EQ(Cell(kSurrenderKind, 3, 10), 5);  // 14 v 10
    EXPECT_EQ(Cell(kSoftDoubleKind, 2, 4), kNeverAct);

    // The same play set without the surrender cells: 14 v 10 now comes from the base.
    player.IndexSet = 1;
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kSurrenderKind, 3, 10), kNeverAct);
    player.IndexSet = 2;  // Sweet 16 keeps no split cell
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kSplitKind, 1, 5), kNeverAct);
    EXPECT_EQ(Cell(kHardStandKind, 5, 4), 5);
    player.IndexSet = 100;  // Fab 4 alone changes nothing
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kSoftDoubleKind, 2, 4), 5);

    player.IndexSet = 99;  // the mask (with Fab 4, which then does nothing)
    // A cleared mask keeps nothing. Each nonzero entry keeps one cell of the active strategy, here
    // split column 3 against 7.
    for (auto& block : mask)
        block.fill(0);
    mask[kSplitKind][IndexCell(3, testing::RowOf(7))] = -1;
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kSplitKind, 3, 7), 5);
    EXPECT_EQ(Cell(kHardStandKind, 1, 10), kNeverAct);
}

TEST_F(StrategyLoaderTest, ClampsAndResolvesDeckCodes) {
    PlayStrategyRecord r = UniformStrategy(0);
    // This cell equals the ceiling at first and passes. Lowering the ceiling to 98 puts it above
    // the limit, and it becomes kNeverAct.
    SetCell(r, 0, kHardStandKind, 0, 2, 99);
    SetCell(r, 0, kHardStandKind, 0, 3, kCodeQC);
    SetCell(r, 0, kSurrenderKind, 6, 2, kNoEntry);
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kHardStandKind, 0, 2), 99);  // floor -99 and ceiling 99 clamp nothing
    EXPECT_EQ(Cell(kHardStandKind, 0, 3), -6);
    player.IndexCeiling = 98;
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kHardStandKind, 0, 2), kNeverAct);
    // kNoEntry is a marker and not an index, so the clamp leaves it alone.
    EXPECT_EQ(Cell(kSurrenderKind, 6, 2), kNoEntry);
}

// A conversion unit of 2 makes this a running count strategy, for which the loader works out
// pivots and replaces the pivot and insurance codes in the cells by numbers.
TEST_F(StrategyLoaderTest, PivotsOfRunningCountStrategies) {
    PlayStrategyRecord r = UniformStrategy(0);
    r.ConversionUnit = 2;
    // With 2 to 7 at +1 and tens and aces at -1, a deck sums to 24 - 20 = +4. Six decks give the
    // pivot 24, and from the start count of -20 the real pivot is -20 + 24 = 4.
    for (int i = 2; i <= 7; ++i)
        r.TagValues[i] = 10;
    r.StartCounts[5] = -20;
    // Insurance is in tenths, so this is 2.5. The plain insurance code rounds it to 2, again
    // halves to even.
    r.InsuranceByDecks[5] = 25;
    SetCell(r, 0, kHardStandKind, 0, 2, kCodePivot);
    SetCell(r, 0, kHardStandKind, 0, 3, kCodePivotPlus2);
    SetCell(r, 0, kHardStandKind, 0, 4, kCodeRealPivot);
    SetCell(r, 0, kHardStandKind, 0, 5, kCodeNegInsurance);
    SetCell(r, 0, kHardDoubleKind, 0, 5, kCodeNegInsurance);
    SetCell(r, 0, kHardDoubleKind, 0, 6, kCodeInsurance);
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(state.Pivot, 24);
    EXPECT_EQ(state.RealPivot, 4);
    EXPECT_EQ(Cell(kHardStandKind, 0, 2), 24);
    EXPECT_EQ(Cell(kHardStandKind, 0, 3), 26);
    EXPECT_EQ(Cell(kHardStandKind, 0, 4), 4);
    EXPECT_EQ(Cell(kHardStandKind, 0, 5), -2);  // round(1 - 2.5), halves to even
    EXPECT_EQ(Cell(kHardDoubleKind, 0, 5), -2);
    EXPECT_EQ(Cell(kHardDoubleKind, 0, 6), 2);

    // Red Seven: colour rule on the sevens.
    r.TagValues[7] = kColourRuleTag;
    r.InsuranceRule = kRedSevenRule;
    ASSERT_TRUE(Load(r).Ok);
    // Now half of the sevens count: 20 - 20 + 2 = +2 per deck, so the pivot is 12 for six decks
    // and 2 for one. The insurance index comes from the rule, 140 and 20 in tenths, and not from
    // the 25 stored by decks.
    EXPECT_EQ(state.Pivot, 12);
    EXPECT_EQ(state.InsuranceIndex, 140);
    player.Decks = 1;
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(state.Pivot, 2);
    EXPECT_EQ(state.InsuranceIndex, 20);

    r.ConversionUnit = 1;  // not a running count: no pivot, the codes stay
    player.Decks = 6;
    ASSERT_TRUE(Load(r).Ok);
    // Insurance becomes 30 even though the rule is still kRedSevenRule and the stored value for 6
    // decks is still 25.
    EXPECT_EQ(state.Pivot, 1);
    EXPECT_EQ(state.InsuranceIndex, 30);
    EXPECT_EQ(Cell(kHardStandKind, 0, 2), kCodePivot);
}

TEST_F(StrategyLoaderTest, GroupCodesTagsAndName) {
    PlayStrategyRecord r = UniformStrategy(0, "  Hi-Lo  ");
    r.GroupIndexTable[static_cast<std::size_t>(5 + 8 * 3)] = -4;  // 6 decks, group IV
    // Adding 3 to the first group code selects group IV, and 6 decks select slot 5, so the cell
    // takes table entry 5 + 24 = 29.
    SetCell(r, 0, kSplitKind, 2, 9, kCodeG1 + 3);
    // The second tag set is loaded beside the first one, which keeps its own 0 for the nines.
    r.SeparateColourTags = -1;
    r.SecondTagValues[9] = 5;
    r.InsuranceRule = kInsuranceByHandRule;
    ASSERT_TRUE(Load(r).Ok);
    EXPECT_EQ(Cell(kSplitKind, 2, 9), -4);
    EXPECT_EQ(state.SecondCountTags[9], 5);
    EXPECT_EQ(state.CountTags[9], 0);
    EXPECT_EQ(state.InsuranceIndex, kInsuranceByHandRule);
    // The blanks around the stored name are trimmed.
    EXPECT_EQ(state.PlayStrategyName, "Hi-Lo");
}

// Loading a version 1 record converts it and saves it to its file, which the test proves by
// reading the file again. Tags are multiplied by ten, and the two old insurance values spread to
// the table by decks: 14 reaches the single deck slot and 30 the 8 deck slot.
TEST_F(StrategyLoaderTest, OldRecordIsUpgradedAndWrittenBackOnce) {
    PlayStrategyRecord r = UniformStrategy(0);
    r.RecordVersion = 1;
    r.TagValues.fill(0);
    r.TagValues[2] = 1;
    r.TagValues[10] = -1;
    r.TagValues[7] = 100;  // becomes 1000 in tenths: the colour rule
    r.InsuranceRule = 14;
    r.InsuranceShoe = 30;
    ASSERT_TRUE(Load(r).Ok);
    PlayStrategyRecord stored;
    std::string error;
    ASSERT_TRUE(ReadPlayStrategy(folders.DataFolder, 100, stored, error));
    EXPECT_EQ(stored.RecordVersion, 3);
    EXPECT_EQ(stored.TagValues[2], 10);
    EXPECT_EQ(stored.TagValues[10], -10);
    EXPECT_EQ(stored.TagValues[7], kColourRuleTag);
    EXPECT_EQ(stored.InsuranceByDecks[0], 14);
    EXPECT_EQ(stored.InsuranceByDecks[7], 30);

    // A current record is not rewritten.
    const fs::path path = PlayStrategyPath(folders.DataFolder, 100);
    const auto old = fs::last_write_time(path) - std::chrono::hours(1);
    // Moving the file time back an hour makes any rewrite visible, even one with identical bytes.
    fs::last_write_time(path, old);
    ASSERT_TRUE(ReloadStrategy(state, player, mask, folders).Ok);
    EXPECT_EQ(fs::last_write_time(path), old);
}

// Four loads fail in turn: file missing, file cut short, 9 decks, and base strategy missing. After
// all of them the state must still hold what the first load put there, so a caller can go on with
// the old strategy.
TEST_F(StrategyLoaderTest, MissingDamagedOrUnusableFilesKeepThePreviousStrategy) {
    ASSERT_TRUE(Load(UniformStrategy(3, "Previous")).Ok);
    const StrategyState before = state;
    const fs::path path = PlayStrategyPath(folders.DataFolder, 100);

    player.PlayStrategyNumber = 101;
    StrategyLoadResult result = ReloadStrategy(state, player, mask, folders);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("USP101.dat"), std::string::npos);
    EXPECT_FALSE(fs::exists(PlayStrategyPath(folders.DataFolder, 101)));  // nothing created

    player.PlayStrategyNumber = 100;
    // A cut file is refused and left at its 1000 bytes, neither padded nor replaced.
    fs::resize_file(path, 1000);
    EXPECT_FALSE(ReloadStrategy(state, player, mask, folders).Ok);
    EXPECT_EQ(fs::file_size(path), 1000u);

    // Restores a whole file so that the deck count is the one thing wrong next. Its name is
    // "Test", so loading it by mistake would show in the name check at the end.
    WriteStrategy(folders.DataFolder, 100, UniformStrategy(3));
    player.Decks = 9;
    EXPECT_FALSE(ReloadStrategy(state, player, mask, folders).Ok);
    player.Decks = 6;
    fs::remove(PlayStrategyPath(folders.DataFolder, 5));
    EXPECT_FALSE(ReloadStrategy(state, player, mask, folders).Ok);

    EXPECT_EQ(state.PlayStrategyName, "Previous");
    EXPECT_EQ(state.IndexTables, before.IndexTables);
}

// Number 0 is an ordinary loadable strategy, read from its own file.
TEST_F(StrategyLoaderTest, StrategyZeroIsTheCompositeStrategyFile) {
    player.PlayStrategyNumber = 0;
    ASSERT_TRUE(Load(UniformStrategy(2, "Composite Basic Strategy")).Ok);
    EXPECT_EQ(state.PlayStrategyName, "Composite Basic Strategy");
    EXPECT_EQ(Cell(kHardStandKind, 1, 10), 2);
    // A depth-set member numbered below 0 is still no strategy.
    player.PlayStrategyNumber = -3;
    EXPECT_FALSE(ReloadStrategy(state, player, mask, folders).Ok);
}

// A negative number selects a file in SiblingFolder by its positive value: -7 reads number 7
// there. The load fails while that folder is unset.
TEST_F(StrategyLoaderTest, SiblingGeneratorStrategiesAreOnlyRead) {
    player.PlayStrategyNumber = -7;
    EXPECT_FALSE(ReloadStrategy(state, player, mask, folders).Ok);  // no folder set

    folders.SiblingFolder = folders.DataFolder / "generator";
    fs::create_directories(folders.SiblingFolder);
    PlayStrategyRecord r = UniformStrategy(4, "Generated");
    r.RecordVersion = 2;  // would be upgraded
    WriteStrategy(folders.SiblingFolder, 7, r);
    ASSERT_TRUE(ReloadStrategy(state, player, mask, folders).Ok);
    EXPECT_EQ(state.PlayStrategyName, "Generated");
    PlayStrategyRecord stored;
    std::string error;
    // The stored version is still 2, so the write-back done for files in the data folder does not
    // happen here.
    ASSERT_TRUE(ReadPlayStrategy(folders.SiblingFolder, 7, stored, error));
    EXPECT_EQ(stored.RecordVersion, 2);
}

// A strategy can name further strategies to switch to at given card depths. The loader reads them
// together with the set, so each member's tables are in the state before any depth is reached.
TEST_F(StrategyLoaderTest, DepthSetLoadsItsMembersUpFront) {
    PlayStrategyRecord set = UniformStrategy(0, "Depth Set");
    set.DepthSetActive = -1;
    // Slot 0 starts at card 1 and is loaded as 0, while 100 stays 100. A start of 9999 marks a
    // slot as unused.
    set.DepthStartCards = {1, 100, 9999, 9999, 9999, 9999, 9999, 9999};
    set.DepthStrategyNumbers = {201, 202, 0, 0, 0, 0, 0, 0};
    WriteStrategy(folders.DataFolder, 201, UniformStrategy(11));
    WriteStrategy(folders.DataFolder, 202, UniformStrategy(12));
    ASSERT_TRUE(Load(set).Ok);
    EXPECT_NE(state.Depth.DepthActive, 0);
    EXPECT_EQ(state.Depth.DepthCurrent, kDepthNoneLoaded);
    EXPECT_EQ(state.Depth.DepthStart[0], 0);
    EXPECT_EQ(state.Depth.DepthStart[1], 100);
    EXPECT_EQ(state.Depth.DepthStart[2], kDepthUnused);
    ASSERT_TRUE(state.Depth.MemberLoaded[0] && state.Depth.MemberLoaded[1]);
    // The fill of 12 identifies strategy 202, so the members keep the order of their numbers.
    EXPECT_EQ(state.Depth.Members[1].IndexTables[kHardStandKind][0], 12);
    EXPECT_EQ(state.PlayStrategyName, "Depth Set");
}

// Side count tables are addressed by (up card - 1) x 30 + hand, unlike the index tables. 16 v 10
// is 9 x 30 + 16 = 286. The hand is the card for a pair, and the hard total for a soft hand, so
// A-8 v 9 is 8 x 30 + 9 = 249.
TEST_F(StrategyLoaderTest, SideCountStrategyFillsTheAdjustmentTables) {
    PlayStrategyRecord side = UniformStrategy(0, "Aces");
    side.SideCountCards[0] = -1;                 // aces
    SetCell(side, 0, kHardStandKind, 1, 10, 3);  // 16 v 10
    SetCell(side, 0, kSplitKind, 0, 1, 4);       // A-A v A
    SetCell(side, 0, kSoftStandKind, 1, 9, 5);   // A-8 v 9
    WriteStrategy(folders.DataFolder, 300, side);
    player.SideCountStrategyNumber = 300;
    ASSERT_TRUE(Load(UniformStrategy(0, "Active")).Ok);
    // The stored cards start at 0 for the ace and the loaded ranks at 1, so entry 0 sets rank 1.
    EXPECT_EQ(state.SideCount.SideCountRanks[1], 1);
    EXPECT_EQ(state.SideCount.SideCountRanks[2], 0);
    EXPECT_EQ(state.SideCount.Tables[kSideHardStand][9 * 30 + 16], 3);
    EXPECT_EQ(state.SideCount.Tables[kSideSplit][0 * 30 + 1], 4);
    EXPECT_EQ(state.SideCount.Tables[kSideSoftStand][8 * 30 + 9], 5);
    EXPECT_EQ(state.PlayStrategyName, "Active");
}

// Both loads go into the same state, so the aces from strategy 300 would stay marked if the loader
// added ranks without clearing them first.
TEST_F(StrategyLoaderTest, ReloadWithAnotherSideCountStrategyDropsTheOldRanks) {
    PlayStrategyRecord aces = UniformStrategy(0, "Aces");
    aces.SideCountCards[0] = -1;
    WriteStrategy(folders.DataFolder, 300, aces);
    PlayStrategyRecord fives = UniformStrategy(0, "Fives");
    fives.SideCountCards[4] = -1;
    WriteStrategy(folders.DataFolder, 301, fives);
    player.SideCountStrategyNumber = 300;
    ASSERT_TRUE(Load(UniformStrategy(0, "Active")).Ok);
    player.SideCountStrategyNumber = 301;
    ASSERT_TRUE(Load(UniformStrategy(0, "Active")).Ok);
    EXPECT_EQ(state.SideCount.SideCountRanks[1], 0);
    EXPECT_EQ(state.SideCount.SideCountRanks[5], 1);
}

}  // namespace
}  // namespace ovanta
