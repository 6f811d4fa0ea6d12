/*
 * Lists the logged hands of the scope held in the player's CurrentLogScope as a table, one page at
 * a time. Two views share one LogSheetModel: a fixed one with the first columns and a scrolling
 * one beside it, tied together by their vertical scroll bars. stats_output is the one path that
 * fills the model: it turns the scope into row conditions, counts their hands, lets PlanSheetPage
 * choose the reads for the page at m_pageStart and then updates tools and caption. ClickTool
 * receives every tool by name, and the scope and paging tools change their setting before calling
 * stats_output.
 */
#include "stats/frmss.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/WindowFit.h"
#include "stats/LogSheetModel.h"
#include "stats/StatsRead.h"
#include "stats/StatsReportSnapshots.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 12;
// Columns 0 to 2 stay in the left view while the rest scrolls.
constexpr int kFrozenColumns = 3;

// One entry of the Select menu. Name is both the key in m_tools and the text ClickTool compares,
// so the two must agree; Scope is the value written to and compared with CurrentLogScope.
struct ScopeTool {
    const char* Name;
    const char* Caption;
    const char* Tip;
    std::int16_t Scope;
};
constexpr ScopeTool kScopeTools[] = {{"Current Session", "Current &Session", "Current Session", 0},
                                     {"Current Trip", "Current &Trip", "Current Trip", 1},
                                     {"Current User", "Current &User", "Current User", 2},
                                     {"All Logs", "&All Logs", "", 4},
                                     {"Custom", "&Custom", "Custom", 100}};

// The hourglass for the length of a fill, restored however the fill ends.
struct BusyCursor {
    // Qt stacks override cursors, so each set needs exactly one restore. That is also why copying
    // is ruled out below: a copy would restore a second time.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

frmss::frmss(Game& game, Services& services, QWidget* parent, Options options)
    : QDialog(parent), m_game(game), m_services(services), m_options(std::move(options)) {
    setObjectName(QStringLiteral("frmss"));
    setWindowTitle(QStringLiteral("Log Spread Sheet"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SizeMaximised(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 6);
    ActiveBar1 = new QToolBar(this);
    ActiveBar1->setObjectName(QStringLiteral("ActiveBar1"));
    auto* select = new QToolButton(ActiveBar1);
    select->setObjectName(QStringLiteral("Select"));
    select->setText(QStringLiteral("&Select"));
    select->setToolTip(QStringLiteral("Select Logs"));
    // The button has no action of its own; a click opens the menu at once.
    select->setPopupMode(QToolButton::InstantPopup);
    auto* subsel = new QMenu(select);
    subsel->setObjectName(QStringLiteral("subsel"));
    for (const ScopeTool& t : kScopeTools) {
        QAction* a = subsel->addAction(QString::fromLatin1(t.Caption));
        a->setObjectName(QString::fromLatin1(t.Name));
        a->setToolTip(QString::fromLatin1(t.Tip));
        a->setCheckable(true);
        const QString name = QString::fromLatin1(t.Name);
        connect(a, &QAction::triggered, this, [this, name] { ClickTool(name); });
        m_tools[name] = a;
    }
    select->setMenu(subsel);
    ActiveBar1->addWidget(select);
    AddTool(ActiveBar1, QStringLiteral("Back"), QStringLiteral("&Back"), QStringLiteral("Back"));
    AddTool(ActiveBar1, QStringLiteral("Next"), QStringLiteral("&Next"), QStringLiteral("Next"));
    AddTool(ActiveBar1, QStringLiteral("Print"), QStringLiteral("&Print"),
            QStringLiteral("Print this table"));
    AddTool(ActiveBar1, QStringLiteral("Exit2"), QStringLiteral("E&xit"), QStringLiteral("Exit"));
    AddTool(ActiveBar1, QStringLiteral("Help"), QStringLiteral("&Help"),
            QStringLiteral("Help for the current screen"));
    layout->addWidget(ActiveBar1);

    pnlSelect = new QLabel(QStringLiteral("Current Log"), this);
    pnlSelect->setObjectName(QStringLiteral("pnlSelect"));
    pnlSelect->setFrameShape(QFrame::Panel);
    pnlSelect->setFrameShadow(QFrame::Sunken);
    pnlSelect->setMinimumHeight(30);
    layout->addWidget(pnlSelect);

    m_model = new LogSheetModel(this);
    const auto makeView = [this](const char* name) {
        auto* view = new QTableView(this);
        view->setObjectName(QString::fromLatin1(name));
        view->setModel(m_model);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->verticalHeader()->hide();
        // Both views need the same row height, or their rows would not line up side by side.
        view->verticalHeader()->setDefaultSectionSize(20);
        view->setWordWrap(false);
        return view;
    };
    m_frozen = makeView("GSHFixed");
    GSH = makeView("GSH");
    // Columns 0 to 2 show only in the fixed view and the later ones only in GSH, except column 3,
    // which is hidden in both. Column 0 is 100 wide and the others 70.
    for (int c = 0; c < kSheetColumns; ++c) {
        const bool frozen = c < kFrozenColumns;
        m_frozen->setColumnHidden(c, !frozen);
        GSH->setColumnHidden(c, frozen || c == 3);
        const int width = c == 0 ? 100 : 70;
        (frozen ? m_frozen : GSH)->setColumnWidth(c, width);
    }
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The fixed view keeps a disabled horizontal bar so that its rows get the same height as those
    // of GSH when that view shows its own bar. Without it the two would end at different rows when
    // scrolled to the bottom.
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_frozen->horizontalScrollBar()->setEnabled(false);
    // Exactly the three fixed columns, 240 in all, plus the frame on both sides.
    m_frozen->setFixedWidth(100 + 70 + 70 + 2 * m_frozen->frameWidth());
    // Each bar drives the other. This does not run in circles, because setValue emits nothing when
    // the value is already set.
    connect(GSH->verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, GSH->verticalScrollBar(),
            &QScrollBar::setValue);
    auto* grids = new QHBoxLayout;
    grids->setSpacing(0);
    grids->addWidget(m_frozen);
    grids->addWidget(GSH, 1);
    layout->addLayout(grids, 1);

    StyleForm(*this, m_services.Look, m_game.Player());
    // Comes last, because it uses the tools, the model and the label without checking that they
    // exist.
    stats_output();
}

frmss::~frmss() = default;

// Adds one button to the bar and enters it in m_tools, where stats_output and Tool look it up. The
// letter after the ampersand also gives the shortcut: "&Back" answers Alt+B.
void frmss::AddTool(QToolBar* bar, const QString& name, const QString& caption, const QString& tip) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    a->setToolTip(tip);
    // The tools answer their keys whichever control has the focus.
    a->setShortcut(QKeySequence::mnemonic(caption));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, name] { ClickTool(name); });
    m_tools[name] = a;
}

