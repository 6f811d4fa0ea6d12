/*
 * Carries out the shuffle windows' requests by passing them to the running game and the program's
 * services. The player record and the random engine are the game's own, handed out by reference,
 * so changes made through them act on the game directly. Calls that write player files get a
 * status back, and a failure is shown as a message over the window that asked.
 */
#include "shuffle/ProgramShuffleHost.h"

#include <QFileDialog>

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "platform/QtPath.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"
#include "shell/frmabout.h"

namespace ovanta {

ProgramShuffleHost::ProgramShuffleHost(Game& game, Services& services, std::function<void()> hideHelper)
    : m_game(game), m_services(services), m_hideHelper(std::move(hideHelper)) {}

PlayerRecord& ProgramShuffleHost::Player() {
    return m_game.Player();
}
RandomEngine& ProgramShuffleHost::Random() {
    return m_game.Random;
}
std::filesystem::path ProgramShuffleHost::DataFolder() {
    return m_services.DataFolder;
}

bool ProgramShuffleHost::SavePlayer(QWidget* over) {
    // Qualified because inside the class the plain name would find the member function, which
    // takes other arguments. StyleForm and ToggleBalloons below do the same.
    const PlayerFileStatus status =
        ovanta::SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
    // A successful save can carry a message too; it is shown, and the result is still true.
    if (!status.Ok || !status.Message.empty()) ShowMessage(QString::fromStdString(status.Message), over);
    return status.Ok;
}

std::int32_t ProgramShuffleHost::LastShuffleNumber() {
    NamesHeaderRecord header;
    // A header that cannot be read gives 0 without a message, so the caller cannot tell it from a
    // stored 0.
    return m_services.Players.ReadHeader(header).Ok ? header.LastShuffleNumber : 0;
}

bool ProgramShuffleHost::WriteLastShuffleNumber(std::int32_t number, QWidget* over) {
    NamesHeaderRecord header;
    // The header is read first so that writing it back changes the shuffle number and keeps the
    // other fields. If the read fails, nothing is written.
    PlayerFileStatus status = m_services.Players.ReadHeader(header);
    if (status.Ok) {
        header.LastShuffleNumber = number;
        status = m_services.Players.WriteHeader(header);
    }
    if (!status.Ok) ShowMessage(QString::fromStdString(status.Message), over);
    return status.Ok;
}

void ProgramShuffleHost::ShowMessage(const QString& text, QWidget* over) {
    m_services.Notices.ShowMessage(text, over);
}

bool ProgramShuffleHost::AskYesNo(const QString& title, const QString& text, QWidget* over) {
    return m_services.Messages.Confirm(title, text, over);
}

void ProgramShuffleHost::Alert(const QString& text, QWidget* over) {
    m_services.Messages.Ask(QStringLiteral("OVShuffle"), text, MessageBox::Buttons::Ok,
                            MessageBox::Icon::None, over);
}

std::optional<std::filesystem::path> ProgramShuffleHost::PickFile(const QString& title, bool save,
                                                                  QWidget* over) {
    // The process's current folder is never changed: the dialog starts in the data folder.
    QFileDialog dialog(over, title, QtPath(m_services.DataFolder), QStringLiteral("Shuffles (*.shf)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a new file; opening takes only one that exists.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Completes a name typed without an extension: "mine" becomes "mine.shf".
    dialog.setDefaultSuffix(QStringLiteral("shf"));
    // Cancelling the dialog gives no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

void ProgramShuffleHost::StyleForm(QWidget& window) {
    ovanta::StyleForm(window, m_services.Look, m_game.Player());
}

void ProgramShuffleHost::ShowHelp(int context) {
    m_services.Help.ShowHelp(context);
}

void ProgramShuffleHost::ToggleBalloons(QAbstractButton& button, QWidget* over) {
    const PlayerFileStatus status = ovanta::ToggleBalloons(button, m_game.Player(), m_services.Balloons,
                                                           m_services.Players, m_game.PlayerNumber());
    if (!status.Ok) ShowMessage(QString::fromStdString(status.Message), over);
}

bool ProgramShuffleHost::BalloonsOn() {
    return !BalloonsOff(m_game.Player());
}

void ProgramShuffleHost::HideHelper() {
    // The callback is optional, and calling an empty std::function would throw.
    if (m_hideHelper) m_hideHelper();
}

QString ProgramShuffleHost::VersionText() {
    const frmabout::Version v = frmabout::ProgramVersion();
    // The 2 is fixed text; minor 3 and revision 14 would give "OVShuffle V2.3.14".
    return QStringLiteral("OVShuffle V2.%1.%2").arg(v.Minor).arg(v.Revision);
}

Waits* ProgramShuffleHost::EditorWaits() {
    // The pointer is only lent: TableWaits keeps ownership, and the result is null while it holds
    // nothing.
    return m_services.TableWaits.get();
}

void ProgramShuffleHost::PlayShuffleSound() {
    m_services.Effects.PlaySoundEffect(SoundEffects::kShuffle);
}

}  // namespace ovanta
