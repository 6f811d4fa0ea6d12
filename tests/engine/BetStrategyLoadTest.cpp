/*
 * Checks how a betting strategy file, alone or as a set of up to six entries, becomes a BetPlan.
 * The fixture writes records into a temporary folder under numbered file names and loads them for
 * one player, whose save is replaced by a counter that can be told to fail. Plan, player and
 * counter live through a whole test, so a second load shows what a refusal leaves alone and what a
 * success replaces. Sets need their entry files written before the set itself is loaded.
 */
#include <gtest/gtest.h>

#include "BetCasinoTestFiles.h"
#include "engine/BetStrategyLoad.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

// The plainest record that loads: one spot and otherwise the record's default values. Tests change
// just the fields they are about.
BetStrategyRecord SingleStrategy() {
    BetStrategyRecord r;
    r.BetName.Assign("Test");
    r.SpotsNeeded = 1;
    return r;
}

// Holds what LoadBetStrategy reads and changes: the context, the player and the plan.
class BetStrategyLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = m_scratch.Path();
        context.DataFolder = folder;
        context.CasinoName = "Silver Mesa Casino";
        context.PlayStrategyName = "Basic Strategy";
        // Reads saveWorks when it is called, so a test can still make the save fail after SetUp
        // has run.
        context.SavePlayer = [this] {
            ++saves;
            return saveWorks;
        };
        player.BetStrategyNumber = 7;
        player.BetStrategyName.Assign("Test");
    }

    void Write(std::int32_t number, const BetStrategyRecord& record) {
        testing::WriteRecords(BetStrategyPath(folder, number), std::vector<BetStrategyRecord>{record});
    }

    // Saves the record under the player's current number, replacing an earlier one, and loads it
    // into the same plan. Repeated calls in a test therefore build on the previous result.
    BetLoadResult Load(const BetStrategyRecord& record) {
        Write(player.BetStrategyNumber, record);
        return LoadBetStrategy(plan, player, context);
    }

    // Owns the folder on disk; the member below is just its path.
    testing::TempFolder m_scratch;
    std::filesystem::path folder;
    BetStrategyContext context;
    PlayerRecord player;
    BetPlan plan;
    int saves = 0;
    bool saveWorks = true;
};

// Three spots are the most that load; four are refused.
TEST_F(BetStrategyLoadTest, RefusesMoreThanThreeSpotsAndKeepsThePreviousPlan) {
    BetStrategyRecord first = SingleStrategy();
    first.SpotsNeeded = 3;
    // Makes the first plan differ from an empty one, so that the comparison after the refusal
    // means something.
    first.FirstCell(5, 1) = 8;
    ASSERT_EQ(Load(first).status, BetLoadStatus::Loaded);
    const BetPlan before = plan;
    const PlayerRecord playerBefore = player;

    BetStrategyRecord wide = SingleStrategy();
    wide.SpotsNeeded = 4;
    // A start rule that must not reach the plan: BackcountActive is still 0 after the refusal.
    wide.StartPlayRule = 2;
    const BetLoadResult result = Load(wide);
    EXPECT_EQ(result.status, BetLoadStatus::TooManySpots);
    EXPECT_EQ(result.message,
              "The betting strategy selected requires more hands than there are table spots available");
    EXPECT_EQ(result.caption, "");
    EXPECT_EQ(plan.BetPlanFirst, before.BetPlanFirst);
    EXPECT_EQ(plan.BackcountActive, 0);
    EXPECT_EQ(plan.BetStrategyBuffer.SpotsNeeded, 3);  // the refused record is not kept either
    EXPECT_EQ(EncodeRecord(player), EncodeRecord(playerBefore));
    // The one save belongs to the first load; the refused one added none.
    EXPECT_EQ(saves, 1);
}

TEST_F(BetStrategyLoadTest, FillRepeatsEachEntryToTheRightAndStartsRowsAtOneUnit) {
    BetStrategyRecord r = SingleStrategy();
    r.FirstCell(4, 0) = 9;  // column 0 is never taken from the file
    r.FirstCell(4, 2) = 3;
    r.SecondCell(0, 1) = 1002;
    ASSERT_EQ(Load(r).status, BetLoadStatus::Loaded);

    ASSERT_EQ(plan.BetPlanFirst.size(), 22U);
    const auto& row = plan.BetPlanFirst[4];
    EXPECT_EQ(row[0], 1);
    EXPECT_EQ(row[1], 1);
    // The 3 in column 2 is carried on to column 50, while the empty column 1 took the 1 from
    // column 0.
    for (std::size_t c = 2; c <= 50; ++c)
        EXPECT_EQ(row[c], 3) << c;
    EXPECT_EQ(plan.BetPlanSecond[0][0], 1);
    EXPECT_EQ(plan.BetPlanSecond[0][50], 1002);
    // A row with no entries at all is 1 from end to end.
    EXPECT_EQ(plan.BetPlanFirst[21][50], 1);
}