// Returns null for an unknown name. It uses find because the index operator would add an empty
// entry and is not available in a const method.
QAction* frmss::Tool(const QString& name) const {
    const auto it = m_tools.find(name);
    return it == m_tools.end() ? nullptr : it->second;
}

QString frmss::Caption() const {
    return pnlSelect->text();
}

void frmss::stats_output() {
    const BusyCursor busy;
    const PlayerRecord& p = m_game.Player();
    const std::int16_t scope = p.CurrentLogScope;
    std::vector<LogRowCondition> conditions;
    // The custom scope lists the log tree's selection; without one it lists nothing.
    if (scope != 100 || !m_options.CustomNodes.empty())
        conditions = ScopeConditions(scope, m_game.PlayerNumber(), p.TripNumber, p.SessionCounter,
                                     m_options.CustomNodes);

    QString failure;
    std::vector<std::int64_t> hands;
    // After the first failed count the remaining ones are skipped and entered as 0. The list thus
    // stays as long as conditions, and the Statement of a planned read still points at the right
    // condition.
    for (const LogRowCondition& c : conditions) {
        std::int64_t count = 0;
        if (failure.isEmpty() && !m_services.Database.CountHands(c, count))
            failure = QString::fromStdString(m_services.Database.LastError());
        hands.push_back(failure.isEmpty() ? count : 0);
    }
    const SheetPagePlan plan = PlanSheetPage(hands, m_pageStart);
    std::vector<LogSheetModel::Row> rows;
    // Lives for one fill, so the data base is asked once for each trip. A trip without a name is
    // remembered too, as an empty text.
    std::map<std::int32_t, std::string> tripNames;
    for (const SheetRead& read : plan.Reads) {
        std::vector<LogRow> page;
        if (!m_services.Database.ReadHands(conditions[read.Statement], read.Offset, read.Limit, page)) {
            if (failure.isEmpty()) failure = QString::fromStdString(m_services.Database.LastError());
            // Rows read before the failure stay in the page, and the first error is shown at the
            // end.
            break;
        }
        // Numbering runs on within a read: a FirstNumber of 41 and three rows give 41, 42 and 43.
        std::int64_t number = read.FirstNumber;
        for (const LogRow& row : page) {
            auto name = tripNames.find(row.trip);
            if (name == tripNames.end())
                name = tripNames.emplace(row.trip, m_services.Database.TripName(row.trip).value_or("")).first;
            rows.push_back(SheetCells(row, name->second, number++));
        }
    }
    m_model->SetRows(std::move(rows));
    // The spans are worked out from the model's rows, so this must follow SetRows.
    SpanEqualRuns();

    m_tools[QStringLiteral("Next")]->setEnabled(plan.Next);
    m_tools[QStringLiteral("Back")]->setEnabled(plan.Back);
    // A click on a checkable action has already flipped its mark, even on the scope in use.
    // Setting all the marks again leaves checked only the tool that matches the scope.
    for (const ScopeTool& t : kScopeTools)
        m_tools[QString::fromLatin1(t.Name)]->setChecked(t.Scope == scope);
    // A scope without a caption leaves the label's former text in place.
    if (const std::optional<std::string> caption = SheetScopeCaption(scope))
        pnlSelect->setText(QString::fromStdString(*caption + plan.Range));
    if (!failure.isEmpty()) m_services.Notices.ShowMessage(failure, this);
}

