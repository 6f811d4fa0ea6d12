#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "strategies/UserStrategyFiles.h"

namespace ovanta {

// The record a rename works on: record 1 of the kind's file, read whole.
struct RenameRecord {
    RenameTarget Target;
    std::filesystem::path Path;
    std::string Bytes;
};

// Reads the record to rename from the data folder (the file found whatever its case). Nothing,
// with the message in `error`, for a number that names no file, a missing file or one shorter
// than a record: such a file is never written.
std::optional<RenameRecord> LoadRenameRecord(const std::filesystem::path& dataFolder, RenameKind kind,
                                             std::string_view number, std::string& error);

// Writes the name into the record and the record back as record 1; the rest of the record stays
// as read. False with the message in `error` when the write fails.
bool SaveRenamedRecord(RenameRecord& record, std::string_view utf8Name, std::string& error);

}  // namespace ovanta
