/*
 * Checks that play-check tallies go into a player record, come back out of it, and reach the
 * player's record on disk. SampleTallies feeds all the tests: CopyDecisionTallies fills the record
 * in memory, LoadDecisionTallies reverses that, and SaveDecisionTallies also writes it through an
 * open PlayerFile.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/DecisionTallies.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// Decisions are 100 + category and errors the category itself, so category 3 holds 103 and 3. A
// swapped column or a shifted row gives a wrong number.
PlayCheckTallies SampleTallies() {
    PlayCheckTallies tallies;
    for (std::size_t category = 0; category < 16; ++category) {
        tallies.SessionTallies[category][0] = static_cast<std::int16_t>(100 + category);
        tallies.SessionTallies[category][1] = static_cast<std::int16_t>(category);
    }
    tallies.SessionTotals = {1500, 12, 300, 4};
    return tallies;
}

TEST(DecisionTallies, CopiesCategoriesZeroToFifteenAndTheTotals) {
    PlayerRecord record;
    // No sample cell holds -7, so cells left alone can be told from cells overwritten with zero.
    record.DecisionTallies.Categories.fill(-7);
    CopyDecisionTallies(SampleTallies(), record);
    for (int category = 0; category <= 20; ++category) {
        SCOPED_TRACE(category);
        const std::int16_t decisions =
            record.DecisionTallies.Categories[PlayerRecord::TallyIndex(category, 0)];
        const std::int16_t errors = record.DecisionTallies.Categories[PlayerRecord::TallyIndex(category, 1)];
        if (category < 16) {
            EXPECT_EQ(decisions, 100 + category);
            EXPECT_EQ(errors, category);
        } else {  // unused categories keep what they held
            EXPECT_EQ(decisions, -7);
            EXPECT_EQ(errors, -7);
        }
    }
    EXPECT_EQ(record.DecisionTallies.Totals, (std::array<std::int32_t, 4>{1500, 12, 300, 4}));
}

TEST(DecisionTallies, LoadingTakesBackWhatWasCopied) {
    PlayerRecord record;
    record.DecisionTallies.Categories.fill(-7);
    CopyDecisionTallies(SampleTallies(), record);
    const PlayCheckTallies loaded = LoadDecisionTallies(record);
    EXPECT_EQ(loaded.SessionTallies, SampleTallies().SessionTallies);
    EXPECT_EQ(loaded.SessionTotals, SampleTallies().SessionTotals);
}

TEST(DecisionTallies, SavedTalliesAreInThePlayersRecordOnDisk) {
    const ovanta::testing::TempFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
    PlayerFile file;
    ASSERT_TRUE(file.Open(folder / PlayerFile::kFileName).Ok);
    PlayerRecord record;
    record.PlayerName.Assign("Ann");
    int number = 0;
    ASSERT_TRUE(file.AppendPlayer(record, number).Ok);

    // The number must come from AppendPlayer first. The record passed in is updated as well, which
    // is why the stored tallies can be compared with it.
    ASSERT_TRUE(SaveDecisionTallies(SampleTallies(), record, file, number).Ok);
    PlayerRecord stored;
    ASSERT_TRUE(file.ReadPlayer(number, stored).Ok);
    EXPECT_EQ(stored.DecisionTallies, record.DecisionTallies);
    EXPECT_EQ(stored.DecisionTallies.Totals[0], 1500);
    // Closed first, because some platforms refuse to delete an open file.
    file.Close();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ovanta
