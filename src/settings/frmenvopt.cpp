/*
 * Runs the Settings dialog: fills its folders from the player record or a casino's rules, keeps
 * dependent controls consistent while the user clicks, and writes the result back on OK. Rule
 * options, numbered below 100, go through m_board: a click updates the board, the rules act on it
 * and SyncRuleBoxes copies it to the widgets. Options from 100 up act directly on the boxes in
 * EnvironmentBoxClicked. The constructor must build the controls before Load fills them, and
 * m_loaded holds back some handlers until then. ApplyOk collects the controls into the record and
 * saves it, refusing to close on bad input or a failed write.
 */
#include "settings/frmenvopt.h"

#include "shell/WindowFit.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "base/Format.h"
#include "engine/Options.h"
#include "platform/MessageBox.h"
#include "settings/OptionCatalogue.h"
#include "settings/SettingsFolders.h"
#include "settings/SettingsRules.h"
#include "settings/frmlocate.h"
#include "shell/ToggleBalloons.h"

namespace ovanta {
namespace {

constexpr int kUltraRealFormat = 184;
constexpr int kHeadOnFormat = 150;
constexpr int kScreenId = 183;

// Which palette role a caption is drawn with depends on the widget class and style, so all three
// are set.
void SetCaptionColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

}  // namespace

// m_player is set up from m_request because request has already been moved from; this needs
// m_request declared first and a non-null Player.
frmenvopt::frmenvopt(SettingsRequest request, QWidget* parent)
    : QDialog(parent), m_request(std::move(request)), m_player(*m_request.Player) {
    setObjectName(QStringLiteral("frmenvopt"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("vtab1"));
    // Every folder's tab in full: the dialog is as wide as its ten tabs where the screen allows.
    m_tabs->tabBar()->setUsesScrollButtons(false);
    layout->addWidget(m_tabs);
    SettingsFolderBuilder builder(*this);
    for (int f = 0; f < kSettingsFolders; ++f)
        builder.Build(f);
    // Adds the expertise buttons to the locator list after the folders are built, which fixes
    // their positions there. Load then ticks one of them, so it has to come last.
    BuildButtons();
    Load();
}

void frmenvopt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_sized) return;
    m_sized = true;
    // A screen narrower than the ten tabs (800x600) takes the bar's scroll arrows instead: every
    // folder stays reachable and OK and Locator stay on the screen.
    if (minimumSizeHint().width() > ScreenRoom(*this).width()) {
        m_tabs->tabBar()->setUsesScrollButtons(true);
        m_tabs->updateGeometry();  // the dialog's layout keeps the tabs' old least width till told
        layout()->invalidate();
        layout()->activate();
        resize(std::min(width(), ScreenRoom(*this).width()), height());
        FitToScreen(*this);
    }
    // Tall enough for the tallest folder without scrolling, where the screen allows it. A folder
    // never shown has its controls still hidden to its layout: each folder is shown once to be
    // measured, and all share the room of the folder shown.
    const auto* shown = qobject_cast<const QScrollArea*>(m_tabs->currentWidget());
    if (shown == nullptr) return;
    int tallest = 0;
    {
        // Without the blocker each switch would reach ClearLocatorMark. The pages still change,
        // since the tab bar inside sends its own signals.
        const QSignalBlocker blocker(m_tabs);
        const int current = m_tabs->currentIndex();
        for (int f = 0; f < m_tabs->count(); ++f) {
            const auto* folder = qobject_cast<const QScrollArea*>(m_tabs->widget(f));
            if (folder == nullptr || folder->widget() == nullptr) continue;
            m_tabs->setCurrentIndex(f);
            tallest = std::max(tallest, folder->widget()->sizeHint().height());
        }
        m_tabs->setCurrentIndex(current);
    }
    // With a tallest folder of 520 and a viewport of 400, 120 is added to the height, as far as
    // the screen allows. Zero or less leaves the size alone.
    const int missing = tallest - shown->viewport()->height();
    if (missing <= 0) return;
    resize(width(), std::min(height() + missing, ScreenRoom(*this).height()));
    FitToScreen(*this);  // still wholly on the screen
}

