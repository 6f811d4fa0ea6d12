/*
 * Checks a typed name and makes a new player, from default settings to the saved record.
 * CreatePlayer opens the player file if needed, takes the next number, lets ResetPlayerDefaults
 * fill the shared PlayerStartState and write companion files, then appends the record and updates
 * the header. The steps hand their results on through that one state, and a failed open or write
 * ends the creation with its status.
 */
#include "shell/NewPlayer.h"

#include "base/FileLookup.h"
#include "engine/NewPlayerDefaults.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/TableSettings.h"
#include "shell/SizeMenu.h"

namespace ovanta {

std::string CheckNewPlayerName(PlayerFile& players, std::string_view typed) {
    // The name is compared in its stored form. Otherwise two long names that differ only after the
    // 30th character would pass as different and then be stored alike.
    FixedText<30> stored;
    stored.Assign(typed);
    const std::string name = stored.Trimmed();
    // A blank name would match every removed player's record and could never be found again.
    if (name.empty() || name == kTypeNameHere) return "Please enter a name";
    if (players.FindPlayer(name)) return "Please enter a new name";
    return {};
}

PlayerFileStatus ResetPlayerDefaults(PlayerStartState& state, PlayerStartServices& services,
                                     std::string_view name) {
    ApplyNewPlayerDefaults(state.Player, name, state.MaxSizeClass, state.HasSoundDevice);
    ApplySizeClass(state);
    state.Bankroll = state.Player.StartingMoney;
    ApplyTableSettings(state.Player, state.Run);
    PlayerFileStatus status = PreparePlayerFiles(state, services);
    state.ErrorTables.Clear();
    // The error tables are written even when preparing the files failed. A failure here is the one
    // reported; otherwise the status of PreparePlayerFiles stands.
    const PlayerFileStatus errors =
        CompanionFiles::WriteErrorTables(state.DataFolder, state.PlayerNumber, state.ErrorTables);
    return errors.Ok ? status : errors;
}

PlayerFileStatus CreatePlayer(PlayerStartState& state, PlayerStartServices& services) {
    PlayerFile& players = services.Players;
    if (!players.IsOpen()) {
        const PlayerFileStatus opened =
            players.Open(ResolveFileNoCase(state.DataFolder, PlayerFile::kFileName));
        if (!opened.Ok) return opened;
    }
    const int number = players.NextPlayerNumber();
    if (number > PlayerFile::kLastPlayer)
        return {false, "The player file is full: no more players can be added."};
    // Set before ResetPlayerDefaults, which writes the error tables under this number.
    state.PlayerNumber = number;

    FixedText<30> name;
    name.Assign(state.ChosenName);
    // The companion files are written before the record so that a listed player always has them.
    PlayerFileStatus status = ResetPlayerDefaults(state, services, name.Trimmed());
    if (!status.Ok) return status;
    state.SessionTallies = PlayCheckTallies{};
    // The flags must be in place before AppendPlayer so that the saved record carries them.
    state.Player.NewPlayerFlags.Set(2, 'Y');
    state.Player.NewPlayerFlags.Set(3, 'Y');
    SwitchOnSmallScreenOption(state.Player, state.ScreenWidth);

    status = CompanionFiles::CopyDefaultBonuses(state.DataFolder, number, state.Bonuses);
    if (!status.Ok) return status;

    int appended = 0;
    status = players.AppendPlayer(state.Player, appended);
    if (!status.Ok) return status;
    // The number AppendPlayer reports replaces the one taken above.
    state.PlayerNumber = appended;

    players.ReadHeader(state.NamesHeader);  // a damaged header is replaced by a sound one
    state.NamesHeader.LastPlayerName = state.Player.PlayerName;
    status = players.WriteHeader(state.NamesHeader);
    if (!status.Ok) return status;

    // A cursor of -1 leaves the casino name as it was.
    if (state.Casino.CasinoCursor != -1)
        state.Casino.CasinoName = state.Casino.CasinoBuffer.CasinoTitle.Trimmed();
    return {};
}

}  // namespace ovanta
