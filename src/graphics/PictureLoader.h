#pragma once

#include <QImage>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace ovanta {

// Loads the table's pictures by file name from one folder (names matched ignoring case) and keeps
// them decoded, so that a rebuild copies from memory. A missing or unreadable file gives a plain
// grey placeholder and one message per file name, never a failure. With a fallback folder, a name
// not found in the first folder is taken from the fallback: a user's own picture in the data folder
// replaces the program's.
class PictureLoader {
  public:
    using MessageFn = std::function<void(const std::string& message)>;

    PictureLoader(std::filesystem::path folder, MessageFn onMissing, std::filesystem::path fallback = {});

    // The picture in Format_RGB32; the placeholder has placeholderSize.
    const QImage& Load(const std::string& name, QSize placeholderSize = QSize(64, 64));
    bool IsMissing(const std::string& name) const { return m_missing.count(name) > 0; }
    const std::filesystem::path& Folder() const { return m_folder; }

  private:
    std::filesystem::path m_folder;
    std::filesystem::path m_fallback;
    MessageFn m_onMissing;
    std::map<std::string, QImage> m_cache;
    std::set<std::string> m_missing;
};

}  // namespace ovanta
