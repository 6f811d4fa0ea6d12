#include "engine/PlayerCompanionFiles.h"

#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "base/DamagedFile.h"
#include "base/FileLookup.h"
#include "base/RecordFile.h"

namespace ovanta::CompanionFiles {

namespace {

PlayerFileStatus Failed(const RecordFile& file, const std::filesystem::path& path, const char* what) {
    return {false, "The file " + path.filename().string() + " could not be " + what + " (" +
                       file.LastError() + ")."};
}

// Every player's record is at its number, so the file never holds more than the player file can.
constexpr std::uint64_t kMaxPlayerRecords = 32767;

// A file that is not whole records is kept before anything reads or writes it; its records are
// then taken as empty. No save of ours leaves an empty file (a new one is made whole with its first
// record): an empty one lost what it held, and once kept it goes, so that it is told once and the
// next write makes a new file. Ok with the message when the caller may go on as without the file.
PlayerFileStatus CheckShape(const std::filesystem::path& path, std::uint64_t recordLength,
                            std::uint64_t maxRecords) {
    const FileDamage damage = SizeDamage(path, 1, recordLength * maxRecords, recordLength);
    if (damage.empty()) return {};
    const std::string what = "The file " + path.filename().string();
    std::error_code ec;
    if (damage.What == FileDamage::Kind::TooShort && std::filesystem::file_size(path, ec) == 0 && !ec) {
        std::string error;
        if (KeepDamagedCopy(path, std::chrono::system_clock::now(), error).empty())
            return {false, KeepDamagedFile(path, what, damage, "")};
        const std::string message =
            KeepDamagedFile(path, what, damage, "it starts again with nothing in it.");
        std::filesystem::remove(path, ec);
        return {!ec, message};
    }
    return {false, KeepDamagedFile(path, what, damage, "its values are not used.")};
}

// Values no save of ours writes: a record of random bytes, or one torn by an older version.
std::string ValueDamage(const BonusRecord& record) {
    // The flags of the three bonus sets, 16 rows by 5 columns of int16 at 864: -1 or 0.
    constexpr std::size_t kFlagsAt = 864;
    constexpr std::size_t kFlags = 3 * 5 * 16;
    for (std::size_t i = 0; i < kFlags; ++i) {
        const std::uint8_t low = record.Bytes.bytes[kFlagsAt + 2 * i];
        const std::uint8_t high = record.Bytes.bytes[kFlagsAt + 2 * i + 1];
        if (low != high || (low != 0 && low != 0xFF)) return "a bonus flag is neither on nor off";
    }
    return {};
}

std::string ValueDamage(const ErrorTablesRecord& record) {
    // Error counts only grow from 0 and stop at 32000.
    for (const std::int16_t count : record.Tables)
        if (count < 0 || count > 32000)
            return "an error count (" + std::to_string(count) + ") is out of range";
    return {};
}

std::string ValueDamage(const TournamentOwnOptionsRecord& record) {
    if (record.Held.raw != 0 && record.Held.raw != -1) return "the held flag is neither on nor off";
    if (!record.Held) return {};
    for (std::size_t i = 0; i < kTournamentSetOptions.size(); ++i)
        if (record.Own.At(i) != 'Y' && record.Own.At(i) != 'N') return "an option is neither Y nor N";
    return {};
}

// A drill statistics record: the next slot of each of 13 sub-drills (0..99), then speeds, times,
// accuracies and ratings of 100 runs each; a rating lies in 0..9999.
bool DrillStatsParse(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSubDrills = 13;
    constexpr std::size_t kRuns = 13 * 100;
    const auto word = [&bytes](std::size_t i) {
        return static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    for (std::size_t i = 0; i < kSubDrills; ++i)
        if (word(i) < 0 || word(i) >= 100) return false;
    for (std::size_t i = kSubDrills + 3 * kRuns; i < kSubDrills + 4 * kRuns; ++i)
        if (word(i) < 0 || word(i) > 9999) return false;
    return true;
}

// Keeps errs.dat as it was when a record holds counts no save of ours writes, then clears those
// records so that their players' error counts start again from nothing.
PlayerFileStatus ClearDamagedErrorTables(const std::filesystem::path& path) {
    std::vector<int> damaged;
    std::string first;
    {
        RecordFile file;
        if (!file.Open(path, ErrorTablesRecord::kSize, RecordFile::OpenMode::ReadOnly))
            return Failed(file, path, "opened");
        std::vector<std::uint8_t> bytes(ErrorTablesRecord::kSize);
        for (std::int64_t n = 1; n <= file.RecordCount(); ++n) {
            if (!file.Read(n, bytes)) return Failed(file, path, "read");
            const std::string damage = ValueDamage(DecodeRecord<ErrorTablesRecord>(bytes));
            if (damage.empty()) continue;
            if (first.empty()) first = damage + " in record " + std::to_string(n);
            damaged.push_back(static_cast<int>(n));
        }
    }
    if (damaged.empty()) return {};
    const std::string what = "The file " + path.filename().string();
    std::string error;
    const std::filesystem::path copy = KeepDamagedCopy(path, std::chrono::system_clock::now(), error);
    if (copy.empty())
        return {false, what + " is damaged: " + first + ", and a copy of it could not be kept (" + error +
                           "). Nothing was changed."};
    RecordFile file;
    if (!file.Open(path, ErrorTablesRecord::kSize, RecordFile::OpenMode::ExistingOnly))
        return Failed(file, path, "opened");
    const std::vector<std::uint8_t> empty = EncodeRecord(ErrorTablesRecord{});
    for (const int n : damaged)
        if (!file.Write(n, empty)) return Failed(file, path, "written");
    return {true, what + " is damaged: " + first + ". The file as it was is kept as " +
                      copy.filename().string() + " beside it; the error counts of " +
                      std::to_string(damaged.size()) + " record(s) start again from nothing."};
}

template <typename Record>
PlayerFileStatus WriteRecord(const std::filesystem::path& dataFolder, const char* name, int number,
                             const Record& record);

// The player's own record of a file too large for its format, read at its place (the file is never
// read whole) before the file is moved aside; sound, it goes on in a new file.
template <typename Record>
PlayerFileStatus SalvageFromTooLarge(const std::filesystem::path& dataFolder, const char* name,
                                     const std::filesystem::path& path, const FileDamage& damage, int number,
                                     Record& record) {
    std::optional<Record> salvaged;
    if (number >= 1 && static_cast<std::uint64_t>(number) <= kMaxPlayerRecords) {
        RecordFile file;
        std::vector<std::uint8_t> bytes(Record::kSize);
        if (file.Open(path, Record::kSize, RecordFile::OpenMode::ReadOnly) && file.Read(number, bytes)) {
            const Record read = DecodeRecord<Record>(bytes);
            if (ValueDamage(read).empty()) salvaged = read;
        }
    }
    const std::string what = "The file " + path.filename().string();
    std::string message = KeepDamagedFile(
        path, what, damage,
        salvaged ? "the record of player " + std::to_string(number) + " goes on in a new file."
                 : std::string("its values are not used."));
    std::error_code ec;
    if (!salvaged || std::filesystem::exists(path, ec)) return {false, message};
    if (const PlayerFileStatus written = WriteRecord(dataFolder, name, number, *salvaged); !written.Ok)
        return {false, message + " " + written.Message};
    record = *salvaged;
    return {true, message};
}

template <typename Record>
PlayerFileStatus ReadRecord(const std::filesystem::path& dataFolder, const char* name, int number,
                            Record& record) {
    record = Record{};
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, name);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    if (const FileDamage size = SizeDamage(path, 0, Record::kSize * kMaxPlayerRecords);
        size.What == FileDamage::Kind::TooLarge)
        return SalvageFromTooLarge(dataFolder, name, path, size, number, record);
    if (PlayerFileStatus shape = CheckShape(path, Record::kSize, kMaxPlayerRecords); !shape.Message.empty())
        return shape;
    RecordFile file;
    if (!file.Open(path, Record::kSize, RecordFile::OpenMode::ReadOnly)) return Failed(file, path, "opened");
    std::vector<std::uint8_t> bytes(Record::kSize);
    // A record past the end is an empty one.
    if (!file.Read(number, bytes)) return {};
    record = DecodeRecord<Record>(bytes);
    if (const std::string damage = ValueDamage(record); !damage.empty()) {
        record = Record{};
        file.Close();
        return {false, KeepDamagedFile(path, "The file " + path.filename().string(),
                                       FileDamage{FileDamage::Kind::TooShort,
                                                  damage + " in record " + std::to_string(number)},
                                       "its values are not used.")};
    }
    return {};
}

template <typename Record>
PlayerFileStatus WriteRecord(const std::filesystem::path& dataFolder, const char* name, int number,
                             const Record& record) {
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, name);
    // A damaged file is kept as it was before the first write to it; the write then goes ahead.
    std::error_code error;
    std::string kept;
    if (std::filesystem::exists(path, error))
        kept = CheckShape(path, Record::kSize, kMaxPlayerRecords).Message;
    RecordFile file;
    if (!file.Open(path, Record::kSize, RecordFile::OpenMode::CreateIfMissing))
        return Failed(file, path, "opened");
    if (!file.Write(number, EncodeRecord(record))) return Failed(file, path, "written");
    return {true, kept};
}

}  // namespace

