/*
 * Turns the Stop dialog's choice into changes on a StopTable and a set of StopEffects for the
 * caller to carry out. StopAnswerFrom maps the raw choice; ApplyStopAnswer then halts both timers,
 * falls back to carrying on where an answer can't be met, and runs that answer's branch. Leaving
 * the tournament starts with the plain table reset, so the reset's zero bankroll must be
 * overwritten afterwards.
 */
#include "table_input/TournamentStop.h"

#include <algorithm>
#include <limits>

namespace ovanta {

const std::array<const char*, 6> kStopButtonCaptions = {
    "E&xit Tournament Mode",      "Exit Casino Ovanta", "Start &New Tournament",
    "Change &Options && Restart", "&Player Screen",     "&Return to Tournament",
};

namespace {
constexpr int kTournamentOff = 2;
constexpr int kSevenSeatFormat = 3;
constexpr int kFirstSeatHand = 6;
constexpr int kLastSeatHand = 47;
constexpr int kStakeKinds = 10;  // 0..9; the Multiple Action kinds stay
}  // namespace

StopAnswer StopAnswerFrom(std::optional<int> dialogChoice) {
    if (!dialogChoice || *dialogChoice < 0 || *dialogChoice > 5) return StopAnswer::ReturnToTournament;
    return static_cast<StopAnswer>(*dialogChoice);
}

std::int32_t WholeStartingMoney(Money startingMoney) {
    const std::int64_t whole = startingMoney.RoundedWhole();
    // Clamped while still 64 bits wide, because narrowing first would not hold an out-of-range
    // amount at the limit.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(whole, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void ResetTournamentTable(StopTable& table, StopEffects& effects) {
    effects.ResetTable = true;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        for (int kind = 0; kind < kStakeKinds; ++kind) {
            // Only a hand that held a stake is flagged, so hands without one ask for no redraw.
            if (table.Bets(kind, hand) > Money()) {
                table.Bets(kind, hand) = Money();
                effects.HandMoneyRedrawn[hand] = true;
            }
        }
    }
    table.StepTimer = false;
    table.MinuteTimer = false;
    table.Bankroll = Money();
    table.TournamentRound = 0;
}

void LeaveTournamentMode(StopTable& table, StopEffects& effects) {
    ResetTournamentTable(table, effects);
    table.TournamentMode = kTournamentOff;
    // ApplyStopAnswer clears TableRebuilt before its branch, so on that path it is true only when
    // OpenSettings set it, and the new layout is kept.
    if (!table.TableRebuilt) {
        table.TableFormat = kSevenSeatFormat;
        effects.FormatSwitched = true;
    }
    // The tournament's chips were never the player's: the own money comes back.
    table.Bankroll = table.OwnBankroll.value_or(table.StartingMoney);
    table.StartingMoneyWhole = WholeStartingMoney(table.StartingMoney);
    table.TableReady = true;
    effects.LeftTournament = true;
}

StopEffects ApplyStopAnswer(StopTable& table, StopAnswer answer, const StopHooks& hooks) {
    StopEffects effects;
    table.StepTimer = false;
    table.MinuteTimer = false;
    if (answer == StopAnswer::PlayerScreen) {
        // Only a started instance makes this one end; otherwise play goes on as with answer 5.
        if (hooks.Relaunch && hooks.Relaunch()) {
            table.SecretBetShown = false;
            effects.Relaunched = true;
            return effects;
        }
        // An empty Relaunch hook ends up here too and is reported like a failed start.
        effects.RelaunchFailed = true;
        answer = StopAnswer::ReturnToTournament;
    }
    // Without a settings dialog the answer counts as carrying on. This has to come before the next
    // line, which would otherwise clear SecretBetShown although play continues.
    if (answer == StopAnswer::ChangeOptions && !hooks.OpenSettings) answer = StopAnswer::ReturnToTournament;
    if (answer != StopAnswer::ReturnToTournament) table.SecretBetShown = false;
    table.TableRebuilt = false;
    switch (answer) {
        case StopAnswer::ExitTournamentMode:
            effects.CloseChipStandings = true;
            LeaveTournamentMode(table, effects);
            break;
        case StopAnswer::ExitProgram:
            effects.QuitProgram = true;
            break;
        case StopAnswer::NewTournament:
            table.GoCaption = "Start";
            table.TournamentRound = 0;
            ResetTournamentTable(table, effects);
            effects.ClickGo = true;
            break;
        case StopAnswer::ChangeOptions:
            table.GoCaption = "Start";
            hooks.OpenSettings(table);
            table.TournamentRound = 0;
            // The mode is read after the dialog, which may have switched the tournament off.
            if (table.TournamentMode == kTournamentOff)
                LeaveTournamentMode(table, effects);
            else
                ResetTournamentTable(table, effects);
            break;
        // Both outcomes are settled above: a successful start has returned, and a failed one
        // became ReturnToTournament.
        case StopAnswer::PlayerScreen:
            break;
        case StopAnswer::ReturnToTournament:
            table.StepTimer = true;
            // Both timers were stopped on entry; the minute timer resumes only in the timed mode,
            // 0.
            table.MinuteTimer = table.TournamentMode == 0;
            break;
    }
    return effects;
}

}  // namespace ovanta
