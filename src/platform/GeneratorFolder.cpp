/*
 * Reads one INI value as a path; the text is trimmed before the empty check, so a value of blanks
 * counts as not set.
 */
#include "platform/GeneratorFolder.h"

#include <QSettings>
#include <QString>

#include "platform/OnlineSettings.h"
#include "platform/QtPath.h"

namespace ovanta {

std::filesystem::path ReadGeneratorFolder(const std::filesystem::path& dataFolder) {
    const QSettings file(QtPath(dataFolder / kProgramSettingsFile), QSettings::IniFormat);
    const QString folder = file.value(QStringLiteral("StrategyGenerator/Folder")).toString().trimmed();
    if (folder.isEmpty()) return {};
    const std::filesystem::path path(folder.toStdU16String());
    return path.is_absolute() ? path : dataFolder / path;
}

}  // namespace ovanta
