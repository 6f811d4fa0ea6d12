/*
 * Runs the betting strategy configurator, a dialog of stacked pages in which a strategy is picked,
 * created, edited, renamed, deleted or attached to the player. The toolbar and the start page send
 * command names to DoFlip2, which first saves an open strategy and then changes the page, the
 * style or the window. m_record holds the strategy being edited, m_strategyNumber names its file,
 * and m_strategyOpen decides whether a command may save it. Activate sets the window up at its
 * first show, and InitClicked acts on the choice made in the tree.
 */
#include "betting/FRMSIMBET.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <map>

#include "base/AsciiCase.h"
#include "betting/BetStrategyFiles.h"
#include "betting/BetTables.h"
#include "engine/BetStrategyLoad.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"
#include "shell/PageToolBar.h"
#include "shell/PageTransition.h"
#include "shell/StyleForm.h"

namespace ovanta {
namespace {

// Left-to-right place of each page, indexed by its position in m_pages. DoTran1 only compares two
// of these values to pick the direction: from the tree (10) to the basic table (20) runs forward,
// from the last hand table (50) to the advanced table (40) runs back.
constexpr int kPageOrder[] = {20, 50, 40, 10, 0, 30, 70};
// Item data slot for the node key. SelectedKey reads the key from here, so the visible text can be
// anything.
constexpr int kKeyRole = Qt::UserRole;

// The first string of each tool is the command name DoFlip2 compares and the object name Check
// looks up. DoFlip2 ignores case but findChild does not, so calls to Check must spell the name
// exactly as here.
constexpr PageTool kTools[] = {
    {"Wizard", "Sim Asst", "Invoke the Sim Assistant"},
    {"new", "&New", "Create a new strategy"},
    {"open", "&Open", "Open an existing strategy"},
    {"Basic", "&Basic", "Basic Strategy"},
    {"Advanced", "&Advanced", "Advanced strategy"},
    {"Rules", "&Rules", "Rules"},
    {"Wonging", "&Sit Out", "Backcounting/Wonging"},
    {"Bets", "Be&ts", "Bet Table"},
    {"Last Hand", "&Last Hand", "Last Hand Status table"},
    {"Help", "&Help", "Help"},
    {"Exit", "E&xit", "Exit"},
};

constexpr const char* kMustOpen = "You must Open or create a New strategy first.";
constexpr const char* kDisplayRefusal = "You cannot modify a strategy when using 'Display Strategy'";

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

// The frame is built before StyleForm so that there are child widgets to style. The empty page
// stays up until the first show event lets Activate choose the real one. m_request is the window's
// own copy, which DefineClicked later changes.
FRMSIMBET::FRMSIMBET(BettingHost host, BetConfiguratorRequest request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_host(std::move(host)),
      m_request(request) {
    setObjectName(QStringLiteral("FRMSIMBET"));
    setWindowTitle(QStringLiteral("Casino Ovanta Betting Strategies"));
    BuildFrame();
    StyleForm(*this, m_host.Look, m_host.Player);
    m_pages->setCurrentIndex(EmptyPage);
    Dog1();
}

FRMSIMBET::~FRMSIMBET() = default;

// The order of the addWidget calls is fixed: a page's index also selects its entry in kPageOrder
// and in the headings below, its screen id and its help page. A new page has to be added to all of
// them.
void FRMSIMBET::BuildFrame() {
    auto* layout = new QVBoxLayout(this);
    m_bar = BuildPageToolBar(this, kTools, [this](const QString& name) { DoFlip2(name); });
    layout->addWidget(m_bar);
    m_heading = BuildPageTitle(this, QStringLiteral("WebBar(0)"));
    layout->addWidget(m_heading);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("vtab2"));
    m_pages->addWidget(BuildBasicPage());
    m_pages->addWidget(BuildLastHandPage());
    m_pages->addWidget(BuildAdvancedPage());
    m_pages->addWidget(BuildTreePage());
    m_pages->addWidget(BuildStartPage());
    m_pages->addWidget(BuildWongingPage());
    m_pages->addWidget(new QWidget(m_pages));
    layout->addWidget(m_pages, 1);
    m_transition = new PageTransition(*m_pages);
    // The dialog owns the transition from here on and deletes it with its other children.
    m_transition->setParent(this);
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int page) {
        static const char* headings[] = {"     Basic Strategy Table",
                                         "     Last Hand Status Table",
                                         "     Advanced Strategy Table",
                                         "     Create/Open Betting Strategy",
                                         "     Betting Strategies",
                                         "     Wonging/Backcounting/Partial Shoe Strategies",
                                         ""};
        // While attaching, the tree page keeps the heading that Activate gives it instead of the
        // Create/Open one.
        if (page != TreePage || m_request.StrategyAttachMode == 0)
            m_heading->setText(QString::fromLatin1(headings[page]));
        if (m_g2in) m_g2in->hide();
    });

