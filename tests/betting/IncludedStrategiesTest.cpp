/*
 * Checks the bet strategy files in the data folder under OVANTA_ASSETS, both as stored records and
 * as playable plans. ReadBetStrategyFile yields the record, which must come out byte for byte the
 * same after being stored again, while LoadBetStrategy turns the same file into a BetPlan that is
 * then asked for single bets. The last test starts from text lines instead: it expects wrong lines
 * to be refused, then takes a four-spot strategy through a file to the loader, which turns it
 * down.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/RecordCodec.h"
#include "betting/BetCodes.h"
#include "betting/BetStrategyFiles.h"
#include "betting/BetTables.h"
#include "betting/IncludedStrategies.h"
#include "betting/SimpleBetModel.h"
#include "engine/BetStrategyLoad.h"
#include "engine/PlayerRecord.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// Gives an empty path when the variable is unset, so a caller can test for that instead of reading
// from a relative "data" folder.
std::filesystem::path StarterData() {
    const char* assets = std::getenv("OVANTA_ASSETS");
    return assets == nullptr ? std::filesystem::path() : std::filesystem::path(assets) / "data";
}

// What the configurator (or, for the simple strategy, the simple dialog) stores for a record it
// has just shown.
BetStrategyRecord StoredAgain(BetStrategyRecord r, int number) {
    // Without a reset after the shuffle the stored number of hands is 1; with one it is at least
    // 1, so 0 becomes 1 and 3 stays 3.
    const int shuffleHands = r.ResetAfterShuffle != 0 ? std::max<int>(1, r.ShuffleBetHands) : 1;
    // The simple strategy is picked by its number before the table kind is looked at, so it takes
    // this path whatever StandardTable holds.
    if (number == kSimpleBetStrategy) {
        ResetSimpleLastHandActivity(r);
        PrepareSimpleRecord(r, r.BetOnRunningCount != 0);
    } else if (r.StandardTable != 0) {
        SetLastHandDefaults(r);
        StoreStandard(r, shuffleHands);
    } else {
        // Each code goes out as the text ShowX makes of it, so a code whose text does not read
        // back as the same code shows up as a changed record.
        std::vector<AdvancedRowText> grid;
        for (const AdvancedRow& row : AdvancedRows(r)) {
            AdvancedRowText text{row.LastBet, row.Won, {}};
            for (const std::int16_t code : row.Codes)
                text.Texts.push_back(ShowX(code));
            grid.push_back(text);
        }
        StoreAdvanced(r, grid, shuffleHands);
    }
    // The record came in by value, so the caller still holds the untouched one to compare with.
    return r;
}

TEST(IncludedStrategies, LoadRoundTripAndBetWhatTheirTablesSay) {
    const std::filesystem::path data = StarterData();
    ASSERT_FALSE(data.empty()) << "OVANTA_ASSETS is not set";
    // A row reads: in this strategy, at this count, after a last bet that was won or lost, expect
    // this code. The two rows for 30005 at count 1 after bet 3 differ only in the result, and
    // expect 4 after a win but 1 after a loss.
    const struct {
        int number;
        int count;
        int lastBet;
        bool won;
        int code;
    } bets[] = {
        {0, -10, 1, true, 1},    {0, 1, 1, true, 1},        {0, 3, 2, false, 4},
        {0, 20, 1, true, 8},     {30000, -5, 1, true, 1},   {30000, 4, 1, false, 4},
        {30000, 9, 3, true, 6},  {30001, 6, 1, true, 2},    {30001, 6, 3, false, 3},
        {30001, 1, 4, true, 4},  {30002, 3, 1, true, 1002}, {30002, 5, 4, true, 1004},
        {30002, 0, 1, false, 1}, {30003, 2, 1, true, 2},    {30003, 7, 5, true, 6},
        {30004, 1, 1, true, 1},  {30004, 3, 1, true, 2},    {30004, 30, 8, false, 8},
        {30005, 1, 3, true, 4},  {30005, 1, 3, false, 1},   {30005, 0, 3, true, 1},
        {30005, 4, 6, true, 6},  {30006, -9, 1, true, 1},   {30006, 9, 1, false, 1},
        {30007, -2, 1, true, 1}, {30007, 3, 2, false, 4},   {30007, 7, 6, true, 6},
    };
    // The rows above are filtered by these numbers, so a row for a strategy not listed here would
    // be passed over silently.
    for (const int number : {0, 30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007}) {
        SCOPED_TRACE(number);
        BetStrategyRecord record;
        std::string error;
        ASSERT_TRUE(ReadBetStrategyFile(BetStrategyPath(data, number), record, error)) << error;
        EXPECT_TRUE(RangeFits(record));
        // Comparing the encoded bytes catches a change in any encoded field, not just in the bet
        // table.
        EXPECT_EQ(EncodeRecord(StoredAgain(record, number)), EncodeRecord(record));

        PlayerRecord player;
        player.BetStrategyNumber = number;
        BetPlan plan;
        const BetLoadResult loaded = LoadBetStrategy(plan, player, {data, "", "", [] { return true; }});
        ASSERT_EQ(loaded.status, BetLoadStatus::Loaded) << loaded.message;
        for (const auto& bet : bets) {
            if (bet.number != number) continue;
            EXPECT_EQ(PlanBetCode(plan, bet.count, bet.lastBet, bet.won), bet.code) << "count " << bet.count;
        }
    }
}

TEST(IncludedStrategies, NamesKindsAndBackCounting) {
    const std::filesystem::path data = StarterData();
    BetStrategyRecord r;
    std::string error;
    ASSERT_TRUE(ReadBetStrategyFile(BetStrategyPath(data, 30003), r, error));
    EXPECT_EQ(r.BetName.Trimmed(), "Wong in at +2");
    // Flags in these records are -1 for on and 0 for off, so they are compared with -1 and not
    // with true.
    EXPECT_EQ(r.StandardTable, -1);
    EXPECT_EQ(r.StartPlayRule, 4);
    EXPECT_EQ(r.StartPlayValue, 2);
    EXPECT_EQ(r.StopPlayRule, 4);
    EXPECT_LT(r.StopPlayValue, 2);
    ASSERT_TRUE(ReadBetStrategyFile(BetStrategyPath(data, 30004), r, error));
    EXPECT_EQ(r.StandardTable, 0);
    EXPECT_EQ(r.BetOnRunningCount, -1);
    ASSERT_TRUE(ReadBetStrategyFile(BetStrategyPath(data, 0), r, error));
    // The first row takes every count up to 1, which is why strategy 0 expects the same code at
    // -10 and at 1 in the table of bets above.
    EXPECT_EQ(r.CountRowOffset, -1);
    EXPECT_EQ(StandardCountLabels(r).Rows.front(), "<=1");
}

TEST(IncludedStrategies, TextErrorsAndFourHandsRefusedAtTheTable) {
    std::string error;
    // Row 1 is left out between 0 and 2, and the error must say that rows have to follow each
    // other.
    EXPECT_FALSE(BetStrategyFromText({"Kind = Basic", "Row = 0 1 1", "Row = 2 1 1"}, error));
    EXPECT_NE(error.find("follow"), std::string::npos);
    // 17 units on 3 spots make 51, one more than the limit.
    EXPECT_FALSE(BetStrategyFromText({"Kind = Basic", "Row = 0 17 3"}, error));
    EXPECT_NE(error.find("Cannot bet more than 50 units"), std::string::npos);
    EXPECT_FALSE(BetStrategyFromText({"Kind = Advanced", "Levels = 0 1", "Every = 1 8x2"}, error));
    EXPECT_FALSE(BetStrategyFromText({"Kind = Basic", "Row = 0 1 1", "StartPlay = TC>= 2"}, error));
    EXPECT_NE(error.find("Stop Play"), std::string::npos);

    const auto four = BetStrategyFromText({"Kind = Basic", "Row = 0 1 1", "Row = 1 2 4"}, error);
    ASSERT_TRUE(four) << error;
    // The widest row decides: the rows use 1 and 4 spots, so 4 are needed.
    EXPECT_EQ(four->SpotsNeeded, 4);
    testing::TempFolder data;
    // The number in the file name has to match the player's strategy number below, as the loader
    // finds the file by it.
    ASSERT_TRUE(WriteBetStrategyFile(data / "dazazu100.ov", *four, error));
    PlayerRecord player;
    player.BetStrategyNumber = 100;
    BetPlan plan;
    const BetLoadResult refused = LoadBetStrategy(plan, player, {data.Path(), "", "", [] { return true; }});
    EXPECT_EQ(refused.status, BetLoadStatus::TooManySpots);
    // The refusal must leave no partly filled table behind in the plan.
    EXPECT_TRUE(plan.BetPlanFirst.empty());
}

}  // namespace
}  // namespace ovanta
