#include "platform/OnlineSettings.h"
#include "platform/QtPath.h"

#include <QSettings>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/RecordFile.h"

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
    // Edited in a private copy, so that the data folder sees no temporary or lock file but our own
    // "<name>.tmp", and the whole new file replaces the old one at once.
    const QTemporaryDir work;
    if (!work.isValid()) return;
    const std::filesystem::path file = dataFolder / kProgramSettingsFile;
    const std::filesystem::path copy =
        std::filesystem::path(work.path().toStdU16String()) / kProgramSettingsFile;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) std::filesystem::copy_file(file, copy, ec);
    if (ec) return;
    {
        QSettings edit(QtPath(copy), QSettings::IniFormat);
        edit.setValue(QStringLiteral("Online/ServiceAddress"), settings.ServiceAddress);
        edit.setValue(QStringLiteral("Online/TimeoutSeconds"), settings.TimeoutSeconds);
        edit.sync();
        if (edit.status() != QSettings::NoError) return;
    }
    std::ifstream in(copy, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    RecordFile::ReplaceWhole(file, bytes, error);
}

}  // namespace ovanta
