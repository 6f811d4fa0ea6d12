#include "shell/StartupFiles.h"

#include "base/FileLookup.h"
#include "base/FixedText.h"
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
    std::error_code error;
    // Without the file the tray is drawn with its plain loop counts.
    if (!std::filesystem::exists(path, error)) return;
    static_assert(StartupFileState::kTrayAdjustEntries == TrayAdjustTable::kEntries);
    std::string failure;
    const TrayAdjustTable table = LoadTrayAdjustTable(programFolder, &failure);
    if (!failure.empty()) {
        messages.push_back(failure);
        return;
    }
    state.TrayAdjustTable = table.Entries;
}

void ReadOverUnder(const std::filesystem::path& dataFolder, StartupFileState& state) {
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, "ou.dat");
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    RecordFile file;
    if (!file.Open(path, OverUnderRecord::kSize, RecordFile::OpenMode::ReadOnly)) return;
    std::vector<std::uint8_t> bytes(OverUnderRecord::kSize);
    for (int slot = 0; slot < 3; ++slot) {
        if (!file.Read(OverUnderRecord::kFirstUserPreset + slot, bytes)) continue;
        FixedText<25> name;
        std::copy_n(bytes.begin(), name.bytes.size(), name.bytes.begin());
        state.OverUnderSlotNames[static_cast<std::size_t>(slot)] = name.Raw();
    }
    // A short or empty file leaves the all-zero strategy.
    if (file.Read(OverUnderRecord::kInUse, bytes)) {
        state.OverUnderStrategy = DecodeRecord<OverUnderRecord>(bytes);
        state.OverUnderStrategy.OverUnderDivisor =
            ClampOverUnderDivisor(state.OverUnderStrategy.OverUnderDivisor);
    }
}

void ReadMasks(const std::filesystem::path& dataFolder, StartupFileState& state,
               std::vector<std::string>& messages) {
    const StrategyMaskFileStatus status = ReadStrategyMasks(dataFolder, state.IndexMask, state.DrillCellMask);
    if (!status.Message.empty()) messages.push_back(status.Message);
}

}  // namespace

std::vector<std::string> LoadStartupFiles(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& programFolder, int lastPlayerNumber,
                                          StartupFileState& state) {
    std::vector<std::string> messages;
    ReadTrayAdjust(programFolder, state, messages);
    ReadOverUnder(dataFolder, state);
    if (const PlayerFileStatus errors = CompanionFiles::InitErrorTables(dataFolder, lastPlayerNumber);
        !errors.Ok)
        messages.push_back(errors.Message);
    ReadMasks(dataFolder, state, messages);
    return messages;
}

std::vector<std::string> ConvertOldShuffles(PlayerFile& players, const std::filesystem::path& dataFolder) {
    std::vector<std::string> messages;
    NamesHeaderRecord header;
    if (const PlayerFileStatus read = players.ReadHeader(header); !read.Ok || header.ShufflesConverted != 0)
        return messages;
    const ShuffleConversion done = ConvertOldShuffleFiles(dataFolder);
    messages.insert(messages.end(), done.Damaged.begin(), done.Damaged.end());
    for (const std::string& name : done.Failed)
        messages.push_back("The shuffle file " + name + " could not be converted; it is kept as it was.");
    if (!done.Failed.empty()) return messages;
    header.ShufflesConverted = -1;
    if (const PlayerFileStatus written = players.WriteHeader(header); !written.Ok)
        messages.push_back(written.Message);
    return messages;
}

}  // namespace ovanta