    m_warning = new QLabel(
        QStringLiteral(
            "Warning: You cannot modify included or displayed strategies. All changes will be discarded."),
        this);
    m_warning->setObjectName(QStringLiteral("lblWarning"));
    m_warning->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    m_warning->hide();
    layout->addWidget(m_warning);
    resize(760, 560);
}

QWidget* FRMSIMBET::BuildTreePage() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    m_instructions = new QLabel(page);
    m_instructions->setObjectName(QStringLiteral("pnlInstructions"));
    m_instructions->setWordWrap(true);
    m_instructions->setFrameShape(QFrame::Panel);
    m_instructions->setMinimumHeight(70);
    left->addWidget(m_instructions);
    m_nameFrame = new QGroupBox(QStringLiteral("Strategy Name"), page);
    m_nameFrame->setObjectName(QStringLiteral("frmName"));
    auto* nameLayout = new QVBoxLayout(m_nameFrame);
    m_name = new QLineEdit(m_nameFrame);
    m_name->setObjectName(QStringLiteral("optname"));
    m_name->setMaxLength(26);
    nameLayout->addWidget(m_name);
    left->addWidget(m_nameFrame);
    auto* buttons = new QGridLayout;
    m_init = Button(page, "cmdInit", QStringLiteral("Init"));
    m_define = Button(page, "cmdDefine", QStringLiteral("Define/Edit Strategy"));
    m_delete = Button(page, "CmdDel", QStringLiteral("&Delete"));
    m_rename = Button(page, "cmdRename", QStringLiteral("&Rename"));
    m_attach = Button(page, "cmdAttach", QStringLiteral("Attach Existing Strategy"));
    m_cancel = Button(page, "cmdExit2", QStringLiteral("Cancel"));
    buttons->addWidget(m_init, 0, 0);
    buttons->addWidget(m_define, 0, 1);
    buttons->addWidget(m_delete, 1, 0);
    // Shares its grid cell with the Delete button. Activate and PrepareTreePage show at most one
    // of the two at a time.
    buttons->addWidget(m_attach, 1, 0);
    buttons->addWidget(m_rename, 1, 1);
    buttons->addWidget(m_cancel, 2, 1);
    left->addLayout(buttons);
    left->addStretch();
    layout->addLayout(left, 2);
    m_tree = new QTreeWidget(page);
    m_tree->setObjectName(QStringLiteral("SST"));
    m_tree->setHeaderHidden(true);
    layout->addWidget(m_tree, 3);

    // Init and Attach run the same handler; it tells them apart by StrategyAttachMode, not by the
    // button.
    connect(m_init, &QPushButton::clicked, this, &FRMSIMBET::InitClicked);
    connect(m_attach, &QPushButton::clicked, this, &FRMSIMBET::InitClicked);
    connect(m_delete, &QPushButton::clicked, this, &FRMSIMBET::DeleteClicked);
    connect(m_rename, &QPushButton::clicked, this, &FRMSIMBET::RenameClicked);
    connect(m_define, &QPushButton::clicked, this, &FRMSIMBET::DefineClicked);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // Set before the dialog is rejected, so that the outcome tells a cancelled attach from
        // other ways of closing.
        m_outcome.AttachCancelled = true;
        reject();
    });
    return page;
}

QWidget* FRMSIMBET::BuildStartPage() {
    return BuildConfiguratorStartPage(this, QStringLiteral("Betting Strategy Configurator"),
                                      QStringLiteral("lblBanner"), [this](const QString& command) {
                                          // The Wizard branch of DoFlip2 introduces whatever
                                          // screen m_screenId names, so the start page puts its
                                          // own id there first.
                                          if (command == QLatin1String("Wizard")) m_screenId = 41;
                                          DoFlip2(command);
                                      });
}