std::string DrillStatsName(int playerNumber) {
    return std::string(OwnFiles::kDrillStatsPrefix) + std::to_string(playerNumber + 100);
}

PlayerFileStatus ReadBonuses(const std::filesystem::path& dataFolder, int playerNumber, BonusRecord& record) {
    return ReadRecord(dataFolder, kBonuses, playerNumber, record);
}

PlayerFileStatus WriteBonuses(const std::filesystem::path& dataFolder, int playerNumber,
                              const BonusRecord& record) {
    return WriteRecord(dataFolder, kBonuses, playerNumber, record);
}

PlayerFileStatus CopyDefaultBonuses(const std::filesystem::path& dataFolder, int playerNumber,
                                    BonusRecord& record) {
    PlayerFileStatus status = ReadRecord(dataFolder, kDefaultBonuses, 1, record);
    if (!status.Ok) return status;
    return WriteBonuses(dataFolder, playerNumber, record);
}

PlayerFileStatus ReadErrorTables(const std::filesystem::path& dataFolder, int playerNumber,
                                 ErrorTablesRecord& record) {
    return ReadRecord(dataFolder, kErrorTables, playerNumber, record);
}

PlayerFileStatus WriteErrorTables(const std::filesystem::path& dataFolder, int playerNumber,
                                  const ErrorTablesRecord& record) {
    return WriteRecord(dataFolder, kErrorTables, playerNumber, record);
}

