#include "platform/OnlineSettings.h"
#include "platform/QtPath.h"

#include <QSettings>

namespace ovanta {

namespace {

QString SettingsPath(const std::filesystem::path& dataFolder) {
    return QtPath((dataFolder / kProgramSettingsFile));
}

}  // namespace

OnlineSettings LoadOnlineSettings(const std::filesystem::path& dataFolder) {
    QSettings file(SettingsPath(dataFolder), QSettings::IniFormat);
    OnlineSettings settings;
    settings.ServiceAddress = file.value(QStringLiteral("Online/ServiceAddress")).toString().trimmed();
    bool ok = false;
    const int seconds =
        file.value(QStringLiteral("Online/TimeoutSeconds"), settings.TimeoutSeconds).toInt(&ok);
    // A time-out of none or of days would leave the dialog waiting for ever.
    if (ok && seconds >= 1 && seconds <= 600) settings.TimeoutSeconds = seconds;
    return settings;
}

WebPages LoadWebPages(const std::filesystem::path& dataFolder) {
    QSettings file(SettingsPath(dataFolder), QSettings::IniFormat);
    const auto read = [&file](const char* key) {
        return file.value(QStringLiteral("Web/") + QLatin1String(key)).toString().trimmed();
    };
    return {read("HomePage"), read("UpdatesPage"), read("StatisticsPage")};
}

void SaveOnlineSettings(const std::filesystem::path& dataFolder, const OnlineSettings& settings) {
    QSettings file(SettingsPath(dataFolder), QSettings::IniFormat);
    file.setValue(QStringLiteral("Online/ServiceAddress"), settings.ServiceAddress);
    file.setValue(QStringLiteral("Online/TimeoutSeconds"), settings.TimeoutSeconds);
    file.sync();
}

}  // namespace ovanta