void frmenvopt::BuildButtons() {
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral(" Expertise:"), this));
    auto* group = new QButtonGroup(this);
    const char* names[] = {"", "Novice", "Experienced", "Maven"};
    for (int level = 1; level <= 3; ++level) {
        auto* b = new QRadioButton(QString::fromLatin1(names[level]), this);
        b->setObjectName(QStringLiteral("optExp(%1)").arg(level));
        group->addButton(b, level);
        foot->addWidget(b);
        m_expertise[level] = b;
        b->setProperty("helpContext", FolderHelpContext(7));
        m_locatorControls.push_back(b);
        // Switching levels toggles two buttons, the old one off and the new one on; only the
        // latter counts. m_loaded keeps out ticks made while loading.
        connect(b, &QRadioButton::toggled, this, [this, level](bool on) {
            if (on && m_loaded) SetExpertise(level);
        });
    }
    foot->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOptOK"));
    ok->setDefault(true);
    auto* locator = new QPushButton(QStringLiteral("&Locator"), this);
    locator->setObjectName(QStringLiteral("Command2"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    auto* balloons = new QPushButton(QStringLiteral("Balloons"), this);
    balloons->setObjectName(QStringLiteral("cmdball"));
    balloons->setVisible(static_cast<bool>(m_request.ToggleBalloons));
    ColorBalloonButton(*balloons, m_player);
    connect(balloons, &QPushButton::clicked, this, [this, balloons] {
        if (m_request.ToggleBalloons) m_request.ToggleBalloons(*balloons);
    });
    foot->addWidget(balloons);
    foot->addWidget(help);
    foot->addWidget(locator);
    foot->addWidget(ok);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_request.ShowHelp) m_request.ShowHelp(FolderHelpTopic(CurrentFolder()));
    });
    static_cast<QVBoxLayout*>(layout())->addLayout(foot);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (ApplyOk()) accept();
    });
    connect(locator, &QPushButton::clicked, this, &frmenvopt::OpenLocator);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int) { ClearLocatorMark(); });
}

QCheckBox* frmenvopt::OptionBox(int number) const {
    auto it = m_boxes.find(number);
    return it == m_boxes.end() ? nullptr : it->second;
}

int frmenvopt::CurrentFolder() const {
    return m_tabs->currentIndex();
}

// A folder that is out of range or disabled is ignored and the current one stays.
void frmenvopt::ShowFolder(int folder) {
    if (folder >= 0 && folder < kSettingsFolders && m_tabs->isTabEnabled(folder))
        m_tabs->setCurrentIndex(folder);
}

