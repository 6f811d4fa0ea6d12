/*
 * Loads the files a start needs into one StartupFileState and gathers texts for the user about
 * what went wrong. LoadStartupFiles runs the steps in turn; a step that fails adds its message and
 * the next still runs, so a bad file does not stop the start. A damaged Over/Under file is copied
 * aside before it is removed. ConvertOldShuffles stands apart: a flag in the names header keeps
 * finished work from being repeated.
 */
#include "shell/StartupFiles.h"

#include <array>
#include <chrono>

#include "base/DamagedFile.h"
#include "base/FileLookup.h"
#include "base/FixedText.h"
#include "base/OwnFileNames.h"
#include "base/RecordCodec.h"
#include "base/RecordFile.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "engine/ShuffleFiles.h"
#include "engine/StrategyMaskRecord.h"
#include "graphics/TrayAdjustTable.h"

namespace ovanta {

namespace {

void ReadTrayAdjust(const std::filesystem::path& programFolder, StartupFileState& state,
                    std::vector<std::string>& messages) {
    const std::filesystem::path path = ResolveFileNoCase(programFolder, "adjfile.bbb");
    // The error_code overload reports failure without throwing; a check that fails counts as no
    // file.
    std::error_code error;
    // Without the file the tray is drawn with its plain loop counts.
    if (!std::filesystem::exists(path, error)) return;
    // The loaded entries are assigned whole to the state below, so both sizes must agree.
    static_assert(StartupFileState::kTrayAdjustEntries == TrayAdjustTable::kEntries);
    std::string failure;
    const TrayAdjustTable table = LoadTrayAdjustTable(programFolder, &failure);
    // The state is assigned only after a clean load; on failure it keeps the table it came with.
    if (!failure.empty()) {
        messages.push_back(failure);
        return;
    }
    state.TrayAdjustTable = table.Entries;
}

// Values no save of ours writes: the names and the text are typed text, never control bytes.
std::string OverUnderValueDamage(const OverUnderRecord& record, int number) {
    if (!record.OverUnderName.HoldsText() || !record.OverUnderText.HoldsText())
        return "record " + std::to_string(number) + " holds bytes that are no text";
    // Empty text means the record is sound; the caller tests for that.
    return {};
}

// Keeps a damaged ou.dat as it was and removes it, so that the all-zero strategy is used until the
// user saves one; a folder is left alone and a file too large is moved aside.
std::string KeepDamagedOverUnder(const std::filesystem::path& path, const FileDamage& damage) {
    const std::string what = "The Over/Under strategies file " + path.filename().string();
    const std::string outcome = "the Over/Under strategies start empty.";
    using Kind = FileDamage::Kind;
    // These three kinds are left to KeepDamagedFile; any other kind takes the copy-and-remove path
    // below.
    if (damage.What == Kind::Folder || damage.What == Kind::Unreadable || damage.What == Kind::TooLarge)
        return KeepDamagedFile(path, what, damage, outcome);
    std::string error;
    // The copy must exist before the original is removed. If it cannot be made, the function
    // returns with the file still in place, so the only data is not lost.
    const std::filesystem::path copy = KeepDamagedCopy(path, std::chrono::system_clock::now(), error);
    if (copy.empty())
        return what + " is damaged: " + damage.Text + ", and a copy of it could not be kept (" + error +
               "). Nothing was changed.";
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return what + " is damaged: " + damage.Text + ". The file as it was is kept as " +
           copy.filename().string() + " beside it; " + outcome;
}

void ReadOverUnder(const std::filesystem::path& dataFolder, StartupFileState& state,
                   std::vector<std::string>& messages) {
    constexpr int kRecords = 7;
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, OwnFiles::kOverUnder);
    std::error_code error;
    // Returns quietly only when the file is known to be missing. If the check itself failed, error
    // is set and the size check below gets to judge the path.
    if (!std::filesystem::exists(path, error) && !error) return;
    // No save of ours leaves it empty: its first save makes it whole with the record written.
    const FileDamage shape =
        SizeDamage(path, 1, std::uint64_t{kRecords} * OverUnderRecord::kSize, OverUnderRecord::kSize);
    if (!shape.empty()) {
        messages.push_back(KeepDamagedOverUnder(path, shape));
        return;
    }
    RecordFile file;
    if (!file.Open(path, OverUnderRecord::kSize, RecordFile::OpenMode::ReadOnly)) return;
    // One element more than there are records, so that a record's number, counted from 1, is its
    // index; element 0 stays unused.
    std::array<OverUnderRecord, kRecords + 1> records{};
    std::vector<std::uint8_t> bytes(OverUnderRecord::kSize);
    // Stops at the first record that cannot be read; the later elements keep their initial values.
    for (int n = 1; n <= kRecords && file.Read(n, bytes); ++n) {
        records[static_cast<std::size_t>(n)] = DecodeRecord<OverUnderRecord>(bytes);
        // Every record read is checked before the state is touched, so a file damaged in record 7
        // leaves no names from the earlier ones behind.
        if (const std::string damage = OverUnderValueDamage(records[static_cast<std::size_t>(n)], n);
            !damage.empty()) {
            // Closed first because the next call copies and removes the file, and Windows can
            // refuse to remove one that is open.
            file.Close();
            // The kind serves here to select the copy-and-remove path; the user is shown the
            // damage text, not the kind.
            messages.push_back(KeepDamagedOverUnder(path, {FileDamage::Kind::TooShort, damage}));
            return;
        }
    }
    const std::int64_t count = file.RecordCount();
    for (int slot = 0; slot < 3; ++slot) {
        // A slot whose record lies past the end of the file keeps the name already in the state.
        if (OverUnderRecord::kFirstUserPreset + slot > count) continue;
        const auto& full = records[static_cast<std::size_t>(OverUnderRecord::kFirstUserPreset + slot)];
        FixedText<25> name;
        // Takes only the leading bytes that fit the shorter name, so OverUnderName must be at
        // least as long as FixedText<25>.
        std::copy_n(full.OverUnderName.bytes.begin(), name.bytes.size(), name.bytes.begin());
        state.OverUnderSlotNames[static_cast<std::size_t>(slot)] = name.Raw();
    }
    // An empty file leaves the all-zero strategy.
    if (count >= OverUnderRecord::kInUse) {
        state.OverUnderStrategy = records[OverUnderRecord::kInUse];
        // The divisor is clamped in the state only; the file was opened for reading and keeps its
        // own value.
        state.OverUnderStrategy.OverUnderDivisor =
            ClampOverUnderDivisor(state.OverUnderStrategy.OverUnderDivisor);
    }
}

void ReadMasks(const std::filesystem::path& dataFolder, StartupFileState& state,
               std::vector<std::string>& messages) {
    // Both masks are filled straight into the state, and a message does not undo what was read.
    const StrategyMaskFileStatus status = ReadStrategyMasks(dataFolder, state.IndexMask, state.DrillCellMask);
    if (!status.Message.empty()) messages.push_back(status.Message);
}

}  // namespace

