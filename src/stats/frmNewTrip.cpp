/*
 * Asks whether to start a new trip or a new session, and carries out the start of a session. The
 * dialog fills its fields from the player record; its two start buttons set the choice and close
 * it, and done writes the bankroll and the switches back on the way out. StartNewSession runs the
 * dialog, or skips it in tournament mode, and then resets the bankroll if needed, starts the
 * session log, reports the start to the services and saves the player. That order matters, since
 * the log start uses the table's money and the save must come after the session is counted.
 */
#include "stats/frmNewTrip.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "engine/PlayerFile.h"
#include "engine/SessionStart.h"
#include "game/Game.h"
#include "round/HandMoney.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 944;
constexpr int kIntroduceScreen = 179;

// Signals are blocked so that filling in the box does not look like a change by the user.
void SetBox(QCheckBox* box, std::int16_t flag) {
    const QSignalBlocker blocker(box);
    box->setChecked(FlagSet(flag));
}

// The record keeps switches as 16-bit words, -1 for ticked and 0 for clear.
std::int16_t BoxFlag(const QCheckBox* box) {
    return box->isChecked() ? std::int16_t{-1} : std::int16_t{0};
}

}  // namespace

frmNewTrip::frmNewTrip(Game& game, Services& services, QWidget* parent,
                       std::function<void(int)> introduceScreen)
    : QDialog(parent), m_game(game), m_services(services) {
    setObjectName(QStringLiteral("frmNewTrip"));
    setWindowTitle(QStringLiteral("New Trip/Session"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedWidth(420);

    auto* layout = new QVBoxLayout(this);
    auto* pnlsys = new QLabel(
        QStringLiteral(
            "Practice is divided into Trips and Trips are divided into Sessions. You can start a new Trip or "
            "Session on this screen. Whenever you start a tournament or leave tournament mode, a new "
            "session is also created."),
        this);
    pnlsys->setObjectName(QStringLiteral("pnlsys0"));
    pnlsys->setWordWrap(true);
    layout->addWidget(pnlsys);

    QFont bold = font();
    bold.setBold(true);
    auto* trip = new QGroupBox(QStringLiteral("     New Trip"), this);
    auto* tripLayout = new QFormLayout(trip);
    TripName = new QLineEdit(trip);
    TripName->setObjectName(QStringLiteral("TripName"));
    TripName->setFont(bold);
    TripName->setMaxLength(50);
    tripLayout->addRow(QStringLiteral("New Trip Name:"), TripName);
    optKeep[0] = new QCheckBox(QStringLiteral("Keep Bankroll for new Trip"), trip);
    optKeep[0]->setObjectName(QStringLiteral("optKeep0"));
    tripLayout->addRow(optKeep[0]);
    cmdNew[0] = new QPushButton(QStringLiteral("Start a New &Trip"), trip);
    cmdNew[0]->setObjectName(QStringLiteral("cmdNew0"));
    tripLayout->addRow(cmdNew[0]);
    layout->addWidget(trip);

    auto* session = new QGroupBox(QStringLiteral("     New Session"), this);
    auto* sessionLayout = new QFormLayout(session);
    optKeep[1] = new QCheckBox(QStringLiteral("Keep Bankroll for new Session"), session);
    optKeep[1]->setObjectName(QStringLiteral("optKeep1"));
    sessionLayout->addRow(optKeep[1]);
    optAll = new QCheckBox(QStringLiteral("Always start new session on program entry"), session);
    optAll->setObjectName(QStringLiteral("optAll"));
    sessionLayout->addRow(optAll);
    StartMoney = new QLineEdit(session);
    StartMoney->setObjectName(QStringLiteral("StartMoney"));
    StartMoney->setAlignment(Qt::AlignCenter);
    StartMoney->setFont(bold);
    sessionLayout->addRow(QStringLiteral("Starting Bankroll:"), StartMoney);
    cmdNew[1] = new QPushButton(QStringLiteral("Start a New &Session"), session);
    cmdNew[1]->setObjectName(QStringLiteral("cmdNew1"));
    sessionLayout->addRow(cmdNew[1]);
    layout->addWidget(session);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto* cmdhelp = new QPushButton(QStringLiteral("?"), this);
    cmdhelp->setObjectName(QStringLiteral("cmdhelp"));
    cmdhelp->setFixedSize(34, 36);
    bottom->addWidget(cmdExit);
    bottom->addWidget(cmdhelp);
    layout->addLayout(bottom);
    // Push buttons in a QDialog are auto-default, so Enter in a text field would press one of them
    // and could start a trip by accident.
    for (QPushButton* b : {cmdNew[0], cmdNew[1], cmdExit, cmdhelp})
        b->setAutoDefault(false);

    connect(cmdNew[0], &QPushButton::clicked, this, &frmNewTrip::StartTrip);
    connect(cmdNew[1], &QPushButton::clicked, this, &frmNewTrip::StartSession);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdhelp, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpContext); });
    connect(StartMoney, &QLineEdit::editingFinished, this, [this] {
        // The focus is still moving to the next widget when editingFinished arrives, so it is
        // fetched back on the next turn of the event loop. StartMoney is also the timer's context:
        // if the box is gone by then, the call is dropped.
        if (!CheckStartMoneyBox()) QTimer::singleShot(0, StartMoney, [box = StartMoney] { box->setFocus(); });
    });

    StyleForm(*this, m_services.Look, m_game.Player());
    // The fields are filled from the record before the screen is introduced, so the introduction
    // finds the finished dialog.
    const PlayerRecord& p = m_game.Player();
    StartMoney->setText(QString::fromStdString(FormatNumber(p.StartingMoney, "##,##0")));
    SetBox(optKeep[0], p.KeepBankrollFlags.Trip);
    SetBox(optKeep[1], p.KeepBankrollFlags.Session);
    SetBox(optAll, p.NewSessionOnStart);
    // Suggests a name from the next number: trip 4 offers "Trip5". The sum is made in 64 bits, so
    // the largest 32-bit trip number does not overflow.
    TripName->setText(QStringLiteral("Trip%1").arg(std::int64_t{p.TripNumber} + 1));
    if (introduceScreen) introduceScreen(kIntroduceScreen);
}

