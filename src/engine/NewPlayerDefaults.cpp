/*
 * Builds the record of a new or reset player in layers, where later steps write over earlier ones.
 * The record is cleared, every option flag is filled with 'N', and the journal fields, numeric
 * settings and chosen options are then set on top. Options go through SetOption, which finds the
 * right flag array from the option number. Only the record in memory changes.
 */
#include "engine/NewPlayerDefaults.h"

#include <algorithm>
#include <cstdint>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/SessionStart.h"

namespace ovanta {

namespace {

constexpr std::int16_t kTrue = -1;

// Only switches flags on, so it relies on the record having just been cleared. The listed fields
// are both kept and displayed, while field 50 is displayed without being marked as kept.
void SetJournalDefaults(PlayerRecord& record) {
    for (const int field : {0, 3, 5, 6, 7, 11, 12, 17}) {
        record.JournalFieldFlags.Keep[static_cast<std::size_t>(field)] = kTrue;
        record.JournalFieldFlags.Display[static_cast<std::size_t>(field)] = kTrue;
    }
    record.JournalFieldFlags.Display[50] = kTrue;
}

}  // namespace

void ApplyNewPlayerDefaults(PlayerRecord& record, std::string_view name, int maxSizeClass,
                            bool hasSoundDevice) {
    // Must come first, as it wipes everything. For the same reason name must not be a view into
    // this record's own text, which would be cleared before it is copied.
    record = PlayerRecord{};
    record.PlayerName.Assign(name);
    // Element 200 of each flag array keeps its zero byte.
    for (std::size_t i = 0; i < 200; ++i) {
        record.EnvFlags.Set(i, 'N');
        record.RuleFlags.Set(i, 'N');
    }
    SetJournalDefaults(record);

    record.DrillOptionPage = 1;
    // With these limits ClampIndex leaves an ordinary index from -99 to 99 alone; 120 becomes
    // never act and -120 always act.
    record.IndexCeiling = 99;
    record.IndexFloor = -99;
    record.Decks = 4;
    record.DeckBias.SmallCards = 50;
    record.DealPercent = 66;
    record.WongLevel = 4;
    record.DealerSpeeds = {60, 60, 50, 60};
    record.PlayerSpeed = 10;
    record.Players = 5;
    record.TableFormat = 3;
    record.BurnCards = 2;
    record.NewPlayerFlags.Set(0, 'Y');
    record.NewPlayerFlags.Set(1, 'Y');
    record.StartingMoney = Money::FromWhole(1000);
    record.PlayStrategyNumber = 35;
    record.TournamentSettings.MinBet = 5;
    record.TournamentSettings.MaxBet = 300;
    record.TournamentSettings.Rounds = 4;
    record.RoundLength = 60;
    record.TournamentSettings.BuyIn = 600;
    record.TournamentMode = 2;
    record.CasinoNumber = 9999;
    record.SizeClass = static_cast<std::int16_t>(std::clamp(maxSizeClass, 0, 3));
    record.DealerErrorSetting = 50;
    record.StartingMoneyWhole = 1000;

    // Every option switched on here and below is numbered 100 or more and so lands in EnvFlags
    // (135 at element 35); all table rules stay 'N'.
    for (const int option : {Opt::SoundOn, Opt::ChipPickUpAid, Opt::Option157, Opt::TossBlackjacksEarly,
                             Opt::Option170, Opt::AnimateChips, Opt::KeypadBetting,
                             Opt::WarningOnStrategyError, Opt::DealerPointsOutStupidPlays})
        SetOption(record, option, true);
    // Without a device, SoundDevice keeps the 'N' of the fill loop.
    SetOption(record, hasSoundDevice ? Opt::SoundDevice : Opt::SoundOn, true);
    for (const int option : {Opt::LogAllHands, Opt::DealerDoesntWaitForBet, Opt::DiscardTrayShown, Opt::Beeps,
                             Opt::AnimateCards})
        SetOption(record, option, true);

    record.CustomCells.fill(-32000);
    record.TripNumber = 0;
    record.SessionCounter = 0;
    // The session figures start as "none yet": a low bet or bankroll low of 0 would never move.
    ResetSessionExtremes(record);
    record.DrillSettings.Flash1 = 0;
    record.DrillSettings.Flash2 = 40;
    record.DeckEstimateTolerance = 6;
    record.TrayLookBits = 1353;
    record.DrillCountdown = 2;
    record.ScriptSetting = 3;
    record.RatingBalance = 2;
    record.ScriptRatingBalance = 3;
    // A brace list adds no closing zero, so sizeof is 5 and exactly elements 0 to 4 are written.
    const char keys[] = {'H', 'S', 'P', 'R', 'D'};
    for (std::size_t i = 0; i < sizeof keys; ++i)
        record.DrillKeys.Set(i, keys[i]);
    for (const std::size_t flag : {0U, 1U, 3U, 5U, 7U})
        record.TrackingDisplayFlags[flag] = kTrue;
    record.TrackingDisplayFlags[PlayerRecord::kTrackPicsOnHover] = kTrue;
    record.AnalysisSettings[PlayerRecord::kPrecisionMode] = 2;
    record.AltShuffleNumber = -1;
    record.AltShuffleName.Assign("");
    record.ShownStatGrids[0] = kTrue;
    record.ShownStatGrids[3] = kTrue;
}

}  // namespace ovanta
