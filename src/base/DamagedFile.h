#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ovanta {

// What is wrong with a file of ours judged by its kind and size alone, so that nothing is read
// from a folder or from a file too large for its format.
struct FileDamage {
    enum class Kind { None, Folder, Unreadable, TooLarge, TooShort, PartialRecord };
    Kind What = Kind::None;
    std::string Text;  // for the message: "it is a folder, not a file", ...
    bool empty() const { return What == Kind::None; }
    operator const std::string&() const { return Text; }
};

// None when the size fits: at least minSize and at most maxSize bytes, and (when recordLength is
// not 0) whole records. A whole write-ahead copy of a cut-off save is applied before the size is
// judged.
FileDamage SizeDamage(const std::filesystem::path& file, std::uint64_t minSize, std::uint64_t maxSize,
                      std::uint64_t recordLength = 0);

// Copies `file` to "<name>.damaged-<yyyymmdd>-<hhmmss>" (local time of `when`) beside it, never
// over an existing file, and syncs the copy to the disk before the caller may change the file. A
// copy kept before that still matches the file byte for byte is given back instead of a second
// one. The copy's path, or empty with `error` set.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& file,
                                      std::chrono::system_clock::time_point when, std::string& error);

// Keeps a damaged file aside as above and gives the message for the user, which names the copy:
// "<what> is damaged: <damage>. The file as it was is kept as <copy>; <outcome>". A folder is not
// copied (the message then says that nothing was changed); a file too large for its format is
// renamed rather than copied, so that it is never read whole.
std::string KeepDamagedFile(const std::filesystem::path& file, const std::string& what,
                            const FileDamage& damage, const std::string& outcome);
std::string KeepDamagedFile(const std::filesystem::path& file, const std::string& what,
                            const std::string& damage, const std::string& outcome);

// A file too large for its format: kept whole as "<name>.damaged-<stamp>" beside it (a second link
// or a rename, never a copy), and in its place a new file of its first keepBytes bytes, made through
// a synced temporary file so that its name holds the old file or the new one at any instant. The
// kept file's path, or empty with `error` set (nothing changed).
std::filesystem::path KeepHeadOfTooLargeFile(const std::filesystem::path& file, std::uint64_t keepBytes,
                                             std::chrono::system_clock::time_point when, std::string& error);

// Renames `file` to "<name>.damaged-<stamp>" so that a new one can take its place.
std::filesystem::path MoveDamagedAside(const std::filesystem::path& file,
                                       std::chrono::system_clock::time_point when, std::string& error);

// The same for an SQLite data base, whose side files ("-wal", "-shm", "-journal") go with it: left
// behind, they would be read into the new one.
std::filesystem::path MoveDamagedDataBaseAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point when,
                                               std::string& error);

}  // namespace ovanta
