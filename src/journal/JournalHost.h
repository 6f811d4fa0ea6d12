#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "base/Clock.h"
#include "engine/PlayerRecord.h"
#include "journal/JournalGrid.h"

namespace ovanta {

class Notices;
struct FormLook;

// What the journal's windows ask of the rest of the program.
struct JournalHost {
    JournalHost(PlayerRecord& player, ::ovanta::Notices& notices, std::filesystem::path dataFolder)
        : Player(player), Notices(notices), DataFolder(std::move(dataFolder)) {}

    PlayerRecord& Player;
    ::ovanta::Notices& Notices;
    std::filesystem::path DataFolder;
    const Clock* Time = &SystemClock();
    // Writes the player record to its file; the text of a failure, empty when it was written.
    std::function<QString()> SavePlayer;
    // StyleForm; unset in tests that do not need the look.
    FormLook* Look = nullptr;
    std::function<void(int topic)> ShowHelp;
    // The helper character's one-time introduction of a screen; empty: nothing.
    std::function<void(QWidget&, int screen)> IntroduceScreen;
    // The save or open dialog for ".jrn" copies: the chosen file, or nullopt when cancelled.
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& title, bool save)>
        PickFile;
    // Opens the Charts window over the shown sessions in grid order; empty: the "charts" tool is
    // disabled.
    std::function<void(QWidget* parent, const std::vector<JournalChartRow>& rows)> OpenCharts;
};

// The program's save and open dialog for ".jrn" copies, starting in the data folder.
std::optional<std::filesystem::path> PickJournalFile(QWidget* parent, const QString& title, bool save,
                                                     const std::filesystem::path& folder);

// Styles a journal window when the host has a look.
void StyleJournalWindow(QWidget& window, JournalHost& host);

}  // namespace ovanta
