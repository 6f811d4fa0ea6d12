#pragma once

#include <QImage>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

// The felt's picture files, read by name (case-insensitively) from one folder at every build.
// A file that is missing or unreadable comes back as a null picture, so the felt goes without it;
// the names are gathered and reported in one message at the end of the build.
class FeltPictures {
  public:
    using Report = std::function<void(const std::string&)>;

    FeltPictures(std::filesystem::path folder, Report report);

    // The picture in 32-bit RGB, or null.
    QImage Load(std::string_view name);
    // Sends one message naming the pictures that could not be read since the last call, if any.
    void ReportMissing();

    const std::filesystem::path& Folder() const { return m_folder; }

  private:
    std::filesystem::path m_folder;
    Report m_report;
    std::vector<std::string> m_missing;
};

}  // namespace ovanta
