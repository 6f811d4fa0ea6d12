/*
 * Turns the logged hands of a scope into tables and redraws them as play is logged. RunQuery packs
 * scope, seat and carry into a request; the queue later answers through OnRead, which stores the
 * totals, copies part of them to the shared game stats and calls ShowTables. ShowTables builds the
 * grids from the held totals and the current view, so changing the table needs no read, while a
 * new scope, a new seat or an appended log record does. Tool clicks meet in OnTool, keyed by name.
 * The carry of one result goes into the next request, and the constructor must finish widgets and
 * queue before its closing steps use them.
 */
#include "stats/frmstats.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"
#include "stats/StatsGridModel.h"
#include "stats/StatsReadQueue.h"
#include "stats/StatsReportSnapshots.h"
#include "stats/frmss.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 10;
constexpr int kIntroduceScreen = 181;
// The reading bar shows only for a read that takes noticeably long.
constexpr int kProgressDelayMs = 300;

// The fixed row height of 18 is counted on elsewhere: ShowGrid and the height of GS multiply by
// it, so the numbers must change together. With the horizontal bar off, columns wider than the
// viewport can't be reached by a scroll bar, which is why ShowTables passes the width on to the
// table builder.
QTableView* MakeGridView(QWidget* parent, QAbstractItemModel* model) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(18);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrap(false);
    return view;
}

}  // namespace

