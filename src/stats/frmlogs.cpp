/*
 * Shows the log data base as a tree of users, trips and sessions and starts deletion, statistics,
 * charts and the spreadsheet from the nodes selected there. LoadLogTree reads the session groups,
 * lets BuildLogTree arrange them as nodes and makes one tree item per node, so m_items and
 * m_tree.Nodes share their indexes. Delete and DeleteAll make a plan and pass it to RunDelete,
 * which asks, deletes, starts a new session if the plan wants one and reloads the tree. A deletion
 * also marks the shared state, and closing the dialog then compacts the data base. Statistics and
 * Spreadsheet put the selection's scope into the player record while their window is open and
 * restore the old one afterwards.
 */
#include "stats/frmlogs.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Clock.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "engine/SessionStart.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "stats/StatsToolState.h"
#include "stats/frmss.h"
#include "stats/frmstats.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 11;
constexpr int kIntroduceScreen = 176;
// Each item carries its node's key name under this role. Lookups in this class go by index in
// m_items instead.
constexpr int kKeyRole = Qt::UserRole + 1;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QIcon PictureIcon(const QStyle& style, LogTreePicture picture) {
    switch (picture) {
        case LogTreePicture::Folder:
            return style.standardIcon(QStyle::SP_DirClosedIcon);
        case LogTreePicture::Selected:
            return style.standardIcon(QStyle::SP_DirOpenIcon);
        case LogTreePicture::Session:
            return style.standardIcon(QStyle::SP_FileIcon);
        case LogTreePicture::Trip:
            return style.standardIcon(QStyle::SP_DirIcon);
    }
    // Reached only by a value outside the four pictures above; the item then gets an empty icon.
    return {};
}

