/*
 * Runs the betting hub dialog: it fills its controls from the player record, opens the other
 * betting dialogs and writes the record back on closing. The strategy number sits in m_host.Player
 * and can change while the hub is open, but the strategy's name sits in the m_primary label, and
 * the unit and options in their controls, until done() copies them over. Number and name must
 * therefore move together: a handler that lets a dialog pick another strategy first keeps the old
 * pair, then has LoadOrRestore put it back if the new strategy is refused.
 */
#include "betting/frmBetNew.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "betting/BetHubModel.h"
#include "betting/BetSideCountModel.h"
#include "betting/BetStrategyFiles.h"
#include "betting/BettingBanner.h"
#include "betting/BusyCursor.h"
#include "betting/frmBetSC.h"
#include "betting/frmMultB.h"
#include "engine/BetStrategyLoad.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "platform/HelpService.h"
#include "platform/Notices.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"

namespace ovanta {

namespace {

// The parent owns the button, so callers keep the raw pointer without deleting it.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A label used as a read-only field. For m_primary the text is more than display: PrimaryName()
// and done() read it back.
QLabel* Panel(QWidget* parent, const char* name) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMinimumWidth(260);
    return panel;
}

}  // namespace

// BuildControls comes first because the lines after it use the control pointers. The host has been
// moved from by then, so the body reads m_host and not the parameter.
frmBetNew::frmBetNew(BettingHost host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("frmBetNew"));
    BuildControls();
    StyleForm(*this, m_host.Look, m_host.Player);
    setWindowTitle(QStringLiteral("Casino Ovanta Betting Strategies"));
    const PlayerRecord& player = m_host.Player;
    m_primary->setText(QString::fromStdString(player.BetStrategyName.Raw()));
    {
        // The spin box holds the value to its range of 1 to 500, so a stored 0 shows as 1, and
        // done() then stores that 1.
        const QSignalBlocker a(m_unit);
        m_unit->setValue(player.BetUnit);
    }
    m_forceShuffle->setChecked(player.ForceShuffleOnRaise != 0);
    m_warning->setChecked(GetOption(player, Opt::WarningOnBettingError));
    m_correction->setChecked(GetOption(player, Opt::AllowBetCorrection));
    m_camouflage->setChecked(GetOption(player, Opt::CamouflageButton));
    ColorBalloonButton(*m_balloons, player);
    ShowSideCountState();
    if (m_host.IntroduceScreen) m_host.IntroduceScreen(151);
}

