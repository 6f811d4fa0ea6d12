#pragma once

#include <QString>
#include <filesystem>
#include "base/OwnFileNames.h"

namespace ovanta {

// The program's own settings file in the data folder.
inline constexpr const char* kProgramSettingsFile = OwnFiles::kSettings;

// Where the online casino-conditions service lives and how long a request may take. The
// address is empty until the user sets it ([Online] ServiceAddress=https://host in ovanta.ini).
struct OnlineSettings {
    QString ServiceAddress;
    int TimeoutSeconds = 20;
};

// The outside pages of the Web menu ([Web] HomePage=, UpdatesPage=, StatisticsPage= in
// ovanta.ini); empty until the user sets them.
struct WebPages {
    QString HomePage;
    QString UpdatesPage;
    QString StatisticsPage;
};

WebPages LoadWebPages(const std::filesystem::path& dataFolder);

OnlineSettings LoadOnlineSettings(const std::filesystem::path& dataFolder);
void SaveOnlineSettings(const std::filesystem::path& dataFolder, const OnlineSettings& settings);

}  // namespace ovanta
