/*
 * Builds a table of log rows whose columns the player ticks on and off, and sorts the rows by the
 * shown columns in their order on screen. The constructor only lays out the window; the first
 * showEvent applies the stored ticks and then reads the log once. Check box k governs logical
 * column k + 2, and its state is kept in the player's DiyColumns. Both a dragged heading and a
 * changed tick can lead to SortRows, with m_moving holding it back while the code moves columns
 * itself.
 */
#include "stats/frmsummary.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "base/RecordFile.h"
#include "engine/CasinoRules.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/WindowFit.h"
#include "stats/DiyRead.h"
#include "stats/DiyTableModel.h"
#include "stats/StatsReportSnapshots.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 285;
constexpr int kFirstColumnWidth = 152;
constexpr int kHandsWidth = 50;
constexpr int kColumnWidth = 72;
const char* const kGroups[] = {"Bankroll", "Bets/Streaks", "Hands $", "Hands #", "Hands %"};

const QString kSingleText = QStringLiteral(
    "Select the columns from the list below. A new row is created each time that a new casino is visited and "
    "each "
    "time you start OVBJ. Use the scroll bars to see more columns.");
const QString kMultiText = QStringLiteral(
    "Select the columns from the list below. Since this is a multi-player session, a separate row is created "
    "for "
    "each human player. Use the scroll bar to see more columns.");

// Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor sees
// to that on every way out of a block, and copying is barred because a copy would restore a second
// time.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

frmsummary::frmsummary(Game& game, Services& services, QWidget* parent)
    : QDialog(parent), m_game(game), m_services(services) {
    setObjectName(QStringLiteral("frmsummary"));
    setWindowTitle(QStringLiteral("Do it Yourself Statistics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    Panel3D2 = new QLabel(kSingleText, this);
    Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    Panel3D2->setWordWrap(true);
    layout->addWidget(Panel3D2);

    auto* Panel3D1 = new QFrame(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    auto* groups = new QHBoxLayout(Panel3D1);
    std::array<QGridLayout*, 5> boxes{};
    for (int g = 0; g < 5; ++g) {
        auto* box = new QGroupBox(QString::fromLatin1(kGroups[g]), Panel3D1);
        boxes[static_cast<std::size_t>(g)] = new QGridLayout(box);
        boxes[static_cast<std::size_t>(g)]->setVerticalSpacing(0);
        groups->addWidget(box);
    }
    std::array<int, 5> filled{};
    for (int k = 0; k < kDiyChoices; ++k) {
        const int g = DiyChoiceGroup(k);
        auto* box =
            new QCheckBox(QString::fromStdString(DiyChoiceCaptions()[static_cast<std::size_t>(k)]), Panel3D1);
        box->setObjectName(QStringLiteral("optcol%1").arg(k));
        // Boxes fill a group downwards, four to a column: the sixth box of a group has at = 5 and
        // lands in row 1, column 1.
        const int at = filled[static_cast<std::size_t>(g)]++;
        boxes[static_cast<std::size_t>(g)]->addWidget(box, at % 4, at / 4);
        optcol[static_cast<std::size_t>(k)] = box;
        // clicked comes from the user and not from setChecked, so applying stored ticks doesn't
        // run ClickColumn.
        connect(box, &QCheckBox::clicked, this, [this, k](bool ticked) { ClickColumn(k, ticked); });
    }
    // The five groups stand in one row; on a narrow screen the row scrolls sideways.
    auto* choices = new QScrollArea(this);
    choices->setObjectName(QStringLiteral("choicesScroll"));
    choices->setWidgetResizable(true);
    choices->setFrameShape(QFrame::NoFrame);
    choices->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    choices->setWidget(Panel3D1);
    // Leaves room for the sideways scroll bar below the boxes. The vertical bar is off, so
    // anything it covered couldn't be scrolled into view.
    choices->setMinimumHeight(Panel3D1->sizeHint().height() +
                              choices->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(choices);

    m_model = new DiyTableModel(this);
    G1 = new QTableView(this);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setModel(m_model);
    G1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G1->setSelectionMode(QAbstractItemView::NoSelection);
    G1->verticalHeader()->hide();
    G1->verticalHeader()->setDefaultSectionSize(20);
    G1->horizontalHeader()->setSectionsMovable(true);
    G1->horizontalHeader()->setMinimumSectionSize(0);
    // sectionMoved also fires for moves made by code. ClickColumn sets m_moving around its own
    // moves, while DragColumn leaves it clear and so counts as a drag by the user.
    connect(G1->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
        if (m_moving) return;
        // A heading dropped in a new place: the totals go at the first sort, then the rows sort.
        if (!m_sorted && !m_tournamentSeen && m_hasTotals) m_model->RemoveLastRow();
        // SortRows sets m_sorted, so the test above can remove a row only once per table. Left in,
        // the totals would be sorted in among the ordinary rows.
        SortRows();
    });
    layout->addWidget(G1, 1);

    auto* bottom = new QHBoxLayout;
    auto* Panel3D3 = new QLabel(QStringLiteral("Click on the ? for instructions on sorting rows."), this);
    Panel3D3->setObjectName(QStringLiteral("Panel3D3"));
    bottom->addWidget(Panel3D3, 1);
    auto* cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    auto* cmdcancel = new QPushButton(QStringLiteral("Exit"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    auto* cmdhelp = new QPushButton(QStringLiteral("?"), this);
    cmdhelp->setObjectName(QStringLiteral("cmdhelp"));
    cmdhelp->setFixedSize(34, 36);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdcancel);
    bottom->addWidget(cmdhelp);
    layout->addLayout(bottom);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (!m_services.Reports) return;
        m_services.Reports(
            this, {ReportType::ReportDiyStats, [this] {
                       return ReportSnapshot{DiyStatsSnapshotOf(*G1, m_game.Player().SessionCounter)};
                   }});
    });
    connect(cmdhelp, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpContext); });

    StyleForm(*this, m_services.Look, m_game.Player());
    SizeMaximised(*this);
}