// Creates and connects the controls only; the constructor fills in the player's values afterwards.
// Qt's parent links own everything made here.
void frmBetNew::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    AddBettingBanner(*layout, this, QStringLiteral("     Complex Betting Strategies"),
                     QStringLiteral("WebBar(2)"));
    auto* text = new QLabel(QStringLiteral("Click Attach a Strategy to use a current strategy or Define/Edit "
                                           "Strategies to create a new strategy. The units in the strategy "
                                           "will be multiplied by the Unit Size below."),
                            this);
    text->setObjectName(QStringLiteral("Panel3D2(1)"));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Primary Strategy:"), this), 0, 0);
    m_primary = Panel(this, "pnlbbbased");
    grid->addWidget(m_primary, 0, 1);
    auto* attach = Button(this, "SSAttBet", QStringLiteral("Attach a Strategy"));
    grid->addWidget(attach, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Side Count Strategy:"), this), 1, 0);
    m_sideCount = Panel(this, "pnlSCB");
    grid->addWidget(m_sideCount, 1, 1);
    auto* sideCounts = Button(this, "cmdSCB", QStringLiteral("Betting Side Counts"));
    auto* clear = Button(this, "cmdClear(2)", QStringLiteral("Clear"));
    auto* sideButtons = new QHBoxLayout;
    sideButtons->addWidget(sideCounts);
    sideButtons->addWidget(clear);
    grid->addLayout(sideButtons, 1, 2);
    layout->addLayout(grid);

    auto* middle = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    auto* unitRow = new QHBoxLayout;
    auto* unitLabel = new QLabel(QStringLiteral(" Unit Size:"), this);
    unitLabel->setObjectName(QStringLiteral("Panel3D5(1)"));
    m_unit = new QSpinBox(this);
    m_unit->setObjectName(QStringLiteral("sp(5)"));
    m_unit->setRange(1, 500);
    // Stands only until the constructor sets the player's own unit.
    m_unit->setValue(20);
    unitRow->addWidget(unitLabel);
    unitRow->addWidget(m_unit);
    unitRow->addStretch();
    options->addLayout(unitRow);
    // Each box joins the options column as it is made, so the order of the calls below is the
    // order on screen.
    const auto check = [&](const char* name, const char* caption) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        options->addWidget(box);
        return box;
    };
    m_warning = check("optx(0)", "Warning on Betting Error");
    m_correction = check("optx(7)", "Allow Bet Correction");
    m_camouflage = check("optx(1)", "Camouflage Button");
    m_forceShuffle = check("optx(6)", "Force shuffle on big raise");
    options->addStretch();
    middle->addLayout(options, 1);
    auto* commands = new QVBoxLayout;
    auto* modify = Button(this, "Command3D3(0)", QStringLiteral("Modify Current Strategy"));
    auto* define = Button(this, "cmddefinebet", QStringLiteral("Define/Edit Strategies"));
    auto* display = Button(this, "Command3D3(1)", QStringLiteral("Display Current Strategy"));
    auto* assemble = Button(this, "cmdMultB", QStringLiteral("Assemble Multi-Strategy"));
    for (QPushButton* b : {modify, define, display, assemble})
        commands->addWidget(b);
    commands->addStretch();
    middle->addLayout(commands);
    layout->addLayout(middle);

    auto* bottom = new QHBoxLayout;
    m_balloons = Button(this, "cmdball", QStringLiteral("?"));
    auto* help = Button(this, "cmdhelp", QStringLiteral("&Help"));
    auto* exit = Button(this, "cmdInit", QStringLiteral("E&xit"));
    bottom->addWidget(m_balloons);
    bottom->addStretch();
    bottom->addWidget(help);
    bottom->addWidget(exit);
    layout->addLayout(bottom);

    connect(attach, &QPushButton::clicked, this, &frmBetNew::AttachStrategy);
    connect(define, &QPushButton::clicked, this, &frmBetNew::DefineStrategies);
    // Modify and Display share one handler; the flag tells OpenCurrent whether the strategy must
    // be loaded again afterwards.
    connect(modify, &QPushButton::clicked, this, [this] { OpenCurrent(true); });
    connect(display, &QPushButton::clicked, this, [this] { OpenCurrent(false); });
    connect(assemble, &QPushButton::clicked, this, &frmBetNew::AssembleSet);
    connect(sideCounts, &QPushButton::clicked, this, &frmBetNew::EditSideCounts);
    connect(clear, &QPushButton::clicked, this, &frmBetNew::ClearSideCounts);
    // accept() ends in done(), as does closing the window or pressing Escape, so the settings are
    // stored on each of these ways out.
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.Help) m_host.Help->ShowHelp(kBettingHubHelp);
    });
    connect(m_balloons, &QPushButton::clicked, this, [this] {
        // Both pointers are dereferenced in the call, so the button does nothing unless the host
        // supplies the two of them.
        if (m_host.Balloons && m_host.Players)
            ToggleBalloons(*m_balloons, m_host.Player, *m_host.Balloons, *m_host.Players,
                           m_host.PlayerNumber);
    });
}

QString frmBetNew::PrimaryName() const {
    return m_primary->text().trimmed();
}

void frmBetNew::Notice(const QString& text) {
    m_host.Messages.ShowMessage(text, this);
}

// The window is modal and lives on the stack, so its outcome has to be taken after exec() returns
// and before this method ends.
BetConfiguratorOutcome frmBetNew::RunConfigurator(const BetConfiguratorRequest& request) {
    if (ShowConfigurator) return ShowConfigurator(request);
    FRMSIMBET window(m_host, request, this);
    window.exec();
    return window.Outcome();
}

// Call this after the player's number has been set, passing the pair that was valid before. With
// strategy 4 in play and 9 just picked, a refusal shows the loader's message and returns the
// record to 4 and the label to the old name. Nothing is saved here.
void frmBetNew::LoadOrRestore(std::int32_t number, const QString& name) {
    if (!m_host.LoadBetStrategy) return;
    const BetLoadResult result = m_host.LoadBetStrategy();
    // Any other status counts as a refusal.
    if (result.status == BetLoadStatus::Loaded) return;
    // The table keeps playing the strategy it had: the player must name that one.
    Notice(QString::fromStdString(result.message));
    m_host.Player.BetStrategyNumber = number;
    m_primary->setText(name);
}

// The configurator's outcome brings back only the name to show; this method never sets the number
// itself, so the old one is read before the window opens.
void frmBetNew::AttachStrategy() {
    const std::int32_t before = m_host.Player.BetStrategyNumber;
    const QString beforeName = m_primary->text();
    const BetConfiguratorOutcome outcome = RunConfigurator({-1, false, 0, false, true});
    if (outcome.Attached) m_primary->setText(outcome.AttachedText);
    // Runs even when nothing was attached; the number and name kept above are then simply the
    // current ones.
    LoadOrRestore(before, beforeName);
    if (m_host.SavePlayer) m_host.SavePlayer();
}

// The outcome is dropped on purpose of the flow: defining a strategy leaves the label alone, and
// the notice tells the player how to attach it.
void frmBetNew::DefineStrategies() {
    RunConfigurator({0, false, 0, false, false});
    Notice(
        QStringLiteral("Note: If you wish to set a user strategy for this player, you need to hit ATTACH a "
                       "STRATEGY and click on a User Strategy."));
}

