/*
 * Connects the strategy windows to the running game: they read and edit the live records through
 * references, and separate calls store the changes or reload the strategy. Most failures are
 * reported here through ShowMessage, with a bool telling the caller the outcome. The table window
 * is optional: whatever needs it is skipped once it is gone. Helper introductions, the wizard and
 * reports work only when their callbacks are set.
 */
#include "strategies/ProgramStrategyHost.h"

#include "engine/DecisionTallies.h"
#include "engine/PlayerCompanionFiles.h"
#include "game/GameStrategy.h"
#include "platform/GeneratorFolder.h"
#include "shell/AccuracyPanels.h"
#include "shell/PeekRefresh.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"
#include "shell/frmtable.h"
#include "strategies/ErrorReset.h"

namespace ovanta {

ProgramStrategyHost::ProgramStrategyHost(Game& game, Services& services, StrategyTableState& tableState,
                                         QWidget* table)
    : m_game(game), m_services(services), m_tableState(tableState), m_table(table) {}

PlayerRecord& ProgramStrategyHost::Player() {
    return m_game.Player();
}
StrategyState& ProgramStrategyHost::Strategy() {
    return m_game.Strategy;
}
// This and DrillCellMask return the live masks: an edit changes the game's memory at once, and
// WriteMasks puts both on disk.
StrategyMaskRecord& ProgramStrategyHost::IndexMask() {
    return m_game.Files.IndexMask;
}
StrategyMaskRecord& ProgramStrategyHost::DrillCellMask() {
    return m_game.Files.DrillCellMask;
}
ErrorTablesRecord& ProgramStrategyHost::ErrorTables() {
    return m_game.Start.ErrorTables;
}
std::filesystem::path ProgramStrategyHost::DataFolder() {
    return m_services.DataFolder;
}
// Nothing is cached here: the folder is read again on each call, so every reload works with the
// current answer.
std::filesystem::path ProgramStrategyHost::GeneratorFolder() {
    return ReadGeneratorFolder(m_services.DataFolder);
}

// Reloads from both folders into the game. A message is shown even when the load succeeded, so the
// result, not the notice, tells whether it worked.
bool ProgramStrategyHost::ReloadStrategy(QWidget* over) {
    const StrategyLoadResult result = ReloadGameStrategy(m_game, DataFolder(), GeneratorFolder());
    if (!result.Message.empty()) ShowMessage(QString::fromStdString(result.Message), over);
    return result.Ok;
}

bool ProgramStrategyHost::SavePlayer(QWidget* over) {
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function.
    const PlayerFileStatus status =
        ovanta::SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
    if (!status.Ok || !status.Message.empty()) ShowMessage(QString::fromStdString(status.Message), over);
    return status.Ok;
}

bool ProgramStrategyHost::WriteMasks(QWidget* over) {
    const StrategyMaskFileStatus status =
        WriteStrategyMasks(DataFolder(), m_game.Files.IndexMask, m_game.Files.DrillCellMask);
    if (!status.Message.empty()) ShowMessage(QString::fromStdString(status.Message), over);
    return status.Ok;
}

// Clears the error tables and tallies in memory first, then updates the panels, then writes both
// files. A failed write does not undo the reset.
bool ProgramStrategyHost::ResetErrorTables(QWidget* over) {
    ovanta::ResetErrorTables(m_game.Start.ErrorTables, m_game.Player(), m_game.WorkingTallies,
                             m_game.Start.SessionTallies);
    // The cast gives null when the table is closed or is another kind of window; the reset then
    // goes on without panels.
    if (auto* table = qobject_cast<frmtable*>(m_table.data())) {
        const PanelColors colors = m_game.ErrorPanelColors();
        const std::string full = "100%";
        table->ShowAccuracyPanel(0, colors.Back, colors.Fore, &full);
        table->ShowAccuracyPanel(1, colors.Back, colors.Fore, &full);
    }
    // Both saves are tried even if the first fails, so one bad file does not keep the other from
    // being written. True needs both.
    bool ok = true;
    const PlayerFileStatus saved = SaveDecisionTallies(m_game.WorkingTallies, m_game.Player(),
                                                       m_services.Players, m_game.PlayerNumber());
    if (!saved.Ok) {
        ShowMessage(QString::fromStdString(saved.Message), over);
        ok = false;
    }
    const PlayerFileStatus written =
        CompanionFiles::WriteErrorTables(DataFolder(), m_game.PlayerNumber(), m_game.Start.ErrorTables);
    if (!written.Ok) {
        ShowMessage(QString::fromStdString(written.Message), over);
        ok = false;
    }
    return ok;
}

void ProgramStrategyHost::ShowMessage(const QString& text, QWidget* over) {
    m_services.Notices.ShowMessage(text, over);
}

void ProgramStrategyHost::StyleForm(QWidget& window) {
    ovanta::StyleForm(window, m_services.Look, m_game.Player());
}

void ProgramStrategyHost::ShowHelp(int context) {
    m_services.Help.ShowHelp(context);
}

void ProgramStrategyHost::ToggleBalloons(QAbstractButton& button, QWidget* over) {
    const PlayerFileStatus status = ovanta::ToggleBalloons(button, m_game.Player(), m_services.Balloons,
                                                           m_services.Players, m_game.PlayerNumber());
    if (!status.Ok) ShowMessage(QString::fromStdString(status.Message), over);
}

bool ProgramStrategyHost::BalloonsOn() {
    return !BalloonsOff(m_game.Player());
}

void ProgramStrategyHost::IntroduceScreen(int screen) {
    if (m_introduce) m_introduce(screen);
}

// Prefers the introducer that knows the window and falls back to the one for the table. With
// neither set nothing happens.
void ProgramStrategyHost::IntroduceScreenFor(QWidget* window, int screen) {
    if (m_introduceFor)
        m_introduceFor(window, screen);
    else
        IntroduceScreen(screen);
}

// The order matters: the step timer is stopped first, then the peek data is refreshed, and only
// then are the lines made from it. Without the refresh they would show the earlier state. The
// timer is not started again here.
CountPeek ProgramStrategyHost::CountPeekLines() {
    if (auto* table = qobject_cast<frmtable*>(m_table.data())) table->StepTimer().stop();
    RefreshPeekData(m_game);
    return MakeCountPeek(m_game.Peek);
}

// The calculator is a table tool of a later folder; it opens by its tool name.
bool ProgramStrategyHost::CanOpenTrueCountCalculator() {
    return m_services.Tools.Has(QStringLiteral("true count calculator"));
}

void ProgramStrategyHost::OpenTrueCountCalculator(QWidget* over) {
    // The tool needs a parent by reference, so the table stands in when no window is given; with
    // neither, nothing opens.
    QWidget* parent = over != nullptr ? over : m_table.data();
    if (parent != nullptr)
        m_services.Tools.Open(QStringLiteral("true count calculator"), {*parent, m_game, m_services});
}

void ProgramStrategyHost::OpenReport(QWidget* over, const ReportRequest& request) {
    if (m_services.Reports) m_services.Reports(over, request);
}

}  // namespace ovanta