TEST_F(BetStrategyLoadTest, CarriesTheRecordsSettingsIntoThePlan) {
    BetStrategyRecord r = SingleStrategy();
    r.BetOnRunningCount = -1;
    r.CountRangeStart = -4;
    // A 1 here gives RestartMode -1, as does the -1 used in the set test; 0 gives 1, as the second
    // load below shows.
    r.EnterShoeMultipleTimes = 1;
    // A 1 becomes -1 in the plan and a 0 stays 0. Entry 6 is set, yet LastHandRulesActive stays 0
    // because entries 0 to 5 are all 3.
    r.LastHandRules = {3, 3, 3, 3, 3, 3, 1, 0, 5, 5, 5, 5};
    ASSERT_EQ(Load(r).status, BetLoadStatus::Loaded);
    EXPECT_EQ(plan.BetUsesRunningCount, -1);
    EXPECT_EQ(plan.BetMultiActive, 0);
    EXPECT_EQ(plan.BetCountRangeStart, -4);
    EXPECT_EQ(plan.RestartMode, -1);
    EXPECT_EQ(plan.LastHandCodes[6], -1);
    EXPECT_EQ(plan.LastHandCodes[7], 0);
    EXPECT_EQ(plan.LastHandRulesActive, 0);  // codes 0..5 all "Last Hand Status"
    EXPECT_EQ(plan.StartRuleBySub[0], 0);
    EXPECT_EQ(plan.BackcountActive, 0);
    EXPECT_EQ(plan.BackcountState, 0);

    // The second load goes into the same plan, so each value checked below must replace the one
    // from the first load.
    r.EnterShoeMultipleTimes = 0;
    r.LastHandRules[0] = 1;
    r.StopPlayRule = 2;
    r.StopPlayValue = -3;
    ASSERT_EQ(Load(r).status, BetLoadStatus::Loaded);
    EXPECT_EQ(plan.RestartMode, 1);
    EXPECT_EQ(plan.LastHandCodes[0], -1);
    EXPECT_EQ(plan.LastHandRulesActive, -1);
    EXPECT_EQ(plan.StopRuleBySub[0], 2);
    EXPECT_EQ(plan.StopValueBySub[0], -3);
    EXPECT_EQ(plan.BackcountActive, -1);
    EXPECT_EQ(plan.BackcountState, -1);
}

// The code is 1000 x (hands - 1) + units, so 2 hands of 5 units give 1005. With 40 hands it would
// be 39001, more than a 16-bit integer can hold, and the file counts as damaged.
TEST_F(BetStrategyLoadTest, ShuffleBetCode) {
    struct Case {
        std::int16_t hands, units, reset;
        BetLoadStatus status;
        std::int16_t code;
    };
    const Case cases[] = {
        {2, 5, -1, BetLoadStatus::Loaded, 1005},
        {2, 5, 0, BetLoadStatus::Loaded, 0},
        {2, 5, 1, BetLoadStatus::Loaded, 0},  // only True (-1) resets
        {1, 1, -1, BetLoadStatus::Loaded, 1},
        {0, 3, -1, BetLoadStatus::Loaded, 3},  // 0 hands counts as one
        {40, 1, -1, BetLoadStatus::Damaged, 0},
    };
    for (const Case& c : cases) {
        BetStrategyRecord r = SingleStrategy();
        r.ShuffleBetHands = c.hands;
        r.ShuffleBetUnits = c.units;
        r.ResetAfterShuffle = c.reset;
        // A fresh plan for each case; otherwise the 0 expected for the damaged one would be hidden
        // by the code 3 of the case before it.
        plan = BetPlan{};
        const BetLoadResult result = Load(r);
        EXPECT_EQ(result.status, c.status) << c.hands << "x" << c.units;
        EXPECT_EQ(plan.ShuffleBetCode, c.code) << c.hands << "x" << c.units;
    }
}

TEST_F(BetStrategyLoadTest, CaptionNamesTheStrategiesAndTheNameIsTrimmed) {
    player.BetStrategyName.Assign("   Wong Ramp");
    const BetLoadResult result = Load(SingleStrategy());
    ASSERT_EQ(result.status, BetLoadStatus::Loaded);
    EXPECT_EQ(result.caption,
              "Casino Ovanta BJ, Casino: Silver Mesa Casino, Playing Strategy: Basic Strategy, "
              "Betting Strategy: Wong Ramp");
    // The leading blanks are gone and the name is padded again to the field's 40 characters: 9 +
    // 31.
    EXPECT_EQ(player.BetStrategyName.Raw(), "Wong Ramp" + std::string(31, ' '));
    EXPECT_EQ(saves, 1);
}

