/*
 * Reads, checks, upgrades and rewrites the single record of a playing strategy file. Reading goes
 * through a length check, the record read and a check of the values, and hands back the record in
 * the version it was stored in. Upgrading is a separate step in memory, and the caller decides
 * whether the result goes back to disk. The value check has to come before the upgrade, because
 * the upgrade trusts the version number to tell which steps are still due.
 */
#include "engine/StrategyFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/DamagedFile.h"
#include "base/FileLookup.h"
#include "base/OwnFileNames.h"
#include "base/RecordFile.h"
#include "base/Rounding.h"
#include "engine/IndexCodes.h"

namespace ovanta {

std::filesystem::path PlayStrategyPath(const std::filesystem::path& folder, int number) {
    return ResolveFileNoCase(folder, OwnFiles::kPlayStrategies.NameOf(number));
}

namespace {

// A record that no version of the program wrote; upgrading it would save nonsense over it.
std::string ValueDamage(const PlayStrategyRecord& record) {
    // The range is tested first, so the checks below deal only with versions 0 to 3.
    if (record.RecordVersion < 0 || record.RecordVersion > 3)
        return "its version (" + std::to_string(record.RecordVersion) + ") is unknown";
    // The upgrade to version 3 fills the insurance indexes for 1..8 decks, so an older record never
    // holds them: a version below 3 beside them is a damaged version, and upgrading it would
    // multiply the count tags or overwrite the indexes.
    if (record.RecordVersion < 3 &&
        std::any_of(record.InsuranceByDecks.begin(), record.InsuranceByDecks.end(),
                    [](std::int16_t index) { return index != 0; }))
        return "its version (" + std::to_string(record.RecordVersion) + ") does not match its contents";
    if (!record.StrategyName.HoldsText() || !record.StrategyText.HoldsText())
        return "its name or description cannot be read";
    return {};
}

}  // namespace

bool ReadPlayStrategyFile(const std::filesystem::path& path, PlayStrategyRecord& out, std::string& error) {
    const std::string what = "The strategy file " + path.filename().string();
    const std::string outcome = "the strategy was not loaded.";
    std::error_code ec;
    // A missing file skips the damage check, as there is nothing to keep aside; Open below then
    // reports it.
    if (std::filesystem::exists(path, ec)) {
        // The smallest and largest size are the same here: unlike a shuffle file, a strategy file
        // has one layout.
        const FileDamage damage = SizeDamage(path, PlayStrategyRecord::kSize, PlayStrategyRecord::kSize);
        if (!damage.empty()) {
            error = KeepDamagedFile(path, what, damage, outcome);
            return false;
        }
    }
    RecordFile file;
    if (!file.Open(path, PlayStrategyRecord::kSize, RecordFile::OpenMode::ReadOnly)) {
        error = "Strategy file " + path.filename().string() + " cannot be read: " + file.LastError();
        return false;
    }
    std::vector<std::uint8_t> bytes(PlayStrategyRecord::kSize);
    if (!file.Read(1, bytes)) {
        error = "Strategy file " + path.filename().string() + " cannot be read: " + file.LastError();
        return false;
    }
    out = DecodeRecord<PlayStrategyRecord>(bytes);
    if (const std::string damage = ValueDamage(out); !damage.empty()) {
        // Clears what was just decoded, so a caller that overlooks the false result does not work
        // with damaged values.
        out = PlayStrategyRecord{};
        error = KeepDamagedFile(path, what, damage, outcome);
        return false;
    }
    return true;
}

bool ReadPlayStrategy(const std::filesystem::path& dataFolder, int number, PlayStrategyRecord& out,
                      std::string& error) {
    return ReadPlayStrategyFile(PlayStrategyPath(dataFolder, number), out, error);
}

// Works in steps, so a version 0 or 1 record passes through both. The version set by each step
// keeps a second call from multiplying the tags again. The result comes from comparing whole
// records, not versions, so a version 3 record with a changed tag counts as changed too.
bool UpgradePlayStrategy(PlayStrategyRecord& record) {
    const PlayStrategyRecord before = record;
    if (record.RecordVersion < 2) {
        record.RecordVersion = 2;
        for (int i = 1; i <= 10; ++i)  // whole points to tenths
            record.TagValues[i] = ClampTo16(std::int64_t{record.TagValues[i]} * 10);
    }
    // Must follow the scaling, so that a whole-point tag of 100, now 1000, is recognised as well.
    for (int i = 1; i <= 10; ++i)
        if (record.TagValues[i] == 1000) record.TagValues[i] = kColourRuleTag;
    if (record.RecordVersion < 3) {
        record.RecordVersion = 3;
        // Entry 0 is one deck and takes InsuranceRule; entries 1 to 7 are two to eight decks and
        // share InsuranceShoe.
        record.InsuranceByDecks[0] = record.InsuranceRule;
        for (int d = 2; d <= 8; ++d)
            record.InsuranceByDecks[d - 1] = record.InsuranceShoe;
    }
    return !(record == before);
}

bool WritePlayStrategyFile(const std::filesystem::path& path, const PlayStrategyRecord& record,
                           std::string& error) {
    RecordFile file;
    // ExistingOnly: the write replaces the record of a file that is there and does not create one.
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
