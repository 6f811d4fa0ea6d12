#include "shell/frmwho.h"

#include <QApplication>
#include <QAudioDevice>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/FileLookup.h"
#include "engine/CasinoApplyFollowUp.h"
#include "engine/CasinoRules.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TableSettings.h"
#include "layout/LayoutScale.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"
#include "shell/ColorScheme.h"
#include "shell/NamePrompt.h"
#include "shell/NewPlayer.h"
#include "shell/PageTransition.h"
#include "shell/SetupPages.h"
#include "shell/SetupPictures.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"
#include "shell/frmabout.h"
#include "shell/frmwhoHost.h"

namespace ovanta {

namespace {

constexpr int kIntroPage = 0;
constexpr int kPlayerPage = 1;
constexpr int kFormatPage = 2;
constexpr int kExpertisePage = 3;
constexpr int kCasinoPage = 4;
constexpr int kPageCount = 6;
constexpr std::int16_t kNoCasino = 9999;
constexpr std::int16_t kMapsMarker = -1;
constexpr std::int16_t kOnlineMarker = -2;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// What ApplyCasino hands on: the table settings and the playing strategy.
class WhoCasinoFollowUp final : public CasinoApplyFollowUp {
  public:
    WhoCasinoFollowUp(PlayerStartState& state, frmwhoHost& host) : m_state(state), m_host(host) {}
    void ApplyTableSettings() override { ovanta::ApplyTableSettings(m_state.Player, m_state.Run); }
    void ReloadStrategy() override { m_host.ReloadStrategy(); }

  private:
    PlayerStartState& m_state;
    frmwhoHost& m_host;
};

LogTimestamp Today(const Clock& clock) {
    const LocalTime today = clock.LocalNow();
    return {today.Year, today.Month, today.Day, 0, 0, 0};
}

enum class LabelLook { Panel, Caption };

// A panel is a framed label, so that the common look gives it the panel colour.
QLabel* WrappedLabel(const QString& text, const char* objectName, LabelLook look) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(objectName));
    if (look == LabelLook::Panel) {
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMargin(6);
    }
    label->setWordWrap(true);
    return label;
}

}  // namespace

frmwho::frmwho(PlayerStartState& state, PlayerFile& players, PlayerStartLog& log, Notices& notices,
               frmwhoHost& host, const Settings& settings, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_players(players),
      m_log(log),
      m_notices(notices),
      m_host(host),
      m_settings(settings),
      m_services{players, log, Today(*settings.Time), [this] { m_host.ReloadStrategy(); }, {}} {
    setObjectName(QStringLiteral("frmwho"));
    setWindowTitle(QStringLiteral("User Setup"));
    m_services.AskAboutDamagedLog = [this](const std::string& error) { return AskAboutDamagedLog(error); };
    setFixedSize(640, 470);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_vtab1 = new QStackedWidget(this);
    m_vtab1->setObjectName(QStringLiteral("vtab1"));
    layout->addWidget(m_vtab1);
    m_vtab1->addWidget(BuildIntroPage());
    m_vtab1->addWidget(BuildPlayerPage());
    m_vtab1->addWidget(BuildFormatPage());
    m_vtab1->addWidget(BuildExpertisePage());
    m_vtab1->addWidget(BuildCasinoPage());
    m_vtab1->addWidget(new QWidget);
    Q_ASSERT(m_vtab1->count() == kPageCount);
    m_tran = new PageTransition(*m_vtab1);

    m_timer1 = new QTimer(this);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, [this] { DoTran1(kPlayerPage); });

    m_host.StyleForm(*this);
    // Enter is the dialog's (keyPressEvent), not whichever button holds the focus.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    Load();
}

frmwho::~frmwho() = default;

int frmwho::CurrentPage() const {
    return m_vtab1->currentIndex();
}

QWidget* frmwho::TitleStrip(const QString& text) {
    auto* strip = new QLabel(text);
    strip->setObjectName(QStringLiteral("WebBar"));
    QFont font = strip->font();
    font.setBold(true);
    strip->setFont(font);
    strip->setMargin(3);
    return strip;
}

