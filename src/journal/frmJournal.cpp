/*
 * Runs the journal window: reads sessions from the database into a grid, shows them in a table and
 * carries out the toolbar commands. DoRead is the centre: it turns the player's stored selection
 * into a condition, selects the rows, builds m_grid and hands it to the view, and commands that
 * may change sessions, fields or selection call it again. The model only points at m_grid, so each
 * change to the grid must be followed by FillView. View row 0 holds the totals, which puts session
 * n of m_grid.Rows in view row n + 1. OpenJournal must succeed before the window is executed, and
 * done closes the database.
 */
#include "journal/frmJournal.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <set>

#include "base/DamagedFile.h"
#include "journal/FrmFind.h"
#include "journal/JournalClause.h"
#include "journal/frmFields.h"
#include "journal/frmJAdd.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"
#include "platform/QtPath.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 178;
constexpr int kScreen = 172;
const QColor kTotalsBack(0, 255, 0);
const QColor kTotalsText(1, 1, 1);

// Name serves as the action's object name and, in lower case, as the word OnTool compares, so both
// places must change together. An empty Tip falls back to the caption without its ampersand,
// "&Fields" giving "Fields".
struct Tool {
    const char* Name;
    const char* Caption;
    const char* Tip;
};
// "&Print" has no action yet: it is shown disabled.
constexpr Tool kTools[] = {
    {"Fields", "&Fields", ""},
    {"Add", "&Add", "Add an entry"},
    {"Edit", "&Edit", "Edit"},
    {"Delete", "&Delete", "Delete"},
    {"Select", "&Select", "Select Logs"},
    {"Copy", "C&opy", "Copy"},
    {"Charts", "&Charts", "Charts"},
    {"Print", "&Print", "Print this table"},
    {"open", "Open", "Open a different journal data base"},
    {"Export", "Export", "Export a journal data base"},
    {"Exit2", "E&xit", "Exit"},
    {"Help", "Help", "Help for the current screen"},
};

// Any alignment other than Left is centred.
Qt::Alignment ToQt(JournalAlign align) {
    return (align == JournalAlign::Left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
}

}  // namespace

// The grid as the view shows it: row 0 the totals, then the sessions, read straight from the
// built grid so that a read of thousands of sessions makes no item per cell.
class JournalTableModel : public QAbstractTableModel {
  public:
    explicit JournalTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The grid is not copied: the caller keeps it alive and calls this again after changing it,
    // even with the same pointer, so that the view drops its old indexes. Null empties the model.
    void Reset(const JournalGrid* grid) {
        beginResetModel();
        m_grid = grid;
        endResetModel();
    }
    // Three sessions give four rows because of the totals. A grid without columns has no rows at
    // all, not even that one.
    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid() || m_grid == nullptr || m_grid->Fields.empty()) return 0;
        return 1 + static_cast<int>(m_grid->Rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || m_grid == nullptr ? 0 : static_cast<int>(m_grid->Fields.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || m_grid == nullptr) return {};
        const auto column = static_cast<std::size_t>(index.column());
        // Answered before the split by row, so the totals line up with the column below them.
        // Aligns, Totals and each row's Cells need an entry for every column.
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(ToQt(m_grid->Aligns[column]));
        if (index.row() == 0) {
            if (role == Qt::DisplayRole) return QString::fromStdString(m_grid->Totals[column]);
            if (role == Qt::BackgroundRole) return kTotalsBack;
            if (role == Qt::ForegroundRole) return kTotalsText;
            return {};
        }
        // View row 1 is Rows[0], since the totals take view row 0.
        const JournalCell& cell = m_grid->Rows[static_cast<std::size_t>(index.row() - 1)].Cells[column];
        if (role == Qt::DisplayRole) return QString::fromStdString(cell.Text);
        // A cell without a Check value gets no box. The box only displays, because flags does not
        // make any cell checkable by the user.
        if (role == Qt::CheckStateRole && cell.Check) return *cell.Check ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || m_grid == nullptr || section < 0 ||
            section >= static_cast<int>(m_grid->Headers.size()))
            return {};
        return QString::fromStdString(m_grid->Headers[static_cast<std::size_t>(section)]);
    }
    // The totals can't be selected, so a click on them never offers a row to Edit or Delete.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (index.row() == 0) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

  private:
    const JournalGrid* m_grid = nullptr;
};

