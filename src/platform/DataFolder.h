#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovanta {

// The folder of the user's files (players, strategies, shuffles, data bases): the per-user
// application data folder unless the user names another. A folder is seeded with the starter
// data; a user's own file is never overwritten.
class DataFolder {
  public:
    // Lists the starter files already handed to this folder, so that a file the user deleted
    // does not come back while starter files added by a newer build still arrive.
    static constexpr std::string_view kSeedListName = ".ovanta-seeded";

    // The platform's per-user application data folder for the application name in force.
    static std::filesystem::path DefaultPath();

    // Uses `requested`, or DefaultPath() when it is empty; creates the folder and copies into it
    // every file of `starterData` not handed to it before. A missing starter folder seeds
    // nothing. False with a message in LastError() when the folder cannot be made or seeded.
    bool Open(const std::filesystem::path& requested, const std::filesystem::path& starterData);
    // Open's two halves, so that the folder's lock can be taken before anything is copied in:
    // Prepare makes the folder, Seed copies the starter data into it.
    bool Prepare(const std::filesystem::path& requested);
    bool Seed(const std::filesystem::path& starterData);
    // Removes what a kill can leave behind once the folder is ours (Seed does it first): cut-off
    // saves are finished or dropped and the temporary copies of whole-file saves (whose files are
    // wholly old) removed, for the program's own file names only.
    void ClearLeftovers() const;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path File(std::string_view name) const { return m_path / name; }
    const std::string& LastError() const { return m_lastError; }

  private:
    bool Fail(const std::string& message);

    std::filesystem::path m_path;
    std::string m_lastError;
};

}  // namespace ovanta