frmstats::frmstats(Game& game, Services& services, QWidget* parent, Options options)
    : QDialog(parent), m_game(game), m_services(services), m_options(std::move(options)) {
    setObjectName(QStringLiteral("frmstats"));
    setWindowTitle(QStringLiteral("OV Statistics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing only hides the window. The object, its append listener and its last tables live on
    // until the destructor runs.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(682, 452);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 6);
    layout->setSpacing(3);
    OBar = new QToolBar(this);
    OBar->setObjectName(QStringLiteral("OBar"));
    // The bar's buttons are added to OBar as they are made, so OBar has to exist before this call.
    BuildBar();
    layout->addWidget(OBar);

    auto* captions = new QHBoxLayout;
    pnlSelect = new QLabel(this);
    pnlSelect->setObjectName(QStringLiteral("pnlSelect"));
    pnlTable = new QLabel(this);
    pnlTable->setObjectName(QStringLiteral("pnlTable"));
    pnlTable->setAlignment(Qt::AlignCenter);
    QFont bold = pnlTable->font();
    bold.setBold(true);
    pnlTable->setFont(bold);
    captions->addWidget(pnlSelect, 1);
    captions->addWidget(pnlTable, 2);
    layout->addLayout(captions);

    // One model feeds two views: m_fixedRows shows the heading rows and G1 the rest. ShowGrid
    // decides which rows each one hides.
    m_g1Model = new StatsGridModel(this);
    m_fixedRows = MakeGridView(this, m_g1Model);
    // The upper view has nothing to scroll, but a bar that is always on takes the same width as
    // the one in G1. Without it the two viewports would differ in width and the columns could stop
    // lining up at the right edge.
    m_fixedRows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_fixedRows->verticalScrollBar()->setEnabled(false);
    G1 = MakeGridView(this, m_g1Model);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* grid = new QVBoxLayout;
    grid->setSpacing(0);
    grid->addWidget(m_fixedRows);
    grid->addWidget(G1, 1);
    layout->addLayout(grid, 1);

    auto* lower = new QHBoxLayout;
    m_gsModel = new StatsGridModel(this);
    GS = MakeGridView(this, m_gsModel);
    GS->setObjectName(QStringLiteral("GS"));
    GS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Three rows of 18 pixels plus 4 to spare, 58 in all.
    GS->setFixedHeight(3 * 18 + 4);
    lower->addWidget(GS, 3);
    Frame3D1 = new QFrame(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setFrameShape(QFrame::Box);
    auto* seats = new QVBoxLayout(Frame3D1);
    seats->setContentsMargins(4, 2, 4, 2);
    seats->addWidget(new QLabel(QStringLiteral("Seat"), Frame3D1));
    for (int i = 0; i < 3; ++i) {
        // Button index and seat number differ by 3: index 0 is seat 3 and index 2 is seat 5.
        // RunQuery and ChooseSeat rely on the same offset.
        seatnum[i] = new QRadioButton(QStringLiteral("Seat #%1").arg(i + 3), Frame3D1);
        seatnum[i]->setObjectName(QStringLiteral("seatnum%1").arg(i + 3));
        seats->addWidget(seatnum[i]);
        // The seat is chosen anew from the option now checked.
        connect(seatnum[i], &QRadioButton::clicked, this, [this] { RunQuery(); });
    }
    // setChecked doesn't emit clicked, so this starts no read. That matters, as m_queue is still
    // null here.
    seatnum[0]->setChecked(true);
    // The frame stays hidden until a result reports a seat other than 0; see OnRead.
    Frame3D1->hide();
    lower->addWidget(Frame3D1);
    layout->addLayout(lower);

    m_seatHint =
        new QLabel(QStringLiteral("This session log contains Multi-Player Mode records. Select the seat for "
                                  "which you wish to see statistics at the right."),
                   this);
    m_seatHint->setWordWrap(true);
    m_seatHint->hide();
    layout->addWidget(m_seatHint);
    m_hint =
        new QLabel(QStringLiteral("Click the down arrow to the right of TABLES above to select a table. Use "
                                  "SELECT to select the logs to be displayed."),
                   this);
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint);

    auto* bottom = new QHBoxLayout;
    // A busy bar shows no text of its own: the words stand beside it.
    m_reading = new QWidget(this);
    auto* reading = new QHBoxLayout(m_reading);
    reading->setContentsMargins(0, 0, 0, 0);
    reading->addWidget(new QLabel(QStringLiteral("Reading the log..."), m_reading));
    m_progress = new QProgressBar(m_reading);
    m_progress->setObjectName(QStringLiteral("progress"));
    // A range of 0 to 0 is how Qt draws a bar of unknown length, moving without a percentage.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    reading->addWidget(m_progress, 1);
    m_reading->hide();
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("readError"));
    m_error->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    m_error->setWordWrap(true);
    m_error->hide();
    bottom->addWidget(m_reading, 1);
    bottom->addWidget(m_error, 1);
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdhelp = new QPushButton(QStringLiteral("?"), this);
    cmdhelp->setObjectName(QStringLiteral("cmdhelp"));
    cmdball = new QPushButton(QStringLiteral(" "), this);
    cmdball->setObjectName(QStringLiteral("cmdball"));
    cmdball->setFixedWidth(28);
    cmdcancel = new QPushButton(QStringLiteral("Close"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    for (QPushButton* b : {cmdPrint, cmdhelp, cmdball, cmdcancel})
        bottom->addWidget(b);
    layout->addLayout(bottom);
    connect(cmdhelp, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpContext); });
    connect(cmdball, &QPushButton::clicked, this, [this] {
        ToggleBalloons(*cmdball, m_game.Player(), m_services.Balloons, m_services.Players,
                       m_game.PlayerNumber());
    });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { OnTool(QStringLiteral("Print")); });

    // m_options already holds the moved options here; the constructor's own parameter must not be
    // read any more.
    m_queue = new StatsReadQueue(m_options.Read, this);
    // The timer starts with a read and OnRead stops it. A read of 100 ms ends before the 300 ms
    // are up and shows no bar; one of 2 seconds shows it from about 300 ms on. The Busy test
    // covers a timeout that comes when nothing is being read.
    m_progressDelay = new QTimer(this);
    m_progressDelay->setSingleShot(true);
    connect(m_progressDelay, &QTimer::timeout, this, [this] {
        if (m_queue->Busy()) m_reading->show();
    });
    connect(m_queue, &StatsReadQueue::ReadStarted, this,
            [this] { m_progressDelay->start(kProgressDelayMs); });
    connect(m_queue, &StatsReadQueue::Ready, this, &frmstats::OnRead);
    // The lambda holds this window's pointer, so the returned number is kept for the destructor to
    // take the listener off again.
    m_listener = m_services.Database.AddAppendListener([this] { RequestRefresh(); });

    StyleForm(*this, m_services.Look, m_game.Player());
    ColorBalloonButton(*cmdball, m_game.Player());

    // Load: the stored view (a First Two Cards measure is not restored), the scope, the first read.
    m_carry = {};
    m_game.Stats.MultiSeatLog = false;
    // OpeningView may choose another view than the stored one, so its result is written back to
    // the player and the record agrees with what is shown. Nothing is saved to disk at this point.
    m_view = OpeningView(m_game.Player().StatsView);
    m_game.Player().StatsView = m_view.StatsView;
    // setChecked marks the tool without emitting triggered, so OnTool doesn't run and nothing is
    // saved.
    if (QAction* tool = Tool(QString::fromStdString(m_view.ViewCaption))) tool->setChecked(true);
    ShowScope();
    // Draws the tables from empty totals first, so the window has its grids while the first read
    // is under way. The read has to come after the queue's signals are connected, or its result
    // could be missed.
    ShowTables();
    RunQuery();
    if (m_options.IntroduceScreen) m_options.IntroduceScreen(kIntroduceScreen);
}