QWidget* frmwho::PageFooter(int helpTopic, int index) {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto* ball = new QToolButton;
    ball->setObjectName(QStringLiteral("cmdball(%1)").arg(index));
    ball->setText(QStringLiteral("i"));
    ball->setToolTip(QStringLiteral("Switches the help balloons on or off."));
    ball->setAutoRaise(false);
    SetControlKind(*ball, ControlKind::PictureButton);
    ColorBalloonButton(*ball, m_host.Balloons().IsOn());
    m_cmdball.push_back(ball);
    connect(ball, &QToolButton::clicked, this, &frmwho::cmdball_Click);
    auto* help = new QToolButton;
    help->setObjectName(QStringLiteral("cmdhelp(%1)").arg(index));
    help->setText(QStringLiteral("?"));
    help->setToolTip(QStringLiteral("Help"));
    SetControlKind(*help, ControlKind::PictureButton);
    connect(help, &QToolButton::clicked, this, [this, helpTopic] { m_host.ShowHelp(helpTopic); });
    row->addWidget(ball);
    row->addWidget(help);
    return footer;
}

QWidget* frmwho::BuildIntroPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("SSPanel7"));
    picture->setPixmap(SetupPictures::Intro(QSize(640, 420)));
    layout->addWidget(picture);
    // The build's version, as --version and About show it.
    const frmabout::Version v = frmabout::ProgramVersion();
    auto* version = new QLabel(QStringLiteral("V%1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Revision));
    version->setObjectName(QStringLiteral("SSPanel8"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    return page;
}

QWidget* frmwho::BuildPlayerPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(TitleStrip(QStringLiteral("     Create/Select User")));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    auto* names = new QVBoxLayout;
    m_optNames = new QLineEdit;
    m_optNames->setObjectName(QStringLiteral("optNames"));
    m_optNames->setMaxLength(30);
    m_optNames->setToolTip(QStringLiteral("Type a new name here, or pick a player from the list."));
    ClearPromptOnTyping(*m_optNames);
    m_nameList = new QListWidget;
    m_nameList->setObjectName(QStringLiteral("optNamesList"));
    connect(m_nameList, &QListWidget::currentTextChanged, m_optNames, &QLineEdit::setText);
    connect(m_nameList, &QListWidget::itemDoubleClicked, this, &frmwho::cmdPlay_Click);
    names->addWidget(m_optNames);
    names->addWidget(m_nameList);
    body->addLayout(names, 1);

    auto* buttons = new QVBoxLayout;
    const auto button = [&](QPushButton*& target, const char* name, const QString& caption, auto slot) {
        target = new QPushButton(caption);
        target->setObjectName(QString::fromLatin1(name));
        target->setAutoDefault(false);
        connect(target, &QPushButton::clicked, this, slot);
        buttons->addWidget(target);
    };
    button(m_cmdPlay, "cmdPlay", QStringLiteral("&Play"), &frmwho::cmdPlay_Click);
    button(m_cmdNew, "cmdNew", QStringLiteral("New &User"), &frmwho::cmdNew_Click);
    button(m_cmdReset, "cmdReset", QStringLiteral("&Reset"), &frmwho::cmdReset_Click);
    button(m_cmdRemove, "cmdRemove", QStringLiteral("Remo&ve"), &frmwho::cmdRemove_Click);
    buttons->addSpacing(12);
    button(m_cmdCancel, "cmdCancel", QStringLiteral("E&xit"), &frmwho::cmdCancel_Click);
    buttons->addStretch();
    auto* decoration = new QLabel;
    decoration->setObjectName(QStringLiteral("SSPanel5"));
    decoration->setPixmap(SetupPictures::Intro(QSize(180, 150)));
    buttons->addWidget(decoration, 0, Qt::AlignHCenter);
    body->addSpacing(12);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    m_instructions = WrappedLabel(Q(UserSetupModel::kInstructions), "text1_3", LabelLook::Panel);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 0);
    bottom->addWidget(m_instructions, 1);
    bottom->addWidget(PageFooter(2, 2), 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    return page;
}

QWidget* frmwho::BuildFormatPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(TitleStrip(QStringLiteral("     Select Table Format")));
    auto* text =
        WrappedLabel(QStringLiteral("New players need to select a table format. There are eleven major table "
                                    "formats. Click on the tabs to see the formats and click on a graphic to "
                                    "switch to that format. New players should click the first table in the "
                                    "first tab."),
                     "text1_0", LabelLook::Panel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 6, 16, 0);
    body->addWidget(text);
    m_vtabN = new QTabWidget;
    m_vtabN->setObjectName(QStringLiteral("VTabN"));
    std::array<QGridLayout*, SetupPages::kFormatTabs.size()> grids{};
    for (std::size_t t = 0; t < SetupPages::kFormatTabs.size(); ++t) {
        auto* tab = new QWidget;
        grids[t] = new QGridLayout(tab);
        grids[t]->setContentsMargins(8, 8, 8, 8);
        m_vtabN->addTab(tab, QString::fromLatin1(SetupPages::kFormatTabs[t]));
    }
    std::array<int, SetupPages::kFormatTabs.size()> columns{};
    for (const SetupPages::FormatPicture& format : SetupPages::FormatPictures()) {
        const auto tab = static_cast<std::size_t>(format.Tab);
        const int column = columns[tab]++;
        const QSize size = tab == 4 ? QSize(178, 168) : QSize(262, 210);
        auto* picture = new QToolButton;
        picture->setObjectName(QStringLiteral("tab1pic(%1)").arg(format.Picture));
        picture->setIcon(QIcon(SetupPictures::TableFormat(format.Picture, size)));
        picture->setIconSize(size);
        picture->setCursor(Qt::PointingHandCursor);
        connect(picture, &QToolButton::clicked, this, [this, p = format.Picture] { tab1pic_Click(p); });
        auto* caption = WrappedLabel(QString::fromLatin1(format.Caption), "Label1", LabelLook::Caption);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setMaximumWidth(size.width() + 8);
        grids[tab]->addWidget(picture, 0, column, Qt::AlignHCenter);
        grids[tab]->addWidget(caption, 1, column);
        grids[tab]->setRowStretch(2, 1);
    }
    body->addWidget(m_vtabN, 1);
    layout->addLayout(body, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 0, 16, 0);
    bottom->addStretch();
    bottom->addWidget(PageFooter(6, 1));
    layout->addLayout(bottom);
    return page;
}

QWidget* frmwho::BuildExpertisePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(TitleStrip(QStringLiteral("     Select Your Expertise")));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(48, 0, 48, 0);
    body->addStretch();
    body->addWidget(
        WrappedLabel(QStringLiteral("Click on the button below which most closely matches your casino "
                                    "Blackjack expertise. If you do not select Maven, then the more "
                                    "complex options will be shown in white. You can still use them. But, "
                                    "it will be easier to find the simpler options."),
                     "text1_1", LabelLook::Panel));
    body->addSpacing(24);
    auto* row = new QHBoxLayout;
    const std::array<QString, 4> captions = {QString(), QStringLiteral("&Novice"),
                                             QStringLiteral("E&xperienced"), QStringLiteral("&Maven")};
    for (int i = 1; i <= 3; ++i) {
        auto* button = new QPushButton(captions[static_cast<std::size_t>(i)]);
        button->setObjectName(QStringLiteral("Command3D1_%1").arg(i));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setMinimumSize(140, 48);
        connect(button, &QPushButton::clicked, this, [this, i] { Command3D1_Click(i); });
        m_expertise[static_cast<std::size_t>(i)] = button;
        row->addWidget(button);
    }
    body->addLayout(row);
    body->addSpacing(24);
    auto* note =
        WrappedLabel(QStringLiteral("You can change the expertise setting from OPTIONS - EXPERTISE."),
                     "Label1_11", LabelLook::Caption);
    note->setAlignment(Qt::AlignCenter);
    body->addWidget(note);
    body->addStretch();
    layout->addLayout(body, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 0, 16, 0);
    bottom->addStretch();
    bottom->addWidget(PageFooter(7, 3));
    layout->addLayout(bottom);
    return page;
}