namespace {}  // namespace

frmJournal::frmJournal(JournalHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmJournal"));
    setWindowTitle(QStringLiteral("OVJournal"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(713, 392);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 3);
    m_band = new QToolBar(QStringLiteral("Band1"), this);
    m_band->setObjectName(QStringLiteral("Band1"));
    for (const Tool& tool : kTools) {
        auto* action = m_band->addAction(QString::fromLatin1(tool.Caption));
        action->setObjectName(QString::fromLatin1(tool.Name));
        action->setToolTip(QString::fromLatin1(*tool.Tip ? tool.Tip : tool.Caption).remove(QLatin1Char('&')));
        // The letter after the ampersand becomes an Alt shortcut, Alt+O for "C&opy". A caption
        // without one, such as "Export", yields an empty sequence and gets no shortcut.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!key.isEmpty()) action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        const QString name = QString::fromLatin1(tool.Name);
        // The name is captured by value, as the local string ends with each turn of the loop.
        connect(action, &QAction::triggered, this, [this, name] { OnTool(name); });
    }
    // Charts needs the host's callback; without it the button stays visible but disabled.
    m_band->findChild<QAction*>(QStringLiteral("Charts"))->setEnabled(static_cast<bool>(m_host.OpenCharts));
    m_band->findChild<QAction*>(QStringLiteral("Print"))->setEnabled(false);
    layout->addWidget(m_band);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    // At least the design's height, taller where a narrow window wraps the instructions onto more
    // lines.
    panel->setMinimumHeight(50);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* panelLayout = new QHBoxLayout(panel);
    auto* instruction =
        new QLabel(QStringLiteral("Click Fields to customize your data. Click Add to add a session. "
                                  "Click on a row to edit it. Click on a column header to sort."),
                   panel);
    instruction->setObjectName(QStringLiteral("Panel3D3"));
    instruction->setWordWrap(true);
    m_selection = new QLabel(panel);
    m_selection->setObjectName(QStringLiteral("SSPanel2"));
    m_selection->setAutoFillBackground(true);
    m_selection->setStyleSheet(QStringLiteral("background: white; color: black;"));
    m_selection->setWordWrap(true);
    panelLayout->addWidget(instruction, 3);
    panelLayout->addWidget(m_selection, 2);
    layout->addWidget(panel);

    m_model = new JournalTableModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("G1"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionsClickable(true);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Limits how many rows are measured for the column widths, so a long journal doesn't have
    // every cell measured on each fill.
    m_view->horizontalHeader()->setResizeContentsPrecision(200);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmJournal::SortBy);
    layout->addWidget(m_view, 1);

    StyleJournalWindow(*this, m_host);
    setWindowState(Qt::WindowMaximized);
}

frmJournal::~frmJournal() {
    // The view outlives the grid it reads while the dialog base hides it.
    m_model->Reset(nullptr);
}

std::filesystem::path frmJournal::JournalFile() const {
    return m_host.DataFolder / std::string(JournalDatabase::kFileName);
}

// A new journal is offered only after a failed open, and OfferNewJournal returns true only with a
// database open, so DoRead can count on one.
bool frmJournal::OpenJournal() {
    if (!m_database.Open(JournalFile(), true) && !OfferNewJournal()) return false;
    DoRead();
    return true;
}

// Moves a journal that won't open aside and starts an empty one, but only with the user's consent.
// Each other outcome returns false, and Run then never shows the window.
bool frmJournal::OfferNewJournal() {
    const std::filesystem::path file = JournalFile();
    const QString error = QString::fromStdString(m_database.LastError());
    std::error_code ec;
    // With no regular file at that path there is nothing to set aside, so only the database error
    // is shown.
    if (!std::filesystem::is_regular_file(file, ec)) {
        MsgBoxA(error);
        return false;
    }
    const QString question =
        error + QStringLiteral(
                    "\n\nThe journal may be damaged. Keep the damaged file aside (as jrn.mdb.damaged- "
                    "and the date and time) and start a new, empty journal? No leaves it as it is.");
    if (!m_host.Notices.Boxes().Confirm(QStringLiteral("Journal"), question, this)) return false;
    std::string moveError;
    const std::filesystem::path kept =
        MoveDamagedDataBaseAside(file, std::chrono::system_clock::now(), moveError);
    // An empty path means that the move failed. Going on would only open the same file again, so
    // the new journal is started after a successful move alone.
    if (kept.empty()) {
        MsgBoxA(QStringLiteral("The journal could not be moved aside: %1")
                    .arg(QString::fromStdString(moveError)));
        return false;
    }
    if (!m_database.Open(file, true)) {
        MsgBoxA(QString::fromStdString(m_database.LastError()));
        return false;
    }
    MsgBoxA(QStringLiteral("The damaged journal is kept as %1; a new journal was started.")
                .arg(QtPath(kept.filename())));
    return true;
}

void frmJournal::Run(JournalHost& host, QWidget* parent) {
    frmJournal window(host, parent);
    if (window.OpenJournal()) window.exec();
}

// A window can receive this event more than once, for example when it is hidden and shown again;
// m_introduced keeps the introduction to the first time.
void frmJournal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_introduced) {
        m_introduced = true;
        if (m_host.IntroduceScreen) m_host.IntroduceScreen(*this, kScreen);
    }
}

