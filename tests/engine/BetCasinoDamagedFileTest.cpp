/*
 * Writes seeded pseudo-random bytes to disk and feeds them to the betting strategy loader and the
 * casino file reader, then checks the reported status and the range of what was read. Each test
 * works in a temporary folder on one file, which each round overwrites. The fixed seeds give the
 * same rounds on each run with the same standard library, so a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "BetCasinoTestFiles.h"
#include "engine/BetStrategyLoad.h"
#include "engine/CasinoApplyFollowUp.h"
#include "engine/CasinoRules.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

// The size is drawn from 0 to maxSize inclusive, so an empty file can occur. The generator is
// taken by reference because a copy would hand out the same bytes on each call.
std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t maxSize) {
    std::uniform_int_distribution<std::size_t> size(0, maxSize);
    // Drawn as int because the standard does not define this distribution for 8-bit types.
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(size(random));
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(random));
    return bytes;
}

// Random files in place of a betting strategy: every load ends with a status, and a loaded plan
// is whole; a refused one leaves the previous plan.
TEST(BetCasinoDamagedFiles, RandomBetStrategyFilesGiveAStatusNeverACrash) {
    const testing::TempFolder scratch;
    const auto& folder = scratch.Path();
    std::mt19937 random(20240611);
    BetStrategyContext context;
    context.DataFolder = folder;
    int loaded = 0;
    for (int round = 0; round < 300; ++round) {
        auto bytes = RandomBytes(random, 2 * BetStrategyRecord::kSize);
        // Half the files have the record's length, which is all a betting strategy file may have.
        if (round % 2 == 0) bytes.resize(BetStrategyRecord::kSize);
        if (round % 2 == 0) {
            // Sometimes a set whose entries name this same file, so that the set path runs too.
            for (std::size_t i = 0; i < 6; ++i)
                testing::PutInt16(bytes, 4711 + 2 * i, 7);
            // Offset 43 holds SpotsNeeded; with 1 here these files are not refused for needing too
            // many spots.
            testing::PutInt16(bytes, 43, 1);
        }
        testing::WriteBytes(BetStrategyPath(folder, 7), bytes);

        PlayerRecord player;
        player.BetStrategyNumber = 7;
        BetPlan plan;
        // A marker value: after a refused load it must still be here, and the plan's rows must
        // still be empty.
        plan.ShuffleBetCode = 4321;
        const BetLoadResult result = LoadBetStrategy(plan, player, context);
        if (result.status != BetLoadStatus::Loaded) {
            EXPECT_FALSE(result.message.empty());
            EXPECT_EQ(plan.ShuffleBetCode, 4321);
            EXPECT_TRUE(plan.BetPlanFirst.empty());
            continue;
        }
        ++loaded;
        // A single strategy gives 22 rows, a set of six entries 6 x 22 = 132.
        ASSERT_TRUE(plan.BetPlanFirst.size() == 22 || plan.BetPlanFirst.size() == 132);
        for (const auto& row : plan.BetPlanFirst)
            EXPECT_NE(row[0], 0);
        // Each card position must lead to one of the entries 0 to 5.
        for (std::size_t card = 0; card < plan.BetSubByCard.size(); ++card) {
            EXPECT_GE(plan.BetSubByCard[card], 0);
            EXPECT_LT(plan.BetSubByCard[card], 6);
        }
    }
    // Without this the test would also pass if all 300 files were refused and the checks on a
    // loaded plan never ran.
    EXPECT_GT(loaded, 0);
}

// ApplyCasino asks for a follow-up object; these empty overrides leave just its effect on the
// player to be checked.
struct NoFollowUp : CasinoApplyFollowUp {
    void ApplyTableSettings() override {}
    void ReloadStrategy() override {}
};

TEST(BetCasinoDamagedFiles, RandomCasinoFilesGiveAStatusNeverACrash) {
    const testing::TempFolder scratch;
    const auto& folder = scratch.Path();
    std::mt19937 random(777);
    for (int round = 0; round < 100; ++round) {
        // Up to five records' worth of bytes, with a length that need not be a multiple of the
        // record size.
        testing::WriteBytes(folder / kCasinoFileDefault, RandomBytes(random, 5 * CasinoRecord::kSize));
        CasinoState state;
        RecordFile file;
        ASSERT_TRUE(OpenCasinoFile(file, folder, state));
        const std::int64_t records = file.RecordCount();
        // Records are numbered from 1. The loop goes one past the count to see PastEnd, so with a
        // count of 0 it still runs once, for n = 1.
        for (std::int16_t n = 1; n <= records + 1; ++n) {
            const CasinoReadStatus status = ReadCasino(state, file, n);
            EXPECT_EQ(status, n <= records ? CasinoReadStatus::Read : CasinoReadStatus::PastEnd);
            if (status != CasinoReadStatus::Read) continue;
            const float edge = GetCasinoEdge(state.CasinoBuffer);
            EXPECT_TRUE(std::isfinite(edge));
            // Either the marker for an unknown edge or a value strictly between -10 and 10,
            // however odd the record's bytes are.
            EXPECT_TRUE(edge == kUnknownCasinoEdge || std::fabs(edge) < 10.0F);
            PlayerRecord player;
            // Starts inside the range checked below, so a value outside 1 to 8 could come only
            // from applying the record.
            player.Decks = 4;
            NoFollowUp followUp;
            ApplyCasino(state, player, followUp);
            EXPECT_GE(player.Decks, 1);
            EXPECT_LE(player.Decks, 8);
            EXPECT_GE(player.LimitChoice, 0);
            EXPECT_LE(player.LimitChoice, 4);
        }
    }
}

}  // namespace
}  // namespace ovanta
