#pragma once

#include <array>
#include <string_view>

namespace ovanta {

// The names of the files the program writes in the data folder, each spelt once here: the code that
// reads and writes a file takes its name from this list, and the start-up clean-up finds a kill's
// leftovers by it, so a new file cannot be written without being cleaned up after.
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
};
inline constexpr std::array<Numbered, 5> kNumbered{{
    {"USP", ".dat"},   // user playing strategies
    {"USC", ".dat"},   // count-by-inference strategies
    {"UST", ".dat"},   // test scripts
    {"USH", ".dat"},   // shuffles
    {"dazazu", ".ov"}  // betting strategies
}};

}  // namespace OwnFiles

// True for the name (any letter case) of a file of the list above. The start-up clean-up touches
// the leftovers of these names only, whatever else the folder holds.
bool IsOwnDataFileName(std::string_view name);

}  // namespace ovanta