PlayerFileStatus ReadTournamentOwnOptions(const std::filesystem::path& dataFolder, int playerNumber,
                                          TournamentOwnOptionsRecord& record) {
    return ReadRecord(dataFolder, TournamentOwnOptionsRecord::kFileName, playerNumber, record);
}

PlayerFileStatus ReadHeldTournamentOwnOptions(const std::filesystem::path& dataFolder, int playerNumber,
                                              TournamentOwnOptionsRecord& record) {
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, TournamentOwnOptionsRecord::kFileName);
    const std::string what = "The file " + path.filename().string();
    std::error_code error;
    std::string told;  // what the file's keeping said already
    if (std::filesystem::exists(path, error) &&
        SizeDamage(path, 0, TournamentOwnOptionsRecord::kSize * kMaxPlayerRecords).What ==
            FileDamage::Kind::TooLarge) {
        // Moved aside unread; the player's record, read at its place, goes on in a new file.
        const PlayerFileStatus status = ReadTournamentOwnOptions(dataFolder, playerNumber, record);
        if (record.Held) return {true, status.Message};
        told = status.Message;
    }
    // What the file still holds of the record, however short it was cut.
    std::vector<std::uint8_t> bytes(TournamentOwnOptionsRecord::kSize, 0);
    std::size_t present = 0;
    const bool exists = std::filesystem::is_regular_file(path, error);
    if (exists) {
        RecordFile file;
        if (file.Open(path, TournamentOwnOptionsRecord::kSize, RecordFile::OpenMode::ReadOnly))
            present = file.ReadAvailable(playerNumber, bytes);
    }
    const TournamentOwnOptionsRecord read = DecodeRecord<TournamentOwnOptionsRecord>(bytes);
    constexpr std::size_t kOwnAt = 2;
    const bool heldRead = present >= kOwnAt && read.Held.raw == -1;
    // The tournament's values are in force, in names.dat too: what the file lost comes back off,
    // as plain ordinary play has it (no extra game, a dealer who waits for bets), never as the
    // tournament set it.
    record = TournamentOwnOptionsRecord{};
    record.Held = true;
    record.Own.Assign({});
    const std::size_t count = kTournamentSetOptions.size();
    for (std::size_t i = 0; i < count; ++i)
        record.Own.Set(i, 'N');
    std::size_t lost = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char own = read.Own.At(i);
        if (heldRead && kOwnAt + i < present && (own == 'Y' || own == 'N'))
            record.Own.Set(i, own);
        else
            ++lost;
    }
    if (lost == 0 && told.empty() && present == TournamentOwnOptionsRecord::kSize) {
        record = read;
        return {};
    }
    const std::string outcome =
        lost == count ? "when the tournament ends they come back off: no extra game, and the dealer waits "
                        "for bets."
                      : "when the tournament ends the " + std::to_string(count - lost) +
                            " it still holds come back, the others off: no extra game, and the dealer waits "
                            "for bets.";
    const std::string settings = "your own settings of " + std::to_string(lost) + " of the " +
                                 std::to_string(count) + " options the tournament changed";
    std::string message;
    if (lost == 0) {
        // Cut inside the record's unused end: nothing of the player's is lost.
        message = !told.empty()
                      ? told
                      : KeepDamagedFile(path, what, std::string("it was cut short"),
                                        "your own settings of the options the tournament changed are "
                                        "all in it and come back when the tournament ends.");
    } else if (!told.empty()) {
        message = told + " It held " + settings + ": " + outcome;
    } else if (!exists) {
        message = what + " is missing: it held " + settings + "; " + outcome;
    } else if (std::filesystem::file_size(path, error) == 0 && !error) {
        // Kept and gone, as every read of ours does with an empty file.
        message = CheckShape(path, TournamentOwnOptionsRecord::kSize, kMaxPlayerRecords).Message +
                  " It held " + settings + ": " + outcome;
    } else {
        message = KeepDamagedFile(path, what, "it no longer holds " + settings, outcome);
    }
    // Mended at once: the leave finds the record whole, and the loss is told once.
    if (const PlayerFileStatus written = WriteTournamentOwnOptions(dataFolder, playerNumber, record);
        !written.Ok)
        message += " " + written.Message;
    return {true, message};
}