frmsummary::~frmsummary() = default;

void frmsummary::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows keep the table, column order and sorting. The flag is cleared last, so
    // ClickColumn calls made before then change the tick and the column but neither reorder nor
    // save.
    if (!m_firstActivation) return;
    SetupDiyGrid();
    BuildDiyTable();
    m_firstActivation = false;
}

QString frmsummary::Instruction() const {
    return Panel3D2->text();
}

// Columns 0 and 1 have no check box and are not hidden here. The other columns follow the player
// record, where any value but zero means shown.
void frmsummary::SetupDiyGrid() {
    setWindowTitle(QStringLiteral("Casino Ovanta - Session Summary"));
    QHeaderView* header = G1->horizontalHeader();
    header->resizeSection(0, kFirstColumnWidth);
    header->resizeSection(1, kHandsWidth);
    for (int k = 0; k < kDiyChoices; ++k) {
        const bool shown = m_game.Player().DiyColumns[static_cast<std::size_t>(k)] != 0;
        {
            const QSignalBlocker blocker(optcol[static_cast<std::size_t>(k)]);
            optcol[static_cast<std::size_t>(k)]->setChecked(shown);
        }
        SetColumnShown(k + 2, shown);
    }
    m_sorted = false;
}

void frmsummary::BuildDiyTable() {
    const BusyCursor busy;
    std::vector<DiyLogRow> rows;
    std::string error;
    // After a failed read the table is still built, from no rows, so the flags and the model match
    // what is on screen.
    if (!ReadDiyRows(m_services.Database.Path(), rows, error)) {
        m_services.Notices.ShowMessage(QString::fromStdString(error), this);
        rows.clear();
    }
    const PlayerRecord& p = m_game.Player();
    std::map<std::int16_t, std::string> names;
    // The leading colons pick the free function; the member of the same name would hide it.
    const DiyTable table = ::ovanta::BuildDiyTable(
        rows,
        [&](std::int16_t casino) {
            // Each casino number is looked up once and then taken from the map, since CasinoName
            // opens the casino file at every call. An empty name is kept too, so a number without
            // a record isn't tried again.
            auto at = names.find(casino);
            if (at == names.end()) at = names.emplace(casino, CasinoName(casino)).first;
            return at->second;
        },
        [&p](int seat) {
            // Seats count from 1 and the array from 0, so seat 6 reads index 5. A seat outside 1
            // to 6 gets an empty name.
            std::string name = seat >= 1 && seat <= 6
                                   ? p.SeatPlayers.Name[static_cast<std::size_t>(seat - 1)].Raw()
                                   : std::string();
            // Zero bytes inside the raw name become spaces, so none reach the displayed text.
            std::replace(name.begin(), name.end(), '\0', ' ');
            return name;
        });
    m_tournamentSeen = table.TournamentSeen;
    m_hasTotals = table.HasTotals;
    if (table.MultiPlayer) Panel3D2->setText(kMultiText);
    m_model->SetRows(table.Rows, table.MultiPlayer);
}

