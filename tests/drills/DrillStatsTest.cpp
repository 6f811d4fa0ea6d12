/*
 * Checks how a finished drill run is rated, turned into 16-bit cells and kept in a player's
 * statistics file. The first tests work in memory: the byte layout of a record, the rating
 * formula, and the ring of 100 runs that AppendDrillRun fills for each sub-drill. The
 * DrillStatsFile tests then send the same runs through real files in a temporary folder and read
 * the records back. CountingRun supplies the runs for both groups, by default in sub-drill 3,
 * which is why most checks look at row 3.
 */
#include "drills/DrillStats.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/PlayerCompanionFiles.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// Joins the bytes low byte first; the cast restores the sign, so FE FF reads as -2.
std::int16_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t word) {
    return static_cast<std::int16_t>(bytes[word * 2] | (bytes[word * 2 + 1] << 8));
}

// The record is 13 slot words followed by four arrays of 13 x 100 words, 5213 words or 10426
// bytes. A cell's word is the array's start + sub-drill x 100 + slot: speed [3][4] is 13 + 304,
// and the last rating is 3913 + 1299 = 5212.
TEST(DrillStatsRecord, FileLayoutPlacesEachArrayBySubDrillThenSlot) {
    DrillStatsRecord r;
    r.NextSlot[3] = 5;
    r.SpeedX10[0][0] = 123;
    r.SpeedX10[3][4] = -2;
    r.TotalSecondsX10[1][2] = 600;
    r.AccuracyPercent[12][99] = 90;
    r.RunRating[12][99] = 9999;
    const auto bytes = EncodeDrillStats(r);
    ASSERT_EQ(bytes.size(), 10426u);
    EXPECT_EQ(WordAt(bytes, 3), 5);
    EXPECT_EQ(WordAt(bytes, 13), 123);
    EXPECT_EQ(bytes[26], 123);  // little-endian, first run word at byte 26
    EXPECT_EQ(WordAt(bytes, 13 + 304), -2);
    EXPECT_EQ(WordAt(bytes, 1313 + 102), 600);
    EXPECT_EQ(WordAt(bytes, 2612 + 1300), 90);
    EXPECT_EQ(WordAt(bytes, 5212), 9999);
    EXPECT_EQ(DecodeDrillStats(bytes), r);
}

TEST(DrillStatsRecord, ShortBytesDecodeAsZeros) {
    DrillStatsRecord r;
    r.NextSlot[0] = 7;
    r.SpeedX10[0][0] = 50;
    auto bytes = EncodeDrillStats(r);
    // The slot words fill bytes 0 to 25, so byte 26, the low half of the first speed, is the last
    // one kept. The value 50 fits in it and survives.
    bytes.resize(27);  // the speed word is cut in half
    const DrillStatsRecord back = DecodeDrillStats(bytes);
    EXPECT_EQ(back.NextSlot[0], 7);
    EXPECT_EQ(back.SpeedX10[0][0], 50);  // low byte only, high byte read as zero
    EXPECT_EQ(back.SpeedX10[0][1], 0);
}

struct RatingCase {
    std::optional<double> Speed;
    int Errors, Rounds, Factor, Balance;
    std::int32_t Expected;
};

// The expected figures follow speed x factor x accuracy to the power 1 + balance. With speed 10,
// factor 20 and 9 of 10 right, balance 0 gives 200 x 0.9 = 180 and balance 2 gives 200 x 0.729 =
// 145.8. The highest balance is 4, and the result is rounded and held to 0..9999.
TEST(DrillRating, WorkedExamplesAndLimits) {
    const RatingCase cases[] = {
        {10, 1, 10, 20, 0, 180},
        {10, 1, 10, 20, 2, 146},  // 145.8
        {5, 1, 10, 100, 0, 450},
        {5, 1, 10, 100, 4, 295},           // 295.245
        {30, 0, 10, 400, 2, 9999},         // chip drills: 12000 capped
        {10, 0, 0, 100, 2, 0},             // no rounds
        {std::nullopt, 0, 10, 100, 2, 0},  // blank speed panel
        {10, 15, 10, 100, 0, 0},           // more errors than rounds never goes negative
        {5, 1, 10, 100, 9, 295},           // a damaged balance reads as the highest
        {0.5, 0, 4, 5, 0, 2},              // 2.5 rounds half to even
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrillRating(c.Speed, c.Errors, c.Rounds, c.Factor, c.Balance), c.Expected)
            << "speed " << c.Speed.value_or(-1) << " errors " << c.Errors << " rounds " << c.Rounds
            << " balance " << c.Balance;
}