// Checks the box when its editing ends. A number is put back in the form CheckStartMoney gives it;
// a non-number is reported and left in the box to be corrected. The record is not touched here,
// only in done.
bool frmNewTrip::CheckStartMoneyBox() {
    const std::optional<StartMoneyValue> value = CheckStartMoney(StartMoney->text().trimmed().toStdString());
    if (!value) {
        m_services.Notices.ShowMessage(QString::fromLatin1(kStartMoneyNotNumeric), this);
        return false;
    }
    const QSignalBlocker blocker(StartMoney);
    StartMoney->setText(QString::fromStdString(value->Text));
    return true;
}

void frmNewTrip::StartTrip() {
    // AddTrip works with a local copy, which reaches the record only after the trip is stored, so
    // a failure cannot leave a half-changed number behind.
    std::int32_t trip = m_game.Player().TripNumber;
    if (!m_services.Database.AddTrip(trip, TripName->text().toStdString())) {
        // TripNumber stays; the dialog stays open for another try or Exit.
        m_services.Notices.ShowMessage(QStringLiteral("The new trip was not stored: %1")
                                           .arg(QString::fromStdString(m_services.Database.LastError())),
                                       this);
        return;
    }
    m_game.Player().TripNumber = trip;
    // Set before accept, because exec returns once the dialog is closed and the caller then reads
    // Choice.
    m_choice = NewTripChoice::Trip;
    accept();
}

// Only records the choice; the session itself is started by the code that opened the dialog.
void frmNewTrip::StartSession() {
    m_choice = NewTripChoice::Session;
    accept();
}

// accept, reject and the title bar's close button all lead here, so Exit keeps edits to the money
// and the switches too. The record is written before QDialog::done, so it is up to date when exec
// returns.
void frmNewTrip::done(int result) {
    // Unload, however the dialog closes: the bankroll box (a non-number keeps the old amount) and
    // the switches go to the record.
    PlayerRecord& p = m_game.Player();
    if (const std::optional<StartMoneyValue> value =
            CheckStartMoney(StartMoney->text().trimmed().toStdString())) {
        // Both fields are set from the same whole amount so that they cannot drift apart.
        p.StartingMoney = Money::FromWhole(value->Whole);
        p.StartingMoneyWhole = value->Whole;
    }
    p.KeepBankrollFlags.Trip = BoxFlag(optKeep[0]);
    p.KeepBankrollFlags.Session = BoxFlag(optKeep[1]);
    p.NewSessionOnStart = BoxFlag(optAll);
    QDialog::done(result);
}

// Returns None when the player leaves the dialog without a choice, and otherwise Trip or Session,
// even if the log start or the save reported an error. The caller supplies the bankroll reset; an
// empty function skips it.
NewTripChoice StartNewSession(Game& game, Services& services, QWidget* parent,
                              const std::function<void()>& resetBankroll,
                              const std::function<void(int)>& introduceScreen) {
    PlayerRecord& p = game.Player();
    // Every mode other than 2 counts as a tournament here. It gets a session without a question,
    // so the choice stays at Session.
    const bool tournament = p.TournamentMode != 2;
    NewTripChoice choice = NewTripChoice::Session;
    if (tournament) {
        // Added in 64 bits and then clamped, so a counter at the 32-bit maximum does not overflow.
        p.SessionCounter = ClampTo32(std::int64_t{p.SessionCounter} + 1);
    } else {
        frmNewTrip dialog(game, services, parent, introduceScreen);
        dialog.exec();
        choice = dialog.Choice();
        // Leaves before the bankroll, the log and the session count are touched.
        if (choice == NewTripChoice::None) return choice;
    }
    // The keep flags are read after the dialog has closed, so they hold what the player just
    // ticked. The reset has to run before UserMoney below, so that the log starts with the money
    // left after it.
    if (ResetsBankroll(choice, tournament, p.KeepBankrollFlags.Trip, p.KeepBankrollFlags.Session) &&
        resetBankroll)
        resetBankroll();
    // The clock is read once, so that all six parts of the start time belong to the same moment.
    const LocalTime now = SystemClock().LocalNow();
    const SessionStartResult started = StartSessionLog(
        p, game.PlayerNumber(), {now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second},
        services.Log, UserMoney(game.Table));
    // A failed log start is shown but does not stop the rest: the services are still told and the
    // player is still saved.
    if (!started.Ok) services.Notices.ShowMessage(QString::fromStdString(started.Message), parent);
    services.SessionStarted(started.CheckpointWritten);
    // Saved after the session is counted, so that the record on disk holds its number.
    const PlayerFileStatus saved = SavePlayer(services.Players, p, game.PlayerNumber());
    if (!saved.Ok) services.Notices.ShowMessage(QString::fromStdString(saved.Message), parent);
    return choice;
}

}  // namespace ovanta
