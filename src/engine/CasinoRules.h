#pragma once

#include <cstdint>
#include <filesystem>

#include "base/RecordFile.h"
#include "engine/CasinoState.h"

namespace ovanta {

struct PlayerRecord;
class CasinoApplyFollowUp;

enum class CasinoReadStatus {
    Read,
    Unchanged,  // record number -1: the buffer keeps its content
    PastEnd,    // no such record; the buffer keeps its content
    BadNumber,  // a record number below 1 other than -1
    NotOpen,
};

// An edge estimate at or above this means "unknown" (the screens show "?" above 10).
inline constexpr float kUnknownCasinoEdge = 1000.0F;
inline constexpr std::int16_t kMaxCasinoDecks = 8;

// Opens the casino data base named by state.CasinoFileName in the data folder, read-only.
bool OpenCasinoFile(RecordFile& file, const std::filesystem::path& dataFolder, const CasinoState& state);

// Reads record n (from 1) of the open casino file into the buffer.
CasinoReadStatus ReadCasino(CasinoState& state, RecordFile& casinoFile, std::int16_t n);

// Makes the buffer the player's table (memory only: the caller saves and sets CasinoNumber).
// False when the buffer's deck count is outside 1..8: the player's decks are then kept.
bool ApplyCasino(CasinoState& state, PlayerRecord& player, CasinoApplyFollowUp& followUp);

// The limit pairs alone (steps of ApplyCasino): TableLimits elements 0..9 and LimitChoice.
void ApplyCasinoLimits(const CasinoRecord& casino, PlayerRecord& player);
// The same fitting of the five standard limit pairs to a table's lowest and highest bet.
void FitTableLimits(std::int16_t lowestBet, std::int16_t highestBet, PlayerRecord& player);

// Estimated basic-strategy advantage in percent; kUnknownCasinoEdge when a rule is set that the
// estimate does not model, or the deck count is outside 1..8.
float GetCasinoEdge(const CasinoRecord& casino);

}  // namespace ovanta
