#include "engine/TournamentOwnOptions.h"

#include "engine/OptionNumbers.h"
#include "engine/Options.h"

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
        if (own != 'Y' && own != 'N') continue;
        if (option != Opt::DealerDoesntWaitForBet && GetOption(player, option)) continue;
        SetOption(player, option, own == 'Y');
    }
}

}  // namespace ovanta
