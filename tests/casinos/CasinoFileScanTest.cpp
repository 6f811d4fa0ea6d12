/*
 * Reads casino files of sound, cut-off, missing and random content and passes the records on to
 * the tree, search, table selection and map models. The scan returns the whole records it finds
 * along with flags and a message; the models then work on that plain list. Damaged fields are
 * expected to give question marks or odd entries, not a crash.
 */
#include <gtest/gtest.h>

#include <random>

#include "casinos/CasinoFileScan.h"
#include "casinos/CasinoFixtures.h"
#include "casinos/CasinoSearch.h"
#include "casinos/CasinoTree.h"
#include "casinos/MapModel.h"
#include "casinos/TableSelection.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using test::Casino;

TEST(CasinoFileScan, ReadsEveryWholeRecordAndNamesATruncatedTail) {
    testing::TempFolder data;
    CasinoState state;
    // The state names the file in capitals while the disk has it in small letters, so the scan
    // must find it regardless of case.
    state.CasinoFileName = "SKDB.BIN";
    auto bytes = test::CasinoBytes({Casino("One", "A, Iowa"), Casino("Two", "B, Iowa")});
    bytes.resize(bytes.size() + 100, 'x');
    test::WriteBytes(data.Path() / "skdb.bin", bytes);
    const CasinoFileScan scan = ScanCasinoFile(data.Path(), state);
    EXPECT_TRUE(scan.Found);
    EXPECT_TRUE(scan.Damaged);
    EXPECT_EQ(scan.Count(), 2);
    EXPECT_NE(scan.Message.find("damaged"), std::string::npos);
    // Record numbers start at 1; 0 and anything past the last whole record give a null pointer.
    EXPECT_EQ(scan.Record(2)->CasinoTitle.Trimmed(), "Two");
    EXPECT_EQ(scan.Record(3), nullptr);
    EXPECT_EQ(scan.Record(0), nullptr);
}

TEST(CasinoFileScan, MissingFileIsNotCreated) {
    testing::TempFolder data;
    const CasinoFileScan scan = ScanCasinoFile(data.Path(), CasinoState{});
    EXPECT_FALSE(scan.Found);
    EXPECT_TRUE(scan.Records.empty());
    EXPECT_NE(scan.Message.find("back3b.rle"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "back3b.rle"));
}

// Garbage and out-of-range fields go through every model without a fault: decks 0 and 99,
// MapX far out either way, odd class letters, region 12.
TEST(CasinoFileScan, DamagedRecordsPassEveryModel) {
    std::vector<CasinoRecord> records = {
        Casino("Zero", "A, Iowa", 'g', 3100, 100, 0),     Casino("Many", "A, Iowa", 'Q', 3100, 100, 99),
        Casino("Low", "A, Iowa", '\x01', -32768, -32768), Casino("High", "A, Iowa", 'g', 32767, 32767),
        Casino("Twelve", "A, Far, Away", 'g', 12000, 50),
    };
    // A fixed seed gives the same garbage on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> garbage(CasinoRecord::kSize * 20);
    for (auto& b : garbage)
        b = static_cast<std::uint8_t>(random());
    for (const CasinoRecord& c : DecodeCasinoRecords(garbage))
        records.push_back(c);

    const CasinoTree tree = BuildCasinoTree(records, CasinoTreeWords::CasinosDialog);
    // Five made-up records and twenty random ones: the tree must count all 25 and skip none for
    // being damaged.
    EXPECT_EQ(tree.RecordsRead, static_cast<std::int16_t>(records.size()));
    for (int entry = 0; entry <= kSearchAll; ++entry)
        for (const SearchResult& r : RunCasinoSearch(records, entry, {0, 14}))
            EXPECT_FALSE(SearchResultRuleSets(records, r).empty());
    // The rows themselves are ignored; the calls only have to return for each record.
    for (std::size_t n = 1; n <= records.size(); ++n)
        (void)TableSelectionRows(records, static_cast<std::int16_t>(n));
    for (int region = 0; region <= 4; ++region) {
        const auto slotList = LoadMapSlots(
            records, [region](const CasinoRecord& c) { return CityMapTakes(c, region); },
            [](const CasinoRecord& c) { return CityCircleCentre(c, 2.0); });
        for (const MapCasino& s : slotList)
            EXPECT_GE(s.RuleSets, 1);
    }
    // Neither 0 nor 99 decks gives a usable figure, so the rows show a question mark instead of a
    // number.
    EXPECT_EQ(MakeSelectRow(records[0], 1).Adv, "?");
    EXPECT_EQ(MakeSelectRow(records[1], 2).Adv, "?");
    EXPECT_EQ(TreeEdgeText(CasinoEdgeOf(records[1])), "?");
}

}  // namespace
}  // namespace ovanta