// Fills the controls in an order that matters: environment boxes, then the rule board, then what
// is derived from the board. Signals are blocked around the filling so that half-filled controls
// do not set each other off; the handlers that are needed are called by name.
void frmenvopt::Load() {
    m_loaded = false;
    if (m_request.Restyle) m_request.Restyle(*this, m_player);
    const bool casinoMode = m_request.CasinoRules != nullptr;
    // Expertise indexes m_expertise below, so a stored value outside 1..3 must be replaced first.
    if (m_player.Expertise < 1 || m_player.Expertise > 3) m_player.Expertise = 1;
    {
        QSignalBlocker b(m_expertise[m_player.Expertise]);
        m_expertise[m_player.Expertise]->setChecked(true);
    }
    if (casinoMode)
        for (int f = 4; f < kSettingsFolders; ++f)
            m_tabs->setTabEnabled(f, false);

    {
        QSignalBlocker b1(m_decks), b2(m_otherPlayers), b3(m_burnCards), b4(m_penetration);
        m_decks->setValue(m_player.Decks);
        m_otherPlayers->setValue(m_player.Players);
        m_burnCards->setValue(m_player.BurnCards);
        m_penetration->setValue(m_player.DealPercent);
    }
    // Environment boxes first: Double Exposure among the rules clears "Peek at dealer down card".
    for (auto& [n, box] : m_boxes) {
        if (n < 100) continue;
        QSignalBlocker b(box);
        box->setChecked(GetOption(m_player, n));
    }
    // A second pass, so that the handlers find the environment boxes already filled from the
    // record.
    for (const auto& [n, box] : m_boxes)
        if (n >= 100) EnvironmentBoxClicked(n, box->isChecked());

    m_board = RuleBoard{};
    m_board.Decks = m_player.Decks;
    m_board.PeekDownCard = GetOption(m_player, 118);
    m_board.DeckEdits = m_player.DeckEdits;
    // A stored mode outside 0..2 counts as 2; the value is used as an index into the three choice
    // buttons.
    m_board.TournamentChoice =
        m_player.TournamentMode >= 0 && m_player.TournamentMode <= 2 ? m_player.TournamentMode : 2;
    // Filling the boxes runs their rules, in number order, as a click would.
    for (int n = 0; n < 100; ++n) {
        if (!FindOptionBox(n)) continue;
        bool on = casinoMode ? m_request.CasinoRules->RuleOn(n) : GetOption(m_player, n);
        SetRuleBox(m_board, n, on);
    }
    ApplySubOptionStates(m_board);
    SyncRuleBoxes();

    {
        QSignalBlocker b1(m_hardDouble), b2(m_softDouble);
        // The board's rules may have changed ticks since the record was read, so the entries are
        // looked up on a copy carrying the board's ticks. m_player itself is left alone here.
        PlayerRecord shown = m_player;
        for (int n = 0; n < 100; ++n)
            SetOption(shown, n, m_board.Ticked[n]);
        int hard = HardDoubleEntryFor(shown);
        m_hardDouble->setCurrentIndex(hard);
        if (hard < 0) m_hardDouble->setPlaceholderText(QString::fromLatin1(kHardDoubleDesignText));
        m_softDouble->setCurrentIndex(SoftDoubleEntryFor(shown));
    }

    LoadTournament();
    LoadControls();
    // A casino's rules are shown, not changed: OK keeps the player's own, so the boxes take no click.
    const bool rulesReadOnly = casinoMode && !m_request.KeepRules;
    for (int n = 0; n < 100; ++n)
        if (QCheckBox* box = OptionBox(n)) {
            box->setAttribute(Qt::WA_TransparentForMouseEvents, rulesReadOnly);
            box->setFocusPolicy(rulesReadOnly ? Qt::NoFocus : Qt::StrongFocus);
        }
    for (QWidget* doubles : {static_cast<QWidget*>(m_hardDouble), static_cast<QWidget*>(m_softDouble)}) {
        doubles->setAttribute(Qt::WA_TransparentForMouseEvents, rulesReadOnly);
        doubles->setFocusPolicy(rulesReadOnly ? Qt::NoFocus : Qt::StrongFocus);
    }
    // Folder 0 is the fallback: if the folder asked for below cannot be shown, such as folder 5 in
    // casino mode, this one stays on view.
    ShowFolder(0);
    if (m_request.HelperOptionsRequest) {
        ShowFolder(6);
    } else if (m_request.TournamentSetupRequest) {
        ShowFolder(8);
        // A request for tournament setup is not to open on choice 2, so choice 1 is ticked
        // instead; a stored 0 or 1 is kept.
        if (m_tournamentChoice[2]->isChecked()) m_tournamentChoice[1]->setChecked(true);
    } else {
        ShowFolder(m_request.Folder);
    }
    setWindowTitle(QStringLiteral("Settings: ") + QString::fromStdString(m_request.CasinoName));
    // Has to come before the calls below, which pass it to LimitPenetration as Loaded; with false
    // the bar would escape its upper limits.
    m_loaded = true;
    ApplyPenetrationLimits();
    ClampOtherPlayers();
    DoExpert();
    if (m_request.IntroduceScreen) m_request.IntroduceScreen(kScreenId);
}

// Copies the board to the widgets with signals blocked, since a tick made here would otherwise
// count as a click and run the rules again.
void frmenvopt::SyncRuleBoxes() {
    for (int n = 0; n < 100; ++n) {
        QCheckBox* box = OptionBox(n);
        if (!box) continue;
        QSignalBlocker b(box);
        box->setChecked(m_board.Ticked[n]);
        box->setEnabled(m_board.Enabled[n]);
    }
    if (QCheckBox* peek = OptionBox(118)) {
        QSignalBlocker b(peek);
        peek->setChecked(m_board.PeekDownCard);
    }
    if (m_board.TournamentChoice >= 0 && m_board.TournamentChoice <= 2) {
        QSignalBlocker b(m_tournamentChoice[m_board.TournamentChoice]);
        m_tournamentChoice[m_board.TournamentChoice]->setChecked(true);
    }
    if (m_decks->value() != m_board.Decks) {
        QSignalBlocker b(m_decks);
        m_decks->setValue(m_board.Decks);
        ApplyPenetrationLimits();
    }
}

void frmenvopt::RuleBoxClicked(int n, bool ticked) {
    m_board.Ticked[n] = ticked;
    // Decks, the peek box and the tournament choice can change without passing through the board,
    // so they are read back before the rules run. Otherwise SyncRuleBoxes would put old values
    // back over the user's.
    m_board.Decks = m_decks->value();
    m_board.PeekDownCard = OptionBox(118) && OptionBox(118)->isChecked();
    for (int i = 0; i < 3; ++i)
        if (m_tournamentChoice[i]->isChecked()) m_board.TournamentChoice = i;
    RuleBoxChanged(m_board, n, ticked);
    SyncRuleBoxes();
}