// Rated with factor 100 and balance 2, so a faultless run at speed 4.2 scores 420.
DrillRun CountingRun(double speed, int rounds, int errors, double elapsed) {
    DrillRun run;
    run.SubDrill = 3;
    run.Speed = speed;
    run.Rounds = rounds;
    run.Errors = errors;
    run.ElapsedSeconds = elapsed;
    run.Decks = 2;
    run.Rating = DrillRating(speed, errors, rounds, 100, 2);
    return run;
}

// NextSlot names the cell to be written next. Run 100 goes to slot 99 with speed 10.9, stored as
// 109, and turns NextSlot back to 0, so run 101 replaces the oldest run.
TEST(AppendDrillRun, FillsTheRingAndWrapsAfterTheHundredthRun) {
    DrillStatsRecord r;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(AppendDrillRun(r, CountingRun(1.0 + i / 10.0, 10, 1, 60)));
    EXPECT_EQ(r.NextSlot[3], 0);
    EXPECT_EQ(r.SpeedX10[3][99], 109);
    EXPECT_EQ(r.SpeedX10[3][0], 10);
    ASSERT_TRUE(AppendDrillRun(r, CountingRun(4.2, 20, 0, 30.5)));
    EXPECT_EQ(r.NextSlot[3], 1);
    EXPECT_EQ(r.SpeedX10[3][0], 42);
    EXPECT_EQ(r.TotalSecondsX10[3][0], 305);
    EXPECT_EQ(r.AccuracyPercent[3][0], 100);
    EXPECT_EQ(r.RunRating[3][0], 420);
    EXPECT_EQ(r.AccuracyPercent[3][1], 90);  // slot 1 still holds the second run
    EXPECT_EQ(r.NextSlot[2], 0);             // other sub-drills untouched
}

// Such a run still takes a slot, which is why the second append is checked in slot 1.
TEST(AppendDrillRun, RunWithoutRoundsStoresSpeedPerCardAndNoAccuracy) {
    DrillStatsRecord r;
    DrillRun run = CountingRun(0, 0, 0, 208);  // 208 s over 2 decks = 2 s a card
    run.Speed.reset();
    run.Rating = DrillRating(run.Speed, 0, 0, 100, 2);
    ASSERT_TRUE(AppendDrillRun(r, run));
    EXPECT_EQ(r.SpeedX10[3][0], 20);
    EXPECT_EQ(r.AccuracyPercent[3][0], 0);
    EXPECT_EQ(r.RunRating[3][0], 0);

    run.Decks = 0;  // no cards to divide by
    ASSERT_TRUE(AppendDrillRun(r, run));
    EXPECT_EQ(r.SpeedX10[3][1], 0);
}

// 4000 s is 40000 tenths, which a plain cast to 16 bits would turn into -25536. The rating is
// already capped at 9999 before it is stored.
TEST(AppendDrillRun, ValuesBeyondSixteenBitsAreClamped) {
    DrillStatsRecord r;
    ASSERT_TRUE(AppendDrillRun(r, CountingRun(5000, 10, 0, 4000)));
    EXPECT_EQ(r.TotalSecondsX10[3][0], 32767);
    EXPECT_EQ(r.SpeedX10[3][0], 32767);
    EXPECT_EQ(r.RunRating[3][0], 9999);
}

// Slots run from 0 to 99 and sub-drills from 0 to 12, so 100 and 13 are the first values past the
// end. A refused run leaves the whole record as it was, including the damaged slot.
TEST(AppendDrillRun, DamagedSlotOrSubDrillSkipsTheWrites) {
    for (int slot : {500, -3, 100}) {
        DrillStatsRecord r;
        r.NextSlot[3] = static_cast<std::int16_t>(slot);
        const DrillStatsRecord before = r;
        EXPECT_FALSE(AppendDrillRun(r, CountingRun(5, 10, 0, 60))) << slot;
        EXPECT_EQ(r, before);
    }
    DrillStatsRecord r;
    DrillRun run = CountingRun(5, 10, 0, 60);
    run.SubDrill = 13;
    EXPECT_FALSE(AppendDrillRun(r, run));
    EXPECT_EQ(r, DrillStatsRecord{});
}