// HubOpenFor picks the path from the number, the modify flag and whether the record is a
// multi-strategy set; this method only carries it out.
void frmBetNew::OpenCurrent(bool modify) {
    const std::int32_t n = m_host.Player.BetStrategyNumber;
    BetStrategyRecord record;
    std::string error;
    // Number 0 is the simple strategy, so no file is read for it and the record keeps its
    // defaults.
    if (n != 0) ReadBetStrategyFile(BetStrategyPath(m_host.DataFolder, n), record, error);
    const HubOpenStep step = HubOpenFor(n, modify, record.MultiStrategySet != 0);
    switch (step.Open) {
        case HubOpen::SimpleNotice:
        case HubOpen::IncludedNotice:
            Notice(QString::fromStdString(step.Notice));
            return;
        case HubOpen::MultiSet: {
            // Kept before the dialog runs, because RunMultiBetting overwrites the label when a set
            // is chosen. n still holds the old number for the same reason.
            const QString beforeName = m_primary->text();
            if (RunMultiBetting(true, n, record) != 0) LoadOrRestore(n, beforeName);
            return;
        }
        case HubOpen::Configurator:
            ShowBusyUntilIdle();
            RunConfigurator({0, !modify, n, true, false});
            // Only Modify loads the strategy again. The number and name have not changed on this
            // path, so the current ones serve as the fallback.
            if (modify) LoadOrRestore(n, m_primary->text());
            return;
    }
}

// A positive choice goes into the player record and the label at once, but is not loaded here: the
// caller must follow with LoadOrRestore, using values it kept before the call.
int frmBetNew::RunMultiBetting(bool openExisting, int setNumber, const BetStrategyRecord& setRecord) {
    frmMultB dialog(m_host, openExisting, setNumber, setRecord, this);
    // Passes the replacement on, so a configurator opened from within the dialog goes through it
    // too.
    if (ShowConfigurator) dialog.ShowConfigurator = ShowConfigurator;
    // Tested before the dialog is shown; without a number the player sees no dialog and the caller
    // gets 0, which means nothing to load.
    if (!dialog.HasNumber()) return 0;
    if (ShowMultiBetting)
        ShowMultiBetting(dialog);
    else
        dialog.exec();
    const int chosen = dialog.ChosenStrategyNumber();
    if (chosen > 0) {
        m_host.Player.BetStrategyNumber = chosen;
        m_primary->setText(dialog.SavedName());
    }
    return chosen;
}

void frmBetNew::AssembleSet() {
    const std::int32_t before = m_host.Player.BetStrategyNumber;
    const QString beforeName = m_primary->text();
    // A result of 0 means no set was chosen, so the strategy in play is left as it is.
    if (RunMultiBetting(false, 0, BetStrategyRecord{}) > 0) LoadOrRestore(before, beforeName);
}

void frmBetNew::EditSideCounts() {
    {
        // The dialog stores its values as it closes, so the label may only be refreshed after
        // exec(). It does not save the player itself; the hub's done() does that.
        frmBetSC dialog(m_host, this);
        dialog.exec();
    }
    ShowSideCountState();
}

void frmBetNew::ShowSideCountState() {
    m_sideCount->setText(
        BetSideCountActive(m_host.Player.BetSideCountTags) ? QStringLiteral("Betting SC active") : QString());
}

// Saves at once, unlike the unit and the options, which wait for the hub to close.
void frmBetNew::ClearSideCounts() {
    m_host.Player.BetSideCountTags = {};
    ShowSideCountState();
    // A host without SavePlayer is passed over silently; the notice is for a save that ran and
    // failed.
    if (m_host.SavePlayer && !m_host.SavePlayer())
        Notice(QStringLiteral("The player's settings could not be saved."));
}

void frmBetNew::done(int result) {
    if (!m_closed) {
        // Set before anything else, so that a second call, for instance while the failure notice
        // is open, does not store and save again.
        m_closed = true;
        PlayerRecord& player = m_host.Player;
        SetOption(player, Opt::WarningOnBettingError, m_warning->isChecked());
        SetOption(player, Opt::CamouflageButton, m_camouflage->isChecked());
        SetOption(player, Opt::AllowBetCorrection, m_correction->isChecked());
        // True is stored as -1, while the constructor accepts any value but 0 as true.
        player.ForceShuffleOnRaise = m_forceShuffle->isChecked() ? -1 : 0;
        player.BetUnit = static_cast<std::int16_t>(m_unit->value());
        // Only the name is copied: BetStrategyNumber was already brought up to date when the
        // strategy was chosen.
        player.BetStrategyName.Assign(m_primary->text().toStdString());
        if (m_host.SavePlayer && !m_host.SavePlayer())
            Notice(QStringLiteral("The player's settings could not be saved."));
    }
    // Reached even when saving failed, so a failed save is reported but does not hold the hub
    // open.
    QDialog::done(result);
}

}  // namespace ovanta
