#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/Money.h"
#include "engine/BonusRecord.h"
#include "engine/CasinoState.h"
#include "engine/ErrorTablesRecord.h"
#include "engine/NamesHeaderRecord.h"
#include "engine/PlayCheckTallies.h"
#include "engine/PlayerRecord.h"
#include "engine/TableRunState.h"

namespace ovanta {

// The run state that choosing, creating and starting a player fills: the current player, its
// companion records, the money at the table and the table size.
struct PlayerStartState {
    std::filesystem::path DataFolder;
    // The typed or chosen name of the User Setup list (optNames).
    std::string ChosenName;

    int PlayerNumber = 1;  // -1 when no player was found
    PlayerRecord Player;
    BonusRecord Bonuses;
    NamesHeaderRecord NamesHeader;
    ErrorTablesRecord ErrorTables;
    PlayCheckTallies SessionTallies;

    Money Bankroll;
    std::int32_t SessionStartMoney = 0;
    std::array<Money, 6> SeatBankrolls{};
    Money MarkersOutstanding;
    TableRunState Run;
    CasinoState Casino;

    // Screen facts, fixed at start-up.
    int ScreenWidth = 1280;  // pixels
    int MaxSizeClass = 0;
    bool HasSoundDevice = false;
};

}  // namespace ovanta
