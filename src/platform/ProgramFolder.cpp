#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <system_error>

namespace ovanta {

std::filesystem::path ProgramFolder::Locate() {
    // The bytes the system gave: Qt would decode a name that is not UTF-8 into another folder's.
    if (const char* overridden = std::getenv("OVANTA_ASSETS"); overridden != nullptr && *overridden != 0)
        return std::filesystem::path(overridden);
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && program.is_absolute()) return program.parent_path() / "assets";
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()) / "assets";
}

}  // namespace ovanta