// Gives an empty text when the fields form no real date or time, such as 30 February or hour 24.
std::string LocaleDateText(const LogTimestamp& t) {
    const QDateTime when(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    if (!when.isValid()) return {};
    return QLocale().toString(when, QLocale::ShortFormat).toStdString();
}

// A name field as stored, with zero bytes of a never-written field shown as blanks.
std::string BlankPadded(std::string text) {
    // The string keeps its length; only the zero bytes inside it change.
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

LogTimestamp Today() {
    const LocalTime now = SystemClock().LocalNow();
    return {now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second};
}

// Makes one condition per key, in the same order, with the numbers its level does not use left at
// 0: the key of trip 5 of user 2 becomes {UserTrip, 2, 5, 0}. Overlapping keys are not merged
// here, and an empty list stays empty. Graphs uses this as well, to describe its selected nodes.
std::vector<LogRowCondition> DeleteConditions(const std::vector<LogTreeKey>& keys) {
    using K = LogRowCondition::Kind;
    std::vector<LogRowCondition> conditions;
    for (const LogTreeKey& k : keys) {
        switch (k.Which) {
            case LogTreeKey::Level::Root:
                conditions.push_back({K::All, 0, 0, 0});
                break;
            case LogTreeKey::Level::User:
                conditions.push_back({K::User, k.User, 0, 0});
                break;
            case LogTreeKey::Level::Trip:
                conditions.push_back({K::UserTrip, k.User, k.Trip, 0});
                break;
            case LogTreeKey::Level::Session:
                conditions.push_back({K::UserTripSession, k.User, k.Trip, k.Session});
                break;
        }
    }
    return conditions;
}

}  // namespace

// Game, services and state are held by reference, so they must outlive the dialog. The tree is
// filled last, because LoadLogTree needs SST4 to exist.
frmlogs::frmlogs(Game& game, Services& services, StatsToolState& state, QWidget* parent, Options options)
    : QDialog(parent), m_game(game), m_services(services), m_state(state), m_options(std::move(options)) {
    setObjectName(QStringLiteral("frmlogs"));
    setWindowTitle(QStringLiteral("Log Maintenance"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(567, 377);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    text1 = new QLabel(
        QStringLiteral(
            "The logs are displayed in Explorer format with sessions within trips within users. Select "
            "one or more sessions, trips or users using the mouse and then click on the desired "
            "button. You can use Shift-Click to select a range of sessions or Ctrl-Click to select "
            "multiple sessions. "),
        this);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setWordWrap(true);
    layout->addWidget(text1);

    SST4 = new QTreeWidget(this);
    SST4->setObjectName(QStringLiteral("SST4"));
    SST4->setHeaderHidden(true);
    // This mode provides the Shift-Click and Ctrl-Click that the text above promises.
    SST4->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SST4->setColumnCount(1);
    layout->addWidget(SST4, 1);
    connect(SST4, &QTreeWidget::itemSelectionChanged, this, &frmlogs::TrackSelection);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    const auto button = [&](QPushButton*& b, const char* name, const char* caption) {
        b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // In a QDialog a push button is auto-default unless told otherwise, and Enter could then
        // press one of these, Delete included.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    };
    button(cmdCancel, "cmdCancel", "E&xit");
    button(cmddelete, "cmddelete", "&Delete");
    button(cmddeleteall, "cmddeleteall", "Delete &All");
    button(cmdStats, "cmdStats", "&Statistics");
    button(cmdgraphit, "cmdgraphit", "&Graphs");
    button(Command1, "Command1", "&DYI");
    button(Command2, "Command2", "S&preadsheet");
    // The charts come through the opener the composition root fills.
    cmdgraphit->setEnabled(static_cast<bool>(m_services.Charts));
    layout->addLayout(buttons);

    auto* bottom = new QHBoxLayout;
    text2 = new QLabel(QStringLiteral("Warning - Logging has been turned off."), this);
    text2->setObjectName(QStringLiteral("text2"));
    text2->setAutoFillBackground(true);
    text2->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0); color: white;"));
    text2->setAlignment(Qt::AlignCenter);
    bottom->addWidget(text2, 1);
    cmdhelp = new QPushButton(QStringLiteral("?"), this);
    cmdhelp->setObjectName(QStringLiteral("cmdhelp"));
    cmdhelp->setFixedSize(34, 36);
    cmdhelp->setAutoDefault(false);
    bottom->addStretch(0);
    bottom->addWidget(cmdhelp, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(bottom);

    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmddelete, &QPushButton::clicked, this, &frmlogs::Delete);
    connect(cmddeleteall, &QPushButton::clicked, this, &frmlogs::DeleteAll);
    connect(cmdStats, &QPushButton::clicked, this, &frmlogs::Statistics);
    // This button reads the tree afresh, which also drops the selection.
    connect(Command1, &QPushButton::clicked, this, &frmlogs::LoadLogTree);
    connect(Command2, &QPushButton::clicked, this, &frmlogs::Spreadsheet);
    connect(cmdgraphit, &QPushButton::clicked, this, &frmlogs::Graphs);
    connect(cmdhelp, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpContext); });

    // Styling comes before measuring, since the size hint used below depends on the fonts in
    // place.
    StyleForm(*this, m_services.Look, m_game.Player());
    // The designed size, or what the styled (bold) captions need beyond it.
    setFixedSize(minimumSizeHint().expandedTo(QSize(567, 377)));
    // Set here as well as in showEvent, so that WarningShown gives the right answer before the
    // window has been on screen.
    text2->setVisible(!GetOption(m_game.Player(), Opt::LogAllHands));
    LoadLogTree();
}

frmlogs::~frmlogs() = default;

void frmlogs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Activate: the warning follows option 101 each time the window comes up.
    text2->setVisible(!GetOption(m_game.Player(), Opt::LogAllHands));
    // Centring and the introduction belong to the first showing; later ones only refresh the
    // warning.
    if (!m_introduced) {
        m_introduced = true;
        CenterForm(*this);
        if (m_options.IntroduceScreen) m_options.IntroduceScreen(kIntroduceScreen);
    }
}

bool frmlogs::WarningShown() const {
    // isHidden looks at the label's own flag. isVisible would also be false whenever the dialog
    // itself is not on screen.
    return !text2->isHidden();
}

