#include "engine/StrategyFiles.h"

#include <cstdint>
#include <vector>

#include "base/FileLookup.h"
#include "base/RecordFile.h"
#include "base/Rounding.h"
#include "engine/IndexCodes.h"

namespace ovanta {

std::filesystem::path PlayStrategyPath(const std::filesystem::path& folder, int number) {
    return ResolveFileNoCase(folder, "USP" + std::to_string(number) + ".dat");
}

bool ReadPlayStrategyFile(const std::filesystem::path& path, PlayStrategyRecord& out, std::string& error) {
    RecordFile file;
    if (!file.Open(path, PlayStrategyRecord::kSize, RecordFile::OpenMode::ReadOnly)) {
        error = "Strategy file " + path.filename().string() + " cannot be read: " + file.LastError();
        return false;
    }
    if (file.RecordCount() < 1) {
        error = "Strategy file " + path.filename().string() + " is damaged (too short).";
        return false;
    }
    std::vector<std::uint8_t> bytes(PlayStrategyRecord::kSize);
    if (!file.Read(1, bytes)) {
        error = "Strategy file " + path.filename().string() + " cannot be read: " + file.LastError();
        return false;
    }
    out = DecodeRecord<PlayStrategyRecord>(bytes);
    return true;
}

bool ReadPlayStrategy(const std::filesystem::path& dataFolder, int number, PlayStrategyRecord& out,
                      std::string& error) {
    return ReadPlayStrategyFile(PlayStrategyPath(dataFolder, number), out, error);
}

bool UpgradePlayStrategy(PlayStrategyRecord& record) {
    const PlayStrategyRecord before = record;
    if (record.RecordVersion < 2) {
        record.RecordVersion = 2;
        for (int i = 1; i <= 10; ++i)  // whole points to tenths
            record.TagValues[i] = ClampTo16(std::int64_t{record.TagValues[i]} * 10);
    }
    for (int i = 1; i <= 10; ++i)
        if (record.TagValues[i] == 1000) record.TagValues[i] = kColourRuleTag;
    if (record.RecordVersion < 3) {
        record.RecordVersion = 3;
        record.InsuranceByDecks[0] = record.InsuranceRule;
        for (int d = 2; d <= 8; ++d)
            record.InsuranceByDecks[d - 1] = record.InsuranceShoe;
    }
    return !(record == before);
}

bool WritePlayStrategyFile(const std::filesystem::path& path, const PlayStrategyRecord& record,
                           std::string& error) {
    RecordFile file;
    if (!file.Open(path, PlayStrategyRecord::kSize, RecordFile::OpenMode::ExistingOnly)) {
        error = "Strategy file " + path.filename().string() + " cannot be written: " + file.LastError();
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodeRecord(record);
    if (!file.Write(1, bytes)) {
        error = "Strategy file " + path.filename().string() + " cannot be written: " + file.LastError();
        return false;
    }
    return true;
}

}  // namespace ovanta