void frmenvopt::EnvironmentBoxClicked(int n, bool ticked) {
    // Signals are not blocked here, so a box changed this way can run its own handler. The chain
    // ends by itself: ticking 118 unticks 117, and an unticked 117 changes nothing further.
    auto set = [this](int number, bool on) {
        if (QCheckBox* box = OptionBox(number); box && box->isChecked() != on) box->setChecked(on);
    };
    switch (n) {
        case 106:
            // Options 106 and 108 are tied: 108 is not to stay on without 106, so each handler
            // moves the other box.
            if (!ticked) set(108, false);
            break;
        case 108:
            if (ticked) set(106, true);
            break;
        case 102:
            if (!ticked) ApplyPenetrationLimits();
            break;
        case 117:
            if (ticked) set(118, false);
            break;
        case 118:
            if (ticked) set(117, false);
            // With rule 14 ticked the peek box does not stay on: the tick is taken back at once,
            // after 117 has already been cleared.
            if (ticked && OptionBox(14) && OptionBox(14)->isChecked()) set(118, false);
            break;
        case 144:
            if (ticked && m_tournamentBoxes[3]) m_tournamentBoxes[3]->setChecked(false);
            break;
        case 128:
            if (m_loaded) ClampOtherPlayers();
            break;
        case 186:
        case 187:
            // The look changes at once, not only on OK.
            if (!m_loaded) break;
            for (const int look : {186, 187})
                if (QCheckBox* box = OptionBox(look)) SetOption(m_player, look, box->isChecked());
            if (m_request.Restyle) m_request.Restyle(*this, m_player);
            // Comes after Restyle so the colours by expertise level are the last ones set.
            DoExpert();
            break;
        default:
            break;
    }
}

// Pulls the bar back into its permitted range and shows the value. With option 102 off, 1 deck and
// 3 other players, a bar at 75 ends at 60. It must run again after a change of decks, other
// players or option 102.
void frmenvopt::ApplyPenetrationLimits() {
    PenetrationContext c{m_loaded, OptionBox(102)->isChecked(), m_decks->value(), m_otherPlayers->value()};
    int limited = LimitPenetration(m_penetration->value(), c);
    if (limited != m_penetration->value()) {
        QSignalBlocker b(m_penetration);
        m_penetration->setValue(limited);
    }
    static_cast<QLabel*>(m_penetrationLabel)->setText(QString::number(limited));
}

void frmenvopt::ClampOtherPlayers() {
    int most = OtherPlayersMaximum(m_request.SeatCount, GetOption(m_player, kUltraRealFormat),
                                   OptionBox(128)->isChecked());
    if (m_otherPlayers->value() > most) {
        QSignalBlocker b(m_otherPlayers);
        m_otherPlayers->setValue(most);
    }
    // Runs even when nothing was clamped, because the limit for one deck also depends on the
    // number of other players.
    ApplyPenetrationLimits();
}

// Controls meant for a higher level than the player's turn white, the rest black: at level 2, a
// control of least level 3 is white.
void frmenvopt::DoExpert() {
    for (auto& [w, level] : m_leastLevel)
        SetCaptionColour(w, level > m_player.Expertise ? Qt::white : Qt::black);
}

// Marks are positions in m_locatorControls counted from 1, with 0 for no mark. The control goes
// back to black first, then DoExpert recolours it white if its level calls for it.
void frmenvopt::ClearLocatorMark() {
    // The locator's red mark lasts until the next folder switch or Locator click.
    if (m_locatorMark > 0 && m_locatorMark <= static_cast<int>(m_locatorControls.size()))
        SetCaptionColour(m_locatorControls[m_locatorMark - 1], Qt::black);
    m_locatorMark = 0;
    DoExpert();
}

void frmenvopt::SetExpertise(int level) {
    // Which option is set depends on the level being left, so this must precede the assignment:
    // going from 1 to 3 sets 172, from 3 to 1 sets 109.
    if (m_player.Expertise != 1)
        SetOption(m_player, 109, true);
    else
        SetOption(m_player, 172, true);
    m_player.Expertise = static_cast<std::int16_t>(level);
    DoExpert();
    if (m_request.Save) m_request.Save(m_player);
}

