/*
 * Writes casino records to disk for the tests: they are encoded into one byte buffer, which
 * replaces whatever the path held, in binary mode so that no byte is translated.
 */
#include "casinos/CasinoFixtures.h"

#include <fstream>

namespace ovanta::test {

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteCasinoFile(const std::filesystem::path& path, const std::vector<CasinoRecord>& records) {
    WriteBytes(path, CasinoBytes(records));
}

}  // namespace ovanta::test