// The listener goes first, since an append arriving later would call into a destroyed window. The
// widgets, timer and queue are children and are deleted by the base class afterwards.
frmstats::~frmstats() {
    m_services.Database.RemoveAppendListener(m_listener);
    m_game.Stats.StatsWindowOpen = false;
}

// The name is the key in m_tools and the text handed to OnTool, so it must be unique across menus
// and bar; a second tool of the same name would replace the first in the map. Qt flips a checkable
// action before it emits triggered, so OnTool has to set the marks right again.
QAction* frmstats::AddTool(QMenu& menu, const QString& name, const QString& caption, bool checkable) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    m_tools[name] = action;
    connect(action, &QAction::triggered, this, [this, name] { OnTool(name); });
    return action;
}

void frmstats::BuildBar() {
    // These buttons only open their menus and are not entered in m_tools, so Tool finds the
    // entries of a menu but not the button itself.
    const auto band = [this](const QString& name, const QString& caption, QMenu* menu) {
        auto* button = new QToolButton(OBar);
        button->setObjectName(name);
        button->setText(caption);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(menu);
        OBar->addWidget(button);
    };
    // The menus belong to the window, because a QToolButton doesn't take ownership of the menu it
    // is given.
    auto* tables = new QMenu(this);
    QMenu* summaries = tables->addMenu(QStringLiteral("&Summaries"));
    QMenu* firstTwo = tables->addMenu(QStringLiteral("&First Two Cards"));
    // The table name doubles as caption and key, and OnTool passes the same text to ViewAfterTool.
    // The length is given explicitly, so the name needs no closing zero.
    for (const StatsTool& t : StatsViewTools())
        AddTool(*summaries, QString::fromUtf8(t.Name.data(), static_cast<int>(t.Name.size())),
                QString::fromUtf8(t.Name.data(), static_cast<int>(t.Name.size())), true);
    for (const StatsTool& t : FirstTwoCardsTools())
        AddTool(*firstTwo, QString::fromUtf8(t.Name.data(), static_cast<int>(t.Name.size())),
                QString::fromUtf8(t.Name.data(), static_cast<int>(t.Name.size())), true);
    band(QStringLiteral("Table"), QStringLiteral("&Table"), tables);

    auto* select = new QMenu(this);
    AddTool(*select, QStringLiteral("Current Session"), QStringLiteral("Current &Session"), true);
    AddTool(*select, QStringLiteral("Current Trip"), QStringLiteral("Current &Trip"), true);
    AddTool(*select, QStringLiteral("Current User"), QStringLiteral("Current &User"), true);
    AddTool(*select, QStringLiteral("All Logs"), QStringLiteral("&All Logs"), true);
    AddTool(*select, QStringLiteral("Custom"), QStringLiteral("&Custom"), true);
    band(QStringLiteral("Select"), QStringLiteral("&Select"), select);

    // These actions sit directly on the bar and carry no check mark, but share the map and the
    // OnTool path with the menu entries.
    const auto plain = [this](const QString& name, const QString& caption, const QString& tip) {
        QAction* action = OBar->addAction(caption);
        action->setObjectName(name);
        action->setToolTip(tip);
        m_tools[name] = action;
        connect(action, &QAction::triggered, this, [this, name] { OnTool(name); });
        return action;
    };
    plain(QStringLiteral("Print"), QStringLiteral("&Print"), QStringLiteral("Print this table"));
    plain(QStringLiteral("Log"), QStringLiteral("&Log"), QStringLiteral("Display Detailed Log"));
    plain(QStringLiteral("Exit2"), QStringLiteral("E&xit"), QStringLiteral("Exit"));
    plain(QStringLiteral("Help"), QStringLiteral("&Help"), QStringLiteral("Help for the current screen"));
}