// Rebuilds the whole tree and forgets the selection. A closed data base counts as an empty log
// without a message, while a failed read shows the last error and then goes on with no groups.
void frmlogs::LoadLogTree() {
    std::vector<LogDatabase::SessionGroup> rows;
    if (!m_services.Database.IsOpen() || !m_services.Database.ReadSessionGroups(rows)) {
        if (m_services.Database.IsOpen())
            m_services.Notices.ShowMessage(Text(m_services.Database.LastError()), this);
        // Anything a failed read left behind is dropped, so that the tree is not built from part
        // of the log.
        rows.clear();
    }
    std::vector<LogTreeGroup> groups;
    groups.reserve(rows.size());
    for (const auto& r : rows)
        groups.push_back({r.User, r.Trip, r.Session, r.Hands, r.LastHandDate});

    // The user names come from names.dat as it is on disk; a number past its end has none.
    std::vector<PlayerListEntry> players;
    m_services.Players.ListPlayers(players);
    LogTreeSources sources;
    // The number range is tested first, so even the current player has no name if his number lies
    // past the last complete record. Otherwise his name comes from the record in memory and other
    // names are read from the file.
    sources.UserName = [this](std::int32_t user) -> std::optional<std::string> {
        if (user < PlayerFile::kFirstPlayer || user > m_services.Players.LastCompletePlayer())
            return std::nullopt;
        if (user == m_game.PlayerNumber()) return BlankPadded(m_game.Player().PlayerName.Raw());
        PlayerRecord record;
        if (!m_services.Players.ReadPlayer(user, record).Ok) return std::nullopt;
        return BlankPadded(record.PlayerName.Raw());
    };
    sources.TripName = [this](std::int32_t trip) { return m_services.Database.TripName(trip); };
    sources.DateText = LocaleDateText;
    const PlayerRecord& p = m_game.Player();
    m_tree = BuildLogTree(groups, sources,
                          LogTreeKey::ForSession(m_game.PlayerNumber(), p.TripNumber, p.SessionCounter));

    // Clearing the tree can emit itemSelectionChanged. TrackSelection must not run while the
    // items, m_items and m_order are out of step, so the signals stay blocked until this method
    // returns.
    const QSignalBlocker blocker(SST4);
    SST4->clear();
    // clear() has deleted the items, so both lists now hold dangling pointers and must be emptied
    // before anything uses them.
    m_items.clear();
    m_order.clear();
    const QStyle& style = *SST4->style();
    // A parent has to stand before its children in Nodes, because m_items grows during this same
    // pass: a node with Parent 1 is hung under m_items[1]. A negative Parent makes a top-level
    // item.
    for (const LogTreeNode& node : m_tree.Nodes) {
        QTreeWidgetItem* item = node.Parent < 0
                                    ? new QTreeWidgetItem(SST4)
                                    : new QTreeWidgetItem(m_items[static_cast<std::size_t>(node.Parent)]);
        item->setText(0, Text(node.Text));
        item->setData(0, kKeyRole, Text(KeyName(node.Key)));
        item->setIcon(0, PictureIcon(style, node.Picture));
        m_items.push_back(item);
    }
    if (!m_items.empty()) m_items.front()->setExpanded(true);
    if (m_tree.Current >= 0) {
        QTreeWidgetItem* current = m_items[static_cast<std::size_t>(m_tree.Current)];
        // An item inside a closed branch cannot be seen, so all its ancestors are opened first.
        for (QTreeWidgetItem* up = current->parent(); up != nullptr; up = up->parent())
            up->setExpanded(true);
        // NoUpdate moves the current item without selecting it, so a freshly loaded tree starts
        // with nothing selected.
        SST4->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        SST4->scrollToItem(current);
    }
}

void frmlogs::TrackSelection() {
    // Keep the order of selection: drop what is no longer selected, append what is new.
    const QList<QTreeWidgetItem*> now = SST4->selectedItems();
    // With A and B remembered and B and C now selected, this drops A and the loop below appends C,
    // which leaves B, C. Items that become selected together, as in a Shift-Click range, are
    // appended in the order Qt lists them.
    std::erase_if(m_order, [&](QTreeWidgetItem* item) { return !now.contains(item); });
    for (QTreeWidgetItem* item : now)
        if (std::find(m_order.begin(), m_order.end(), item) == m_order.end()) m_order.push_back(item);
    const QStyle& style = *SST4->style();
    // A selected node of whatever level shows the open folder; the others get back the picture
    // kept in their node. The shared index pairs item and node.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->setIcon(0, PictureIcon(style, m_items[i]->isSelected() ? LogTreePicture::Selected
                                                                           : m_tree.Nodes[i].Picture));
}