// A dialog can be shown more than once; the m_activated flag in Activate keeps later shows from
// resetting the work in progress.
void FRMSIMBET::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

void FRMSIMBET::keyPressEvent(QKeyEvent* event) {
    // No close box: Escape does not close the window either; Exit does.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

int FRMSIMBET::CurrentPage() const {
    return m_pages->currentIndex();
}

void FRMSIMBET::Notice(const std::string& text) {
    m_host.Messages.ShowMessage(QString::fromStdString(text), this);
}

// Prepares the window for one of three starts: attaching (tree page), defining without a chosen
// strategy (start page), or opening the chosen strategy directly on its basic or advanced table.
// It runs once per activation; DefineClicked clears the flag to run it again in the same window.
void FRMSIMBET::Activate() {
    if (m_activated) return;
    m_activated = true;
    const bool attach = m_request.StrategyAttachMode != 0;
    m_cancel->hide();
    m_screenId = attach ? 49 : 41;
    // A window opened for a chosen strategy takes the id of the basic page and skips the
    // introduction; the other starts introduce their screen.
    if (!attach && m_request.ChosenStrategyNumber != 0)
        m_screenId = 30;
    else if (m_host.IntroduceScreen)
        m_host.IntroduceScreen(m_screenId);
    m_warning->setVisible(m_request.DisplayOnly);
    // Mode -1 is an attach without the toolbar and the Init button; other nonzero modes attach
    // with both still visible.
    m_bar->setVisible(m_request.StrategyAttachMode != -1);
    m_init->setVisible(m_request.StrategyAttachMode != -1);
    // Both flags are up while the controls are filled. The first goes down just before
    // ShowBetStrategy and the second only after it, so code run by that call sees them differ.
    SettingUp[0] = SettingUp[1] = true;
    // Cleared before any page is filled, so SaveOpenStrategy has nothing to write until a strategy
    // has been opened.
    m_strategyOpen = false;
    Check(QStringLiteral("Advanced"), false);
    Check(QStringLiteral("Basic"), false);
    setWindowTitle(attach ? QStringLiteral("Attach Betting Strategy")
                          : QStringLiteral("Define Betting Strategy"));
    m_define->hide();
    m_attach->hide();
    if (attach) {
        m_instructions->setText(
            QStringLiteral("Click on the strategy that you wish to attach and hit ATTACH EXISTING STRATEGY. "
                           "If you wish to create or "
                           "modify a user strategy, click on DEFINE/EDIT STRATEGIES."));
        m_attach->show();
        m_cancel->show();
        m_define->show();
        m_delete->hide();
        m_rename->hide();
        m_nameFrame->hide();
        m_pages->setCurrentIndex(TreePage);
        // LoadSST3 hands this number to the tree loader, so it must be set before the tree is
        // built for the player's current strategy to be the preselected one.
        m_strategyNumber = m_host.Player.BetStrategyNumber;
        LoadSST3();
        // Comes after the page change, whose handler may have written another heading.
        m_heading->setText(QStringLiteral("    Attach a Betting Strategy"));
        m_attach->setFocus();
        SettingUp[0] = SettingUp[1] = false;
        return;
    }
    if (m_request.ChosenStrategyNumber == 0) {
        m_pages->setCurrentIndex(StartPage);
    } else if (m_request.OpenCurrentStrategy) {
        m_strategyNumber = m_request.ChosenStrategyNumber;
        OpenStrategyFile(m_strategyNumber);
        SetStrategyStyle(m_record.StandardTable != 0);
        m_pages->setCurrentIndex(m_record.StandardTable != 0 ? BasicPage : AdvancedPage);
        m_strategyOpen = true;
        setWindowTitle((m_request.DisplayOnly ? QStringLiteral("Display Betting Strategy: ")
                                              : QStringLiteral("Define Betting Strategy: ")) +
                       QString::fromStdString(m_record.BetName.Raw()));
    }
    SettingUp[0] = false;
    if (m_request.ChosenStrategyNumber != 0) ShowBetStrategy();
    SettingUp[1] = false;
}

// Reads strategy `number` into m_record. False means the file could not be read. A count range out
// of bounds is corrected in memory, reported, and still counts as success; the file itself changes
// only with the next WriteStrategy.
bool FRMSIMBET::OpenStrategyFile(int number) {
    std::string error;
    if (!ReadBetStrategyFile(BetStrategyPath(m_host.DataFolder, number), m_record, error)) {
        Notice("The betting strategy could not be read: " + error);
        return false;
    }
    if (ClampRange(m_record))
        Notice("The count range of this betting strategy was out of bounds and has been reset.");
    return true;
}

bool FRMSIMBET::WriteStrategy() {
    // Included strategies and displayed ones are not written, yet the result is true, so that
    // callers go on as after a successful save. The included ones are told by their number, which
    // starts at kFirstIncludedBetStrategy.
    if (m_strategyNumber >= kFirstIncludedBetStrategy || m_request.DisplayOnly) return true;
    std::string error;
    if (WriteBetStrategyFile(BetStrategyPath(m_host.DataFolder, m_strategyNumber), m_record, error))
        return true;
    Notice("The betting strategy could not be saved: " + error);
    return false;
}

void FRMSIMBET::SaveOpenStrategy() {
    if (!m_strategyOpen) return;
    // WriteStrategy writes m_record as it stands, so the store has to come first.
    StoreBetStrategy();
    WriteStrategy();
}

// A name without a toolbar action is ignored, which lets callers pass m_currentCommand unchecked.
void FRMSIMBET::Check(const QString& tool, bool checked) {
    if (auto* action = m_bar->findChild<QAction*>(tool)) action->setChecked(checked);
}

// Releases the remembered button and remembers the current command in its place, so
// m_currentCommand must already be the new one. Going from Bets to Last Hand, it unchecks Bets and
// stores Last Hand, which the caller then checks. Advanced is not remembered, as SetStrategyStyle
// sets m_checkedTool to Bets itself.
void FRMSIMBET::UnCheck() {
    if (!m_checkedTool.isEmpty()) Check(m_checkedTool, false);
    if (m_currentCommand.compare(QLatin1String("Advanced"), Qt::CaseInsensitive) != 0)
        m_checkedTool = m_currentCommand;
}

void FRMSIMBET::GoTo(int page) {
    m_targetPage = page;
    DoTran1();
}

// Screen ids are the page index plus 30, so the basic page gives 30 and the wonging page 35. The
// tree page gives 33 for a new strategy but 57 for Open, since both commands share that page.
void FRMSIMBET::DoTran1() {
    const int order = kPageOrder[m_targetPage];
    m_screenId = m_targetPage + 30;
    if (m_targetPage == TreePage && m_currentCommand.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0)
        m_screenId = 57;
    if (m_host.IntroduceScreen) m_host.IntroduceScreen(m_screenId);
    const auto effect =
        order < m_shownPageOrder ? PageTransition::Effect::Back : PageTransition::Effect::Forward;
    // Updated only here: a page set directly with setCurrentIndex does not count when the next
    // direction is chosen.
    m_shownPageOrder = order;
    m_transition->Start(m_targetPage, effect, m_host.Look.TransitionTime, {});
    if (m_host.PlayPageSound) m_host.PlayPageSound();
}

// Carries out one toolbar or start page command. The command is stored first because UnCheck,
// LoadSST3 and DoTran1 read it from m_currentCommand. The open strategy is then stored and written
// before the command is looked at, so even Help saves it.
void FRMSIMBET::DoFlip2(const QString& command) {
    m_currentCommand = command;
    SaveOpenStrategy();
    const auto is = [&](const char* name) {
        return command.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("Help")) {
        const int page = CurrentPage();
        if (m_host.Help)
            m_host.Help->ShowHelp(page == TreePage || page == StartPage || page == EmptyPage ? 21
                                                                                             : page + 30);
    } else if (is("Wizard")) {
        if (!m_request.DisplayOnly && m_host.IntroduceScreen) {
            // The introduction is given once per screen, so its shown mark is cleared to make it
            // play again.
            m_host.Player.IntroShown[static_cast<std::size_t>(m_screenId)] = 0;
            m_host.IntroduceScreen(m_screenId);
        }
    } else if (is("new") || is("open")) {
        if (m_request.DisplayOnly) return Notice(kDisplayRefusal);
        if (!ValidateBetTables()) return;
        // The command decides between the creating and the opening layout, and the same command
        // goes to the tree loader in LoadSST3.
        PrepareTreePage(is("new"));
        LoadSST3();
        GoTo(TreePage);
        UnCheck();
        Check(command, true);
    } else if (is("Rules") || is("Last Hand") || is("Bets") || is("Wonging")) {
        if (!m_strategyOpen) return Notice(kMustOpen);
        GoTo(is("Rules")       ? BasicPage
             : is("Last Hand") ? LastHandPage
             : is("Bets")      ? AdvancedPage
                               : WongingPage);
        UnCheck();
        Check(command, true);
    } else if (is("Advanced") || is("Basic")) {
        const bool toBasic = is("Basic");
        const auto* tool =
            m_bar->findChild<QAction*>(toBasic ? QStringLiteral("Basic") : QStringLiteral("Advanced"));
        // A style that is already active is left alone, so neither the question nor a conversion
        // runs a second time.
        if (tool && tool->isChecked()) return;
        if (m_request.DisplayOnly) return Notice(kDisplayRefusal);
        if (!m_strategyOpen) return Notice(kMustOpen);
        UnCheck();
        if (toBasic) {
            // Only a strategy that is advanced now has bet table entries to lose, so only then is
            // the user asked.
            if (m_record.StandardTable == 0 &&
                !m_host.Messages.Boxes().Confirm(
                    QStringLiteral("Confirm"),
                    QStringLiteral(
                        "If you change this strategy to a Basic Strategy; you will lose information in the "
                        "Bets Table. Are you sure you want to convert to a Basic Strategy?"),
                    this))
                return;
            // Marks the record as basic before the store and the show, so both work on a record
            // that already has the new style.
            SetStrategyStyle(true);
            StoreBetStrategy();
            ShowBetStrategy();
            GoTo(BasicPage);
        } else {
            // The style is cleared before the conversion, because ConvertToAdvanced also shows the
            // record again.
            m_record.StandardTable = 0;
            ConvertToAdvanced();
            SetStrategyStyle(false);
            GoTo(AdvancedPage);
        }
    } else if (is("Exit")) {
        SaveAndClose();
    }
}

void FRMSIMBET::PrepareTreePage(bool creating) {
    if (creating) {
        m_instructions->setText(QStringLiteral(
            "You must base a new user strategy on an existing included or user strategy. Enter a new "
            "name below, click on the desired strategy at the right and press INIT."));
        m_init->setText(QStringLiteral("Init"));
        m_delete->hide();
        m_rename->hide();
        m_nameFrame->show();
        // A single blank still counts as no name: InitClicked trims the text before testing it.
        m_name->setText(QStringLiteral(" "));
    } else {
        m_instructions->setText(
            QStringLiteral("Click on the user strategy that you wish to modify and hit OPEN."));
        m_init->setText(QStringLiteral("Open"));
        m_delete->show();
        m_rename->show();
        m_nameFrame->hide();
    }
    m_init->show();
}

// Rebuilds the tree widget from the nodes of the free function of the same name; the qualifier is
// needed because this method hides it. The map finds items by key and owns nothing, the tree does.
void FRMSIMBET::LoadSST3() {
    const bool attach = m_request.StrategyAttachMode != 0;
    const BetTree tree = ovanta::LoadSST3({m_host.DataFolder, m_currentCommand.toStdString(), attach,
                                           m_request.AttachContext, m_host.ShowFileNames, m_strategyNumber});
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    std::map<std::string, QTreeWidgetItem*> items;
    for (const BetTreeNode& node : tree.Nodes) {
        // A parent has to come before its children in the list: a key not met yet gives a null
        // pointer here, and the node lands at the top level.
        auto* parent = node.Parent.empty() ? nullptr : items[node.Parent];
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, QString::fromStdString(node.Text));
        item->setData(0, kKeyRole, QString::fromStdString(node.Key));
        item->setIcon(0, style()->standardIcon(node.Group ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        items[node.Key] = item;
    }
    // Top-level nodes are opened whatever their own Expanded flag says.
    for (const BetTreeNode& node : tree.Nodes)
        items[node.Key]->setExpanded(node.Expanded || node.Parent.empty());
    if (attach) {
        m_nameFrame->hide();
        if (!tree.SelectedKey.empty()) m_tree->setCurrentItem(items[tree.SelectedKey]);
    }
    m_tree->setUpdatesEnabled(true);
}

// Empty when nothing is selected or when the selected node is not a strategy, such as a group. The
// current item is also tested for being selected, since a tree can have a current item without a
// selection. Callers rely on this before turning the key into a number.
QString FRMSIMBET::SelectedKey() const {
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (item == nullptr || !item->isSelected()) return {};
    const QString key = item->data(0, kKeyRole).toString();
    return IsStrategyKey(key.toStdString()) ? key : QString();
}

// Ends the choice in the tree in one of three ways: attaching sets the player's strategy number
// and closes, New copies the selected strategy to a free number, and Open loads the selected one.
// The last two then go to the strategy's first table.
void FRMSIMBET::InitClicked() {
    const QString key = SelectedKey();
    if (key.isEmpty()) return Notice("You must select a strategy first.");
    if (m_request.StrategyAttachMode != 0) {
        m_strategyNumber = key.toInt();
        // Changes the player record in memory only; this method does not save the player.
        m_host.Player.BetStrategyNumber = m_strategyNumber;
        m_outcome.Attached = true;
        m_outcome.AttachedText = m_tree->currentItem()->text(0);
        accept();
        return;
    }
    const bool creating = m_currentCommand.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0;
    if (creating) {
        if (m_name->text().trimmed().isEmpty()) return Notice("Fill in a strategy name");
        // The search starts from the counter in the names header and asks for each candidate
        // whether its file exists. The error_code form of exists gives false on failure instead of
        // throwing.
        const auto number = NextBetStrategyNumber(m_host.NamesHeader.LastBetStrategyNumber, [this](int n) {
            std::error_code ec;
            return std::filesystem::exists(BetStrategyPath(m_host.DataFolder, n), ec);
        });
        if (!number)
            return Notice("No number is left for a new betting strategy: delete one you no longer use.");
        // The base strategy is read under its own number, then renamed in memory. m_strategyNumber
        // must become the new number before WriteStrategy, or the copy would go to the previously
        // open file.
        OpenStrategyFile(key.toInt());
        m_record.BetName.Assign(m_name->text().toStdString());
        m_host.NamesHeader.LastBetStrategyNumber = *number;
        // A counter that cannot be saved is reported, but the new strategy is still created.
        if (m_host.WriteHeader && !m_host.WriteHeader()) Notice("The strategy counter could not be saved.");
        m_strategyNumber = *number;
        if (!WriteStrategy()) return;
    } else {
        // A file that cannot be read is not opened, so that nothing is saved over it.
        if (!OpenStrategyFile(key.toInt())) return;
        m_strategyNumber = key.toInt();
    }
    // Replaces new or open as the current command, so that UnCheck releases that button and
    // remembers Rules. SetStrategyStyle below sets the final state of the buttons, which for an
    // advanced strategy is Bets.
    m_currentCommand = QStringLiteral("Rules");
    UnCheck();
    Check(QStringLiteral("Rules"), true);
    m_strategyOpen = true;
    LoadSST3();
    OpenStrategyFile(m_strategyNumber);
    ShowBetStrategy();
    setWindowTitle(QStringLiteral("Define Betting Strategy: ") +
                   QString::fromStdString(m_record.BetName.Raw()));
    SetStrategyStyle(m_record.StandardTable != 0);
    GoTo(m_record.StandardTable != 0 ? BasicPage : AdvancedPage);
}

// Only user strategies, numbered below kFirstIncludedBetStrategy, can be deleted. Removing a file
// that is already gone sets no error, so the user is told only about a real failure.
void FRMSIMBET::DeleteClicked() {
    const QString key = SelectedKey();
    if (key.isEmpty() || key.toInt() >= kFirstIncludedBetStrategy)
        return Notice("Select a strategy from the list before hitting DELETE.");
    if (!m_host.Messages.Boxes().Confirm(
            QStringLiteral("Delete Confirm"),
            QStringLiteral("Are you sure you want to delete strategy ") + m_tree->currentItem()->text(0),
            this))
        return;
    std::error_code ec;
    std::filesystem::remove(BetStrategyPath(m_host.DataFolder, key.toInt()), ec);
    if (ec) Notice("The strategy could not be deleted: " + ec.message());
    // Without this the next toolbar command would save the open record and bring the deleted file
    // back.
    if (m_strategyOpen && key.toInt() == m_strategyNumber) m_strategyOpen = false;
    LoadSST3();
}

void FRMSIMBET::RenameClicked() {
    const QString key = SelectedKey();
    if (key.isEmpty() || key.toInt() >= kFirstIncludedBetStrategy)
        return Notice("Select a strategy from the list before hitting Rename.");
    if (m_host.Rename) {
        m_host.Rename(key.toInt());
    } else {
        // A record of its own, so that renaming another strategy does not overwrite the one in
        // m_record.
        BetStrategyRecord record;
        std::string error;
        const auto path = BetStrategyPath(m_host.DataFolder, key.toInt());
        if (!ReadBetStrategyFile(path, record, error)) return Notice(error);
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, QStringLiteral("Rename"), QStringLiteral("Name:"), QLineEdit::Normal,
                                  QString::fromStdString(record.BetName.Raw()), &ok);
        if (ok) {
            record.BetName.Assign(name.toStdString());
            if (!WriteBetStrategyFile(path, record, error)) Notice(error);
        }
    }
    LoadSST3();
    // m_record may still carry the old name, and a save by the next command would undo the rename.
    // The strategy therefore has to be opened again, even after a cancelled rename.
    m_strategyOpen = false;
}

// Turns an attach window into a defining one without closing it. With both request values at 0,
// the second Activate leads to the start page. DefineSwitched stays in the outcome for the caller.
void FRMSIMBET::DefineClicked() {
    m_outcome.DefineSwitched = true;
    m_request.StrategyAttachMode = 0;
    m_request.ChosenStrategyNumber = 0;
    m_activated = false;
    Activate();
}

// Sets the record's style and brings the controls in line with it: the basic options and Rules
// work only for a basic strategy, Last Hand and Bets only for an advanced one. Basic is stored as
// -1, so readers test StandardTable against 0, not 1.
void FRMSIMBET::SetStrategyStyle(bool basic) {
    m_record.StandardTable = basic ? -1 : 0;
    for (QWidget* box :
         {static_cast<QWidget*>(m_opta), static_cast<QWidget*>(m_optb), static_cast<QWidget*>(m_opte),
          static_cast<QWidget*>(m_optf), static_cast<QWidget*>(m_optf2), static_cast<QWidget*>(m_optr),
          static_cast<QWidget*>(m_coverPanel)})
        box->setEnabled(basic);
    // Comes before the fixed settings below, which overrule it when the command is one of those
    // four tools. The command is empty when Activate opens a strategy directly.
    if (!m_currentCommand.isEmpty()) Check(m_currentCommand, !basic);
    Check(QStringLiteral("Basic"), basic);
    Check(QStringLiteral("Advanced"), !basic);
    Check(QStringLiteral("Rules"), basic);
    Check(QStringLiteral("Bets"), !basic);
    m_bar->findChild<QAction*>(QStringLiteral("Rules"))->setEnabled(basic);
    m_bar->findChild<QAction*>(QStringLiteral("Last Hand"))->setEnabled(!basic);
    m_bar->findChild<QAction*>(QStringLiteral("Bets"))->setEnabled(!basic);
    // Keeps UnCheck in step with the buttons set here, so the next command releases the right one.
    m_checkedTool = basic ? QStringLiteral("Rules") : QStringLiteral("Bets");
}

void FRMSIMBET::SetLastHandDefaults() {
    // The free function chooses the entries for ties by SameBetAfterPush, so the check box must
    // reach the record first.
    m_record.SameBetAfterPush = m_opte->isChecked() ? -1 : 0;
    ovanta::SetLastHandDefaults(m_record);
    ShowBetStrategy();
}

void FRMSIMBET::ConvertToAdvanced() {
    ResetAndConvert();
    ShowBetStrategy();
}

// Closes the window only when the work is kept: a failed validation or a failed write returns with
// the dialog still open. Displayed strategies and windows with nothing open skip both steps.
void FRMSIMBET::SaveAndClose() {
    if (!m_request.DisplayOnly && m_strategyOpen) {
        if (!ValidateBetTables()) return;
        // A basic strategy has its bet tables rebuilt before the last write, so the file holds
        // tables that match its options.
        if (m_record.StandardTable != 0) {
            ResetAndConvert();
            StoreBetStrategy();
        }
        if (!WriteStrategy()) return;
    }
    m_pages->setCurrentIndex(EmptyPage);
    UnCheck();
    m_currentCommand.clear();
    // The first UnCheck released the page button and remembered the current command; with the
    // command now empty, this one releases that button and remembers nothing. After Exit from the
    // basic table, Rules goes first and Exit second.
    UnCheck();
    accept();
}

}  // namespace ovanta
