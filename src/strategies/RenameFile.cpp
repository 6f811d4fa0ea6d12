/*
 * Loads one whole record for renaming and writes it back with the new name, leaving the caller's
 * copy unchanged if anything fails.
 */
#include "strategies/RenameFile.h"

#include <cstdint>
#include <span>

#include "base/FileLookup.h"
#include "base/RecordFile.h"

namespace ovanta {

namespace {

// Views the string's own storage without copying, so the string must stay alive and keep its size
// while the span is in use.
std::span<std::uint8_t> Bytes(std::string& text) {
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<RenameRecord> LoadRenameRecord(const std::filesystem::path& dataFolder, RenameKind kind,
                                             std::string_view number, std::string& error) {
    const auto target = RenameTargetFor(kind, number);
    if (!target) {
        error = "There is no file numbered " + std::string(number) + " to rename.";
        return std::nullopt;
    }
    const auto path = FindFileNoCase(dataFolder, target->FileName);
    if (!path) {
        error = "The file " + target->FileName + " cannot be found.";
        return std::nullopt;
    }
    RecordFile file;
    if (!file.Open(*path, target->RecordSize, RecordFile::OpenMode::ReadOnly)) {
        error = file.LastError();
        return std::nullopt;
    }
    // The buffer gets its full size before the read, since the span passed on covers exactly that
    // many bytes.
    RenameRecord record{*target, *path, std::string(target->RecordSize, '\0')};
    if (!file.Read(1, Bytes(record.Bytes))) {
        error = "The file " + target->FileName + " is damaged: it holds no whole record.";
        return std::nullopt;
    }
    return record;
}

bool SaveRenamedRecord(RenameRecord& record, std::string_view utf8Name, std::string& error) {
    // The name goes into a copy; the caller's record takes it over only after the write succeeded,
    // so a failed save can be tried again from the old bytes.
    std::string bytes = record.Bytes;
    if (!WriteNameIntoRecord(bytes, record.Target, utf8Name)) {
        error = "The record is too short to hold the name.";
        return false;
    }
    RecordFile file;
    if (!file.Open(record.Path, record.Target.RecordSize, RecordFile::OpenMode::ExistingOnly) ||
        !file.Write(1, Bytes(bytes))) {
        // The file's own error is preferred; the general text covers a failure that left none.
        error = file.LastError().empty()
                    ? "The file " + record.Path.filename().string() + " cannot be written."
                    : file.LastError();
        return false;
    }
    record.Bytes = std::move(bytes);
    return true;
}

}  // namespace ovanta