QWidget* frmwho::BuildCasinoPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);
    auto* intro =
        WrappedLabel(QStringLiteral("Casino Ovanta contains 1170 blackjack rule sets for 740 casinos. You "
                                    "can select a casino below by three different methods."),
                     "text1_2", LabelLook::Panel);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(16, 8, 16, 0);
    top->addWidget(intro);
    layout->addLayout(top);

    auto* strips = new QHBoxLayout;
    strips->setSpacing(16);
    strips->addWidget(TitleStrip(QStringLiteral("     Select Casino using Explorer Tree")), 3);
    strips->addWidget(TitleStrip(QStringLiteral("     Select Casino using Maps")), 2);
    layout->addLayout(strips);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(16, 0, 16, 0);
    body->setSpacing(16);
    auto* treeColumn = new QVBoxLayout;
    treeColumn->addWidget(
        WrappedLabel(QStringLiteral("Select a table in one of the casinos from a folder at the "
                                    "left and click on the Select button to use the rules for that "
                                    "game."),
                     "SSPanel1", LabelLook::Caption));
    m_sst4 = new QTreeWidget;
    m_sst4->setObjectName(QStringLiteral("SST4"));
    m_sst4->setHeaderHidden(true);
    // A long game name scrolls sideways rather than being cut short.
    m_sst4->header()->setStretchLastSection(false);
    m_sst4->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(m_sst4, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr && item->childCount() == 0) Command1_Click();
    });
    treeColumn->addWidget(m_sst4, 1);
    auto* treeButtons = new QHBoxLayout;
    treeButtons->addStretch();
    m_cmdRules = new QPushButton(QStringLiteral("&Rules"));
    m_cmdRules->setObjectName(QStringLiteral("cmdRules"));
    m_cmdRules->setAutoDefault(false);
    connect(m_cmdRules, &QPushButton::clicked, this, &frmwho::cmdRules_Click);
    auto* select = new QPushButton(QStringLiteral("&Select"));
    select->setObjectName(QStringLiteral("Command1"));
    select->setAutoDefault(false);
    connect(select, &QPushButton::clicked, this, &frmwho::Command1_Click);
    treeButtons->addWidget(m_cmdRules);
    treeButtons->addWidget(select);
    treeColumn->addLayout(treeButtons);
    body->addLayout(treeColumn, 3);

    auto* side = new QVBoxLayout;
    const auto sideButton = [&](const char* name, const QString& caption, auto slot) {
        auto* button = new QPushButton(caption);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        side->addWidget(button);
    };
    sideButton("cmdMap(1)", QStringLiteral("Display City Maps"), [this] { cmdMap_Click(1); });
    sideButton("cmdMap(3)", QStringLiteral("Display State Maps"), [this] { cmdMap_Click(3); });
    side->addSpacing(16);
    auto* online = TitleStrip(QStringLiteral("     Select using Tabscout"));
    side->addWidget(online);
    sideButton("cmdTS(0)", QStringLiteral("OV/Tabscout Link"), &frmwho::cmdTS_Click);
    side->addStretch();
    side->addWidget(PageFooter(7, 0), 0, Qt::AlignRight);
    body->addLayout(side, 2);
    layout->addLayout(body, 1);
    return page;
}

