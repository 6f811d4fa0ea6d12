#include "casinos/CasinoFileScan.h"

#include <fstream>
#include <iterator>

#include "base/FileLookup.h"
#include "base/RecordCodec.h"

namespace ovanta {

std::vector<CasinoRecord> DecodeCasinoRecords(std::span<const std::uint8_t> bytes) {
    const std::size_t whole = std::min<std::size_t>(bytes.size() / CasinoRecord::kSize,
                                                    static_cast<std::size_t>(kMaxCasinoRecords));
    std::vector<CasinoRecord> records;
    records.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i)
        records.push_back(
            DecodeRecord<CasinoRecord>(bytes.subspan(i * CasinoRecord::kSize, CasinoRecord::kSize)));
    return records;
}

CasinoFileScan ScanCasinoFile(const std::filesystem::path& dataFolder, const CasinoState& state) {
    CasinoFileScan scan;
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, state.CasinoFileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        scan.Message = "The casino data base " + state.CasinoFileName + " was not found.";
        return scan;
    }
    scan.Found = true;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    scan.Records = DecodeCasinoRecords(bytes);
    if (bytes.size() % CasinoRecord::kSize != 0) {
        scan.Damaged = true;
        scan.Message =
            "The casino data base " + state.CasinoFileName + " ends in a damaged record, which is not shown.";
    }
    return scan;
}

}  // namespace ovanta