void frmenvopt::OpenLocator() {
    ClearLocatorMark();
    frmlocate locate(*this, m_request.Messages, this, m_request.ShowHelp);
    if (m_request.RunLocator)
        m_request.RunLocator(locate);
    else
        locate.exec();
    // Taken over only after the locator has closed, since a folder switch while it was open resets
    // m_locatorMark to 0.
    if (locate.Mark() > 0) m_locatorMark = locate.Mark();
}

void frmenvopt::LoadTournament() {
    m_startMoney->setText(QString::fromStdString(FormatStartingMoney(m_player.StartingMoney)));
    m_handCharge->setText(QString::fromStdString(FormatHandCharge(m_player.HandCharge)));
    const auto& t = m_player.TournamentSettings;
    const auto money = [](double value) { return QString::fromStdString(FormatNumber(value, "##,##0")); };
    m_minBet->setText(money(t.MinBet));
    m_maxBet->setText(money(t.MaxBet));
    m_rounds->setText(QString::number(t.Rounds));
    m_hands->setText(QString::number(m_player.RoundLength));
    m_wong->setText(QString::number(m_player.WongLevel));
    m_buyIn->setText(money(t.BuyIn));
    m_increment->setText(money(t.Increment));
    // The order has to match m_tournamentBoxes and the array in ApplyOk, which writes the same
    // four flags back.
    const std::int16_t flags[] = {m_player.RotateDeal, m_player.RotateFirstBet, m_player.SecretBetAllowed,
                                  m_player.TwoPlayersAdvance};
    for (int i = 0; i < 4; ++i) {
        QSignalBlocker b(m_tournamentBoxes[i]);
        m_tournamentBoxes[i]->setChecked(flags[i] != 0);
    }
    // The one handler loading must run: "Two Players Advance" clears "Two Players First Round".
    if (m_tournamentBoxes[3]->isChecked() && OptionBox(144)) {
        QSignalBlocker b(OptionBox(144));
        OptionBox(144)->setChecked(false);
    }
    m_handsLabel->setText(m_board.TournamentChoice == 0 ? QStringLiteral(" Minutes per round")
                                                        : QStringLiteral(" Hands per round"));
}

bool frmenvopt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == m_startMoney || watched == m_handCharge))
        MoneyBoxLeft(static_cast<QLineEdit*>(watched));
    return QDialog::eventFilter(watched, event);
}

// Serves both the focus change and OK. Good text is rewritten in its normal form, so a hand charge
// of 2.75 becomes 2.50; text that is no number is reported, left as typed, and gets the focus
// back.
bool frmenvopt::MoneyBoxLeft(QLineEdit* box) {
    const bool start = box == m_startMoney;
    const std::string text = box->text().toStdString();
    auto value = start ? NormaliseStartingMoney(text) : NormaliseHandCharge(text);
    if (!value) {
        if (m_request.Messages)
            m_request.Messages->InputError(
                QString::fromLatin1(start ? kStartMoneyMessage : kHandChargeMessage), this);
        box->setFocus();
        return false;
    }
    box->setText(QString::fromStdString(start ? FormatStartingMoney(*value) : FormatHandCharge(*value)));
    return true;
}

bool frmenvopt::ApplyTournament() {
    // Initialised by position, so the sequence must stay that of the fields in TournamentTexts.
    TournamentTexts texts{m_minBet->text().toStdString(),    m_maxBet->text().toStdString(),
                          m_rounds->text().toStdString(),    m_buyIn->text().toStdString(),
                          m_increment->text().toStdString(), m_hands->text().toStdString(),
                          m_wong->text().toStdString()};
    TournamentCheck check = CheckTournamentTexts(texts);
    m_minBet->setText(QString::fromStdString(texts.MinBet));
    m_maxBet->setText(QString::fromStdString(texts.MaxBet));
    if (check.Failed != TournamentBox::None) {
        if (m_request.Messages) m_request.Messages->InputError(QString::fromLatin1(check.Message), this);
        ShowFolder(check.Folder);
        // Indexed by TournamentBox, with the null entry for None; a change to the enum's order
        // must be repeated here.
        QLineEdit* boxes[] = {nullptr, m_minBet, m_maxBet, m_rounds, m_buyIn, m_increment, m_hands, m_wong};
        if (QLineEdit* focus = boxes[static_cast<int>(check.Failed)]) focus->setFocus();
        return false;
    }
    m_rounds->setText(QString::fromStdString(texts.Rounds));
    m_hands->setText(QString::fromStdString(texts.Hands));
    m_wong->setText(QString::fromStdString(texts.Wong));
    m_buyIn->setText(QString::fromStdString(texts.BuyIn));
    m_increment->setText(QString::fromStdString(texts.Increment));
    const TournamentValues& v = check.Values;
    m_player.TournamentSettings.MinBet = v.MinBet;
    m_player.TournamentSettings.MaxBet = v.MaxBet;
    m_player.TournamentSettings.Rounds = v.Rounds;
    m_player.RoundLength = v.Hands;
    m_player.WongLevel = v.Wong;
    m_player.TournamentSettings.BuyIn = v.BuyIn;
    m_player.TournamentSettings.Increment = v.Increment;
    return true;
}