void frmwho::LoadSST4() {
    if (const auto counts = m_host.FillCasinoTree(*m_sst4, m_state)) {
        if (auto* intro = findChild<QLabel*>(QStringLiteral("text1_2")))
            intro->setText(
                QStringLiteral("Casino Ovanta contains %1 blackjack rule sets for %2 casinos. You can "
                               "select a casino below by three different methods.")
                    .arg(counts->RuleSets)
                    .arg(counts->Casinos));
        return;
    }
    m_sst4->clear();
    for (const SetupPages::CasinoNode& folder :
         SetupPages::LoadCasinoTree(m_state.DataFolder, m_state.Casino.CasinoFileName)) {
        auto* folderItem = new QTreeWidgetItem(m_sst4, {Q(folder.Text)});
        folderItem->setData(0, Qt::UserRole, Q(folder.Key));
        for (const SetupPages::CasinoNode& game : folder.Children) {
            auto* gameItem = new QTreeWidgetItem(folderItem, {Q(game.Text)});
            gameItem->setData(0, Qt::UserRole, Q(game.Key));
        }
    }
}

bool frmwho::TableFullColor() const {
    if (m_settings.FullColor) return *m_settings.FullColor;
    const QScreen* screen = this->screen();
    return screen == nullptr || screen->depth() >= 16;
}