// Accepting, rejecting and the close button of a dialog all end here, as does the reject in
// Reopen. The player is saved before the base class hides the window, so an error message still
// has a visible parent.
void frmJournal::done(int result) {
    m_database.Close();
    if (m_host.SavePlayer) {
        const QString error = m_host.SavePlayer();
        if (!error.isEmpty()) MsgBoxA(error);
    }
    QDialog::done(result);
}

void frmJournal::MsgBoxA(const QString& text) {
    m_host.Notices.ShowMessage(text, this);
}

// Rebuilds the whole view from the player record and the database. Sort order and row selection
// are lost with each call.
void frmJournal::DoRead() {
    PlayerRecord& player = m_host.Player;
    std::string clause = StoredJournalClause(player);
    // The stored field can hold something that still yields no clause; it is then emptied, so that
    // record and display agree.
    if (clause.empty() && !player.JournalSelectionClause.IsBlank()) player.JournalSelectionClause.Assign("");
    ParsedClause parsed = ParseJournalClause(clause);
    if (!parsed.Ok) {
        // A stored selection that no longer reads would hide every session for good.
        player.JournalSelectionClause.Assign("");
        MsgBoxA(QStringLiteral("The stored selection \"%1\" no longer works and was cleared: %2")
                    .arg(QString::fromStdString(clause), QString::fromStdString(parsed.Error)));
        clause.clear();
        // The empty clause is parsed as well, because Select needs a condition that belongs to the
        // cleared selection.
        parsed = ParseJournalClause("");
    }
    m_selection->setText(QString::fromStdString(clause));

    std::vector<JournalRow> rows;
    if (!m_database.Select(parsed.Condition, rows)) {
        MsgBoxA(QString::fromStdString(m_database.LastError()));
        // After a failed read the window goes on without sessions instead of keeping rows that may
        // no longer match the database.
        rows.clear();
    }
    JournalGridInput input;
    // The vector is local to this call while the built grid lives on in m_grid, so the grid must
    // not refer back to it.
    input.Rows = &rows;
    for (int i = 0; i < kJournalFlagCount; ++i)
        input.Display[static_cast<std::size_t>(i)] = JournalDisplay(player, i);
    // A failed read is replaced by defaults, so nothing half filled reaches the grid.
    if (!m_database.ReadVersion(input.Version)) input.Version = {};
    JournalGrid grid = BuildJournalGrid(input);
    // On the first read m_grid has no columns to lend either, so the view is then left without
    // rows.
    if (grid.Fields.empty()) {
        // Nothing to show: the headers stay as they were, with an empty totals row.
        grid.Fields = m_grid.Fields;
        grid.Headers = m_grid.Headers;
        grid.Aligns = m_grid.Aligns;
        grid.DateColumn = m_grid.DateColumn;
        grid.Totals.assign(grid.Fields.size(), std::string());
    }
    m_grid = std::move(grid);
    // No column counts as sorted after a read, so the next click on any header sorts ascending.
    m_sortColumn = -1;
    FillView();
}