TEST_F(BetStrategyLoadTest, MissingOrShortFileIsReportedAndChangesNothing) {
    // No file has been written for this number.
    player.BetStrategyNumber = 41;
    BetLoadResult result = LoadBetStrategy(plan, player, context);
    EXPECT_EQ(result.status, BetLoadStatus::Missing);
    EXPECT_NE(result.message.find("dazazu41.ov"), std::string::npos);

    // The record's text starts at 4747 and is 260 long, so a full record needs 5007 bytes; this
    // file is one short.
    testing::WriteBytes(BetStrategyPath(folder, 41), std::vector<std::uint8_t>(5006, 0));
    result = LoadBetStrategy(plan, player, context);
    EXPECT_EQ(result.status, BetLoadStatus::Damaged);
    EXPECT_NE(result.message.find("dazazu41.ov"), std::string::npos);
    EXPECT_TRUE(plan.BetPlanFirst.empty());
    // Both failures come back without the player having been saved.
    EXPECT_EQ(saves, 0);
}

// The save decides whether the load counts: when it fails, the plan stays empty although the file
// itself is good.
TEST_F(BetStrategyLoadTest, AFailedSaveLoadsNothing) {
    saveWorks = false;
    player.BetStrategyName.Assign("  Padded");
    const BetLoadResult result = Load(SingleStrategy());
    EXPECT_EQ(result.status, BetLoadStatus::SaveFailed);
    EXPECT_FALSE(result.message.empty());
    EXPECT_TRUE(plan.BetPlanFirst.empty());
    EXPECT_EQ(player.BetStrategyName.Trimmed(), "Padded");
    // The first character is still a blank, so the trimmed name is not kept in the player when it
    // could not be saved.
    EXPECT_EQ(player.BetStrategyName.At(0), ' ');
}

// Adds a set and its entry files. WriteEntries has to run before the set is loaded, because
// loading the set opens the files it names.
class BetStrategySetTest : public BetStrategyLoadTest {
  protected:
    // A set of entries 0, 1 and 3 (files 10, 11, 13); entries 2, 4, 5 have no file.
    BetStrategyRecord SetRecord() {
        BetStrategyRecord set = SingleStrategy();
        set.MultiStrategySet = -1;
        set.SubStrategyNumbers = {10, 11, 12, 13, 14, 15, 0, 0};
        // The card from which each entry applies. A 0 means that the entry is unused, except for
        // entry 0, which serves from the first card.
        set.SubStartCards = {0, 100, 0, 200, 0, 0, 0, 0};
        set.ShuffleBetHands = 3;  // the set's own shuffle bet is not used
        set.ShuffleBetUnits = 3;
        set.ResetAfterShuffle = -1;
        return set;
    }

    // Each entry gets its own recognisable cell (2, 5 and 1008) and settings, so the tests can
    // tell which file a row or value in the plan came from.
    void WriteEntries() {
        BetStrategyRecord e0 = SingleStrategy();
        e0.ShuffleBetHands = 1;
        e0.ShuffleBetUnits = 2;
        e0.ResetAfterShuffle = -1;
        e0.CountRangeStart = -1;
        e0.EnterShoeMultipleTimes = -1;
        e0.FirstCell(0, 1) = 2;
        Write(10, e0);
        BetStrategyRecord e1 = SingleStrategy();
        e1.StartPlayRule = 2;
        e1.StartPlayValue = 3;
        e1.FirstCell(0, 1) = 5;
        Write(11, e1);
        BetStrategyRecord e3 = SingleStrategy();
        e3.FirstCell(21, 50) = 1008;
        e3.BetName.Assign("Entry three");
        Write(13, e3);
    }
};

