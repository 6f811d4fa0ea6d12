#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PlayStrategyRecord.h"

namespace ovanta {

// New user strategy numbers run 1000 to 19999, the range the trees list, skipping numbers that
// exist. Counter is the last number handed out; nothing when the whole range is taken.
inline constexpr int kFirstNewStrategy = 1000;
inline constexpr int kLastNewStrategy = 19999;
inline constexpr int kWrappedNewStrategy = 2000;
std::optional<int> NextUserStrategyNumber(int counter, const std::function<bool(int)>& taken);

// The older version's strategy file for the spin value 1..10: "US8.bin" .. "US17.bin".
std::string ImportFileName(int spinValue);
// Reversed split indexes of the older coding (31001..31999) become this system's v - 63000.
void ConvertImportedRecord(PlayStrategyRecord& record);

// Which record a rename rewrites.
enum class RenameKind { BetStrategy = 1, PlayStrategy = 2, Shuffle = 3 };
struct RenameTarget {
    std::string FileName;
    std::size_t RecordSize = 0;
    std::size_t NameOffset = 0;
    std::size_t NameWidth = 0;
    bool Trim = false;
};
// Nothing for a number that is not a plain decimal within 16 bits.
std::optional<RenameTarget> RenameTargetFor(RenameKind kind, std::string_view number);
// Writes the name into the record's bytes: Windows-1252, cut to the field's width by characters,
// padded with blanks; shuffle names lose outer blanks first. False when the bytes are too short.
bool WriteNameIntoRecord(std::string& recordBytes, const RenameTarget& target, std::string_view utf8Name);
// The name field as stored, trailing blanks included.
std::string NameInRecord(const std::string& recordBytes, const RenameTarget& target);

}  // namespace ovanta