PlayerFileStatus WriteTournamentOwnOptions(const std::filesystem::path& dataFolder, int playerNumber,
                                           const TournamentOwnOptionsRecord& record) {
    return WriteRecord(dataFolder, TournamentOwnOptionsRecord::kFileName, playerNumber, record);
}

PlayerFileStatus InitErrorTables(const std::filesystem::path& dataFolder, int lastRecord) {
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, kErrorTables);
    std::error_code error;
    std::string kept;
    if (std::filesystem::exists(path, error)) {
        PlayerFileStatus shape = CheckShape(path, ErrorTablesRecord::kSize, kMaxPlayerRecords);
        if (!shape.Ok) return shape;
        kept = shape.Message;
        // Records past the end read as empty ones: a file with records needs no write at the start,
        // only a look at its values, which every player's record shares.
        if (std::filesystem::exists(path, error) && std::filesystem::file_size(path, error) > 0 && !error)
            return ClearDamagedErrorTables(path);
    }
    RecordFile file;
    if (!file.Open(path, ErrorTablesRecord::kSize, RecordFile::OpenMode::CreateIfMissing))
        return Failed(file, path, "opened");
    if (file.ByteLength() > 0) return {};
    const std::vector<std::uint8_t> empty = EncodeRecord(ErrorTablesRecord{});
    for (int n = 1; n <= lastRecord; ++n)
        if (!file.Write(n, empty)) return Failed(file, path, "written");
    return {true, kept};
}