bool frmenvopt::ApplyOk() {
    // A failed write of names.dat must not leave memory ahead of the file: the record and the
    // run's copies go back to what they were, and the dialog stays open for another try.
    const PlayerRecord recordBefore = m_player;
    const std::optional<TableRunState> runBefore =
        m_request.Run ? std::optional<TableRunState>(*m_request.Run) : std::nullopt;
    const auto restore = [&] {
        m_player = recordBefore;
        if (runBefore) *m_request.Run = *runBefore;
    };
    const bool casinoMode = m_request.CasinoRules != nullptr;
    // In casino mode the boxes show the casino's rules, which must not overwrite the player's own
    // unless KeepRules is set.
    const bool takeRules = !casinoMode || m_request.KeepRules;
    if (takeRules) {
        for (int n = 0; n < 100; ++n)
            if (QCheckBox* box = OptionBox(n)) SetOption(m_player, n, box->isChecked());
        // The tens Spanish 21 took out belong with the rules shown.
        m_player.DeckEdits = m_board.DeckEdits;
    }
    for (const auto& [n, box] : m_boxes)
        if (n >= 100) SetOption(m_player, n, box->isChecked());
    // The head-on option survives only with tournament choice 2 and option 38 off. Option 38 is
    // read from the record, so the rule boxes must have been stored before.
    if (!(m_tournamentChoice[2]->isChecked() && !GetOption(m_player, 38)))
        SetOption(m_player, kHeadOnFormat, false);
    m_player.Decks = static_cast<std::int16_t>(m_decks->value());
    m_player.DealPercent = static_cast<std::int16_t>(m_penetration->value());
    m_player.Players = static_cast<std::int16_t>(m_otherPlayers->value());
    m_player.BurnCards = static_cast<std::int16_t>(m_burnCards->value());
    // A money text still not numeric refuses OK with its own message rather than storing junk.
    for (QLineEdit* money : {m_startMoney, m_handCharge})
        if (!MoneyBoxLeft(money)) {
            ShowFolder(4);
            return false;
        }
    // Both dereferences rely on the loop above having returned for a text that is not a number.
    m_player.StartingMoney = *NormaliseStartingMoney(m_startMoney->text().toStdString());
    m_player.HandCharge = *NormaliseHandCharge(m_handCharge->text().toStdString());
    ApplyControls();
    // The player file gets the record once OK's last change is made; a refused OK still writes
    // what it applied before the tournament checks. The Save callback shows the write-error
    // message itself when it fails.
    const auto save = [this, casinoMode] {
        // Casino mode and a request without a Save callback count as success, so OK can still
        // close the dialog.
        return casinoMode || !m_request.Save || m_request.Save(m_player);
    };
    if (!ApplyTournament()) {
        // The restore is for a failed write only; after a successful one the record keeps what was
        // applied before the refusal.
        if (!save()) restore();
        return false;
    }
    ApplyTrueCountButtons();
    for (int i = 0; i < 3; ++i)
        if (m_tournamentChoice[i]->isChecked()) m_player.TournamentMode = static_cast<std::int16_t>(i);
    if (m_player.TournamentMode != 2) SetOption(m_player, kUltraRealFormat, false);
    std::int16_t* flags[] = {&m_player.RotateDeal, &m_player.RotateFirstBet, &m_player.SecretBetAllowed,
                             &m_player.TwoPlayersAdvance};
    // -1 is the stored form of a ticked box; loading accepts any nonzero value.
    for (int i = 0; i < 4; ++i)
        *flags[i] = m_tournamentBoxes[i]->isChecked() ? -1 : 0;
    if (!save()) {
        restore();
        return false;
    }
    return true;
}

}  // namespace ovanta
