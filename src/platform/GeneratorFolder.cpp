#include "platform/GeneratorFolder.h"

#include <QSettings>
#include <QString>

namespace ovanta {

std::filesystem::path ReadGeneratorFolder() {
    const QString folder = QSettings().value(QStringLiteral("StrategyGenerator/Folder")).toString().trimmed();
    if (folder.isEmpty()) return {};
    return std::filesystem::path(folder.toStdString());
}

}  // namespace ovanta