QAction* frmstats::Tool(const QString& name) const {
    const auto it = m_tools.find(name);
    return it == m_tools.end() ? nullptr : it->second;
}

// An unknown name or a disabled tool does nothing. Otherwise trigger flips a checkable tool and
// emits triggered, just as a click does.
void frmstats::ClickTool(const QString& name) {
    if (QAction* tool = Tool(name); tool && tool->isEnabled()) tool->trigger();
}

// Branches that return early skip the shared end, which refreshes the scope marks and saves the
// player. Help, a scope and a view all run through to it.
void frmstats::OnTool(const QString& name) {
    if (name == QStringLiteral("Exit2")) {
        close();
        return;
    }
    // This test stands before the scope search, so Custom leaves the stored scope alone. Qt has
    // already flipped the mark of Custom by now, and ShowScope puts it back to match the scope in
    // force.
    if (name == QStringLiteral("Custom")) {
        m_services.Notices.ShowMessage(
            QStringLiteral(
                "To display a custom set of logs, exit this screen and select STATISTICS - MAINTAIN LOGS."),
            this);
        ShowScope();
        return;
    }
    if (name == QStringLiteral("Help")) {
        m_services.Help.ShowHelp(kHelpContext);
    } else if (name == QStringLiteral("Log")) {
        // The hands of the same scope, one by one; a scope chosen there is read here too.
        const std::int16_t scope = m_game.Player().CurrentLogScope;
        {
            frmss sheet(m_game, m_services, this, frmss::Options{m_options.CustomNodes});
            sheet.exec();
        }
        // The log is read again only if the sheet left another scope behind. The inner block has
        // destroyed the sheet by then, so the comparison sees its final choice.
        if (m_game.Player().CurrentLogScope != scope) {
            ShowScope();
            RunQuery();
        }
        return;
    } else if (name == QStringLiteral("Print")) {
        // The preview reads the view's title and grid afresh at every build.
        if (m_services.Reports)
            m_services.Reports(
                this, {ReportType::ReportSessionStats, [this] {
                           return ReportSnapshot{SessionStatsSnapshotOf(m_tables.pnlTable, m_tables.G1)};
                       }});
        return;
    } else if (const auto scope =
                   std::find_if(ScopeTools().begin(), ScopeTools().end(),
                                [&](const StatsTool& t) { return name.toStdString() == t.Name; });
               scope != ScopeTools().end()) {
        // Tool codes count one higher than stored scopes: a tool with Code 3 stores scope 2. The
        // record is changed before RunQuery, which takes the scope from it.
        m_game.Player().CurrentLogScope = static_cast<std::int16_t>(scope->Code - 1);
        RunQuery();
    } else if (const auto view = ViewAfterTool(name.toStdString())) {
        // The old mark is looked up through m_view, so it must be cleared before m_view is
        // replaced. If the tool clicked is the current one, it is cleared here and set again
        // below.
        if (QAction* old = Tool(QString::fromStdString(m_view.ViewCaption))) old->setChecked(false);
        m_view = *view;
        m_game.Player().StatsView = m_view.StatsView;
        if (QAction* tool = Tool(name)) tool->setChecked(true);
        ShowTables();
    }
    // Needed even when the scope didn't change: clicking the scope already in force makes Qt clear
    // its mark, and this sets it again.
    ShowScope();
    SaveChoices();
}

