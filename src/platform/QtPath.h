#pragma once

#include <QString>
#include <filesystem>

namespace ovanta {

// A path as Qt must be given it so that Qt opens the very file the system named. Qt turns file names
// into UTF-8 and back; a folder whose name is not UTF-8 would come back as another name, so such a
// folder is reached through a descriptor held open for it ("/proc/self/fd/<n>/<name>").
QString QtPath(const std::filesystem::path& path);

}  // namespace ovanta