std::vector<std::string> LoadStartupFiles(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& programFolder, int lastPlayerNumber,
                                          StartupFileState& state) {
    // Messages keep the order of the steps; an empty list means that no step had anything to
    // report.
    std::vector<std::string> messages;
    ReadTrayAdjust(programFolder, state, messages);
    ReadOverUnder(dataFolder, state, messages);
    if (const PlayerFileStatus errors = CompanionFiles::InitErrorTables(dataFolder, lastPlayerNumber);
        !errors.Message.empty())
        messages.push_back(errors.Message);
    ReadMasks(dataFolder, state, messages);
    return messages;
}

std::vector<std::string> ConvertOldShuffles(PlayerFile& players, const std::filesystem::path& dataFolder) {
    std::vector<std::string> messages;
    NamesHeaderRecord header;
    // An unreadable header ends the call without a message, as does a non-zero flag, before any
    // shuffle file is touched.
    if (const PlayerFileStatus read = players.ReadHeader(header); !read.Ok || header.ShufflesConverted != 0)
        return messages;
    const ShuffleConversion done = ConvertOldShuffleFiles(dataFolder);
    messages.insert(messages.end(), done.Damaged.begin(), done.Damaged.end());
    for (const std::string& name : done.Failed)
        messages.push_back("The shuffle file " + name + " could not be converted; it is kept as it was.");
    // One failed file leaves the flag unset, so a later call tries again. Damaged files are
    // reported but do not hold the flag back.
    if (!done.Failed.empty()) return messages;
    // Set only after the conversion: if the header cannot be written, the stored flag does not
    // claim work as done, and the user is told.
    header.ShufflesConverted = -1;
    if (const PlayerFileStatus written = players.WriteHeader(header); !written.Ok)
        messages.push_back(written.Message);
    return messages;
}

}  // namespace ovanta
