/*
 * Lets the user pick a playing strategy from a tree, copy or open it, and edit it on a stack of
 * pages. Toolbar commands go through DoFlip, which saves the pages first and then changes page,
 * opens another dialog or closes this one. InitClicked loads the chosen file; for a playing
 * strategy it fills m_record, and m_strategyOpen then unlocks the page commands and the tables.
 * Going back to the tree page clears that flag, so a strategy must be initialised again before
 * editing. DoTran1 performs the page changes and keeps title, screen number and direction in step.
 */
#include "strategies/frmdefine.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <filesystem>

#include "base/FileLookup.h"
#include "engine/StrategyFiles.h"
#include "shell/PageToolBar.h"
#include "shell/PageTransition.h"
#include "strategies/DefineFiles.h"
#include "strategies/DefineHost.h"
#include "strategies/StrategyHost.h"
#include "strategies/UserStrategyFiles.h"
#include "strategies/WaitCursor.h"
#include "strategies/frmImport.h"
#include "strategies/frmRename.h"
#include "strategies/frmmodify.h"

namespace ovanta {

namespace {

constexpr const char* kDesignCaption = "Casino Ovanta Define Playing Strategy";

// Holds the node key on a tree item; DefineSelectionOfKey turns it back into a source and a
// number.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kQuickPrimerHelp = 89;

// The first string of an entry is the command that DoFlip compares and the name Tool() looks up,
// so renaming one means changing those places too.
constexpr PageTool kTools[] = {
    {"Wizard", "Sim Asst", "Invoke the Sim Assistant"},
    {"new", "&New", "Create a new strategy"},
    {"open", "&Open", "Open an existing strategy"},
    {"Import2", "Import OVsim", "Import to another PC"},
    {"Import", "Import V2", "Import to another PC"},
    {"Rules", "T&ype", "Basic or Advanced table set"},
    {"Counts", "&Counts", "Counts"},
    {"Insure", "I&nsure", "Insurance rules"},
    {"Groups", "&Groups", "Specify Indexes by Groups"},
    {"Tables", "&Tables", "Index Tables"},
    {"Help", "&Help", "Help"},
    {"Exit", "E&xit", "Exit"},
};

struct PageInfo {
    int page;
    const char* title;
    // Decides the direction of the page animation: going from 30 to 10 runs Back, from 10 to 20
    // Forward.
    int order;  // 0: none
};
constexpr PageInfo kPageInfo[] = {
    {frmdefine::StartPage, "     Define Playing Strategy", 0},
    {frmdefine::TreePage, "    Open/Create a playing strategy", 8},
    {frmdefine::TypePage, "    Determine Type of Strategy", 10},
    {frmdefine::SideCountPage, "    Set Side Count Cards", 12},
    {frmdefine::CountsPage, "    Specify the Counts", 20},
    {frmdefine::InsurePage, "    Specify Insurance Rules", 30},
    {frmdefine::GroupsPage, "    Specify Group Indexes", 40},
};

// A page number without an entry falls back to the start page's title and its order of 0.
const PageInfo& InfoOf(int page) {
    for (const PageInfo& info : kPageInfo)
        if (info.page == page) return info;
    return kPageInfo[0];
}

constexpr const char* kMustOpen = "You must Open or create a New strategy first.";
constexpr const char* kMustSelect = "You must select a strategy first.";

}  // namespace

frmdefine::frmdefine(DefineHost& host, DefineOpening opening, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_host(host),
      m_opening(opening) {
    setObjectName(QStringLiteral("frmdefine"));
    setWindowTitle(QString::fromLatin1(kDesignCaption));
    setModal(true);
    // Has to come first: the steps below use the widgets, the page index and the title label that
    // it creates.
    BuildFrame();
    // Only the set-up windows offer the hand table: the table's menu greys it.
    m_insureRule[3]->setEnabled(m_opening.OpenedFromSetup);
    // Shows the host's current strategy in the pages without setting m_strategyOpen; the user
    // still has to go through New or Open.
    ReadStartingRecord();
    m_pages->setCurrentIndex(m_pageIndex.at(StartPage));
    m_title->setText(QString::fromLatin1(InfoOf(StartPage).title));
    m_host.Strategies().StyleForm(*this);
    m_host.Strategies().IntroduceScreenFor(this, m_screenId);
}

frmdefine::~frmdefine() = default;

// Builds toolbar, title, page stack and footer. m_pageIndex maps a page constant to its position
// in the stack, so the order in the list below is free to differ from the constants.
void frmdefine::BuildFrame() {
    auto* layout = new QVBoxLayout(this);
    m_bar = BuildPageToolBar(this, kTools, [this](const QString& name) { DoFlip(name); });
    layout->addWidget(m_bar);

    m_title = BuildPageTitle(this, QStringLiteral("WebBar(6)"));
    layout->addWidget(m_title);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("Tran"));
    const std::pair<int, QWidget*> pages[] = {
        {StartPage, BuildStartPage()},   {TreePage, BuildTreePage()},
        {TypePage, BuildTypePage()},     {SideCountPage, BuildSideCountPage()},
        {CountsPage, BuildCountsPage()}, {InsurePage, BuildInsurePage()},
        {GroupsPage, BuildGroupsPage()},
    };
    for (const auto& [page, widget] : pages) {
        widget->setObjectName(QStringLiteral("pnlW(%1)").arg(page));
        m_pageIndex[page] = m_pages->addWidget(widget);
    }
    layout->addWidget(m_pages, 1);
    m_transition = new PageTransition(*m_pages);
    // Hands ownership to the dialog, so Qt deletes the transition together with the window.
    m_transition->setParent(this);

    auto* footer = new QHBoxLayout;
    auto* primer = new QPushButton(QStringLiteral("&Quick Primer"), this);
    primer->setObjectName(QStringLiteral("SSCommand3"));
    connect(primer, &QPushButton::clicked, this, [this] { m_host.Strategies().ShowHelp(kQuickPrimerHelp); });
    footer->addWidget(primer);
    footer->addStretch(1);
    layout->addLayout(footer);
    resize(760, 560);
}

QWidget* frmdefine::BuildStartPage() {
    QLabel* banner = nullptr;
    QWidget* page = BuildConfiguratorStartPage(
        this, QStringLiteral("Playing Strategy Configurator"), QStringLiteral("SSPanel5"),
        [this](const QString& command) {
            // Must be set before DoFlip, which passes m_screenId to ReplayIntroduction for this
            // command. The next DoTran1 replaces the value.
            if (command == QLatin1String("Wizard")) m_screenId = 53;
            DoFlip(command);
        },
        &banner);
    banner->setFrameShape(QFrame::Panel);
    banner->setFrameShadow(QFrame::Raised);
    return page;
}

QWidget* frmdefine::BuildTreePage() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    m_instructions = new QLabel(page);
    m_instructions->setObjectName(QStringLiteral("Panel3D1"));
    m_instructions->setWordWrap(true);
    m_instructions->setFrameShape(QFrame::Panel);
    m_instructions->setFrameShadow(QFrame::Sunken);
    m_instructions->setMargin(4);
    m_instructions->setMinimumHeight(90);
    left->addWidget(m_instructions);
    m_nameFrame = new QGroupBox(QStringLiteral("Strategy Name"), page);
    auto* nameLayout = new QVBoxLayout(m_nameFrame);
    // The box starts with a single blank; InitClicked trims the text, so an untouched box still
    // counts as empty.
    m_name = new QLineEdit(QStringLiteral(" "), m_nameFrame);
    m_name->setObjectName(QStringLiteral("optname"));
    // Taken from the record field itself, so a change of the field's size carries over to the box.
    m_name->setMaxLength(static_cast<int>(decltype(PlayStrategyRecord::StrategyName)::kSize));
    nameLayout->addWidget(m_name);
    left->addWidget(m_nameFrame);
    m_init = new QPushButton(QStringLiteral("Init"), page);
    m_init->setObjectName(QStringLiteral("cmdinit"));
    m_delete = new QPushButton(QStringLiteral("&Delete"), page);
    m_delete->setObjectName(QStringLiteral("CmdDel"));
    m_rename = new QPushButton(QStringLiteral("&Rename"), page);
    m_rename->setObjectName(QStringLiteral("cmdRename"));
    for (QPushButton* b : {m_init, m_delete, m_rename})
        left->addWidget(b);
    left->addStretch();
    layout->addLayout(left, 2);
    m_tree = new QTreeWidget(page);
    m_tree->setObjectName(QStringLiteral("SST"));
    m_tree->setHeaderHidden(true);
    layout->addWidget(m_tree, 3);
    connect(m_init, &QPushButton::clicked, this, &frmdefine::InitClicked);
    connect(m_delete, &QPushButton::clicked, this, &frmdefine::DeleteClicked);
    connect(m_rename, &QPushButton::clicked, this, &frmdefine::RenameClicked);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { InitClicked(); });
    return page;
}