void frmstats::ShowScope() {
    const std::int16_t scope = m_game.Player().CurrentLogScope;
    const std::string checked(ScopeToolName(scope));
    // Each scope tool is set or cleared by comparing names, which leaves one scope marked whatever
    // Qt flipped. setChecked emits no triggered, so this can't loop back into OnTool.
    for (const StatsTool& t : ScopeTools())
        if (QAction* tool = Tool(QString::fromUtf8(t.Name.data(), static_cast<int>(t.Name.size()))))
            tool->setChecked(t.Name == checked);
    // The namespace is spelled out because the member ScopeCaption hides the free function of the
    // same name.
    const std::string_view caption = ovanta::ScopeCaption(scope);
    pnlSelect->setText(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
}

void frmstats::SaveChoices() {
    SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
}

void frmstats::RequestRefresh() {
    RunQuery();
}

// Nothing is returned from here. The request goes to the queue complete and the answer comes later
// through OnRead, so the tables on screen stay as they are until then.
void frmstats::RunQuery() {
    const PlayerRecord& p = m_game.Player();
    StatsReadRequest request;
    request.LogFile = m_services.Database.Path();
    request.Conditions = ScopeConditions(p.CurrentLogScope, m_game.PlayerNumber(), p.TripNumber,
                                         p.SessionCounter, m_options.CustomNodes);
    // The carry is that of the last result received, or empty before the first one.
    request.Carry = m_carry;
    request.Carry.MultiSeatLog = m_carry.MultiSeatLog;
    // Seat 3 stands if no button is checked. Otherwise the checked index decides, so index 1 gives
    // seat 4.
    request.SeatOption = 3;
    for (int i = 0; i < 3; ++i)
        if (seatnum[i]->isChecked()) request.SeatOption = static_cast<std::int16_t>(i + 3);
    m_queue->Request(std::move(request));
}

void frmstats::OnRead(const StatsReadResult& result) {
    // Stopping the timer before hiding the bar keeps a delay still running from showing it again
    // for a read that is over.
    m_progressDelay->stop();
    m_reading->hide();
    // Totals and carry are taken over whether or not Error is set, so the tables drawn below
    // follow the result in both cases.
    m_totals = result.Totals;
    m_carry = result.Totals.Carry;
    m_error->setVisible(!result.Error.empty());
    // Set for an empty error too, which clears the text of an earlier failure that ReadError would
    // otherwise still return.
    m_error->setText(QString::fromStdString(result.Error));
    // The part of the result that code outside this window can see through the game's shared
    // stats.
    StatsShared& shared = m_game.Stats;
    shared.StatsWindowOpen = true;
    shared.BetClasses = m_totals.BetClasses;
    shared.SeatHandCounts = m_totals.SeatHandCounts;
    shared.MultiSeatLog = m_carry.MultiSeatLog;
    shared.PrevBankroll = m_carry.PrevBankroll;
    shared.LastBankroll = m_carry.LastBankroll;
    // Once a seat was chosen the frame stays for the window's life.
    if (m_totals.StatsSeat != 0) {
        Frame3D1->show();
        m_seatHint->show();
        m_hint->hide();
    }
    ShowTables();
}

// Works from m_totals and m_view alone, so resizing, showing and view changes can call it without
// a read.
void frmstats::ShowTables() {
    StatsGridSpace space;
    // A viewport of 100 pixels or less is taken as not laid out yet, and 650 is used instead. The
    // showEvent call later repeats the work with the real width.
    space.GridWidth = G1->viewport()->width() > 100 ? G1->viewport()->width() : 650;
    // A width of 682 gives 10230, which is not wide; 767 is the first that is, with 11505.
    space.WideWindow = width() * 15 >= 11500;
    space.StatsNumberStyle = m_game.Player().StatsNumberFormat;
    m_tables = BuildStatsTables(m_totals, m_view, space);
    pnlTable->setText(QString::fromStdString(m_tables.pnlTable));
    ShowGrid(m_tables.G1);
    m_gsModel->SetGrid(m_tables.GS);
    const int gsWidth = GS->viewport()->width() > 60 ? GS->viewport()->width() : 400;
    // The division drops the remainder: 400 pixels over 7 columns gives 57 each and leaves 1
    // unused. With no columns the loop never runs, so there is no division by zero.
    for (int c = 0; c < m_tables.GS.Cols; ++c)
        GS->setColumnWidth(c, gsWidth / m_tables.GS.Cols);
    emit TablesShown();
}

// Widths and spans are set alike on both views, since together they must look like one table.
// Spans belong to the view, not the model, so those of the previous grid have to be cleared first.
void frmstats::ShowGrid(const StatsGrid& grid) {
    m_g1Model->SetGrid(grid);
    for (QTableView* view : {m_fixedRows, G1}) {
        view->clearSpans();
        for (int c = 0; c < grid.Cols; ++c)
            view->setColumnWidth(c, grid.ColumnWidths[static_cast<std::size_t>(c)]);
        // Equal neighbours of a merged row share one cell.
        for (const int row : grid.MergedRows) {
            // Column 0 is left out of merging, so a row's label keeps its own cell even when its
            // neighbour has the same text.
            int start = 1;
            // The loop runs one past the last column to close the final run, and the bound is
            // tested before At is called. With A, A, B in columns 1 to 3 and 4 columns, c = 3
            // spans columns 1 and 2; at c = 4 the run of B is one cell long and gets no span.
            for (int c = 2; c <= grid.Cols; ++c) {
                if (c == grid.Cols || grid.At(c, row).Text != grid.At(start, row).Text) {
                    if (c - start > 1) view->setSpan(row, start, 1, c - start);
                    start = c;
                }
            }
        }
    }
    // The two views hide opposite rows: with FixedRows 2, rows 0 and 1 appear above and the others
    // in G1, so each row shows exactly once.
    for (int r = 0; r < grid.Rows; ++r) {
        m_fixedRows->setRowHidden(r, r >= grid.FixedRows);
        G1->setRowHidden(r, r < grid.FixedRows);
    }
    // Fits the heading rows exactly: two of them give 38 pixels.
    m_fixedRows->setFixedHeight(grid.FixedRows * 18 + 2);
    // An empty grid, or a TopRow past the end, leaves the scroll position alone.
    if (grid.TopRow < grid.Rows)
        G1->scrollTo(m_g1Model->index(grid.TopRow, 0), QAbstractItemView::PositionAtTop);
}

void frmstats::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // m_g1Model is null until the constructor has made it; ShowTables uses the grids and can't run
    // before that.
    if (m_g1Model) ShowTables();
}

