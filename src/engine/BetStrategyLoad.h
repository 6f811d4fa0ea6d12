#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/BetPlan.h"

namespace ovanta {

struct PlayerRecord;

enum class BetLoadStatus {
    Loaded,
    TooManySpots,  // SpotsNeeded above 3: refused with the program's message
    Missing,       // a strategy file is missing or cannot be opened
    Damaged,       // a strategy file is short, or holds values outside what a bet plan can take
    SaveFailed,    // the player record could not be written: nothing is loaded
};

struct BetLoadResult {
    BetLoadStatus status = BetLoadStatus::Missing;
    // The text to show the player when the load was refused; empty when loaded.
    std::string message;
    // The table window's caption naming the strategies; set only when loaded.
    std::string caption;
};

// What the load reads beside the player record, and how it saves the record.
struct BetStrategyContext {
    std::filesystem::path DataFolder;
    std::string CasinoName;
    std::string PlayStrategyName;
    // Writes the player record to its file, false on failure; called once, just before the new
    // plan takes effect.
    std::function<bool()> SavePlayer;
};

// "dazazu" + n + ".ov" in the data folder.
std::filesystem::path BetStrategyPath(const std::filesystem::path& dataFolder, std::int32_t number);

// Loads the player's betting strategy (or multi-strategy set) into the plan. Anything but
// Loaded leaves plan and player exactly as they were.
BetLoadResult LoadBetStrategy(BetPlan& plan, PlayerRecord& player, const BetStrategyContext& context);

}  // namespace ovanta