void frmwho::Load() {
    const bool startUp = m_settings.SetupMode == Mode::StartUp;
    m_cmdRules->setVisible(m_state.Casino.KeepRules == 0);
    if (!startUp) {
        // From the table's menu: only the expertise page, for the running player.
        const int expertise = m_state.Player.Expertise;
        for (int i = 1; i <= 3; ++i)
            m_expertise[static_cast<std::size_t>(i)]->setChecked(i == expertise);
        m_vtab1->setCurrentIndex(kExpertisePage);
        m_menuChoiceMade = false;
        return;
    }

    if (!TableFullColor() && m_state.Player.ColorWarningShown != -1) {
        m_state.Player.ColorWarningShown = -1;
        m_notices.Boxes().Ask(
            QStringLiteral("User Setup"),
            QStringLiteral("You are operating in 256 color mode. The screens will be far easier to "
                           "read if you switch to 16k color mode or higher."),
            MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
    }
    m_state.Casino.CasinoFileName = kCasinoFileDefault;
    const QScreen* screen = this->screen();
    const int height =
        m_settings.ScreenHeight.value_or(screen != nullptr ? screen->geometry().height() : 480);
    m_state.MaxSizeClass = UserSetupModel::MaxSizeClassFor(height);
    m_state.ScreenWidth =
        m_settings.ScreenWidth.value_or(screen != nullptr ? screen->geometry().width() : 640);
    m_state.HasSoundDevice = m_settings.SoundDevice.value_or(!QMediaDevices::audioOutputs().isEmpty());
    LoadSST4();

    m_state.PlayerNumber = 1;
    const PlayerFileStatus listed = m_model.LoadPlayerList(m_players, m_state.DataFolder, m_state.Bonuses);
    if (!listed.Ok || !listed.Message.empty()) ShowStatus(listed);
    RefreshPlayerList();
    const std::string refusal = m_model.FirstUseRefusal(m_settings.DrillsOnly, m_settings.JournalOnly);
    if (!refusal.empty()) {
        ShowMessage(refusal);
        m_setupCancelled = true;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    m_vtab1->setCurrentIndex(kIntroPage);

    const int lastPlayer = std::max(1, m_players.NextPlayerNumber() - 1);
    for (const std::string& message :
         LoadStartupFiles(m_state.DataFolder, m_settings.ProgramFolder, lastPlayer, m_startupFiles))
        ShowMessage(message);
    for (const std::string& message : ConvertOldShuffles(m_players, m_state.DataFolder))
        ShowMessage(message);
    // Until a player is read every option is off.
    for (std::size_t i = 0; i < 200; ++i) {
        m_state.Player.RuleFlags.Set(i, 'N');
        m_state.Player.EnvFlags.Set(i, 'N');
    }
    // The last listed record decides whether Exit is offered, as before.
    PlayerRecord last;
    if (m_players.LastCompletePlayer() >= PlayerFile::kFirstPlayer)
        m_players.ReadPlayer(m_players.LastCompletePlayer(), last);
    m_cmdCancel->setEnabled(last.CasinoNumber != kNoCasino);

    if (m_settings.DrillsOnly) {
        m_state.ChosenName = m_optNames->text().toStdString();
        FollowStart(StartPlayer(PlayerStartMode::Play, m_state, m_services));
    }
}

void frmwho::RefreshPlayerList() {
    m_nameList->clear();
    for (const std::string& name : m_model.Names())
        m_nameList->addItem(Q(name));
    const QList<QListWidgetItem*> selected =
        m_nameList->findItems(Q(m_model.SelectedName()), Qt::MatchExactly);
    if (!selected.isEmpty()) m_nameList->setCurrentItem(selected.front());
    m_optNames->setText(Q(m_model.SelectedName()));
    const bool firstUse = m_model.FirstUse();
    // With no name listed (first use, or a damaged file of which none could be read) there is no
    // one to play, reset or remove.
    const bool someone = !firstUse && !m_model.Names().empty();
    m_cmdPlay->setEnabled(someone);
    m_cmdReset->setEnabled(someone);
    m_cmdRemove->setEnabled(someone);
    m_instructions->setText(Q(firstUse ? UserSetupModel::kFirstUseText : UserSetupModel::kInstructions));
    QPalette palette = m_instructions->palette();
    palette.setColor(
        QPalette::WindowText,
        firstUse ? QColor(0, 128, 0) : QApplication::palette(m_instructions).color(QPalette::WindowText));
    m_instructions->setPalette(palette);
    QFont font = m_instructions->font();
    font.setBold(firstUse);
    m_instructions->setFont(font);
}

void frmwho::ShowStatus(const PlayerFileStatus& status) {
    if (!status.Message.empty()) ShowMessage(status.Message);
}

void frmwho::ShowMessage(const std::string& text) {
    m_notices.ShowMessage(Q(text), this);
}

void frmwho::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_activated || m_settings.SetupMode != Mode::StartUp || m_setupCancelled || m_playerStarted) return;
    m_activated = true;
    // The focus goes to the player list once it is up (DoTran1): in its box now, keys typed over the
    // intro picture would become the name.
    m_timer1->start(m_settings.Timing.ScaledMs(Speeds::kIntroPictureMs));
    // The helper greets once the window is up; a first use keeps the intro picture while it speaks.
    const bool firstUse = m_optNames->text() == QLatin1String(kTypeNameHere);
    QTimer::singleShot(0, this, [this, firstUse] {
        if (!m_timer1->isActive()) return;  // the intro is over already
        if (firstUse) m_timer1->start(m_settings.Timing.ScaledMs(Speeds::kFirstUseIntroMs));
        const bool greeted = m_host.Greet(*this, firstUse);
        if (firstUse && !greeted && m_timer1->isActive())
            m_timer1->start(m_settings.Timing.ScaledMs(Speeds::kIntroPictureMs));
    });
}