// Merges neighbouring equal cells in columns 0 and 1. With A, A, A, B in the first column and 1,
// 1, 2, 2 in the second, rows 0 to 2 are joined in the first but only rows 0 and 1 in the second,
// since the two 2s belong to different trips.
void frmss::SpanEqualRuns() {
    m_frozen->clearSpans();
    const auto& rows = m_model->Rows();
    for (int column = 0; column < 2; ++column) {
        std::size_t start = 0;
        // The index goes one past the last row so that the final run is closed inside the loop
        // too; the size test in the condition keeps that step from reading a row.
        for (std::size_t i = 1; i <= rows.size(); ++i) {
            // A session run stays inside its trip run.
            const bool same =
                i < rows.size() &&
                rows[i][static_cast<std::size_t>(column)] == rows[start][static_cast<std::size_t>(column)] &&
                (column == 0 || rows[i][0] == rows[start][0]);
            if (same) continue;
            // A single row needs no span.
            if (i - start > 1)
                m_frozen->setSpan(static_cast<int>(start), column, static_cast<int>(i - start), 1);
            start = i;
        }
    }
}

// Exit2, Custom and unknown names return early. The other tools, Help and Print among them, go on
// to save the player at the end.
void frmss::ClickTool(const QString& name) {
    PlayerRecord& p = m_game.Player();
    if (name == QStringLiteral("Exit2")) {
        close();
        return;
    }
    // The click has toggled the mark, so it is set back to whether the custom scope is in use; the
    // scope itself does not change.
    if (name == QStringLiteral("Custom")) {
        // Only the log maintenance window chooses a custom set.
        m_tools[name]->setChecked(p.CurrentLogScope == 100);
        m_services.Notices.ShowMessage(
            QStringLiteral(
                "To display a custom set of logs, exit this screen and select STATISTICS - MAINTAIN LOGS."),
            this);
        return;
    }
    if (name == QStringLiteral("Back")) {
        m_pageStart = SheetPageBack(m_pageStart);
        stats_output();
    } else if (name == QStringLiteral("Next")) {
        m_pageStart = SheetPageNext(m_pageStart);
        stats_output();
    } else if (name == QStringLiteral("Help")) {
        m_services.Help.ShowHelp(kHelpContext);
    } else if (name == QStringLiteral("Print")) {
        // The page of the grid on view, read afresh at every build.
        if (m_services.Reports)
            m_services.Reports(this, {ReportType::ReportLogSpreadSheet, [this] {
                                          // Reads m_model through this at each call, so it may be
                                          // called only while the dialog exists.
                                          return ReportSnapshot{LogSheetSnapshot{ModelGrid(*m_model)}};
                                      }});
    } else {
        bool scopeTool = false;
        for (const ScopeTool& t : kScopeTools)
            if (name == QString::fromLatin1(t.Name)) {
                p.CurrentLogScope = t.Scope;
                scopeTool = true;
            }
        if (!scopeTool) return;
        stats_output();
    }
    SavePlayer(m_services.Players, p, m_game.PlayerNumber());
}

}  // namespace ovanta
