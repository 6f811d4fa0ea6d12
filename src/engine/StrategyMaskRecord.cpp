/*
 * Reads and writes the two strategy masks as one unit. ReadStrategyMasks checks the file's size
 * first, then decodes both records and has ValueDamage check their cells before it replaces the
 * caller's masks. Damage of either sort goes to KeepDamagedMasks, which reports it and, where it
 * can, puts the caller's masks in the file's place through WriteStrategyMasks. The caller's masks
 * then keep the values they came in with, so they must hold usable defaults before the call.
 */
#include "engine/StrategyMaskRecord.h"

#include <array>
#include <chrono>
#include <vector>

#include "base/DamagedFile.h"
#include "base/FileLookup.h"
#include "base/OwnFileNames.h"
#include "base/RecordFile.h"

namespace ovanta {

namespace {

constexpr const char* kMaskFile = OwnFiles::kStrategyMasks;

StrategyMaskFileStatus Failed(const std::string& what, const RecordFile& file) {
    return {false, "The strategy masks " + std::string(kMaskFile) + " could not be " + what + ": " +
                       file.LastError()};
}

}  // namespace

// A cell no save of ours writes: every cell is in the mask (-1) or not (0).
std::string ValueDamage(const StrategyMaskRecord& record, int number) {
    for (const auto& block : record.Blocks)
        for (const std::int16_t cell : block)
            if (cell != StrategyMaskRecord::kOn && cell != StrategyMaskRecord::kOff)
                return "mask " + std::to_string(number) + " holds a cell that is neither on nor off";
    return {};
}

// Keeps a damaged PMask.dat as it was; the masks given then take its place (not over a folder).
StrategyMaskFileStatus KeepDamagedMasks(const std::filesystem::path& path, const FileDamage& damage,
                                        const StrategyMaskRecord& indexMask,
                                        const StrategyMaskRecord& drillCellMask) {
    const std::string what = "The strategy masks file " + std::string(kMaskFile);
    const std::string outcome = "the masks start as they are for a new player.";
    using Kind = FileDamage::Kind;
    // Nothing is written for these two kinds; Ok is true with a message, so the caller goes on
    // with the masks it has.
    if (damage.What == Kind::Folder || damage.What == Kind::Unreadable)
        return {true, KeepDamagedFile(path, what, damage, outcome)};
    std::string message;
    if (damage.What == Kind::TooLarge) {
        message = KeepDamagedFile(path, what, damage, outcome);
    } else {
        std::string error;
        const std::filesystem::path copy = KeepDamagedCopy(path, std::chrono::system_clock::now(), error);
        // Without a copy, the write below would destroy the only version of the stored masks, so
        // the file is left alone.
        if (copy.empty())
            return {true, what + " is damaged: " + damage.Text + ", and a copy of it could not be kept (" +
                              error + "). Nothing was changed."};
        message = what + " is damaged: " + damage.Text + ". The file as it was is kept as " +
                  copy.filename().string() + " beside it; " + outcome;
    }
    std::error_code ec;
    // Checked again at this point because the masks are written only if a regular file still
    // stands at the path. A failed write just adds to the message; Ok stays true.
    if (std::filesystem::is_regular_file(path, ec)) {
        const StrategyMaskFileStatus written =
            WriteStrategyMasks(path.parent_path(), indexMask, drillCellMask);
        if (!written.Ok) message += " " + written.Message;
    }
    return {true, message};
}

StrategyMaskFileStatus ReadStrategyMasks(const std::filesystem::path& dataFolder,
                                         StrategyMaskRecord& indexMask, StrategyMaskRecord& drillCellMask) {
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, kMaskFile);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // No save of ours leaves the file empty: it is written whole with both masks.
        const FileDamage shape = SizeDamage(path, 1, 2 * StrategyMaskRecord::kSize);
        if (shape.What != FileDamage::Kind::None)
            return KeepDamagedMasks(path, shape, indexMask, drillCellMask);
    }
    // Only a missing or empty file is written; one with masks is only read, so a read-only file
    // does not stop the start.
    const bool holdsMasks = std::filesystem::is_regular_file(path, error) &&
                            std::filesystem::file_size(path, error) > 0 && !error;
    RecordFile file;
    if (!file.Open(path, StrategyMaskRecord::kSize,
                   holdsMasks ? RecordFile::OpenMode::ReadOnly : RecordFile::OpenMode::CreateIfMissing))
        return Failed("opened", file);
    // Length 0 here means Open has just created the file. It is closed first because
    // WriteStrategyMasks replaces that same path.
    if (file.ByteLength() == 0) {
        file.Close();
        return WriteStrategyMasks(dataFolder, indexMask, drillCellMask);
    }
    StrategyMaskFileStatus status;
    // Both records are decoded here first, so damage found in record 2 cannot leave the caller
    // with only the index mask replaced.
    std::array<StrategyMaskRecord, 2> read{};
    for (int record = 1; record <= 2; ++record) {
        // Zero bytes decode as kOff, so whatever a short file lacks reads as off. With 2000 bytes,
        // record 1 is whole and record 2 gets 400 bytes, or 200 cells: its blocks 0 and 1 are read
        // and blocks 2 to 7 stay off.
        std::vector<std::uint8_t> bytes(StrategyMaskRecord::kSize, 0);
        const std::size_t got = file.ReadAvailable(record, bytes);
        if (got < StrategyMaskRecord::kSize)
            status.Message = std::string(kMaskFile) +
                             " is shorter than its two masks; the cells it does not hold start off.";
        read[static_cast<std::size_t>(record - 1)] = DecodeRecord<StrategyMaskRecord>(bytes);
        if (const std::string damage = ValueDamage(read[static_cast<std::size_t>(record - 1)], record);
            !damage.empty()) {
            file.Close();
            // The kind TooShort sends KeepDamagedMasks down its copy-and-rewrite path; the reason
            // the user sees is ValueDamage's text.
            return KeepDamagedMasks(path, {FileDamage::Kind::TooShort, damage}, indexMask, drillCellMask);
        }
    }
    indexMask = read[0];
    drillCellMask = read[1];
    return status;
}

StrategyMaskFileStatus WriteStrategyMasks(const std::filesystem::path& dataFolder,
                                          const StrategyMaskRecord& indexMask,
                                          const StrategyMaskRecord& drillCellMask) {
    // Both masks in one whole-file write, so that a kill never leaves one without the other.
    std::vector<std::uint8_t> bytes = EncodeRecord(indexMask);
    const std::vector<std::uint8_t> second = EncodeRecord(drillCellMask);
    // The drill-cell mask must follow the index mask directly, at byte 1600, because
    // ReadStrategyMasks tells the two apart only by record number.
    bytes.insert(bytes.end(), second.begin(), second.end());
    std::string error;
    if (!RecordFile::ReplaceWhole(ResolveFileNoCase(dataFolder, kMaskFile), bytes, error))
        return {false, "The strategy masks " + std::string(kMaskFile) + " could not be written: " + error};
    return {};
}

}  // namespace ovanta