TEST_F(BetStrategySetTest, EntriesFollowTheCardPositionAndUnusedEntriesAreNotOpened) {
    WriteEntries();
    ASSERT_EQ(Load(SetRecord()).status, BetLoadStatus::Loaded);

    EXPECT_EQ(plan.BetMultiActive, -1);
    ASSERT_EQ(plan.BetPlanFirst.size(), 132U);
    // Pairs of card and entry on both sides of each change: entry 0 up to card 99, entry 1 from
    // 100, entry 3 from 200.
    const std::pair<int, int> byCard[] = {{1, 0}, {99, 0}, {100, 1}, {199, 1}, {200, 3}, {415, 3}};
    for (const auto& [card, entry] : byCard) {
        EXPECT_EQ(plan.BetSubByCard[static_cast<std::size_t>(card)], entry) << card;
        // The entries' rows lie one after another, 22 to an entry, so entry 3 starts at row 66.
        EXPECT_EQ(plan.BetRowBase[static_cast<std::size_t>(card)], 22 * entry) << card;
    }
    EXPECT_EQ(plan.BetPlanFirst[0][1], 2);
    EXPECT_EQ(plan.BetPlanFirst[22][1], 5);
    EXPECT_EQ(plan.BetPlanFirst[66 + 21][50], 1008);
    EXPECT_EQ(plan.BetPlanFirst[44][50], 1);  // entry 2: empty rows after the fill

    // Entry 0 gives the shuffle bet, count range and restart mode.
    EXPECT_EQ(plan.ShuffleBetCode, 2);
    EXPECT_EQ(plan.BetCountRangeStart, -1);
    EXPECT_EQ(plan.RestartMode, -1);

    EXPECT_EQ(plan.StartRuleBySub[0], 1);  // no rules: start at once
    EXPECT_EQ(plan.StartRuleBySub[1], 2);
    EXPECT_EQ(plan.StartValueBySub[1], 3);
    EXPECT_EQ(plan.StartRuleBySub[3], 1);
    EXPECT_EQ(plan.BackcountActive, -1);
    EXPECT_EQ(plan.BackcountState, -1);
    // The buffer ends up holding the last entry read, not the record of the set.
    EXPECT_EQ(plan.BetStrategyBuffer.BetName.Trimmed(), "Entry three");
}

TEST_F(BetStrategySetTest, StartCardsBeyondEightDecksAreCapped) {
    WriteEntries();
    BetStrategyRecord set = SetRecord();
    set.SubStartCards = {0, 500, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Load(set).status, BetLoadStatus::Loaded);
    // The start card 500 is brought down to 415, so entry 1 still gets that one position; position
    // 416 stays at 0.
    EXPECT_EQ(plan.BetSubStarts[1], 415);
    EXPECT_EQ(plan.BetSubByCard[414], 0);
    EXPECT_EQ(plan.BetSubByCard[415], 1);
    EXPECT_EQ(plan.BetSubByCard[416], 0);
}

// A start card of 9999 marks the end of the set.
TEST_F(BetStrategySetTest, TheEndMarkerEndsTheSet) {
    WriteEntries();
    BetStrategyRecord set = SetRecord();
    // Six entries, the sixth from card 300; then a marker whose strategy 0 has no file.
    set.SubStrategyNumbers = {10, 11, 11, 13, 13, 10, 0, 0};
    set.SubStartCards = {1, 100, 150, 200, 250, 300, 9999, 0};
    ASSERT_EQ(Load(set).status, BetLoadStatus::Loaded);
    // Entry 4 starts at 250 and entry 5 at 300, so all six entries are in use before the marker in
    // the seventh place.
    EXPECT_EQ(plan.BetSubByCard[299], 4);
    EXPECT_EQ(plan.BetSubByCard[300], 5);
    EXPECT_EQ(plan.BetSubByCard[415], 5);

    // A marker in entry 2 hides the entries after it, even one naming a missing file.
    set.SubStrategyNumbers = {10, 11, 0, 12, 0, 0, 0, 0};
    set.SubStartCards = {1, 100, 9999, 200, 0, 0, 0, 0};
    ASSERT_EQ(Load(set).status, BetLoadStatus::Loaded);
    EXPECT_EQ(plan.BetSubByCard[415], 1);
    // The marker and the start card after it are stored as 0, not as 9999 and 200.
    EXPECT_EQ(plan.BetSubStarts[2], 0);
    EXPECT_EQ(plan.BetSubStarts[3], 0);
}

TEST_F(BetStrategySetTest, AMissingEntryRefusesTheWholeSet) {
    WriteEntries();
    // A single strategy comes first, so BetMultiActive is 0 and would change if any part of the
    // set got through.
    BetStrategyRecord single = SingleStrategy();
    single.FirstCell(3, 1) = 7;
    ASSERT_EQ(Load(single).status, BetLoadStatus::Loaded);
    const BetPlan before = plan;

    BetStrategyRecord set = SetRecord();
    // Files 10 and 11 exist and could be read, yet nothing from them may show in the plan once
    // file 12 is found missing.
    set.SubStartCards[2] = 150;  // entry 2 is now used, and dazazu12.ov does not exist
    const BetLoadResult result = Load(set);
    EXPECT_EQ(result.status, BetLoadStatus::Missing);
    EXPECT_NE(result.message.find("dazazu12.ov"), std::string::npos);
    EXPECT_EQ(plan.BetPlanFirst, before.BetPlanFirst);
    EXPECT_EQ(plan.BetMultiActive, 0);
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace ovanta