void frmstats::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The column widths follow the grids' widths, known once the window is laid out.
    ShowTables();
}

// The flag is cleared here as well as in the destructor, because closing hides the window without
// destroying it.
void frmstats::closeEvent(QCloseEvent* event) {
    m_game.Stats.StatsWindowOpen = false;
    QDialog::closeEvent(event);
}

QString frmstats::ScopeCaption() const {
    return pnlSelect->text();
}
// isVisible is false while the window itself is hidden, so the text is tested as well and an error
// can be read from a window not on screen.
QString frmstats::ReadError() const {
    return m_error->isVisible() || !m_error->text().isEmpty() ? m_error->text() : QString();
}
bool frmstats::Reading() const {
    return m_queue->Busy();
}
// isHidden tells whether the bar itself was hidden, so the answer doesn't depend on the window
// being on screen.
bool frmstats::ProgressShown() const {
    return !m_reading->isHidden();
}
bool frmstats::SeatFrameShown() const {
    return !Frame3D1->isHidden();
}
int frmstats::ReadsStarted() const {
    return m_queue->Started();
}
// click is used instead of setChecked because only click emits clicked, which starts the read.
// Seat 4 maps to index 1; seats outside 3 to 5 are ignored.
void frmstats::ChooseSeat(int seat) {
    if (seat >= 3 && seat <= 5) seatnum[seat - 3]->click();
}

}  // namespace ovanta
