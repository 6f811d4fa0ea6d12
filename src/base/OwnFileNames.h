#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ovanta {

// The names of the files the program writes in the data folder, spelt once here: the code that reads
// and writes a file takes its name from this list, and the start-up clean-up finds a kill's
// leftovers by it, so that a file of ours is never left out of the clean-up.
namespace OwnFiles {

inline constexpr const char* kPlayers = "names.dat";
inline constexpr const char* kBonuses = "bonuses.dat";
inline constexpr const char* kErrorTables = "errs.dat";
inline constexpr const char* kTournamentOwnOptions = "tourown.dat";
inline constexpr const char* kStrategyMasks = "PMask.dat";
inline constexpr const char* kOverUnder = "ou.dat";
inline constexpr const char* kStrategySelection = "STUFF.DAT";
inline constexpr const char* kCasinoDefault = "back3b.rle";
inline constexpr const char* kCasinoAlternate = "skdb.bin";
inline constexpr const char* kSettings = "ovanta.ini";

inline constexpr std::array<const char*, 10> kFixed{
    kPlayers,   kBonuses,           kErrorTables,   kTournamentOwnOptions, kStrategyMasks,
    kOverUnder, kStrategySelection, kCasinoDefault, kCasinoAlternate,      kSettings};

// Files numbered by player: the drill statistics, "stata." + (player number + 100).
inline constexpr std::string_view kDrillStatsPrefix = "stata.";
// Files numbered by the header's counters: prefix + number + suffix.
struct Numbered {
    std::string_view Prefix;
    std::string_view Suffix;
    std::string NameOf(int number) const {
        return std::string(Prefix) + std::to_string(number) + std::string(Suffix);
    }
};
inline constexpr Numbered kPlayStrategies{"USP", ".dat"};
inline constexpr Numbered kInferenceStrategies{"USC", ".dat"};
inline constexpr Numbered kTestScripts{"UST", ".dat"};
inline constexpr Numbered kShuffles{"USH", ".dat"};
inline constexpr Numbered kBetStrategies{"dazazu", ".ov"};
inline constexpr std::array<Numbered, 5> kNumbered{kPlayStrategies, kInferenceStrategies, kTestScripts,
                                                   kShuffles, kBetStrategies};

}  // namespace OwnFiles

// True for the name (any letter case) of a file of the list above. The start-up clean-up touches
// the leftovers of these names only, whatever else the folder holds.
bool IsOwnDataFileName(std::string_view name);

}  // namespace ovanta