// Gives null when the toolbar has no action of that name, so callers test the result before using
// it.
QAction* frmdefine::Tool(const QString& name) const {
    return m_bar->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

// Push buttons in a QDialog are auto-default, so passing Enter on to the base class could click
// one of them while the user is typing a name.
void frmdefine::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to no button here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

// Escape and the close box leave as Exit does, saving the open strategy first.
void frmdefine::reject() {
    // QDialog::reject is not called: the Exit branch ends in accept(), so leaving by Escape gives
    // the same dialog result as the Exit button.
    DoFlip(QStringLiteral("Exit"));
}

void frmdefine::Notice(const QString& text) {
    m_host.Strategies().ShowMessage(text, this);
}

// The record is read into a local first, so a failed read leaves m_record as it was. The error
// text is dropped and the pages are filled either way.
void frmdefine::ReadStartingRecord() {
    // A missing file gives empty pages and is not created.
    std::string error;
    PlayStrategyRecord record;
    if (ReadPlayStrategy(m_host.Strategies().DataFolder(), m_host.DefineStrategyNumber(), record, error))
        m_record = record;
    FillPages();
}

// Central entry for toolbar, start page and Escape. m_currentCommand is set first because
// ChangePageCommand and UnCheck read it. SavePages comes before the branches because a command may
// lead to another strategy replacing m_record or to the dialog closing.
void frmdefine::DoFlip(const QString& command) {
    m_currentCommand = command;
    SavePages();
    if (command == QLatin1String("Import")) {
        OpenImport();
        // Import also ends this dialog, whatever happened in the import window.
        QDialog::accept();
    } else if (command == QLatin1String("Help")) {
        m_host.Strategies().ShowHelp(m_helpContext);
    } else if (command == QLatin1String("new")) {
        PrepareTreePage(TreePageMode::New);
    } else if (command == QLatin1String("open")) {
        PrepareTreePage(TreePageMode::Open);
    } else if (command == QLatin1String("Rules") || command == QLatin1String("Insure") ||
               command == QLatin1String("Counts") || command == QLatin1String("Groups")) {
        ChangePageCommand(command);
    } else if (command == QLatin1String("Tables")) {
        if (!m_strategyOpen) return Notice(QString::fromLatin1(kMustOpen));
        OpenModifyTables();
    } else if (command == QLatin1String("Wizard")) {
        m_host.ReplayIntroduction(this, m_screenId);
    } else if (command == QLatin1String("Exit")) {
        m_bar->hide();
        QDialog::accept();
    }
}

// Maps a command to its page and help topic. Counts has two targets: with MultiParameter 0 it
// opens CountsPage, with another value SideCountPage. The help topic is set ahead of the open
// check, so Help after a refused command shows the topic of the page that was asked for.
void frmdefine::ChangePageCommand(const QString& command) {
    int page = TypePage;
    if (command == QLatin1String("Rules")) {
        m_helpContext = 41;
    } else if (command == QLatin1String("Insure")) {
        m_helpContext = 43;
        page = InsurePage;
    } else if (command == QLatin1String("Counts")) {
        m_helpContext = 42;
        page = m_record.MultiParameter != 0 ? SideCountPage : CountsPage;
    } else {
        m_helpContext = 212;
        page = GroupsPage;
    }
    if (!m_strategyOpen) return Notice(QString::fromLatin1(kMustOpen));
    DoTran1(page);
    UnCheck();
    CheckTool(m_currentCommand);
}

// Moves the stack to a page and updates what depends on it. For the tree page m_treeMode must
// already be set, because the screen number is 52 in Open mode and otherwise 20 plus the page
// number.
void frmdefine::DoTran1(int page) {
    m_targetPage = page;
    const PageInfo& info = InfoOf(page);
    // An order of 0 keeps the previous value, so such a page does not count as a step back.
    if (info.order != 0) m_pageOrder = info.order;
    m_screenId = page == TreePage && m_treeMode == TreePageMode::Open ? 52 : 20 + page;
    m_host.Strategies().IntroduceScreenFor(this, m_screenId);
    // Compares the target with the page shown last. From Insurance (30) to Type (10), 10 >= 30 is
    // false, so the effect is Back; an equal order runs Forward. The first change overrides both
    // with its own effect.
    PageTransition::Effect effect =
        m_pageOrder >= m_shownPageOrder ? PageTransition::Effect::Forward : PageTransition::Effect::Back;
    if (m_firstTransition) effect = PageTransition::Effect::First;
    m_firstTransition = false;
    // Updated after the comparison above; doing it earlier would make the two orders equal and the
    // effect Forward each time.
    m_shownPageOrder = m_pageOrder;
    m_title->setText(QString::fromLatin1(info.title));
    m_host.PlayPageSound();
    m_transition->Start(m_pageIndex.at(page), effect, m_host.TransitionTime(), [] {});
}

// Clears the mark of the previous tool and remembers m_currentCommand as the marked one. Callers
// therefore set m_currentCommand first and call CheckTool afterwards.
void frmdefine::UnCheck() {
    if (!m_checkedTool.isEmpty())
        if (QAction* tool = Tool(m_checkedTool)) tool->setChecked(false);
    m_checkedTool = m_currentCommand;
}

void frmdefine::CheckTool(const QString& name) {
    if (QAction* tool = Tool(name)) tool->setChecked(true);
}

// Sets the tree page up for one of its two uses. New shows the name box and hides Delete and
// Rename; Open does the reverse. m_treeMode is stored before LoadSST and DoTran1 because both read
// it.
void frmdefine::PrepareTreePage(TreePageMode mode) {
    m_helpContext = 40;
    m_treeMode = mode;
    const bool creating = mode == TreePageMode::New;
    m_instructions->setText(
        creating
            ? QStringLiteral("You must base a new user strategy on an existing included or user strategy. "
                             "Enter a new name below, click on the desired strategy at the right and press "
                             "INIT.")
            : QStringLiteral("Click on the user strategy that you wish to modify and hit OPEN."));
    m_init->setText(creating ? QStringLiteral("Init") : QStringLiteral("Open"));
    m_delete->setVisible(!creating);
    m_rename->setVisible(!creating);
    m_nameFrame->setVisible(creating);
    LoadSST();
    DoTran1(TreePage);
    UnCheck();
    CheckTool(creating ? QStringLiteral("new") : QStringLiteral("open"));
    // From here the page commands and Tables answer with the "must open" notice until
    // InitPlayStrategy succeeds. SavePages has already run in DoFlip, while the flag still had its
    // old value.
    m_strategyOpen = false;
}

// Rebuilds the tree from the files. clear() deletes the old items, so an item pointer taken before
// this call must not be used after it.
void frmdefine::LoadSST() {
    DefineTreeInputs inputs;
    inputs.Mode = m_treeMode;
    inputs.DataFolder = m_host.Strategies().DataFolder();
    inputs.GeneratorFolder = m_host.Strategies().GeneratorFolder();
    inputs.ShowFileNames = m_host.ShowFileNames();
    inputs.SideCountAttach = m_opening.SideCountAttach;
    m_treeNodes = BuildDefineTree(inputs);
    m_tree->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(m_treeNodes.Nodes.size());
    for (std::size_t i = 0; i < m_treeNodes.Nodes.size(); ++i) {
        const StrategyNode& node = m_treeNodes.Nodes[i];
        // Parent is an index into the same list, and a negative one means top level. A parent has
        // to stand before its children: node 3 with Parent 1 uses items[1], which exists because
        // items 0 to 2 have been added by then.
        QTreeWidgetItem* item = node.Parent < 0
                                    ? new QTreeWidgetItem(m_tree)
                                    : new QTreeWidgetItem(items[static_cast<std::size_t>(node.Parent)]);
        item->setText(0, QString::fromStdString(node.Caption));
        item->setData(0, kKeyRole, QString::fromStdString(node.Key));
        item->setIcon(0, style()->standardIcon(node.Folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        items.push_back(item);
    }
    // items and Nodes run in parallel, so position i names the same node in both.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setExpanded(DefineTreeExpanded(m_treeNodes, static_cast<int>(i), m_treeMode));
}

// Takes the first item whose key matches exactly; without a match the current item stays as it is
// and the result is false.
bool frmdefine::SelectKey(const QString& key) {
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key) {
            m_tree->setCurrentItem(*it);
            return true;
        }
    return false;
}

// Reserves a number for a new strategy. The counter is a reference into the host, so it is
// advanced in place and then written with the names header. The number is spent before the caller
// saves a strategy file under it, and an empty result tells the caller to stop.
std::optional<int> frmdefine::DrawNewNumber() {
    std::int32_t& counter = m_host.UserStrategyCounter();
    const std::filesystem::path folder = m_host.Strategies().DataFolder();
    const auto number =
        NextUserStrategyNumber(counter, [&folder](int n) { return UserStrategyNumberTaken(folder, n); });
    if (!number) {
        Notice(
            QStringLiteral("Every user strategy number is in use. Please delete a strategy you no longer "
                           "need before you create a new one."));
        return std::nullopt;
    }
    // Kept so that a failed write leaves the counter unchanged. With the counter at 12 and 15
    // found free, the counter becomes 15; if WriteNamesHeader fails it returns to 12 and no number
    // is given out.
    const std::int32_t previous = counter;
    counter = *number;
    if (!m_host.WriteNamesHeader(this)) {
        counter = previous;
        return std::nullopt;
    }
    return number;
}

// Checks the choice before a file is read or a number drawn. An item whose key gives no selection
// is refused like a missing one. Generator strategies can serve as a base for New but cannot be
// opened, and New also needs a name that is more than blanks.
void frmdefine::InitClicked() {
    QTreeWidgetItem* item = m_tree->currentItem();
    if (item == nullptr) return Notice(QString::fromLatin1(kMustSelect));
    const auto selection = DefineSelectionOfKey(item->data(0, kKeyRole).toString().toStdString());
    if (!selection) return Notice(QString::fromLatin1(kMustSelect));
    const TreePageMode mode = m_treeMode;
    if (mode == TreePageMode::Open && selection->Source == DefineSelection::Kind::Generator)
        return Notice(QString::fromLatin1(kMustSelect));
    if (mode == TreePageMode::New && m_name->text().trimmed().isEmpty())
        return Notice(QStringLiteral("Fill in a strategy name"));
    if (selection->Source == DefineSelection::Kind::Inference)
        InitInference(selection->Number, mode);
    else
        InitPlayStrategy(*selection, mode);
}

// Copies a count-by-inference file under a new number and name; Open just records which file was
// chosen. The source is read before DrawNewNumber, so an unreadable file does not use up a number.
void frmdefine::InitInference(int number, TreePageMode mode) {
    CountInferenceRecord record;
    std::string error;
    if (!ReadInferenceFile(m_host.Strategies().DataFolder(), number, record, error))
        return Notice(QString::fromStdString(error));
    // Negative marks an inference file: file 7 is kept as -7, while InitPlayStrategy stores a
    // playing strategy 7 as 7.
    m_baseStrategyNumber = -number;
    if (mode == TreePageMode::Open) return;  // no pages for these files; nothing changed
    const auto newNumber = DrawNewNumber();
    if (!newNumber) return;
    record.InferenceName.Assign(m_name->text().toStdString());
    if (!SaveInferenceFile(m_host.Strategies().DataFolder(), *newNumber, record, error))
        Notice(QString::fromStdString(error));
    // Runs after a failed save too, so the tree shows what is on disk.
    LoadSST();
}

// Loads a playing strategy and makes it the open one. The file is read into a local record first,
// so a failed read or a missing new number leaves m_record, the pages and the host's strategy
// number untouched.
void frmdefine::InitPlayStrategy(const DefineSelection& selection, TreePageMode mode) {
    const bool generator = selection.Source == DefineSelection::Kind::Generator;
    const std::filesystem::path folder =
        generator ? m_host.Strategies().GeneratorFolder() : m_host.Strategies().DataFolder();
    PlayStrategyRecord record;
    std::string error;
    // An empty folder is refused before a path is built; error is then still empty, so the fixed
    // text is shown instead.
    if (folder.empty() || !ReadPlayStrategyFile(PlayStrategyPath(folder, selection.Number), record, error))
        return Notice(QString::fromStdString(error.empty() ? "The strategy cannot be found." : error));
    m_baseStrategyNumber = selection.Number;
    int number = selection.Number;
    // For New the chosen file is just the template: the record gets the typed name and a fresh
    // number, while m_baseStrategyNumber keeps the number of the source.
    if (mode == TreePageMode::New) {
        const auto newNumber = DrawNewNumber();
        if (!newNumber) return;
        number = *newNumber;
        record.StrategyName.Assign(m_name->text().toStdString());
    }
    WaitCursor wait;
    m_host.DefineStrategyNumber() = static_cast<std::int16_t>(number);
    m_record = record;
    // A MultiParameter of -1 turns the Insure tool off; opening a strategy with another value
    // turns it on again.
    if (QAction* insure = Tool(QStringLiteral("Insure"))) insure->setEnabled(m_record.MultiParameter != -1);
    FillPages();
    RebuildTableStatus();
    DoTran1(TypePage);
    // Init does not pass through DoFlip, so m_currentCommand still says "new" or "open". Setting
    // it to "Rules" lets UnCheck clear the old mark and remember the tool that belongs to the type
    // page.
    m_currentCommand = QStringLiteral("Rules");
    UnCheck();
    CheckTool(m_currentCommand);
    m_helpContext = 41;
    SetStrategyCaption();
    m_strategyOpen = true;
}

// Uses the multi-parameter wording for a nonzero MultiParameter, so -1 gets it as well.
void frmdefine::SetStrategyCaption() {
    const QString name = QString::fromStdString(m_record.StrategyName.Raw());
    setWindowTitle((m_record.MultiParameter != 0 ? QStringLiteral("Define Multi-Parameter Playing Tables: ")
                                                 : QStringLiteral("Define Playing Strategy: ")) +
                   name);
}

// Deletes the file behind the selected item after a confirmation. A missing item, an item without
// a selection and a generator strategy share one refusal.
void frmdefine::DeleteClicked() {
    QTreeWidgetItem* item = m_tree->currentItem();
    const auto selection =
        item ? DefineSelectionOfKey(item->data(0, kKeyRole).toString().toStdString()) : std::nullopt;
    if (!selection || selection->Source == DefineSelection::Kind::Generator)
        return Notice(QStringLiteral("Select a strategy from the list before hitting DELETE."));
    if (!m_host.Confirm(QStringLiteral("Delete Confirm"),
                        QStringLiteral("Are you sure you want to delete strategy ") + item->text(0), this))
        return;
    // The source picks the prefix: inference file 7 is USC7.dat, playing strategy 7 is USP7.dat.
    const std::string name = (selection->Source == DefineSelection::Kind::Inference ? "USC" : "USP") +
                             std::to_string(selection->Number) + ".dat";
    if (const auto path = FindFileNoCase(m_host.Strategies().DataFolder(), name)) {
        std::error_code ec;
        std::filesystem::remove(*path, ec);  // a file already gone is no failure
    }
    // The strategy the caption names is gone, open or not: its name leaves the caption.
    if (selection->Source != DefineSelection::Kind::Inference &&
        selection->Number == m_host.DefineStrategyNumber()) {
        // The inference test above is needed because DefineStrategyNumber refers to a playing
        // strategy; an inference file with an equal number is a different file.
        m_strategyOpen = false;
        setWindowTitle(QString::fromLatin1(kDesignCaption));
    }
    LoadSST();
}

void frmdefine::RenameClicked() {
    QTreeWidgetItem* item = m_tree->currentItem();
    const auto selection =
        item ? DefineSelectionOfKey(item->data(0, kKeyRole).toString().toStdString()) : std::nullopt;
    if (!selection || selection->Source == DefineSelection::Kind::Generator)
        return Notice(QStringLiteral("Select a strategy from the list before hitting Rename."));
    StrategyHost& strategies = m_host.Strategies();
    // The lambdas capture the host by reference, which holds because the rename dialog runs
    // modally and is gone before this method returns.
    RenameServices services{
        strategies.DataFolder(),
        [&strategies](const QString& text, QWidget* over) { strategies.ShowMessage(text, over); },
        [&strategies](QWidget& window) { strategies.StyleForm(window); }};
    // The sign tells the rename dialog which kind of file to use: -7 leads to USC7.dat.
    const int number =
        selection->Source == DefineSelection::Kind::Inference ? -selection->Number : selection->Number;
    // The result is not used: the tree is reloaded and the strategy closed whether or not a name
    // was written.
    RunRenameDialog(RenameKind::PlayStrategy, QString::number(number), services, this);
    LoadSST();
    // Renaming closes the strategy open here; the caption no longer names it.
    m_strategyOpen = false;
    setWindowTitle(QString::fromLatin1(kDesignCaption));
}

// DoFlip calls this after SavePages and after checking m_strategyOpen, so the dialog gets the
// record of an open strategy. exec() blocks until the tables are closed.
void frmdefine::OpenModifyTables() {
    frmmodify dialog(m_host, m_record, m_status, this);
    dialog.exec();
}

// Returns when the import window closes; DoFlip then accepts this dialog.
void frmdefine::OpenImport() {
    frmImport dialog(m_host, this);
    dialog.exec();
}

}  // namespace ovanta