// Resets the model although the pointer is the same, because the contents behind it have changed.
// The widths are set after that, from the new contents plus two pixels, with repainting held back
// until all columns are done.
void frmJournal::FillView() {
    m_view->setUpdatesEnabled(false);
    m_model->Reset(&m_grid);
    m_view->resizeColumnsToContents();
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_view->setColumnWidth(c, m_view->columnWidth(c) + 2);
    m_view->setUpdatesEnabled(true);
}

// A second click on the same header reverses the order. Only the last column is remembered:
// clicking 3, 3, 5, 3 sorts ascending, descending, ascending, ascending. The rows are sorted
// inside m_grid itself, so view rows and sessions keep matching.
void frmJournal::SortBy(int column) {
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    SortJournalRows(m_grid, column, m_sortAscending);
    FillView();
}

// The selection lists an index for every cell, so the set reduces them to one entry per row, in
// view order. With five columns, selecting view row 3 gives five indexes but a single idn, that of
// Rows[2].
std::vector<std::int64_t> frmJournal::SelectedSessions() const {
    std::set<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes())
        if (index.row() >= 1) rows.insert(index.row());
    std::vector<std::int64_t> idns;
    for (int row : rows)
        if (row - 1 < static_cast<int>(m_grid.Rows.size()))
            idns.push_back(m_grid.Rows[static_cast<std::size_t>(row - 1)].idn);
    return idns;
}

