#pragma once

#include <filesystem>
#include <string>

#include "base/OwnFileNames.h"
#include "engine/BonusRecord.h"
#include "engine/ErrorTablesRecord.h"
#include "engine/PlayerFile.h"
#include "engine/TournamentOwnOptions.h"

namespace ovanta {

// The per-player records beside names.dat, all numbered by the player's number: bonuses.dat
// (custom bonuses, defaults in bon.dat record 1), errs.dat (the checker's error tables),
// tourown.dat (the own options a tournament holds) and the drill statistics file
// "stata." + (number + 100).
namespace CompanionFiles {

inline constexpr const char* kBonuses = OwnFiles::kBonuses;
inline constexpr const char* kDefaultBonuses = "bon.dat";
inline constexpr const char* kErrorTables = OwnFiles::kErrorTables;
inline constexpr std::size_t kDrillStatsLength = 10426;
inline constexpr int kDrillStatsRecords = 7;

std::string DrillStatsName(int playerNumber);

// A missing record reads as all zero (Ok); only an unreadable file fails.
PlayerFileStatus ReadBonuses(const std::filesystem::path& dataFolder, int playerNumber, BonusRecord& record);
PlayerFileStatus WriteBonuses(const std::filesystem::path& dataFolder, int playerNumber,
                              const BonusRecord& record);
// bon.dat record 1 (all zero when bon.dat is missing) becomes the player's bonuses.
PlayerFileStatus CopyDefaultBonuses(const std::filesystem::path& dataFolder, int playerNumber,
                                    BonusRecord& record);

PlayerFileStatus ReadErrorTables(const std::filesystem::path& dataFolder, int playerNumber,
                                 ErrorTablesRecord& record);
PlayerFileStatus WriteErrorTables(const std::filesystem::path& dataFolder, int playerNumber,
                                  const ErrorTablesRecord& record);
// An empty errs.dat gets cleared records 1 .. lastRecord, so every listed player has one.
PlayerFileStatus InitErrorTables(const std::filesystem::path& dataFolder, int lastRecord);

// A missing record holds nothing (Ok); a record of values no save of ours writes is kept aside and
// holds nothing, with its message.
PlayerFileStatus ReadTournamentOwnOptions(const std::filesystem::path& dataFolder, int playerNumber,
                                          TournamentOwnOptionsRecord& record);
// The record of a tournament under way, which must hold the player's own options. What it lost
// (the file cut short at any length, emptied, gone, or values no save of ours writes) is told, the
// file as it was kept, and the record mended and written back: what the file still holds stays,
// the rest comes back off (no extra game, a dealer who waits), never as the tournament set it.
// Ok, with what is told.
PlayerFileStatus ReadHeldTournamentOwnOptions(const std::filesystem::path& dataFolder, int playerNumber,
                                              TournamentOwnOptionsRecord& record);
PlayerFileStatus WriteTournamentOwnOptions(const std::filesystem::path& dataFolder, int playerNumber,
                                           const TournamentOwnOptionsRecord& record);

// Seven empty records when the player's statistics file is missing or empty; a file with
// content is kept.
PlayerFileStatus PrepareDrillStats(const std::filesystem::path& dataFolder, int playerNumber);

}  // namespace CompanionFiles

}  // namespace ovanta