PlayerFileStatus PrepareDrillStats(const std::filesystem::path& dataFolder, int playerNumber) {
    const std::filesystem::path path = ResolveFileNoCase(dataFolder, DrillStatsName(playerNumber));
    const std::string what = "The drill statistics file " + path.filename().string();
    std::error_code error;
    std::string mended;
    std::vector<int> damaged;  // records to clear
    if (std::filesystem::exists(path, error)) {
        // Kept as it was, then mended so that the player's drills go on: a file too large is moved
        // aside and a new one made; an incomplete last record is dropped and records holding values
        // no save of ours writes are cleared.
        using Kind = FileDamage::Kind;
        const FileDamage shape =
            SizeDamage(path, 0, std::uint64_t{kDrillStatsLength} * kDrillStatsRecords, kDrillStatsLength);
        if (shape.What == Kind::Folder || shape.What == Kind::Unreadable)
            return {false, KeepDamagedFile(path, what, shape, "")};
        if (shape.What == Kind::TooLarge) {
            mended = KeepDamagedFile(path, what, shape, "a new one was started.");
            if (std::filesystem::exists(path, error)) return {false, mended};
        } else {
            RecordFile file;
            if (!file.Open(path, kDrillStatsLength, RecordFile::OpenMode::ReadOnly))
                return Failed(file, path, "opened");
            std::vector<std::uint8_t> bytes(kDrillStatsLength);
            for (int n = 1; n <= file.RecordCount(); ++n)
                if (file.Read(n, bytes) && !DrillStatsParse(bytes)) damaged.push_back(n);
            file.Close();
            std::string found = shape.empty() ? std::string() : shape.Text;
            if (!damaged.empty())
                found += (found.empty() ? "" : "; ") + std::string("record ") +
                         std::to_string(damaged.front()) + " holds values out of range";
            if (!found.empty()) {
                const FileDamage damage{Kind::TooShort, found};
                if (std::string copyError;
                    KeepDamagedCopy(path, std::chrono::system_clock::now(), copyError).empty())
                    return {false, KeepDamagedFile(path, what, damage, "")};
                mended = KeepDamagedFile(path, what, damage, "its damaged records were cleared.");
                if (shape.What == Kind::PartialRecord) {
                    const std::uint64_t size = std::filesystem::file_size(path, error);
                    std::filesystem::resize_file(path, size - size % kDrillStatsLength, error);
                }
            }
        }
    }
    // A whole, sound file is only read, so a read-only one does not stop the start.
    if (damaged.empty() && std::filesystem::exists(path, error) &&
        std::filesystem::file_size(path, error) > 0 && !error)
        return {true, mended};
    RecordFile file;
    if (!file.Open(path, kDrillStatsLength, RecordFile::OpenMode::CreateIfMissing))
        return Failed(file, path, "opened");
    const std::vector<std::uint8_t> empty(kDrillStatsLength, 0);
    if (file.ByteLength() == 0)
        for (int n = 1; n <= kDrillStatsRecords; ++n)
            damaged.push_back(n);
    for (const int n : damaged)
        if (!file.Write(n, empty)) return Failed(file, path, "written");
    return {true, mended};
}

}  // namespace ovanta::CompanionFiles