// The casino is read into a copy of the game's state, so looking up a name doesn't replace the
// casino in play.
std::string frmsummary::CasinoName(std::int16_t casino) {
    // A number that names no casino record (9999, out of range, no casino file) has no name.
    CasinoState state = m_game.Start.Casino;
    RecordFile file;
    if (!OpenCasinoFile(file, m_services.DataFolder, state)) return {};
    if (ReadCasino(state, file, casino) != CasinoReadStatus::Read) return {};
    std::string name = state.CasinoBuffer.CasinoTitle.Raw();
    std::replace(name.begin(), name.end(), '\0', ' ');
    return name;
}

// For a number out of range the result is kDiyColumns, one past the last position, so callers can
// tell it from a real place.
int frmsummary::FindDiyColumn(int n) const {
    if (n < 0 || n >= kDiyColumns) return kDiyColumns;
    return G1->horizontalHeader()->visualIndex(n);
}

bool frmsummary::ColumnShown(int n) const {
    return !G1->isColumnHidden(n);
}

// Showing a column also resets its width, so a width the user dragged is lost once the column is
// hidden and shown again.
void frmsummary::SetColumnShown(int n, bool shown) {
    G1->setColumnHidden(n, !shown);
    if (shown)
        G1->horizontalHeader()->resizeSection(n, n == 0   ? kFirstColumnWidth
                                                 : n == 1 ? kHandsWidth
                                                          : kColumnWidth);
}

// Can be called without a real click, so the box is set to match with its signals blocked. A
// choice out of range is ignored.
void frmsummary::ClickColumn(int choice, bool ticked) {
    if (choice < 0 || choice >= kDiyChoices) return;
    {
        const QSignalBlocker blocker(optcol[static_cast<std::size_t>(choice)]);
        optcol[static_cast<std::size_t>(choice)]->setChecked(ticked);
    }
    // Ticked is stored as -1 and unticked as 0; SetupDiyGrid only tests for zero.
    m_game.Player().DiyColumns[static_cast<std::size_t>(choice)] = ticked ? -1 : 0;
    SetColumnShown(choice + 2, ticked);
    if (m_firstActivation) return;
    // Columns switched off go to the end, so the shown ones keep their order as sort keys.
    QHeaderView* header = G1->horizontalHeader();
    // Every moveSection emits sectionMoved. Without the flag each move would sort the rows, and
    // the first would drop the totals of a table not yet sorted.
    m_moving = true;
    // The position is asked for afresh each time, because every move shifts the others. With
    // columns 0 to 5 in order and 3 and 5 hidden, 5 stays last, then 3 goes behind it: 0, 1, 2, 4,
    // 5, 3.
    for (int n = kDiyColumns - 1; n >= 2; --n)
        if (G1->isColumnHidden(n)) header->moveSection(header->visualIndex(n), kDiyColumns - 1);
    m_moving = false;
    const PlayerFileStatus saved = SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
    // A failed save is only reported; the new tick stays in force in memory.
    if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), this);
    // A table not sorted yet stays as it is, with its totals row.
    if (m_sorted) SortRows();
}

// Both numbers are positions on screen, not logical columns.
void frmsummary::DragColumn(int from, int to) {
    G1->horizontalHeader()->moveSection(from, to);
}

// Returns logical column numbers from left to right, leaving out hidden ones; SortRows hands this
// list to the model as the sort order.
std::vector<int> frmsummary::VisualOrder() const {
    std::vector<int> order;
    const QHeaderView* header = G1->horizontalHeader();
    for (int visual = 0; visual < kDiyColumns; ++visual) {
        const int n = header->logicalIndex(visual);
        if (!G1->isColumnHidden(n)) order.push_back(n);
    }
    return order;
}

void frmsummary::SortRows() {
    const BusyCursor busy;
    m_sorted = true;
    m_model->Sort(VisualOrder());
}

}  // namespace ovanta
