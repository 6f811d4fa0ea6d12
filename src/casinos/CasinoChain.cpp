/*
 * Gives a set of casino windows one shared player and casino state, and the steps for reading,
 * previewing and applying a rule set. Read fetches a numbered record into the casino buffer;
 * ShowRules and SelectRuleSet both start from that buffer, so a successful read has to come before
 * either uses it. Messages, saving and styling go through objects the chain only borrows, while
 * hooks reach the rest of the program. A hook left empty is skipped, except that RunModal falls
 * back to the dialog's own exec.
 */
#include "casinos/CasinoChain.h"

#include <QAbstractButton>
#include <QDialog>

#include "engine/CasinoRules.h"
#include "engine/PlayerFile.h"
#include "game/PlayerStartState.h"
#include "platform/BalloonSwitch.h"
#include "platform/Notices.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"

namespace ovanta {

namespace {
constexpr std::int16_t kNoCasino = 9999;
}

// The state, player file, notices and follow-up are kept by reference and must outlive the chain;
// the folder and the hooks are moved in and owned.
CasinoChain::CasinoChain(PlayerStartState& state, PlayerFile& players, Notices& notices,
                         CasinoApplyFollowUp& followUp, std::filesystem::path programFolder,
                         CasinoChainHooks hooks)
    : m_state(state),
      m_players(players),
      m_notices(notices),
      m_followUp(followUp),
      m_programFolder(std::move(programFolder)),
      m_hooks(std::move(hooks)) {}

CasinoState& CasinoChain::Casino() {
    return m_state.Casino;
}

PlayerRecord& CasinoChain::Player() {
    return m_state.Player;
}

void CasinoChain::SetLook(FormLook* look, BalloonSwitch* balloons) {
    m_look = look;
    m_balloons = balloons;
}

void CasinoChain::Style(QWidget& window) {
    if (m_look != nullptr) StyleForm(window, *m_look, m_state.Player);
}

void CasinoChain::ColorBalloonButton(QAbstractButton& button) {
    ovanta::ColorBalloonButton(button, m_state.Player);
}

void CasinoChain::ToggleBalloons(QAbstractButton& button) {
    // Stands in when SetLook supplied no switch, so the toggle still has an object to work on; it
    // is gone when the call returns.
    BalloonSwitch local;
    BalloonSwitch& balloons = m_balloons != nullptr ? *m_balloons : local;
    const PlayerFileStatus status =
        ovanta::ToggleBalloons(button, m_state.Player, balloons, m_players, m_state.PlayerNumber);
    if (!status.Ok) ShowMessage(QString::fromStdString(status.Message), button.window());
}

CasinoFileScan CasinoChain::Scan(QWidget* parent) {
    CasinoFileScan scan = ScanCasinoFile(m_state.DataFolder, m_state.Casino);
    CasinoState& casino = m_state.Casino;
    // A scan leaves the buffer on the last record read and the cursor on its number.
    if (!scan.Records.empty()) casino.CasinoBuffer = scan.Records.back();
    // After a scan of 12 records the cursor is 12 and the buffer holds the twelfth, so a caller
    // wanting another record must read it again.
    casino.CasinoCursor = scan.Count();
    if (!scan.Message.empty() && !m_fileProblemTold) {
        m_fileProblemTold = true;
        ShowMessage(QString::fromStdString(scan.Message), parent);
    }
    return scan;
}

// Success replaces the shared casino buffer. Failure to open the file and failure to read the
// record give the same message and false.
bool CasinoChain::Read(std::int16_t recordNumber, QWidget* parent) {
    RecordFile file;
    CasinoState& casino = m_state.Casino;
    if (OpenCasinoFile(file, m_state.DataFolder, casino) &&
        ReadCasino(casino, file, recordNumber) == CasinoReadStatus::Read)
        return true;
    ShowMessage(QStringLiteral("Rule set %1 of the casino data base %2 could not be read.")
                    .arg(recordNumber)
                    .arg(QString::fromStdString(casino.CasinoFileName)),
                parent);
    return false;
}

void CasinoChain::ShowRules(std::int16_t recordNumber, QWidget* parent) {
    if (!Read(recordNumber, parent)) return;
    CasinoState& casino = m_state.Casino;
    // The name is borrowed as the title for the preview and put back afterwards.
    const std::string saved = casino.CasinoName;
    casino.CasinoName = casino.CasinoBuffer.CasinoTitle.Trimmed();
    casino.ShowCasinoRules = -1;
    // The hook has to block until the dialog closes, because the flag and the name are restored on
    // the very next lines.
    if (m_hooks.ShowSettings) m_hooks.ShowSettings();
    casino.ShowCasinoRules = 0;
    casino.CasinoName = saved;
}

bool CasinoChain::SelectRuleSet(std::int16_t recordNumber, QWidget* parent) {
    CasinoState& casino = m_state.Casino;
    if (casino.KeepRules == -1) {
        // The data base editor loads a rule set: it is confirmed in the Settings dialog first.
        casino.SettingsFolder = 0;
        ShowRules(recordNumber, parent);
    }
    // Read again after the preview, so the buffer is freshly loaded from the file when the rules
    // are applied.
    if (!Read(recordNumber, parent)) return false;
    const std::int16_t cursor = casino.CasinoCursor;
    // ApplyCasino must not see a cursor of -1 here, so the record number stands in during the
    // call; the old cursor returns afterwards, -1 included.
    if (cursor == -1) casino.CasinoCursor = recordNumber;
    ApplyCasino(casino, m_state.Player, m_followUp);
    casino.CasinoCursor = cursor;
    m_state.Player.CasinoNumber = recordNumber;
    return true;
}

// Accepts the numbers 1 to 9998. An unreadable file or record brings no message here, unlike in
// Read.
void CasinoChain::ReadBackPlayersCasino() {
    const std::int16_t number = m_state.Player.CasinoNumber;
    // Only a record of the file: 9999 (none), -1 (online) and damage leave the buffer alone.
    if (number < 1 || number >= kNoCasino) return;
    RecordFile file;
    if (OpenCasinoFile(file, m_state.DataFolder, m_state.Casino)) ReadCasino(m_state.Casino, file, number);
}

void CasinoChain::RunModal(QDialog& dialog) {
    if (m_hooks.RunModal)
        m_hooks.RunModal(dialog);
    else
        dialog.exec();
}

void CasinoChain::ShowMessage(const QString& text, QWidget* parent) {
    m_notices.ShowMessage(text, parent);
}

void CasinoChain::SavePlayer(QWidget* parent) {
    // The ovanta:: prefix selects the free function; the plain name would find this member.
    const PlayerFileStatus status = ovanta::SavePlayer(m_players, m_state.Player, m_state.PlayerNumber);
    if (!status.Ok) ShowMessage(QString::fromStdString(status.Message), parent);
}

void CasinoChain::Introduce(QWidget* window, int screen) const {
    if (m_hooks.IntroduceScreen) m_hooks.IntroduceScreen(window, screen);
}

void CasinoChain::Help(int topic) const {
    if (m_hooks.ShowHelp) m_hooks.ShowHelp(topic);
}

}  // namespace ovanta