// Finds each remembered item's position in m_items and takes the key of the node at that position.
// The result is empty when nothing is selected.
std::vector<LogTreeKey> frmlogs::Selection() const {
    std::vector<LogTreeKey> keys;
    for (QTreeWidgetItem* item : m_order) {
        const auto at = std::find(m_items.begin(), m_items.end(), item);
        if (at != m_items.end())
            keys.push_back(m_tree.Nodes[static_cast<std::size_t>(at - m_items.begin())].Key);
    }
    return keys;
}

// Returns null when the tree has no node with this key, for instance after a reload in which its
// rows were gone. Callers have to test for that.
QTreeWidgetItem* frmlogs::ItemOf(const LogTreeKey& key) const {
    for (std::size_t i = 0; i < m_tree.Nodes.size(); ++i)
        if (m_tree.Nodes[i].Key == key) return m_items[i];
    return nullptr;
}

// Keys without a node are skipped. Each setSelected runs TrackSelection through the signal, so
// Selection afterwards returns the keys in the order given here, and the last one found becomes
// the current item.
void frmlogs::Select(const std::vector<LogTreeKey>& keys) {
    SST4->clearSelection();
    for (const LogTreeKey& key : keys)
        if (QTreeWidgetItem* item = ItemOf(key)) {
            item->setSelected(true);
            SST4->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        }
}

void frmlogs::Delete() {
    const std::vector<LogTreeKey> selected = Selection();
    // The normalized list only decides whether a single node is left, whose text is then handed to
    // the planner. PlanDelete itself receives the selection as it was made.
    const std::vector<LogTreeKey> kept = NormalizeSelection(selected);
    std::string oneText;
    if (kept.size() == 1)
        if (QTreeWidgetItem* item = ItemOf(kept.front())) oneText = item->text(0).toStdString();
    const PlayerRecord& p = m_game.Player();
    const LogDeletePlan plan =
        PlanDelete(selected, oneText, {m_game.PlayerNumber(), p.TripNumber, p.SessionCounter});
    RunDelete(plan);
}

void frmlogs::DeleteAll() {
    RunDelete(PlanDeleteAll());
}

// Returns true only once the rows are deleted and the tree is reloaded. An empty selection, any
// answer but Yes, or a failed delete ends it early, with the player and the tree unchanged.
bool frmlogs::RunDelete(const LogDeletePlan& plan) {
    if (plan.Question == LogDeletePlan::Ask::NothingSelected) {
        m_services.Notices.ShowMessage(Text(plan.Text), this);
        return false;
    }
    const bool all = plan.Question == LogDeletePlan::Ask::DeleteAll;
    const MessageBox::Answer answer = m_services.Messages.Ask(
        Text(plan.Title), Text(plan.Text), MessageBox::Buttons::YesNo, MessageBox::Icon::Question, this,
        all ? std::optional(MessageBox::Answer::No) : std::nullopt);
    if (answer != MessageBox::Answer::Yes) return false;

    // Deleting everything takes one condition that covers all rows; plan.Delete is not consulted
    // in that case.
    const std::vector<LogRowCondition> conditions =
        all ? std::vector<LogRowCondition>{{LogRowCondition::Kind::All, 0, 0, 0}}
            : DeleteConditions(plan.Delete);
    if (!m_services.Database.DeleteRows(conditions)) {
        m_services.Notices.ShowMessage(
            QStringLiteral("The logs were not deleted: %1").arg(Text(m_services.Database.LastError())), this);
        return false;
    }
    // Set only after the rows are really gone. The work waits until the dialog closes, so several
    // deletions in one visit share one compaction.
    m_state.CompactPending = true;
    if (plan.NewSession) {
        const SessionStartResult started =
            StartSessionLog(m_game.Player(), m_game.PlayerNumber(), Today(), m_services.Log);
        // A failed start is reported but does not end the method: the rows are already deleted, so
        // the notification, the save and m_logsDeleted still follow. The save comes after the
        // start so that the file receives the record as the start left it.
        if (!started.Ok) m_services.Notices.ShowMessage(Text(started.Message), this);
        m_services.SessionStarted(started.CheckpointWritten);
        SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
        m_logsDeleted = true;
    }
    LoadLogTree();
    return true;
}

