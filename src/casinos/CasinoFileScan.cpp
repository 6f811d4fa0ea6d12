/*
 * Loads the casino data base into memory, where a record's place in the list gives its number.
 * ScanCasinoFile finds the file, judges its size, reads the bytes, has DecodeCasinoRecords cut
 * them into records and then blanks those with unreadable texts. Trouble is told through the
 * result's flags and Message, and a torn last record does not stop the whole ones before it from
 * being used.
 */
#include "casinos/CasinoFileScan.h"

#include <algorithm>
#include <fstream>

#include "base/DamagedFile.h"
#include "base/FileLookup.h"
#include "base/RecordCodec.h"

namespace ovanta {

std::vector<CasinoRecord> DecodeCasinoRecords(std::span<const std::uint8_t> bytes) {
    // Rounding down keeps each subspan inside the bytes: 800 bytes give two records and leave 88
    // unused.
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
    // With an error code, exists() returns false on a failed lookup instead of throwing, so that
    // too is told as not found.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        scan.Message = "The casino data base " + state.CasinoFileName + " was not found.";
        return scan;
    }
    const std::string what = "The casino data base " + state.CasinoFileName;
    // Judged before reading: a folder or a file past the last usable record is never read whole.
    const FileDamage damage = SizeDamage(
        path, 0, static_cast<std::uint64_t>(kMaxCasinoRecords) * CasinoRecord::kSize, CasinoRecord::kSize);
    // A partial last record is the one kind of size damage that lets the scan go on; others return
    // with Found still false.
    const bool tornTail = damage.What == FileDamage::Kind::PartialRecord;
    if (!damage.empty() && !tornTail) {
        scan.Damaged = true;
        scan.Message = KeepDamagedFile(path, what, damage, "no casinos are shown.");
        return scan;
    }
    // Opening at the end lets tellg() give the size, so the position must go back to 0 before the
    // read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        scan.Message = what + " could not be read.";
        return scan;
    }
    scan.Found = true;
    // One read of the whole file: the windows scan it on every map and search.
    const std::streamoff size = in.tellg();
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    // After a short read the buffer is cut to what arrived; otherwise its zero-filled rest would
    // be decoded as records.
    if (!bytes.empty() &&
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    scan.Records = DecodeCasinoRecords(bytes);
    // Records whose texts no save of ours writes are blanked where they stand, so that the others
    // keep their numbers; a blank record is not shown.
    std::size_t unreadable = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < scan.Records.size(); ++i) {
        const CasinoRecord& record = scan.Records[i];
        if (record.CasinoTitle.HoldsText() && record.CasinoCity.HoldsText() &&
            record.CasinoRuleFlags.HoldsText() && record.PenetrationClass.HoldsText())
            continue;
        // The counter is 0 just once, so the first bad record's number is kept, counted from 1.
        if (unreadable++ == 0) first = i + 1;
        scan.Records[i] = CasinoRecord{};
    }
    std::string recordDamage;
    if (unreadable != 0)
        recordDamage = std::to_string(unreadable) + " record(s) cannot be read (the first is record " +
                       std::to_string(first) + ")";
    // Both faults can be told together, joined by " and ". The size is the one left after a short
    // read.
    if (bytes.size() % CasinoRecord::kSize != 0)
        recordDamage += std::string(recordDamage.empty() ? "" : " and ") + "it ends in a damaged record";
    if (!recordDamage.empty()) {
        scan.Damaged = true;
        in.close();
        scan.Message = KeepDamagedFile(path, what, recordDamage, "the damaged records are not shown.");
    }
    return scan;
}

}  // namespace ovanta