// Takes zero-based session positions, not view rows: 0 selects view row 1, below the totals. Each
// call to select adds to the selection, which is why it is cleared first.
void frmJournal::SelectSessions(const std::vector<int>& rows) {
    m_view->clearSelection();
    for (int row : rows)
        m_view->selectionModel()->select(m_model->index(row + 1, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void frmJournal::OnTool(const QString& name) {
    const QString tool = name.toLower();
    if (tool == QLatin1String("fields")) {
        frmFields(m_host, m_database, this).exec();
        // Saved at once rather than when the window closes, and then read again because the set of
        // columns may have changed.
        if (m_host.SavePlayer) {
            const QString error = m_host.SavePlayer();
            if (!error.isEmpty()) MsgBoxA(error);
        }
        DoRead();
    } else if (tool == QLatin1String("add")) {
        // Key 0 asks for a new session. The dialog can store several before it closes, so the
        // journal is read again whatever happened in it.
        frmJAdd::Run(m_host, m_database, 0, this);
        DoRead();
    } else if (tool == QLatin1String("edit")) {
        EditSession();
    } else if (tool == QLatin1String("delete")) {
        DeleteSessions();
    } else if (tool == QLatin1String("select")) {
        FrmFind(m_host, m_database, this).exec();
        DoRead();
    } else if (tool == QLatin1String("copy")) {
        // The whole grid is handed over in its present sort order, whichever rows are selected.
        QGuiApplication::clipboard()->setText(QString::fromStdString(CopyJournalGrid(m_grid)));
    } else if (tool == QLatin1String("export")) {
        ExportCopy();
    } else if (tool == QLatin1String("open")) {
        OpenCopy();
    } else if (tool == QLatin1String("exit2")) {
        reject();
    } else if (tool == QLatin1String("help")) {
        if (m_host.ShowHelp) m_host.ShowHelp(kHelpTopic);
    } else if (tool == QLatin1String("charts")) {
        if (m_host.OpenCharts) m_host.OpenCharts(this, ChartRows());
    } else if (tool == QLatin1String("sort")) {
        m_host.Notices.Boxes().Ask(
            QString(),
            QStringLiteral("To sort, click on the column header of the column that you want to sort by."),
            MessageBox::Buttons::Ok, MessageBox::Icon::None, this);
    }
}

void frmJournal::EditSession() {
    const std::vector<std::int64_t> selected = SelectedSessions();
    if (selected.empty()) {
        MsgBoxA(QStringLiteral("No sessions selected. Click on a row to select one."));
        return;
    }
    if (selected.size() > 1) {
        MsgBoxA(QStringLiteral("You an only edit one session at a time."));
        return;
    }
    // The idn is passed rather than the row, so sorting has no influence on which session is
    // opened.
    frmJAdd::Run(m_host, m_database, selected.front(), this);
    DoRead();
}

void frmJournal::DeleteSessions() {
    const std::vector<std::int64_t> selected = SelectedSessions();
    if (selected.empty()) {
        MsgBoxA(
            QStringLiteral("No sessions selected. Click on rows to select them. You can use Ctrl-Click and "
                           "Shift-Click to select multiple rows or a range of rows."));
        return;
    }
    const QString question =
        selected.size() == 1
            ? QStringLiteral("Are you sure you want to delete the selected row?")
            : QStringLiteral("Are you sure you want to delete %1 rows?").arg(selected.size());
    if (!m_host.Notices.Boxes().Confirm(QStringLiteral("Delete Confirm"), question, this)) return;
    // The journal is read again even after a failed delete, so that the table shows what the
    // database really holds.
    if (!m_database.Delete(selected)) MsgBoxA(QString::fromStdString(m_database.LastError()));
    DoRead();
}

// Returns true only if the requested file was opened. If another file fails, jrn.mdb is tried
// instead, and false with an open database tells the caller about that fallback. If nothing opens,
// the error is shown and the window closes.
bool frmJournal::Reopen(const std::filesystem::path& file) {
    if (m_database.Open(file, false)) return true;
    // The comparison avoids a second attempt when jrn.mdb itself was the file that failed.
    if (file != JournalFile() && m_database.Open(JournalFile(), false)) return false;
    // Without jrn.mdb the window cannot go on.
    MsgBoxA(QString::fromStdString(m_database.LastError()));
    reject();
    return false;
}

// Closes the database for the copy and opens it again whether or not the copy worked. Copy and
// reopening both use JournalFile(), so the window shows jrn.mdb after an export.
void frmJournal::ExportCopy() {
    const auto target = m_host.PickFile
                            ? m_host.PickFile(this, QStringLiteral("Save Journal data base as"), true)
                            : std::optional<std::filesystem::path>();
    if (!target) {
        MsgBoxA(QStringLiteral("Canceled"));
        return;
    }
    std::error_code ec;
    // Compares the files themselves, so another spelling of the same path is caught too. A target
    // that doesn't exist yet compares as different and is accepted.
    if (std::filesystem::equivalent(*target, JournalFile(), ec)) {
        MsgBoxA(QStringLiteral("The journal cannot be exported onto jrn.mdb itself. Choose another file."));
        return;
    }
    m_database.Close();
    std::string error;
    if (!JournalDatabase::CopyJournal(JournalFile(), *target, error)) MsgBoxA(QString::fromStdString(error));
    if (Reopen(JournalFile())) DoRead();
}

void frmJournal::OpenCopy() {
    const auto file = m_host.PickFile
                          ? m_host.PickFile(this, QStringLiteral("Specify Journal data base"), false)
                          : std::optional<std::filesystem::path>();
    if (!file) {
        MsgBoxA(QStringLiteral("Canceled"));
        return;
    }
    m_database.Close();
    if (!Reopen(*file)) {
        // Reopen returned false for one of two reasons. With the database closed the window is
        // already on its way out and must not read; with it open, jrn.mdb has taken the place of
        // the chosen file, so the user is told and its sessions are shown.
        if (!m_database.IsOpen()) return;
        MsgBoxA(QStringLiteral("Invalid data base."));
    }
    DoRead();
}

}  // namespace ovanta
