/*
 * Checks how ApplyTableSettings turns stored settings into a table's run state. One overload reads
 * a PlayerRecord and sets both the delays and the decks in play. The other takes the dialog's
 * controls, writes them to the record and refreshes the delays, but leaves the decks in play alone
 * until the record is applied again.
 */
#include <gtest/gtest.h>

#include "engine/TableSettings.h"

namespace ovanta {
namespace {

TEST(ApplyTableSettings, SpeedBarsBecomeTheDelays) {
    struct Case {
        std::array<std::int16_t, 4> speeds;
        float dealer, player, betInsure, payoff;
    };
    // Expected waits are (101 - speed) / 120 for dealer and payoff, (101 - speed) / 125 for the
    // player, and (100 - speed) / 8 + 1.5 for bet and insurance: speed 50 gives 6.25 + 1.5 = 7.75.
    // Speeds are first held to 0..100, so 200 counts as 100 and -5 as 0.
    const Case cases[] = {
        {{60, 60, 50, 60}, 41.0f / 120, 41.0f / 125, 7.75f, 41.0f / 120},  // a new player
        {{100, 100, 100, 100}, 1.0f / 120, 1.0f / 125, 1.5f, 1.0f / 120},  // fastest
        {{0, 0, 0, 0}, 101.0f / 120, 101.0f / 125, 14.0f, 101.0f / 120},   // slowest
        {{10, 20, 30, 40}, 91.0f / 120, 81.0f / 125, 70.0f / 8 + 1.5f, 61.0f / 120},
        // A damaged record stays within the bars' range: no negative or endless waits.
        {{200, -5, 32767, -32768}, 1.0f / 120, 101.0f / 125, 1.5f, 101.0f / 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speeds[0]);
        PlayerRecord record;
        record.Decks = 4;
        record.DealerSpeeds = c.speeds;
        TableRunState run;
        ApplyTableSettings(record, run);
        EXPECT_FLOAT_EQ(run.DealerDelay, c.dealer);
        EXPECT_FLOAT_EQ(run.PlayerDelay, c.player);
        EXPECT_FLOAT_EQ(run.BetInsureTime, c.betInsure);
        EXPECT_FLOAT_EQ(run.PayoffDelay, c.payoff);
    }
}

TEST(ApplyTableSettings, DecksInPlayFollowTheRecordWithinOneToEight) {
    struct Case {
        std::int16_t decks, inPlay;
    };
    // Values inside 1..8 pass unchanged; 0 and -3 rise to 1, and 40 drops to 8.
    for (const Case c : {Case{1, 1}, Case{6, 6}, Case{8, 8}, Case{0, 1}, Case{-3, 1}, Case{40, 8}}) {
        PlayerRecord record;
        record.Decks = c.decks;
        TableRunState run;
        ApplyTableSettings(record, run);
        EXPECT_EQ(run.DecksInPlay, c.inPlay) << c.decks;
    }
}

TEST(ApplyTableSettings, DialogControlsGoToTheRecordAndTheDelaysButNotTheDecksInPlay) {
    TableSettingsControls controls;
    controls.optdecks = 6;
    controls.optdealpercent = 75;
    // The first four bars become DealerSpeeds in order; the fifth, 17, is stored reversed as
    // PlayerSpeed, 27 - 17 = 10.
    controls.optspeed = {100, 0, 100, 50, 17};
    controls.opterrspeed = 30;
    controls.optplayers = 3;
    controls.optburn = 1;
    PlayerRecord record;
    record.Decks = 2;
    TableRunState run;
    // Puts 2 decks in play first, so the last check can tell an untouched value from the dialog's
    // 6.
    ApplyTableSettings(record, run);

    ApplyTableSettings(controls, record, run);
    EXPECT_EQ(record.Decks, 6);
    EXPECT_EQ(record.DealPercent, 75);
    EXPECT_EQ(record.DealerSpeeds, (std::array<std::int16_t, 4>{100, 0, 100, 50}));
    EXPECT_EQ(record.DealerErrorSetting, 30);
    EXPECT_EQ(record.PlayerSpeed, 10);  // 27 - bar
    EXPECT_EQ(record.Players, 3);
    EXPECT_EQ(record.BurnCards, 1);
    EXPECT_FLOAT_EQ(run.DealerDelay, 1.0f / 120);
    EXPECT_FLOAT_EQ(run.PlayerDelay, 101.0f / 125);
    EXPECT_FLOAT_EQ(run.BetInsureTime, 1.5f);
    EXPECT_FLOAT_EQ(run.PayoffDelay, 51.0f / 120);
    EXPECT_EQ(run.DecksInPlay, 2);  // until the dialog applies the record again
}

}  // namespace
}  // namespace ovanta
