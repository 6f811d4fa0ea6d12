#pragma once

#include <filesystem>

namespace ovanta::test {

// Takes the write permissions off a file or folder while it lives, and makes that hold for this
// thread also when the tests run as root: the thread's power to override file permissions is
// lowered too, so writes there really fail. Everything is put back at the end.
class ReadOnlyPath {
  public:
    explicit ReadOnlyPath(std::filesystem::path path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  private:
    std::filesystem::path m_path;
    std::filesystem::perms m_perms;
    bool m_overrideLowered = false;
};

}  // namespace ovanta::test
