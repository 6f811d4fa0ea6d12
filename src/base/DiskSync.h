#pragma once

#include <filesystem>

namespace ovanta {

// Flushes the folder's entries for `file` (a new name, a rename) to the disk.
void SyncFolderOf(const std::filesystem::path& file);

// Flushes the bytes of `file` and its folder entry to the disk; false when the file cannot be.
bool SyncToDisk(const std::filesystem::path& file);

}  // namespace ovanta