void frmwho::DoTran1(int page) {
    m_timer1->stop();
    if (m_settings.SetupMode == Mode::Expertise && m_menuChoiceMade) {
        m_closingByProgram = true;
        accept();
        return;
    }
    if (page == kExpertisePage) m_host.IntroduceScreen(103);
    if (page == kCasinoPage) m_host.IntroduceScreen(104);
    PageTransition::Effect effect = PageTransition::Effect::Forward;
    switch (m_model.SwitchTo(page)) {
        case UserSetupModel::Transition::First:
            effect = PageTransition::Effect::First;
            break;
        case UserSetupModel::Transition::Back:
            effect = PageTransition::Effect::Back;
            break;
        case UserSetupModel::Transition::Forward:
            break;
    }
    const int time = m_settings.Timing.ScaledMs(PageTransitionTime(m_state.Player));
    m_tran->Start(page, effect, time, [this] {
        if (m_state.Player.SetupSoundOff != -1) m_host.PlayPageSound();
    });
    if (page == kPlayerPage && m_vtab1->currentIndex() == kPlayerPage) {
        if (m_optNames->text() == QLatin1String(kTypeNameHere)) {
            m_optNames->setFocus();
            m_optNames->selectAll();
        } else {
            m_cmdPlay->setFocus();
        }
    }
}

void frmwho::mousePressEvent(QMouseEvent* event) {
    // A click on the intro picture moves on to the player list, as the picture's time running out does.
    if (event->button() == Qt::LeftButton && m_vtab1->currentIndex() == kIntroPage && m_timer1->isActive()) {
        DoTran1(kPlayerPage);
        return;
    }
    QDialog::mousePressEvent(event);
}

LogDamageChoice frmwho::AskAboutDamagedLog(const std::string& error) {
    MessageBox& boxes = m_notices.Boxes();
    const QString text =
        Q(error) +
        QStringLiteral(
            "\n\nThe log data base may be damaged. Keep the damaged file aside (as "
            "logo.mdb.damaged- and the date and time) and start a new, empty log?\n\nNo offers to play "
            "this session without logging instead.");
    if (boxes.Ask(QStringLiteral("Log Data Base"), text, MessageBox::Buttons::YesNo,
                  MessageBox::Icon::Exclamation, this) == MessageBox::Answer::Yes)
        return LogDamageChoice::StartNewLog;
    if (boxes.Confirm(
            QStringLiteral("Log Data Base"),
            QStringLiteral("Play this session without logging? Nothing of it will be kept in the log; "
                           "No goes back to User Setup."),
            this))
        return LogDamageChoice::PlayWithoutLog;
    return LogDamageChoice::BackToSetup;
}

