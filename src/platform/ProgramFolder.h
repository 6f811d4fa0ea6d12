#pragma once

#include <filesystem>

namespace ovanta {

// The folder of the program's own assets (pictures, sounds, starter data): the build writes them
// to assets/ beside the executable. OVANTA_ASSETS names another folder, so that tests and
// uninstalled runs find them.
class ProgramFolder {
  public:
    static std::filesystem::path Locate();
    // Starter data copied into a new data folder.
    static std::filesystem::path StarterData(const std::filesystem::path& programFolder) {
        return programFolder / "data";
    }
};

}  // namespace ovanta
