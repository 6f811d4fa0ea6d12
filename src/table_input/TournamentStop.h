#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Money.h"
#include "round/BetsTable.h"

namespace ovanta {

// The Stop button's six answers and what each does to the table, without the window.
enum class StopAnswer : int {
    ExitTournamentMode = 0,
    ExitProgram = 1,
    NewTournament = 2,
    ChangeOptions = 3,
    PlayerScreen = 4,
    ReturnToTournament = 5,
};

extern const std::array<const char*, 6> kStopButtonCaptions;

// The dialog's answer slot: closed without a button (Esc, the window manager) or anything outside
// 0..5 counts as carrying on.
StopAnswer StopAnswerFrom(std::optional<int> dialogChoice);

// The part of the table the answers change; the window copies it in and back.
struct StopTable {
    int TournamentMode = 0;  // 0 timed, 1 fixed hands, 2 off
    int TournamentRound = 0;
    std::string GoCaption;
    Money Bankroll;
    int TableFormat = 0;
    bool StepTimer = false;    // Timer1
    bool MinuteTimer = false;  // Timer2
    bool SecretBetShown = false;
    BetsTable Bets;
    bool TableRebuilt = false;  // a layout build ran since Stop was clicked
    bool TableReady = false;
    Money StartingMoney;
    std::int32_t StartingMoneyWhole = 0;
    // The player's own money from before the tournament, when the log knows it.
    std::optional<Money> OwnBankroll;
};

// What the window does besides the state above, in the order of the flags.
struct StopEffects {
    bool CloseChipStandings = false;
    bool QuitProgram = false;
    bool Relaunched = false;
    bool RelaunchFailed = false;
    bool ResetTable = false;  // status box hidden, felt restretched, turn marker removed
    std::array<bool, BetsTable::kHands> HandMoneyRedrawn{};
    bool LeftTournament = false;  // seats set up, bankrolls redrawn, saved, shuffled, new session
    bool FormatSwitched = false;
    bool ClickGo = false;
};

struct StopHooks {
    // The Settings dialog of "Change Options & Restart"; it may change the mode and rebuild the table.
    std::function<void(StopTable&)> OpenSettings;
    // Starts a new instance at the player screen; false when it could not be started.
    std::function<bool()> Relaunch;
};

StopEffects ApplyStopAnswer(StopTable& table, StopAnswer answer, const StopHooks& hooks);

// Stakes of every seat hand cleared, timers stopped, bankroll and round 0.
void ResetTournamentTable(StopTable& table, StopEffects& effects);
// Ordinary play again, on a seven-seat table unless the table was rebuilt: the player's own money
// from before the tournament, else the starting money.
void LeaveTournamentMode(StopTable& table, StopEffects& effects);

// The starting money as the record's whole-number copy: rounded half to even, held in 32 bits.
std::int32_t WholeStartingMoney(Money startingMoney);

}  // namespace ovanta
