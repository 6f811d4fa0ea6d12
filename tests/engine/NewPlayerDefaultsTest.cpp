/*
 * Checks the record that ApplyNewPlayerDefaults produces for a new player. NewPlayer first dirties
 * a record and then applies the defaults, so the tests see both what gets cleared and what gets
 * set. Plain values are compared through one table, while flags, text fields and options are
 * checked byte by byte or through GetOption.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/NewPlayerDefaults.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

// The two arguments are the inputs that change the outcome: soundInput decides option 166, and
// maxSizeClass ends up in SizeClass.
PlayerRecord NewPlayer(bool soundInput = true, int maxSizeClass = 2) {
    PlayerRecord r;
    // Leftovers of a previous player must not survive.
    r.Decks = 8;
    r.OnlineLogin.Password.Assign("secret");
    r.HiddenStatRows[10] = -1;
    r.Reserved6814.bytes.fill(0x77);
    ApplyNewPlayerDefaults(r, "Ann", maxSizeClass, soundInput);
    return r;
}

TEST(NewPlayerDefaults, StartFromAClearedRecord) {
    const PlayerRecord r = NewPlayer();
    EXPECT_EQ(r.Decks, 4);
    // The raw bytes are compared with a cleared record's, so remains of the old password behind a
    // blank or zero would show too.
    EXPECT_TRUE(r.OnlineLogin.Password.bytes == PlayerRecord{}.OnlineLogin.Password.bytes);
    EXPECT_EQ(r.HiddenStatRows[10], 0);
    EXPECT_EQ(r.Reserved6814, PlayerRecord{}.Reserved6814);
    // The name is stored blank-padded.
    EXPECT_EQ(r.PlayerName.Raw(), "Ann" + std::string(27, ' '));
}

TEST(NewPlayerDefaults, Values) {
    // Size class 3 instead of the helper's usual 2, so the SizeClass row shows that the argument
    // is used.
    const PlayerRecord r = NewPlayer(true, 3);
    // All fields are widened to long long so that one table can hold fields of different types;
    // the name tells which row failed. Money is compared in raw units, hence the factor kScale,
    // while StartingMoneyWhole holds the same 1000 in whole units.
    struct Case {
        const char* name;
        long long actual;
        long long expected;
    };
    const Case cases[] = {
        {"DrillOptionPage", r.DrillOptionPage, 1},
        {"IndexCeiling", r.IndexCeiling, 99},
        {"IndexFloor", r.IndexFloor, -99},
        {"Decks", r.Decks, 4},
        {"DeckBias.SmallCards", r.DeckBias.SmallCards, 50},
        {"DealPercent", r.DealPercent, 66},
        {"WongLevel", r.WongLevel, 4},
        {"DealerSpeeds 1", r.DealerSpeeds[0], 60},
        {"DealerSpeeds 2", r.DealerSpeeds[1], 60},
        {"DealerSpeeds 3", r.DealerSpeeds[2], 50},
        {"DealerSpeeds 4", r.DealerSpeeds[3], 60},
        {"PlayerSpeed", r.PlayerSpeed, 10},
        {"Players", r.Players, 5},
        {"TableFormat", r.TableFormat, 3},
        {"BurnCards", r.BurnCards, 2},
        {"StartingMoney", r.StartingMoney.Raw(), 1000 * Money::kScale},
        {"PlayStrategyNumber", r.PlayStrategyNumber, 35},
        {"TournamentSettings.MinBet", r.TournamentSettings.MinBet, 5},
        {"TournamentSettings.MaxBet", r.TournamentSettings.MaxBet, 300},
        {"TournamentSettings.Rounds", r.TournamentSettings.Rounds, 4},
        {"RoundLength", r.RoundLength, 60},
        {"TournamentSettings.BuyIn", r.TournamentSettings.BuyIn, 600},
        {"TournamentMode", r.TournamentMode, 2},
        {"CasinoNumber", r.CasinoNumber, 9999},
        {"SizeClass", r.SizeClass, 3},
        {"DealerErrorSetting", r.DealerErrorSetting, 50},
        {"StartingMoneyWhole", r.StartingMoneyWhole, 1000},
        {"TripNumber", r.TripNumber, 0},
        {"SessionCounter", r.SessionCounter, 0},
        {"DrillSettings.Flash1", r.DrillSettings.Flash1, 0},
        {"DrillSettings.Flash2", r.DrillSettings.Flash2, 40},
        {"DeckEstimateTolerance", r.DeckEstimateTolerance, 6},
        {"TrayLookBits", r.TrayLookBits, 1353},
        {"DrillCountdown", r.DrillCountdown, 2},
        {"ScriptSetting", r.ScriptSetting, 3},
        {"RatingBalance", r.RatingBalance, 2},
        {"ScriptRatingBalance", r.ScriptRatingBalance, 3},
        {"PrecisionMode", r.AnalysisSettings[PlayerRecord::kPrecisionMode], 2},
        {"AltShuffleNumber", r.AltShuffleNumber, -1},
        {"ShownStatGrids 0", r.ShownStatGrids[0], -1},
        {"ShownStatGrids 1", r.ShownStatGrids[1], 0},
        {"ShownStatGrids 3", r.ShownStatGrids[3], -1},
        {"TableForeColor", r.TableForeColor, 0},
        {"TournamentSettings.Increment", r.TournamentSettings.Increment, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;

    EXPECT_EQ(r.AltShuffleName.Raw(), std::string(50, ' '));
    // The length is given because the text holds zero bytes; without it the string would end after
    // "YY" and the two zeros would go unchecked.
    EXPECT_EQ(r.NewPlayerFlags.Raw(), std::string("YY\0\0", 4));
    // Six bytes are taken, one more than the letters, to pin the zero that follows them.
    EXPECT_EQ(std::string(r.DrillKeys.bytes.data(), 6), std::string("HSPRD\0", 6));
    // ASSERT rather than EXPECT, so a wrong fill value reports one cell and not the whole array.
    for (const std::int16_t cell : r.CustomCells)
        ASSERT_EQ(cell, -32000);
    // The display switches, and the shoe-track pictures opening on hover.
    const std::set<int> tracking = {0, 1, 3, 5, 7, 8};
    // These flags use -1 for on and 0 for off, so a plain 1 would fail.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(r.TrackingDisplayFlags[static_cast<std::size_t>(i)], tracking.count(i) ? -1 : 0) << i;
}

// Every kept field is also displayed, and field 50 is displayed without being kept. The || binds
// tighter than the ?:, so the condition reads as (kept or 50) ? -1 : 0.
TEST(NewPlayerDefaults, JournalFields) {
    const PlayerRecord r = NewPlayer();
    const std::set<int> keep = {0, 3, 5, 6, 7, 11, 12, 17};
    for (int i = 0; i < 60; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(r.JournalFieldFlags.Keep[k], keep.count(i) ? -1 : 0) << i;
        EXPECT_EQ(r.JournalFieldFlags.Display[k], keep.count(i) || i == 50 ? -1 : 0) << i;
    }
}

// Each option is checked twice, through GetOption and in the flag byte behind it: below 100 in
// RuleFlags at its own number, from 100 up in EnvFlags at n - 100, so 169 is element 69. Off must
// be a written 'N', since a byte left at zero would also read as off. The loop stops at 299
// because 300 is element 200 of EnvFlags, which keeps its zero.
TEST(NewPlayerDefaults, OptionsOnAndFlagsNOtherwise) {
    const std::set<int> on = {100, 101, 110, 113, 124, 135, 137, 152, 157, 169, 170, 171, 175, 177};
    for (const bool sound : {true, false}) {
        const PlayerRecord r = NewPlayer(sound);
        for (int n = 0; n < 300; ++n) {
            // Option 166 is the one that follows the sound argument.
            const bool expected = on.count(n) != 0 || (sound && n == 166);
            EXPECT_EQ(GetOption(r, n), expected) << n << " sound " << sound;
            const char flag = n < 100 ? r.RuleFlags.At(static_cast<std::size_t>(n))
                                      : r.EnvFlags.At(static_cast<std::size_t>(n - 100));
            EXPECT_EQ(flag, expected ? 'Y' : 'N') << n;
        }
        // Element 200 of each array keeps its zero byte.
        EXPECT_EQ(r.RuleFlags.At(200), '\0');
        EXPECT_EQ(r.EnvFlags.At(200), '\0');
    }
}

}  // namespace
}  // namespace ovanta
