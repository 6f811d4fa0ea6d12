#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Money.h"
#include "engine/LogTimestamp.h"
#include "engine/PlayerFile.h"
#include "game/PlayerStartState.h"
#include "shell/PlayerStartLog.h"

namespace ovanta {

struct Game;

// What the player start works with besides the run state. The player file and the log stay open
// for the rest of the run once a player has started.
// What to do when the log data base cannot be opened.
enum class LogDamageChoice {
    StartNewLog,     // keep the damaged file aside and start a new log
    PlayWithoutLog,  // this session logs nothing
    BackToSetup,
};

struct PlayerStartServices {
    PlayerFile& Players;
    PlayerStartLog& Log;
    LogTimestamp Today;
    // Loads the player's playing strategy; empty where no strategy engine is wired.
    std::function<void()> ReloadStrategy;
    // The log could not be opened (the text says why): what the player wants done. Empty: back to
    // User Setup.
    std::function<LogDamageChoice(const std::string&)> AskAboutDamagedLog;
};

enum class PlayerStartMode : std::int16_t {
    Reset = 0,        // the record back to the defaults, then as AfterCasino
    AfterCasino = 2,  // a casino was chosen: new session, tournament off, opening log row
    Play = 3,         // as stored; the money resumes from the log
};

enum class PlayerStartOutcome {
    Ready,            // the table may load
    TableFormatPage,  // a new player still has to choose the table format (page 2)
    CasinoPage,       // ... or the casino (page 4)
    NoPlayer,         // no listed player has the name; PlayerNumber is -1
    Failed,           // a file or the log could not be used; Message says which
};

struct PlayerStartResult {
    PlayerStartOutcome Outcome = PlayerStartOutcome::Ready;
    std::string Message;
};

inline constexpr const char* kNoPlayerMessage =
    "Please select a player and click on Play or add a new user name and click on New User.";

// Turns state.ChosenName into the running player (see PlayerStartMode).
PlayerStartResult StartPlayer(PlayerStartMode mode, PlayerStartState& state, PlayerStartServices& services);

// Fits state.Player.SizeClass to the screen (and to at least 800 x 550 for the realistic tables);
// the layout computes the table size, scales and fonts from it.
void ApplySizeClass(PlayerStartState& state);

// The table closes. A round under way folds the money left with into the session figures. Outside
// a tournament the money the player leaves with, the open hand's stakes given back, goes into the
// record exactly: the next start opens with it (the Log keeps half dollars), and so does a later
// start whose Log cannot be read, while the player's last own row in the Log is still the one
// it was kept after. The record is written. Only for a listed player leaving a started table;
// otherwise nothing changes.
PlayerFileStatus KeepSettledBankroll(Game& game, PlayerFile& players, PlayerStartLog& log);

// A tournament takes the table: the player's own money, `own`, goes into the record exactly beside
// the player's last own row in the Log, for the leave (the Log keeps half dollars). The caller
// writes the record.
void KeepOwnBankroll(PlayerRecord& player, Money own, PlayerStartLog& log, std::int16_t user);

// The player's own money to come back to from a tournament: the money kept exactly while the row it
// was kept beside is still the player's last own row (a start in the tournament since changes
// nothing), else that row's half dollars; none when the Log has no own row or cannot be read.
std::optional<Money> OwnBankrollFromLog(const PlayerRecord& player, PlayerStartLog& log, std::int16_t user);

// Reloads the strategy, gives an empty tournament seat set-up its defaults and creates the drill
// statistics file when it is empty.
PlayerFileStatus PreparePlayerFiles(PlayerStartState& state, PlayerStartServices& services);

}  // namespace ovanta