TEST(DrillRunFigures, ScriptFiguresMatchTheCells) {
    const DrillRunFigures f = FiguresOfRun(CountingRun(3.4, 8, 1, 100));
    EXPECT_EQ(f.SpeedX10, 34);
    EXPECT_EQ(f.AccuracyPercent, 88);  // 87.5 to even
    EXPECT_EQ(f.Rating, DrillRating(3.4, 1, 8, 100, 2));
}

// GoogleTest builds a new fixture for each test, so no test sees another's m_folder. Player 2 has
// the file ending in 102, and player 3 the one ending in 103.
class DrillStatsFile : public ::testing::Test {
  protected:
    testing::TempFolder m_folder;
    std::filesystem::path File() const { return m_folder / "stata.102"; }
};

// Both runs belong to sub-drill 3 and differ only in kind, speed and errors, so a mix-up of the
// records would show. The appends must also keep the file at its full seven records.
TEST_F(DrillStatsFile, AppendAndResetTouchOnlyTheirOwnRecord) {
    ASSERT_TRUE(CompanionFiles::PrepareDrillStats(m_folder.Path(), 2).Ok);
    DrillRun full = CountingRun(6, 10, 0, 60);
    full.Kind = DrillKind::FullTable;
    ASSERT_TRUE(AppendDrillRunToFile(m_folder.Path(), 2, CountingRun(5, 10, 1, 60)).Ok);
    ASSERT_TRUE(AppendDrillRunToFile(m_folder.Path(), 2, full).Ok);
    EXPECT_EQ(std::filesystem::file_size(File()), 7u * 10426u);

    ASSERT_TRUE(ResetDrillStats(m_folder.Path(), 2, DrillKind::Counting).Ok);
    DrillStatsRecord counting, table;
    ASSERT_TRUE(ReadDrillStats(m_folder.Path(), 2, DrillKind::Counting, counting).Ok);
    ASSERT_TRUE(ReadDrillStats(m_folder.Path(), 2, DrillKind::FullTable, table).Ok);
    EXPECT_EQ(counting, DrillStatsRecord{});
    EXPECT_EQ(table.NextSlot[3], 1);
    EXPECT_EQ(table.SpeedX10[3][0], 60);
}

// 100 bytes do not even hold one record, and player 3 has no file at all until the append creates
// it.
TEST_F(DrillStatsFile, ShortOrMissingFileTakesTheRunAsIfEmpty) {
    m_folder.WriteFile("stata.102", std::vector<std::uint8_t>(100, 0));
    ASSERT_TRUE(AppendDrillRunToFile(m_folder.Path(), 2, CountingRun(5, 10, 0, 60)).Ok);
    DrillStatsRecord r;
    ASSERT_TRUE(ReadDrillStats(m_folder.Path(), 2, DrillKind::Counting, r).Ok);
    EXPECT_EQ(r.SpeedX10[3][0], 50);

    ASSERT_TRUE(AppendDrillRunToFile(m_folder.Path(), 3, CountingRun(5, 10, 0, 60)).Ok);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "stata.103"));
}

// The file call reports Ok although the run is not stored, unlike AppendDrillRun, which returns
// false. The file here is a single record long, and the comparison also proves that it was not
// lengthened.
TEST_F(DrillStatsFile, DamagedSlotInTheFileLeavesItUnchanged) {
    DrillStatsRecord damaged;
    damaged.NextSlot[3] = 500;
    m_folder.WriteFile("stata.102", EncodeDrillStats(damaged));
    ASSERT_TRUE(AppendDrillRunToFile(m_folder.Path(), 2, CountingRun(5, 10, 0, 60)).Ok);
    EXPECT_EQ(m_folder.ReadFile("stata.102"), EncodeDrillStats(damaged));
}

TEST_F(DrillStatsFile, UnwritableFileFailsNamingTheFile) {
    // A folder in the file's place cannot be opened, with or without write rights.
    std::filesystem::create_directory(File());
    // Both writing calls must report the failure in their status, with the file name in the
    // message.
    const PlayerFileStatus append = AppendDrillRunToFile(m_folder.Path(), 2, CountingRun(5, 10, 0, 60));
    EXPECT_FALSE(append.Ok);
    EXPECT_NE(append.Message.find("stata.102"), std::string::npos);
    const PlayerFileStatus reset = ResetDrillStats(m_folder.Path(), 2, DrillKind::Counting);
    EXPECT_FALSE(reset.Ok);
    EXPECT_NE(reset.Message.find("stata.102"), std::string::npos);
}

}  // namespace
}  // namespace ovanta
