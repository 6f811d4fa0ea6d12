#include "engine/StrategyMaskRecord.h"

#include <vector>

#include "base/FileLookup.h"
#include "base/RecordFile.h"

namespace ovanta {

namespace {

constexpr const char* kMaskFile = "PMask.dat";

StrategyMaskFileStatus Failed(const std::string& what, const RecordFile& file) {
    return {false, "The strategy masks " + std::string(kMaskFile) + " could not be " + what + ": " +
                       file.LastError()};
}

}  // namespace

StrategyMaskFileStatus ReadStrategyMasks(const std::filesystem::path& dataFolder,
                                         StrategyMaskRecord& indexMask, StrategyMaskRecord& drillCellMask) {
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, kMaskFile);
    std::error_code error;
    // Only a missing or empty file is written; one with masks is only read, so a read-only file
    // does not stop the start.
    const bool holdsMasks = std::filesystem::is_regular_file(path, error) &&
                            std::filesystem::file_size(path, error) > 0 && !error;
    RecordFile file;
    if (!file.Open(path, StrategyMaskRecord::kSize,
                   holdsMasks ? RecordFile::OpenMode::ReadOnly : RecordFile::OpenMode::CreateIfMissing))
        return Failed("opened", file);
    if (file.ByteLength() == 0) {
        const auto first = EncodeRecord(indexMask);
        const auto second = EncodeRecord(drillCellMask);
        if (!file.Write(1, first) || !file.Write(2, second)) return Failed("written", file);
        return {};
    }
    StrategyMaskFileStatus status;
    StrategyMaskRecord* targets[] = {&indexMask, &drillCellMask};
    for (int record = 1; record <= 2; ++record) {
        std::vector<std::uint8_t> bytes(StrategyMaskRecord::kSize, 0);
        const std::size_t got = file.ReadAvailable(record, bytes);
        if (got < StrategyMaskRecord::kSize)
            status.Message = std::string(kMaskFile) +
                             " is shorter than its two masks; the cells it does not hold start off.";
        *targets[record - 1] = DecodeRecord<StrategyMaskRecord>(bytes);
    }
    return status;
}

StrategyMaskFileStatus WriteStrategyMasks(const std::filesystem::path& dataFolder,
                                          const StrategyMaskRecord& indexMask,
                                          const StrategyMaskRecord& drillCellMask) {
    RecordFile file;
    if (!file.Open(ResolveFileNoCase(dataFolder, kMaskFile), StrategyMaskRecord::kSize,
                   RecordFile::OpenMode::CreateIfMissing))
        return Failed("opened", file);
    const auto first = EncodeRecord(indexMask);
    const auto second = EncodeRecord(drillCellMask);
    if (!file.Write(1, first) || !file.Write(2, second)) return Failed("written", file);
    return {};
}

}  // namespace ovanta
