#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>

#include "base/Bool16.h"
#include "base/FixedText.h"
#include "base/OwnFileNames.h"
#include "base/RecordCodec.h"
#include "engine/PlayerFile.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// The options a tournament sets while it runs: the games and table habits it turns off, then the
// dealer who does not wait for bets, which it turns on.
inline constexpr std::array<int, 13> kTournamentSetOptions{111, 108, 106, 105, 11, 14, 63,
                                                           39,  97,  55,  56,  38, 110};

// The player's own values of those options while a tournament holds them: record n of
// "tourown.dat" belongs to player n. A file of our own, so that names.dat keeps its layout and a
// restart in a tournament still knows what to give back.
struct TournamentOwnOptionsRecord {
    static constexpr std::size_t kSize = 32;
    static constexpr const char* kFileName = OwnFiles::kTournamentOwnOptions;

    Bool16 Held;        // 0: a tournament holds the options; the values below are the player's
    FixedText<30> Own;  // 2: "Y" or "N" per option of kTournamentSetOptions, in its order

    friend bool operator==(const TournamentOwnOptionsRecord&, const TournamentOwnOptionsRecord&) = default;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.Held);
        v(2, r.Own);
    }
};

// The player's values as the tournament is set up.
TournamentOwnOptionsRecord KeepOwnOptions(const PlayerRecord& player);

// The kept values back into the player's options. A game the player turned on again since the
// tournament turned it off stays on; the dealer's wait, which the seating of the humans may turn
// off as well, always comes back. Nothing changes when no tournament holds the options.
void GiveBackOwnOptions(PlayerRecord& player, const TournamentOwnOptionsRecord& kept);

// Which of the kept options come back when a tournament ends.
enum class OwnOptionsBack {
    All,
    TableHabits,  // a casino's rules were just applied: only the options from 100 on
    None,         // the record was reset to the defaults: the holding only ends
};

// Ends tournament mode: TournamentMode off and, while tourown.dat holds the player's own options,
// those `back` names given back. `save` writes the record; the holding ends only once it did, so a
// program ended in between still finds the options held. `mustHold`: this run kept them, so a
// record that holds none lost them and is told.
PlayerFileStatus EndTournamentMode(PlayerRecord& player, const std::filesystem::path& dataFolder,
                                   int playerNumber, OwnOptionsBack back, const std::function<bool()>& save,
                                   bool mustHold = false);

}  // namespace ovanta