void frmlogs::Statistics() {
    // No scope means that the selection cannot be shown; the user is told to select nodes and the
    // player record stays untouched.
    const std::optional<LogSelectionScope> scope = ScopeOfSelection(Selection());
    if (!scope) {
        m_services.Notices.ShowMessage(Text(SelectNodesMessage("STATISTICS")), this);
        return;
    }
    // One statistics window at a time: the table's goes first.
    m_state.CloseWindow();
    PlayerRecord& p = m_game.Player();
    const std::int16_t savedLogScope = p.CurrentLogScope;
    p.CurrentLogScope = static_cast<std::int16_t>(scope->Scope);
    if (m_options.ShowStatistics) {
        m_options.ShowStatistics(this, scope->Nodes);
    } else {
        frmstats::Options statsOptions;
        statsOptions.CustomNodes = scope->Nodes;
        frmstats stats(m_game, m_services, this, std::move(statsOptions));
        stats.exec();
    }
    // Both branches above are modal, so the window is finished by now. Without this line the
    // selection's scope would remain as the player's own setting.
    m_game.Player().CurrentLogScope = savedLogScope;
}

void frmlogs::Graphs() {
    // The button is disabled without an opener, but this method is public and can be called
    // directly.
    if (!m_services.Charts) return;
    // The charts take one node, or the root; they say so themselves for any other selection.
    ChartsRequest request;
    request.From = ChartsRequest::Origin::LogWindow;
    std::vector<LogTreeKey> nodes;
    // The root only raises the flag and does not enter the list. Selecting the root and one trip
    // therefore gives RootSelected and a single node.
    for (const LogTreeKey& key : Selection()) {
        if (key.Which == LogTreeKey::Level::Root)
            request.RootSelected = true;
        else
            nodes.push_back(key);
    }
    // The helper merely translates keys into conditions here; nothing is deleted.
    request.SelectedNodes = DeleteConditions(nodes);
    m_services.Charts(this, request);
    LoadLogTree();
}

void frmlogs::Spreadsheet() {
    const std::optional<LogSelectionScope> scope = ScopeOfSelection(Selection());
    if (!scope) {
        m_services.Notices.ShowMessage(Text(SelectNodesMessage("SPREADSHEET")), this);
        return;
    }
    PlayerRecord& p = m_game.Player();
    // The sheet takes its scope from the player record and its own Select menu can change it, so
    // the old value is kept here and put back whatever was picked.
    const std::int16_t savedLogScope = p.CurrentLogScope;
    p.CurrentLogScope = static_cast<std::int16_t>(scope->Scope);
    {
        // The inner block destroys the sheet before the scope is restored and the tree reloaded.
        frmss sheet(m_game, m_services, this, frmss::Options{scope->Nodes});
        sheet.exec();
    }
    m_game.Player().CurrentLogScope = savedLogScope;
    LoadLogTree();
}

// QDialog sends accept, reject and the window's close button through done, so the compaction runs
// whichever way the dialog ends, and while it can still be the parent of a notice.
void frmlogs::done(int result) {
    Compact();
    QDialog::done(result);
}

void frmlogs::Compact() {
    if (!m_state.CompactPending || !m_services.Database.IsOpen()) return;
    m_state.CloseWindow();
    const std::filesystem::path file = m_services.Database.Path();
    // The second file lies in the data base's own folder. A failure is only reported, and the
    // dialog closes all the same.
    if (!m_services.Database.Compact(file.parent_path() / "logo.bak2"))
        m_services.Notices.ShowMessage(QStringLiteral("The log data base was not compacted: %1")
                                           .arg(Text(m_services.Database.LastError())),
                                       this);
}

}  // namespace ovanta
