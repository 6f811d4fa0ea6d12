/*
 * Builds the files that the tests load. PutInt16 and PutText place values in a byte buffer,
 * WriteBytes saves a buffer as a whole file, and WriteRecords encodes records back to back and
 * saves them the same way.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/RecordCodec.h"
#include "support/TempFolder.h"

namespace ovanta::testing {

// Replaces an existing file. Binary mode keeps line-feed bytes unchanged, and the stream closes on
// return, so the file can be read at once.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <typename Record>
void WriteRecords(const std::filesystem::path& path, const std::vector<Record>& records) {
    std::vector<std::uint8_t> bytes;
    for (const Record& r : records) {
        const auto one = EncodeRecord(r);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    WriteBytes(path, bytes);
}

// Low byte first: -7 is stored as F9 FF. The buffer must already reach offset + 1.
inline void PutInt16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>((static_cast<std::uint16_t>(value) >> 8) & 0xFF);
}

// Adds no padding and no end mark; the buffer must already be long enough.
inline void PutText(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(text[i]);
}

}  // namespace ovanta::testing
