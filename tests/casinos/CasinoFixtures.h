/*
 * Builds casino records for the tests and turns them into the bytes of a casino file. A test makes
 * its records with Casino, CasinoBytes encodes them one after another, and the two writers put the
 * result on disk.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/RecordCodec.h"
#include "engine/CasinoRecord.h"

namespace ovanta::test {

// A rule set with the common rules of a six-deck shoe and the given name, place and class.
inline CasinoRecord Casino(const std::string& name, const std::string& location, char cls = 'g',
                           std::int16_t mapX = 3000, std::int16_t mapY = 0, std::int16_t decks = 6,
                           std::initializer_list<int> rules = {1, 3, 22, 24}, std::int16_t tables = 1) {
    CasinoRecord c;
    c.CasinoTitle.Assign(name);
    c.CasinoCity.Assign(location);
    c.PenetrationClass.Assign(std::string(1, cls));
    c.MapX = mapX;
    c.MapY = mapY;
    c.CasinoDecks = decks;
    c.CasinoTables = tables;
    c.LowLimit = 5;
    c.HighLimit = 1000;
    // 'N' goes into flags 0 to kRuleFlagCount - 1 first, so only the listed rules end up as 'Y':
    // with {1, 3}, flag 0 stays 'N'.
    for (int i = 0; i < CasinoRecord::kRuleFlagCount; ++i)
        c.CasinoRuleFlags.Set(static_cast<std::size_t>(i), 'N');
    for (const int r : rules)
        c.CasinoRuleFlags.Set(static_cast<std::size_t>(r), 'Y');
    return c;
}

// No header or separator is added, so a record's place in the vector is its place in the file; an
// empty vector gives no bytes.
inline std::vector<std::uint8_t> CasinoBytes(const std::vector<CasinoRecord>& records) {
    std::vector<std::uint8_t> bytes;
    for (const CasinoRecord& c : records) {
        const auto one = EncodeRecord(c);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

void WriteCasinoFile(const std::filesystem::path& path, const std::vector<CasinoRecord>& records);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace ovanta::test
