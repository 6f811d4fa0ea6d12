/*
 * Checks how a casino record turns into a player's game: the edge worked out from its rules and
 * decks, the table limits cut to its range, and what ApplyCasino copies to the player. Most
 * records come from Casino() and reach ApplyCasino through the CasinoBuffer of a CasinoState, the
 * same buffer that ReadCasino fills from a file. The recording types append a word to a string for
 * each call, so one comparison checks both which calls came and in what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "BetCasinoTestFiles.h"
#include "engine/CasinoApplyFollowUp.h"
#include "engine/CasinoMap.h"
#include "engine/CasinoMapHost.h"
#include "engine/CasinoRules.h"
#include "engine/Options.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

// Every flag is written 'N' first, so a result rests on the rules a test lists and not on what a
// new record holds. The limits 5 to 500 give the ApplyCasino tests a range with a usable limit
// pair.
CasinoRecord Casino(std::initializer_list<int> rulesOn, std::int16_t decks) {
    CasinoRecord c;
    for (int i = 0; i < CasinoRecord::kRuleFlagCount; ++i)
        c.CasinoRuleFlags.Set(static_cast<std::size_t>(i), 'N');
    for (const int rule : rulesOn)
        c.CasinoRuleFlags.Set(static_cast<std::size_t>(rule), 'Y');
    c.CasinoDecks = decks;
    c.LowLimit = 5;
    c.HighLimit = 500;
    return c;
}

struct RecordingFollowUp : CasinoApplyFollowUp {
    std::string calls;
    void ApplyTableSettings() override { calls += "table;"; }
    void ReloadStrategy() override { calls += "strategy;"; }
};

TEST(GetCasinoEdge, WorkedExamples) {
    struct Case {
        const char* what;
        std::initializer_list<int> rules;
        std::int16_t decks;
        double edge;
    };
    // An edge of 1000 marks a game without a figure: here rules 9 and 14, and decks outside 1 to
    // 8. The other rows show what a rule is worth: leaving out 22 takes one deck from 0.002 to
    // -1.328, a loss of 1.33.
    const Case cases[] = {
        {"six decks, doubles on 9-11 and soft", {22, 24, 1}, 6, -0.57383},
        {"eight decks", {22, 24, 1}, 8, -0.602625},
        {"one deck", {22, 24, 1}, 1, 0.002},
        {"no double on 10 and 11", {24, 1}, 1, -1.328},
        {"dealer hits soft 17, late surrender", {22, 24, 1, 6, 2}, 1, 0.002 + 0.036 - 0.19},
        {"blackjack pays 2:1, double after split", {22, 24, 1, 30, 0, 3}, 1, 0.02 + 2.32 + 0.14},
        {"dealer wins ties is not modelled", {22, 24, 1, 9}, 6, 1000},
        {"double exposure is not modelled", {14}, 2, 1000},
        {"no decks", {22, 24, 1}, 0, 1000},
        {"more than eight decks", {22, 24, 1}, 9, 1000},
        {"negative decks", {22, 24, 1}, -6, 1000},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetCasinoEdge(Casino(c.rules, c.decks)), c.edge, 1e-4) << c.what;
}

TEST(ApplyCasinoLimits, LimitPairsFollowTheCasinosRange) {
    using Limits = std::array<std::int16_t, 10>;
    // The ten limits are five low/high pairs, and 0, 0 is a pair the casino does not offer. The
    // choice counts pairs from 0: with 250/30000 pairs 0 and 1 are empty, so it is 2. With 1/32000
    // it is 1 although pair 0 is usable, and with no pair left it is 0.
    struct Case {
        std::int16_t low, high;
        Limits limits;
        std::int16_t choice;
    };
    // The 1/32000 row shows the pairs at their widest. A narrower casino raises the lows and cuts
    // the tops: 50/25000 turns 5-300 into 50-300 and 100-32000 into 100-25000.
    const Case cases[] = {
        {5, 500, {0, 0, 5, 300, 10, 500, 25, 500, 0, 0}, 1},
        {25, 10000, {0, 0, 25, 300, 0, 0, 25, 5000, 100, 10000}, 1},
        {1, 32000, {1, 25, 5, 300, 10, 2000, 25, 5000, 100, 32000}, 1},
        // 1250 tables read as 1000; the last pair is raised back to the top and then dropped.
        {1, 1250, {1, 25, 5, 300, 10, 1000, 25, 1000, 0, 0}, 1},
        {200, 250, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {50, 25000, {0, 0, 50, 300, 50, 2000, 50, 5000, 100, 25000}, 1},
        {250, 30000, {0, 0, 0, 0, 250, 2000, 250, 5000, 250, 30000}, 2},
    };
    for (const Case& c : cases) {
        CasinoRecord casino;
        casino.LowLimit = c.low;
        casino.HighLimit = c.high;
        PlayerRecord player;
        // These two slots lie just past the five pairs. The odd values show at once if
        // ApplyCasinoLimits writes beyond its ten.
        player.TableLimits[10] = 77;
        player.TableLimits[11] = 88;
        ApplyCasinoLimits(casino, player);
        Limits got{};
        std::copy_n(player.TableLimits.begin(), 10, got.begin());
        EXPECT_EQ(got, c.limits) << c.low << "/" << c.high;
        EXPECT_EQ(player.LimitChoice, c.choice) << c.low << "/" << c.high;
        EXPECT_EQ(player.TableLimits[10], 77);
        EXPECT_EQ(player.TableLimits[11], 88);
    }
}

TEST(ApplyCasino, PenetrationClassSetsDealPercent) {
    struct Case {
        const char* penetrationClass;
        std::int16_t dealPercent, roundsPerShoe;
    };
    // The class is matched by case: "g" gives 80, but "G" falls to the default of 66 like an
    // unknown letter or an empty field. "1" also deals 66 percent and is the one class that sets a
    // round per shoe.
    const Case cases[] = {{"g", 80, 0}, {"b", 60, 0}, {"u", 70, 0}, {"m", 33, 0}, {"1", 66, 1},
                          {"G", 66, 0}, {"v", 66, 0}, {"x", 66, 0}, {"", 66, 0}};
    for (const Case& c : cases) {
        CasinoState state;
        state.CasinoBuffer = Casino({22}, 6);
        state.CasinoBuffer.PenetrationClass.Assign(c.penetrationClass);
        PlayerRecord player;
        // Starting from 5 proves that ApplyCasino writes the field even when the answer is 0.
        player.RoundsPerShoe = 5;
        RecordingFollowUp followUp;
        ApplyCasino(state, player, followUp);
        EXPECT_EQ(player.DealPercent, c.dealPercent) << c.penetrationClass;
        EXPECT_EQ(player.RoundsPerShoe, c.roundsPerShoe) << c.penetrationClass;
    }
}

TEST(ApplyCasino, TakesRulesDecksAndNameThenReloads) {
    CasinoState state;
    state.CasinoBuffer = Casino({0, 6, 99}, 2);
    state.CasinoBuffer.CasinoRuleFlags.Set(150, 'Y');  // beyond the table rules: not taken
    state.CasinoBuffer.CasinoTitle.Assign("  Copper Bell  ");
    // The next test leaves the cursor at its default and expects the casino's name not to be
    // taken.
    state.CasinoCursor = 3;
    PlayerRecord player;
    // With every player flag on, a rule the casino lacks has to be switched off, as 1 is. Flag 120
    // is 'N' in the casino yet must stay 'Y', which shows that copying stops before it.
    for (int n = 0; n <= 200; ++n)
        player.RuleFlags.Set(static_cast<std::size_t>(n), 'Y');
    player.Decks = 4;
    RecordingFollowUp followUp;

    EXPECT_TRUE(ApplyCasino(state, player, followUp));
    EXPECT_TRUE(GetOption(player, 0));
    EXPECT_FALSE(GetOption(player, 1));
    EXPECT_TRUE(GetOption(player, 6));
    EXPECT_TRUE(GetOption(player, 99));
    EXPECT_EQ(player.RuleFlags.At(150), 'Y');
    EXPECT_EQ(player.RuleFlags.At(120), 'Y');
    EXPECT_EQ(player.Decks, 2);
    EXPECT_EQ(state.CasinoName, "Copper Bell");
    EXPECT_EQ(followUp.calls, "table;strategy;");
}

TEST(ApplyCasino, KeepRulesCursorAndBadDecksLeaveThePlayersValues) {
    CasinoState state;
    state.CasinoBuffer = Casino({}, 0);
    state.CasinoBuffer.CasinoTitle.Assign("Ignored");
    state.KeepRules = -1;
    state.CasinoName = "Before";
    PlayerRecord player;
    // The casino's flags are all 'N', so this option survives only if KeepRules holds the copying
    // back.
    SetOption(player, 6, true);
    player.Decks = 4;
    RecordingFollowUp followUp;

    EXPECT_FALSE(ApplyCasino(state, player, followUp));
    EXPECT_TRUE(GetOption(player, 6));
    EXPECT_EQ(player.Decks, 4);
    EXPECT_EQ(state.CasinoName, "Before");
    EXPECT_EQ(player.LimitChoice, 1);  // the limits are still applied
    EXPECT_EQ(followUp.calls, "table;strategy;");

    // Zero decks were refused above; nine tries the other end of the range, and the player's 4
    // must stay again.
    state.CasinoBuffer.CasinoDecks = 9;
    EXPECT_FALSE(ApplyCasino(state, player, followUp));
    EXPECT_EQ(player.Decks, 4);
}

TEST(ReadCasino, ReadsRecordsByNumberAndKeepsTheBufferOtherwise) {
    const testing::TempFolder scratch;
    const auto& folder = scratch.Path();
    CasinoRecord first = Casino({22}, 6);
    first.CasinoTitle.Assign("First");
    CasinoRecord second = Casino({22}, 2);
    second.CasinoTitle.Assign("Second");
    // The records differ in title and decks, so that a read of the wrong one shows.
    testing::WriteRecords(folder / "skdb.bin", std::vector<CasinoRecord>{first, second});

    CasinoState state;
    RecordFile file;
    EXPECT_EQ(ReadCasino(state, file, 1), CasinoReadStatus::NotOpen);
    EXPECT_FALSE(OpenCasinoFile(file, folder, state));  // back3b.rle is not there
    state.CasinoFileName = kCasinoFileAlternate;
    ASSERT_TRUE(OpenCasinoFile(file, folder, state));

    EXPECT_EQ(ReadCasino(state, file, 2), CasinoReadStatus::Read);
    EXPECT_EQ(state.CasinoBuffer.CasinoTitle.Trimmed(), "Second");
    // -1 has an answer of its own, while 0 and -2 are bad numbers. Records count from 1, and none
    // of these four calls may disturb record 2 in the buffer.
    EXPECT_EQ(ReadCasino(state, file, -1), CasinoReadStatus::Unchanged);
    EXPECT_EQ(ReadCasino(state, file, 3), CasinoReadStatus::PastEnd);
    EXPECT_EQ(ReadCasino(state, file, 0), CasinoReadStatus::BadNumber);
    EXPECT_EQ(ReadCasino(state, file, -2), CasinoReadStatus::BadNumber);
    EXPECT_EQ(state.CasinoBuffer.CasinoTitle.Trimmed(), "Second");
    EXPECT_EQ(ReadCasino(state, file, 1), CasinoReadStatus::Read);
    EXPECT_EQ(state.CasinoBuffer.CasinoDecks, 6);
}

struct RecordingMapHost : CasinoMapHost {
    std::string calls;
    void FreeSprites() override { calls += "free;"; }
    void ShowMapWindow(MapKind kind) override { calls += kind == MapKind::City ? "city;" : "state;"; }
    void RebuildCards() override { calls += "rebuild;"; }
};

TEST(ShowCasinoMap, ShowsTheChosenMapBetweenReleasingAndRebuildingSprites) {
    CasinoState state;
    PlayerRecord player;
    RecordingMapHost host;
    // MapType 2 shows the city map and 1 the state map. Option 184 is carried into UltraReal as -1
    // or 0.
    state.MapType = 2;
    SetOption(player, 184, true);
    ShowCasinoMap(state, player, host);
    EXPECT_EQ(host.calls, "free;city;rebuild;");
    EXPECT_EQ(state.UltraReal, -1);

    host.calls.clear();
    state.MapType = 1;
    // The same state is used again, so UltraReal must be written back from -1 to 0 and not merely
    // left alone.
    SetOption(player, 184, false);
    ShowCasinoMap(state, player, host);
    EXPECT_EQ(host.calls, "free;state;rebuild;");
    EXPECT_EQ(state.UltraReal, 0);
}

}  // namespace
}  // namespace ovanta