void frmwho::FollowStart(const PlayerStartResult& result) {
    switch (result.Outcome) {
        case PlayerStartOutcome::Ready:
            if (!result.Message.empty()) ShowMessage(result.Message);
            m_playerStarted = true;
            m_closingByProgram = true;
            // Queued, so that a start made while loading still closes the shown window.
            QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
            return;
        case PlayerStartOutcome::TableFormatPage:
            if (!result.Message.empty()) ShowMessage(result.Message);
            DoTran1(kFormatPage);
            return;
        case PlayerStartOutcome::CasinoPage:
            if (!result.Message.empty()) ShowMessage(result.Message);
            DoTran1(kCasinoPage);
            return;
        case PlayerStartOutcome::NoPlayer:
        case PlayerStartOutcome::Failed:
            ShowMessage(result.Message);
            return;
    }
}

void frmwho::cmdPlay_Click() {
    if (m_vtab1->currentIndex() == kIntroPage || !m_cmdPlay->isEnabled()) return;
    m_state.ChosenName = m_optNames->text().toStdString();
    FollowStart(StartPlayer(PlayerStartMode::Play, m_state, m_services));
}

void frmwho::cmdNew_Click() {
    const std::string name = m_optNames->text().toStdString();
    const std::string refusal = CheckNewPlayerName(m_players, name);
    if (!refusal.empty()) {
        ShowMessage(refusal);
        return;
    }
    m_state.ChosenName = name;
    const PlayerFileStatus created = CreatePlayer(m_state, m_services);
    if (!created.Ok) {
        ShowStatus(created);
        return;
    }
    m_host.IntroduceScreen(102);
    DoTran1(kFormatPage);
}

void frmwho::cmdReset_Click() {
    m_state.ChosenName = m_optNames->text().toStdString();
    FollowStart(StartPlayer(PlayerStartMode::Reset, m_state, m_services));
}

void frmwho::cmdRemove_Click() {
    // No comes first: a name once removed does not come back.
    if (m_notices.Boxes().Ask(QStringLiteral("Confirm Remove"),
                              QStringLiteral("Are you sure you want to remove this name?"),
                              MessageBox::Buttons::YesNo, MessageBox::Icon::Question, nullptr,
                              MessageBox::Answer::No) != MessageBox::Answer::Yes)
        return;
    const PlayerFileStatus removed =
        m_model.RemovePlayer(m_players, m_state.DataFolder, m_optNames->text().toStdString());
    ShowStatus(removed);
    RefreshPlayerList();
}

void frmwho::cmdCancel_Click() {
    m_setupCancelled = true;
    m_closingByProgram = true;
    reject();
}

void frmwho::tab1pic_Click(int picture) {
    const SetupPages::FormatChoice choice = SetupPages::ChooseTableFormat(
        m_state.Player, picture, TableSizeOf(LayoutScaleOf(m_state.Player.SizeClass)).Width,
        TableFullColor());
    if (!choice.Accepted) {
        if (choice.InErrorBox)
            m_notices.Boxes().Ask(QStringLiteral("Error"), Q(choice.Message), MessageBox::Buttons::Ok,
                                  MessageBox::Icon::Exclamation);
        else if (!choice.Message.empty())
            ShowMessage(choice.Message);
        return;
    }
    DoTran1(kExpertisePage);
}

void frmwho::Command3D1_Click(int expertise) {
    SetupPages::ChooseExpertise(m_state.Player, expertise);
    for (int i = 1; i <= 3; ++i)
        m_expertise[static_cast<std::size_t>(i)]->setChecked(i == expertise);
    ShowStatus(SavePlayer(m_players, m_state.Player, m_state.PlayerNumber));
    m_menuChoiceMade = true;
    DoTran1(kCasinoPage);
}

