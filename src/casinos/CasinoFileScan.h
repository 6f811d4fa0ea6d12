#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/CasinoRecord.h"
#include "engine/CasinoState.h"

namespace ovanta {

// The whole casino data base read in one sequential pass; record n is Records[n - 1].
struct CasinoFileScan {
    std::vector<CasinoRecord> Records;
    bool Found = false;
    // Bytes after the last whole record were left out (a damaged or foreign file).
    bool Damaged = false;
    // What went wrong, for the window's notice; empty when the file was read whole.
    std::string Message;

    std::int16_t Count() const { return static_cast<std::int16_t>(Records.size()); }
    // Record n (from 1), or nullptr outside the file.
    const CasinoRecord* Record(std::int64_t n) const {
        return n >= 1 && n <= static_cast<std::int64_t>(Records.size())
                   ? &Records[static_cast<std::size_t>(n - 1)]
                   : nullptr;
    }
};

// Record numbers are 16-bit in the player record: a longer file is read up to that many.
inline constexpr std::int64_t kMaxCasinoRecords = 32767;

// Decodes whole 356-byte records of `bytes`; a partial tail is left out.
std::vector<CasinoRecord> DecodeCasinoRecords(std::span<const std::uint8_t> bytes);

// Reads state.CasinoFileName in the data folder (matched without case). A missing file gives no
// records and a message; nothing is created.
CasinoFileScan ScanCasinoFile(const std::filesystem::path& dataFolder, const CasinoState& state);

}  // namespace ovanta
