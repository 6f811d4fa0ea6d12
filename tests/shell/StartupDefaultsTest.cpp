/*
 * Checks how a player record is completed at program start: unset values get their defaults, set
 * values stay, and table colours and a few options are forced whatever was stored.
 * CompleteStartupDefaults does this on the record in place, and ApplyMultipleActionFormat
 * separately adjusts the table format.
 */
#include <gtest/gtest.h>

#include "engine/Options.h"
#include "shell/StartupDefaults.h"

namespace ovanta {
namespace {

// Shows an unset key, stored as a zero byte, as a dot, so that all 25 places can be compared as
// one text.
std::string KeysOf(const PlayerRecord& record) {
    std::string keys;
    for (std::size_t i = 0; i < 25; ++i)
        keys += record.KeyMap.At(i) == '\0' ? '.' : record.KeyMap.At(i);
    return keys;
}

TEST(StartupDefaults, AnEmptyRecordGetsEveryDefault) {
    PlayerRecord record;
    CompleteStartupDefaults(record);
    // Seventeen keys have a default; the remaining eight places stay unset.
    EXPECT_EQ(KeysOf(record), "GHSPDR?ZLF123B0YN........");
    EXPECT_EQ(record.SegmentSettings[PlayerRecord::kSegmentSize], 26);
    EXPECT_EQ(record.ThirdSeatSetting, 2);
    EXPECT_EQ(record.BetUnit, 1);
    EXPECT_EQ(record.Volumes.Effects, 76);
    EXPECT_EQ(record.Volumes.Voice, 82);
    EXPECT_EQ(record.PlayerSpeed, 10);
    EXPECT_EQ(record.DeckBias.SmallCards, 50);
    EXPECT_EQ(record.WongLevel, 4);
    EXPECT_EQ(record.TrayThickness, 1.0f);
    EXPECT_EQ(record.TrueCountSettings.LastDeck, 1);
    EXPECT_EQ(record.DealPercent, 60);
    EXPECT_EQ(record.SeatPlayers.Name[0].Trimmed(), "Player 1");
    // Names are filled up with blanks to ten characters, which Trimmed hides and Raw shows.
    EXPECT_EQ(record.SeatPlayers.Name[0].Raw(), "Player 1  ");
    EXPECT_TRUE(record.SeatPlayers.Name[1].IsBlank());
}

TEST(StartupDefaults, SetValuesStay) {
    // Each value here differs from its default in the test above, so a default written over it
    // would be noticed.
    PlayerRecord record;
    record.KeyMap.Assign("ABCDEFGHIJKLMNOPQRSTUVWXY");
    record.SegmentSettings[PlayerRecord::kSegmentSize] = 13;
    record.ThirdSeatSetting = 3;
    record.BetUnit = 5;
    record.Volumes = {10, 20};
    record.PlayerSpeed = 3;
    record.DeckBias.SmallCards = 40;
    record.WongLevel = 2;
    record.TrayThickness = 0.5f;
    record.TrueCountSettings.LastDeck = 3;
    record.DealPercent = 75;
    record.SeatPlayers.Name[0].Assign("Ann");
    const PlayerRecord before = record;
    CompleteStartupDefaults(record);
    EXPECT_EQ(KeysOf(record), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(record.SegmentSettings, before.SegmentSettings);
    EXPECT_EQ(record.ThirdSeatSetting, 3);
    EXPECT_EQ(record.BetUnit, 5);
    EXPECT_EQ(record.Volumes, before.Volumes);
    EXPECT_EQ(record.PlayerSpeed, 3);
    EXPECT_EQ(record.DeckBias, before.DeckBias);
    EXPECT_EQ(record.WongLevel, 2);
    EXPECT_EQ(record.TrayThickness, 0.5f);
    EXPECT_EQ(record.TrueCountSettings, before.TrueCountSettings);
    EXPECT_EQ(record.DealPercent, 75);
    EXPECT_EQ(record.SeatPlayers.Name[0].Trimmed(), "Ann");
}

// The first key decides for the whole set. With it unset all seventeen defaults are written, even
// over keys that were set, while the X's in the last eight places stay.
TEST(StartupDefaults, AnUnsetFirstKeyResetsAllSeventeenKeys) {
    PlayerRecord record;
    record.KeyMap.Assign("XXXXXXXXXXXXXXXXXXXXXXXXX");
    record.KeyMap.Set(0, '\0');
    CompleteStartupDefaults(record);
    EXPECT_EQ(KeysOf(record), "GHSPDR?ZLF123B0YNXXXXXXXX");
}

TEST(StartupDefaults, ABlankedFirstTournamentNameIsRenamed) {
    PlayerRecord record;
    // Ten blanks are a stored name and not an untouched field, yet they count as no name.
    record.SeatPlayers.Name[0].Assign("          ");
    CompleteStartupDefaults(record);
    EXPECT_EQ(record.SeatPlayers.Name[0].Trimmed(), "Player 1");
}

TEST(StartupDefaults, TableColoursAndStartOptionsAreSetWhateverTheRecordHeld) {
    PlayerRecord record;
    // Neither fill value equals an expected colour, so a colour that is skipped fails its check.
    // Colours are stored with red in the lowest byte, which makes 0x0000FF red.
    record.TableForeColor = record.FeltColor = record.DealControlForeColor = 0x123456;
    record.RedColor = record.MoneyTextColor = record.DealControlBackColor = record.CutLineColor = 0x654321;
    // Options 124, 158 and 123 start out opposite to what is expected, so each has to be written.
    // Option 38 is set to show that it is left alone.
    SetOption(record, 124, false);
    SetOption(record, 158, true);
    SetOption(record, 123, true);
    SetOption(record, 38, true);
    CompleteStartupDefaults(record);
    EXPECT_EQ(record.TableForeColor, 0x00FF00);
    EXPECT_EQ(record.FeltColor, 0x008000);
    EXPECT_EQ(record.DealControlForeColor, 0xFF0000);  // RGB(0, 0, 255)
    EXPECT_EQ(record.RedColor, 0x0000FF);
    EXPECT_EQ(record.MoneyTextColor, 0);
    EXPECT_EQ(record.DealControlBackColor, 0xFFFF00);  // RGB(0, 255, 255)
    EXPECT_EQ(record.CutLineColor, 0x0000FF);
    EXPECT_TRUE(GetOption(record, 124));
    EXPECT_FALSE(GetOption(record, 158));
    EXPECT_FALSE(GetOption(record, 123));
    EXPECT_TRUE(GetOption(record, 38));  // other options are the player's
}

// Without option 38 the format stays as it is; with it, each of the formats becomes 6.
TEST(StartupDefaults, MultipleActionTakesItsOwnTableFormat) {
    for (std::int16_t format : {0, 3, 5, 7}) {
        PlayerRecord record;
        record.TableFormat = format;
        ApplyMultipleActionFormat(record);
        EXPECT_EQ(record.TableFormat, format);
        SetOption(record, 38, true);
        ApplyMultipleActionFormat(record);
        EXPECT_EQ(record.TableFormat, 6);
    }
}

}  // namespace
}  // namespace ovanta