// The casino windows answer by writing a record number over the marker; the marker never stays
// in the record, and a choice goes on to the casino's follow-up.
void frmwho::ChooseCasinoThrough(std::int16_t marker, const std::function<void()>& choose) {
    const std::int16_t before = m_state.Player.CasinoNumber;
    m_state.Player.CasinoNumber = marker;
    choose();
    if (m_state.Player.CasinoNumber == marker) {
        m_state.Player.CasinoNumber = before;
        return;
    }
    FinishCasino();
}

void frmwho::cmdMap_Click(int mapType) {
    if (m_busy) return;
    ChooseCasinoThrough(kMapsMarker, [this, mapType] {
        m_busy = true;
        m_host.ShowCasinoMaps(mapType, m_state);
        m_busy = false;
    });
}

void frmwho::cmdTS_Click() {
    if (m_busy) return;
    ChooseCasinoThrough(kOnlineMarker, [this] {
        m_busy = true;
        m_host.ShowOnlineConditions(m_state);
        m_busy = false;
    });
}

void frmwho::cmdRules_Click() {
    PickCasino(1);
}

void frmwho::Command1_Click() {
    ChooseCasinoThrough(kMapsMarker, [this] { PickCasino(3); });
}

void frmwho::PickCasino(int mode) {
    if (m_busy) return;
    const QTreeWidgetItem* item = m_sst4->currentItem();
    std::optional<std::string> key;
    if (item != nullptr && item->isSelected()) key = item->data(0, Qt::UserRole).toString().toStdString();
    const SetupPages::CasinoPick pick = SetupPages::CheckCasinoSelection(key);
    if (!pick.RecordNumber) {
        ShowMessage(pick.Message);
        return;
    }
    CasinoState& casino = m_state.Casino;
    RecordFile file;
    if (!OpenCasinoFile(file, m_state.DataFolder, casino) ||
        ReadCasino(casino, file, *pick.RecordNumber) != CasinoReadStatus::Read) {
        m_notices.ShowMessage(
            QStringLiteral("The casino data base %1 could not be read.").arg(Q(casino.CasinoFileName)));
        return;
    }
    if (mode == 1 || casino.KeepRules != 0) m_host.ShowCasinoRules(m_state);
    if (mode == 3) {
        WhoCasinoFollowUp followUp(m_state, m_host);
        ApplyCasino(casino, m_state.Player, followUp);
        m_state.Player.CasinoNumber = *pick.RecordNumber;
        casino.CasinoName = casino.CasinoBuffer.CasinoTitle.Trimmed();
    }
}

void frmwho::FinishCasino() {
    m_state.Player.NewPlayerFlags.Set(0, 'N');
    const PlayerFileStatus saved = SavePlayer(m_players, m_state.Player, m_state.PlayerNumber);
    if (!saved.Ok) {
        ShowStatus(saved);
        return;
    }
    m_state.ChosenName = m_state.Player.PlayerName.Trimmed();
    FollowStart(StartPlayer(PlayerStartMode::AfterCasino, m_state, m_services));
}

// As the other windows' balloon buttons, for all three at once, but the record is not saved here:
// the player may not be chosen yet.
void frmwho::cmdball_Click() {
    BalloonSwitch& balloons = m_host.Balloons();
    balloons.SetOn(!balloons.IsOn());
    SetOption(m_state.Player, Opt::BalloonsOff, !balloons.IsOn());
    ColorBalloonButtons();
}

void frmwho::ColorBalloonButtons() {
    for (QAbstractButton* button : m_cmdball)
        ColorBalloonButton(*button, m_host.Balloons().IsOn());
}

void frmwho::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_T && event->modifiers().testFlag(Qt::ControlModifier)) {
        m_showFileNames = true;
        return;
    }
    // Escape is Exit's business, not a silent close.
    if (event->key() == Qt::Key_Escape) return;
    // "Click Play or just hit Enter": on the player page Enter plays, wherever the focus is.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        m_vtab1->currentIndex() == kPlayerPage) {
        cmdPlay_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmwho::closeEvent(QCloseEvent* event) {
    // Closed from the title bar: the program ends without saving anything further.
    if (!m_closingByProgram) m_setupCancelled = true;
    QDialog::closeEvent(event);
}

}  // namespace ovanta
