#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlayerRecord.h"
#include "shuffle/ShuffleRecord.h"

namespace ovanta {

// Shuffle numbers: 0 the standard shuffle (never deleted), up to 2000 standard, from 2001 the
// user's. Numbers are 16-bit in the player record.
inline constexpr int kLastStandardShuffle = 2000;
inline constexpr int kLastShuffleNumber = 32767;
inline bool IsStandardShuffle(int number) {
    return number <= kLastStandardShuffle;
}

struct ShuffleFileEntry {
    int Number = 0;
    std::string FileName;  // as spelt on disk
    std::string Name;      // ShuffleName without surrounding blanks; empty when unreadable
    std::string Damage;    // for a damaged file: the message naming the copy kept of it
};
// Every "USH<n>.dat" of the folder (any case) whose n is a number 0..32767, by number.
std::vector<ShuffleFileEntry> ListShuffleFiles(const std::filesystem::path& folder);

// A node's text in the library tree.
std::string ShuffleNodeText(const ShuffleFileEntry& entry, bool showFileNames);

// The next free number for New and Import: above lastShuffleNumber (raised to 2000), skipping
// numbers whose file exists. Nothing when no number up to 32767 is free.
std::optional<int> NextShuffleNumber(std::int32_t lastShuffleNumber, const std::filesystem::path& folder);

// Deleting shuffle n: the current shuffle falls back to 0, a deleted alternate is cleared.
void ForgetDeletedShuffle(PlayerRecord& player, int number);
// Opening shuffle n makes it current and clears the alternate.
void OpenShuffle(PlayerRecord& player, int number);
void ChooseAlternate(PlayerRecord& player, int number, const std::string& name);

enum class ShuffleCopyResult { Copied, Refused, Failed };
// Import: a file of 6080 bytes (or an older 4696-byte one, converted) becomes shuffle `number`,
// written through a temporary file; the chosen file is removed only after the complete copy.
// Any other size is refused and nothing is written.
ShuffleCopyResult ImportShuffleFile(const std::filesystem::path& from, const std::filesystem::path& folder,
                                    int number, std::string& error);
// Export: a byte copy of the shuffle's file, an existing target overwritten.
bool ExportShuffleFile(const std::filesystem::path& folder, int number, const std::filesystem::path& to,
                       std::string& error);

}  // namespace ovanta
