/*
 * Loads the starter bet plan and the two starter casino files through the engine's own readers and
 * checks what arrives. One test sets a strategy number and name on a player, loads the plan and
 * reads table rows back. The other walks each casino file record by record and counts the rule
 * cases it meets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/BetStrategyLoad.h"
#include "engine/CasinoRules.h"
#include "engine/PlayerRecord.h"
#include "support/StarterData.h"

namespace ovanta {
namespace {

TEST(StarterBetCasinoData, DefaultBettingStrategyIsAHiLoRamp) {
    PlayerRecord player;
    player.BetStrategyNumber = 0;
    player.BetStrategyName.Assign("Hi-Lo True Count 1-8");
    BetPlan plan;
    BetStrategyContext context;
    context.DataFolder = test::StarterDataFolder();
    const BetLoadResult result = LoadBetStrategy(plan, player, context);
    ASSERT_EQ(result.status, BetLoadStatus::Loaded) << result.message;
    EXPECT_EQ(plan.BetMultiActive, 0);
    EXPECT_EQ(plan.BetUsesRunningCount, 0);
    EXPECT_EQ(plan.ShuffleBetCode, 0);  // stored as the simple dialog stores it: no bet after a shuffle
    EXPECT_EQ(plan.BackcountActive, 0);
    EXPECT_EQ(plan.LastHandRulesActive, 0);
    // Row r holds the true count BetCountRangeStart + r - 1.
    const std::pair<int, std::int16_t> ramp[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2},
                                                 {3, 4},  {4, 6}, {5, 8}, {12, 8}};
    // The row follows from the count and the plan's own range start. The clamp puts a count beyond
    // the table on row 0 or row 21, so count 12 still has to find the top bet of 8.
    for (const auto& [count, units] : ramp) {
        const int row = std::clamp(count - plan.BetCountRangeStart + 1, 0, 21);
        EXPECT_EQ(plan.BetPlanFirst[static_cast<std::size_t>(row)][1], units) << count;
        EXPECT_EQ(plan.BetPlanFirst[static_cast<std::size_t>(row)][50], units) << count;
    }
}

TEST(StarterBetCasinoData, CasinoBasesReadAndCoverTheirCases) {
    for (const char* name : {kCasinoFileDefault, kCasinoFileAlternate}) {
        CasinoState state;
        state.CasinoFileName = name;
        RecordFile file;
        ASSERT_TRUE(OpenCasinoFile(file, test::StarterDataFolder(), state)) << name;
        ASSERT_FALSE(file.HasPartialRecord());
        // The counters start again for each file, so each file has to cover every case by itself.
        int unknown = 0, pitch = 0, shoe = 0, hitsSoft17 = 0, alwaysShuffle = 0;
        // Record numbers start at 1, so the last one equals RecordCount().
        for (std::int16_t n = 1; n <= file.RecordCount(); ++n) {
            ASSERT_EQ(ReadCasino(state, file, n), CasinoReadStatus::Read);
            const CasinoRecord& c = state.CasinoBuffer;
            EXPECT_FALSE(c.CasinoTitle.IsBlank());
            EXPECT_NE(c.CasinoCity.Trimmed().find(", "), std::string::npos);
            EXPECT_GE(c.CasinoDecks, 1);
            EXPECT_LE(c.CasinoDecks, 8);
            // The unknown edge is a marker, not a number to measure, so it is counted apart and
            // kept out of the 2.0 bound.
            const float edge = GetCasinoEdge(c);
            if (edge == kUnknownCasinoEdge)
                ++unknown;
            else
                EXPECT_LT(std::fabs(edge), 2.0F) << c.CasinoTitle.Trimmed();
            (c.CasinoDecks <= 2 ? pitch : shoe) += 1;
            hitsSoft17 += c.RuleOn(6) ? 1 : 0;
            alwaysShuffle += c.PenetrationClass.At(0) == '1' ? 1 : 0;
        }
        EXPECT_GE(file.RecordCount(), 10) << name;
        EXPECT_GE(unknown, 1);
        EXPECT_GE(pitch, 1);
        EXPECT_GE(shoe, 1);
        EXPECT_GE(hitsSoft17, 1);
        EXPECT_GE(alwaysShuffle, 1);
    }
}

}  // namespace
}  // namespace ovanta
