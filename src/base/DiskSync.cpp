/*
 * Pushes a file's bytes to the disk with fsync and then, once that has succeeded, its folder's
 * entries.
 */
#include "base/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace ovanta {

void SyncFolderOf(const std::filesystem::path& file) {
    // A bare name such as "a.dat" has no parent path, so its folder is the current one.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool SyncToDisk(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (synced) SyncFolderOf(file);
    return synced;
}

}  // namespace ovanta
