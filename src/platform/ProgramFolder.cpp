#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QString>

namespace ovanta {

std::filesystem::path ProgramFolder::Locate() {
    const QString overridden = qEnvironmentVariable("OVANTA_ASSETS");
    if (!overridden.isEmpty()) return std::filesystem::path(overridden.toStdU16String());
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()) / "assets";
}

}  // namespace ovanta
