/*
 * Stores the player's own settings of the options a tournament overrides and puts them back
 * afterwards. KeepOwnOptions turns each into a letter; EndTournamentMode reads the stored letters,
 * blanks those that are not to return, applies the rest through GiveBackOwnOptions, and clears the
 * stored record last.
 */
#include "engine/TournamentOwnOptions.h"

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"

namespace ovanta {

TournamentOwnOptionsRecord KeepOwnOptions(const PlayerRecord& player) {
    TournamentOwnOptionsRecord kept;
    kept.Held = true;
    kept.Own.Assign({});
    for (std::size_t i = 0; i < kTournamentSetOptions.size(); ++i)
        kept.Own.Set(i, GetOption(player, kTournamentSetOptions[i]) ? 'Y' : 'N');
    return kept;
}

void GiveBackOwnOptions(PlayerRecord& player, const TournamentOwnOptionsRecord& kept) {
    if (!kept.Held) return;
    for (std::size_t i = 0; i < kTournamentSetOptions.size(); ++i) {
        const int option = kTournamentSetOptions[i];
        const char own = kept.Own.At(i);
        // Any other character leaves the option as it is; EndTournamentMode relies on this when it
        // blanks entries.
        if (own != 'Y' && own != 'N') continue;
        if (option != Opt::DealerDoesntWaitForBet && GetOption(player, option)) continue;
        SetOption(player, option, own == 'Y');
    }
}

PlayerFileStatus EndTournamentMode(PlayerRecord& player, const std::filesystem::path& dataFolder,
                                   int playerNumber, OwnOptionsBack back, const std::function<bool()>& save,
                                   bool mustHold) {
    constexpr int kOrdinaryPlay = 2;
    constexpr int kFirstTableHabit = 100;
    player.TournamentMode = kOrdinaryPlay;
    TournamentOwnOptionsRecord kept;
    PlayerFileStatus status =
        mustHold ? CompanionFiles::ReadHeldTournamentOwnOptions(dataFolder, playerNumber, kept)
                 : CompanionFiles::ReadTournamentOwnOptions(dataFolder, playerNumber, kept);
    const bool held = status.Ok && kept.Held;
    if (held) {
        TournamentOwnOptionsRecord given = kept;
        // With TableHabits, options such as 11 and 97 are blanked while 105 and 111 keep their
        // letters. Only the copy changes.
        for (std::size_t i = 0; i < kTournamentSetOptions.size(); ++i)
            if (back == OwnOptionsBack::None ||
                (back == OwnOptionsBack::TableHabits && kTournamentSetOptions[i] < kFirstTableHabit))
                given.Own.Set(i, ' ');
        GiveBackOwnOptions(player, given);
    }
    // If the save fails, the stored record is not cleared, so a later call can give the options
    // back again. An empty save counts as done.
    if (save && !save()) return status;
    if (!held) return status;
    const PlayerFileStatus released =
        CompanionFiles::WriteTournamentOwnOptions(dataFolder, playerNumber, TournamentOwnOptionsRecord{});
    if (released.Message.empty()) return status;
    return {false, status.Message.empty() ? released.Message : status.Message + "\n\n" + released.Message};
}

}  // namespace ovanta
