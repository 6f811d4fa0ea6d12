/*
 * Runs a shuffle many times on a worker thread and shows the tallied result in a grid. Analyze
 * copies the settings on the window's thread and starts the worker, which sends progress and then
 * the result back as queued calls, so widgets and members change only on the window's thread.
 * Finished joins the worker, keeps the last run's piles and fills the grid for the kind analysed.
 * Closing must stop the worker first, then deliver the queued result, then store the settings,
 * which is the order in done.
 */
#include "shuffle/frmSTAnal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shuffle/ShuffleHost.h"
#include "shuffle/SingleRunAnalysis.h"

namespace ovanta {

namespace {

constexpr int kMapsHelp = 195;
constexpr int kAcesHelp = 184;
// Starting value of SP(1), whose range is 4 to 52.
constexpr int kPreviousCards = 13;
// Pixels added on each side of a column's contents.
constexpr int kCellPadding = 6;

// The index appears in the object name, as in "SP(2)", and matches the box's slot in the SP array.
QSpinBox* Spin(int index, int min, int max, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("SP(%1)").arg(index));
    box->setRange(min, max);
    return box;
}

QGroupBox* Frame(const QString& name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

// The controls must exist before the stored settings can be put into them, so BuildControls comes
// first. The shuffle is copied into the window, and the deck count is held to 1 to 8 because it
// sizes the request. ChooseKind(0) sets the first headings and hides the panel that is not needed
// before the window's size is fixed.
frmSTAnal::frmSTAnal(ShuffleHost& host, const ShuffleRecord& shuffle, int decks, bool postPlug, int bandSize,
                     QWidget* parent)
    : QDialog(parent), m_host(host), m_shuffle(shuffle), m_decks(std::clamp(decks, 1, 8)) {
    setObjectName(QStringLiteral("frmSTAnal"));
    setWindowTitle(QStringLiteral("OVShuffle Analyze"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setModal(true);
    BuildControls();
    m_host.StyleForm(*this);
    PlayerRecord& p = m_host.Player();
    OptPost->setChecked(postPlug);
    const int precision = std::clamp<int>(p.AnalysisSettings[SingleRunSetting::PrecisionMode], 0, 2);
    // setChecked does not raise clicked, so showing the stored mode does not write it back.
    optP[static_cast<std::size_t>(precision)]->setChecked(true);
    // Zero counts as no stored threshold and becomes 25. The corrected value goes straight into
    // the player record, not just into the box.
    if (p.AnalysisSetting2 == 0) p.AnalysisSetting2 = 25;
    p.AnalysisSetting2 = std::clamp<std::int16_t>(p.AnalysisSetting2, kHighlightMin, kHighlightMax);
    {
        const QSignalBlocker block(SP[0]);
        SP[0]->setValue(p.AnalysisSetting2);
    }
    OptA->setChecked(p.AnalysisSetting3 != 0);
    // Band sizes under 6 start at 6, and the box's own range caps the start at 208. The user can
    // still step down to 1 afterwards.
    SP[2]->setValue(std::max(bandSize, 6));
    ChooseKind(0);
    setFixedSize(sizeHint().expandedTo(QSize(560, 460)));
}

// The worker posts calls to this object, so it must have ended before the members and the QObject
// base are destroyed. Calls still queued by then are dropped with the object.
frmSTAnal::~frmSTAnal() {
    StopWorker();
}

// Creates the widgets and wires their signals without reading the player record. Radio buttons
// under one parent exclude each other, so the two kinds and the three precisions each need their
// own group box.
void frmSTAnal::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    SSPanel2[1] = Frame(QStringLiteral("SSPanel2(1)"), this);
    auto* kinds = new QVBoxLayout(SSPanel2[1]);
    const char* kindCaptions[] = {"Segment Maps", "Ace Sequences"};
    for (int i = 0; i < 2; ++i) {
        optAnal[static_cast<std::size_t>(i)] =
            new QRadioButton(QString::fromLatin1(kindCaptions[i]), SSPanel2[1]);
        optAnal[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optAnal(%1)").arg(i));
        kinds->addWidget(optAnal[static_cast<std::size_t>(i)]);
        connect(optAnal[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { ChooseKind(i); });
    }
    optAnal[0]->setChecked(true);
    top->addWidget(SSPanel2[1]);

    auto* middle = Frame(QStringLiteral("SSPanel1"), this);
    auto* middleLayout = new QVBoxLayout(middle);
    auto* precision = new QGroupBox(QStringLiteral("Precision"), middle);
    precision->setObjectName(QStringLiteral("Panel3d1(4)"));
    auto* precisionLayout = new QHBoxLayout(precision);
    // The numbers are the stored PrecisionMode values and the slots in optP, while the list order
    // is the order on screen. "Exact" stands first but is stored as 2.
    const std::pair<int, const char*> captions[] = {{2, "Exact"}, {0, "as Defined"}, {1, "Sloppy"}};
    for (const auto& [i, caption] : captions) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), precision);
        b->setObjectName(QStringLiteral("optP(%1)").arg(i));
        optP[static_cast<std::size_t>(i)] = b;
        precisionLayout->addWidget(b);
        // The precision stays in force for the single-run window's later runs.
        connect(b, &QRadioButton::clicked, this, [this, i = i] {
            m_host.Player().AnalysisSettings[SingleRunSetting::PrecisionMode] = static_cast<std::int16_t>(i);
        });
    }
    middleLayout->addWidget(precision);
    auto* postRow = new QHBoxLayout;
    OptPost = new QCheckBox(QStringLiteral("Post Plug"), middle);
    OptPost->setObjectName(QStringLiteral("OptPost"));
    postRow->addWidget(OptPost);
    auto* sizeLabel = new QLabel(QStringLiteral("Seg. Size"), middle);
    sizeLabel->setObjectName(QStringLiteral("Panel3D4(0)"));
    postRow->addWidget(sizeLabel);
    SP[2] = Spin(2, 1, 208, middle);
    postRow->addWidget(SP[2]);
    middleLayout->addLayout(postRow);
    top->addWidget(middle);

    DoAn = new QPushButton(QStringLiteral("&Analyze"), this);
    DoAn->setObjectName(QStringLiteral("DoAn"));
    connect(DoAn, &QPushButton::clicked, this, &frmSTAnal::Analyze);
    top->addWidget(DoAn);
    layout->addLayout(top);

    // The grid's place stays while it is hidden, so the window keeps its shape.
    auto* holder = new QWidget(this);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    // Row 0 holds the headings as ordinary cells because the table's own headers are hidden.
    // Results therefore start at row 1, and the headings are part of what GridCells returns.
    GA = new QTableWidget(1, 3, holder);
    GA->setObjectName(QStringLiteral("GA"));
    GA->horizontalHeader()->hide();
    GA->verticalHeader()->hide();
    GA->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GA->setVisible(false);
    holderLayout->addWidget(GA);
    layout->addWidget(holder, 1);

    auto* progressRow = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setRange(0, MapRunCount);
    m_progress->setVisible(false);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setVisible(false);
    connect(m_cancel, &QPushButton::clicked, this, &frmSTAnal::Cancel);
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    layout->addLayout(progressRow);

    auto* bottom = new QHBoxLayout;
    SSPanel2[0] = Frame(QStringLiteral("SSPanel2(0)"), this);
    auto* maps = new QHBoxLayout(SSPanel2[0]);
    auto* highlight = new QLabel(QStringLiteral("Highlight percentages higher than:"), SSPanel2[0]);
    highlight->setObjectName(QStringLiteral("Panel3D4(1)"));
    SP[0] = Spin(0, kHighlightMin, kHighlightMax, SSPanel2[0]);
    OptA = new QCheckBox(QStringLiteral("(Auto)"), SSPanel2[0]);
    OptA->setObjectName(QStringLiteral("OptA"));
    maps->addWidget(highlight);
    maps->addWidget(SP[0]);
    maps->addWidget(OptA);
    // A new threshold only recolours the map already shown, with no new runs. The conditions keep
    // it from touching a grid that is hidden, was last filled with ace sequences, or is waiting
    // for a running analysis.
    connect(SP[0], &QSpinBox::valueChanged, this, [this] {
        if (GA->isVisible() && m_haveMap && m_lastKind == AnalysisKind::SegmentMaps && !m_running) MarkRows();
    });
    SSPanel2[2] = Frame(QStringLiteral("SSPanel2(2)"), this);
    auto* aces = new QHBoxLayout(SSPanel2[2]);
    auto* previous = new QLabel(QStringLiteral("Number of previous cards to examine:"), SSPanel2[2]);
    previous->setObjectName(QStringLiteral("Panel3D4(2)"));
    SP[1] = Spin(1, 4, 52, SSPanel2[2]);
    SP[1]->setValue(kPreviousCards);
    aces->addWidget(previous);
    aces->addWidget(SP[1]);
    bottom->addWidget(SSPanel2[0]);
    bottom->addWidget(SSPanel2[2]);
    bottom->addStretch();
    const std::pair<const char*, const char*> buttons[] = {
        {"cmdExport", "Export"}, {"cmdExit", "E&xit"}, {"cmdhelp", "Help"}};
    // The name decides what each button is connected to. The help topic is looked up at the click,
    // so it follows the kind selected at that moment.
    for (const auto& [name, caption] : buttons) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        bottom->addWidget(b);
        if (QLatin1String(name) == QLatin1String("cmdExport"))
            connect(b, &QPushButton::clicked, this, &frmSTAnal::Export);
        else if (QLatin1String(name) == QLatin1String("cmdExit"))
            connect(b, &QPushButton::clicked, this, &QDialog::accept);
        else
            connect(b, &QPushButton::clicked, this,
                    [this] { m_host.ShowHelp(Kind() == AnalysisKind::SegmentMaps ? kMapsHelp : kAcesHelp); });
    }
    layout->addLayout(bottom);
}

AnalysisKind frmSTAnal::Kind() const {
    return optAnal[1]->isChecked() ? AnalysisKind::AceSequences : AnalysisKind::SegmentMaps;
}

// Switches the headings and the option panel to the given kind. The cast relies on the enum
// following the button order, 0 for segment maps and 1 for ace sequences. Old cells are cleared
// because they would not fit the new headings, but m_tally and m_grid keep their last results.
void frmSTAnal::ChooseKind(int index) {
    const auto kind = static_cast<AnalysisKind>(index);
    const auto headings = AnalysisHeadings(kind);
    GA->clearContents();
    GA->setColumnCount(static_cast<int>(headings.size()));
    for (int c = 0; c < static_cast<int>(headings.size()); ++c) {
        auto* item = new QTableWidgetItem(QString::fromStdString(headings[static_cast<std::size_t>(c)]));
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(QColor(192, 192, 192));
        GA->setItem(0, c, item);
    }
    SSPanel2[0]->setVisible(kind == AnalysisKind::SegmentMaps);
    SSPanel2[2]->setVisible(kind == AnalysisKind::AceSequences);
    SizeColumns();
}

void frmSTAnal::SizeColumns() {
    // Each call measures the contents afresh, so the padding does not build up. A column measured
    // at 80 pixels ends at 92 every time.
    GA->resizeColumnsToContents();
    // Room either side of the longest list, so that no number touches the cell's edge.
    for (int c = 0; c < GA->columnCount(); ++c)
        GA->setColumnWidth(c, GA->columnWidth(c) + 2 * kCellPadding);
}

void frmSTAnal::Analyze() {
    // Analyze is public, so the disabled button alone cannot prevent a second start.
    if (m_running) return;
    const AnalysisKind kind = Kind();
    // Six decks give 312 cards. Both box values are passed whichever kind is chosen.
    SegmentAnalysisRequest request{.Kind = kind,
                                   .Cards = m_decks * 52,
                                   .SegmentSize = SP[2]->value(),
                                   .PreviousCards = SP[1]->value(),
                                   .Runs = MapRunCount};
    if (kind == AnalysisKind::AceSequences) ChooseKind(1);
    // Read here on the window's thread, so the worker does not touch the player record while the
    // runs go on.
    const AnalysisRunArgs args{
        .DecksInPlay = m_decks,
        .PrecisionMode = m_host.Player().AnalysisSettings[SingleRunSetting::PrecisionMode],
        .PostPlugFlag = OptPost->isChecked(),
        .MatchUnevenGrabs = m_host.Player().MatchUnevenGrabs != 0};
    // The worker's own engine, seeded by one draw of the program's, so a seed still reproduces it.
    const std::uint64_t seed = m_host.Random().Next();
    m_running = true;
    DoAn->setEnabled(false);
    // The runs tally the kind asked for: the other kind's headings would stand over their results.
    SSPanel2[1]->setEnabled(false);
    m_progress->setValue(0);
    m_progress->setVisible(true);
    m_cancel->setVisible(true);
    m_cancel->setEnabled(true);
    setCursor(Qt::BusyCursor);
    // Copied so that the worker calls its own hook and does not read the member from another
    // thread.
    auto hook = WorkerProgressHook;
    // Everything the runs need is captured by value, and the engines are locals of the thread. The
    // captured this serves only as the target of the queued calls.
    m_worker = std::jthread([this, request, args, seed, hook,
                             shuffle = m_shuffle](std::stop_token stop) mutable {
        RandomEngine random(seed);
        ShuffleEngine engine(random);
        // Shared ownership lets the queued call to Finished hold the piles after the thread's
        // function has returned.
        auto piles = std::make_shared<PileModel>();
        const AnalysisRunFn run = [&](PileModel& p) { return AnalysisRun(engine, shuffle, p, args, true); };
        // The callback runs on the worker, so the progress bar is updated through a queued call.
        // Queued calls arrive in the order they were posted, so the last progress report comes
        // before Finished.
        SegmentAnalysisResult result = AnalyzeShuffle(request, run, *piles, stop, [&](int made) {
            QMetaObject::invokeMethod(
                this, [this, made] { m_progress->setValue(made); }, Qt::QueuedConnection);
            if (hook) hook(made);
        });
        QMetaObject::invokeMethod(
            this, [this, result, piles] { Finished(result, piles); }, Qt::QueuedConnection);
    });
}

// Only asks the worker to stop. The window stays in its running state until the queued Finished
// arrives, and Analyze enables the button again for the next run.
void frmSTAnal::Cancel() {
    m_worker.request_stop();
    m_cancel->setEnabled(false);
}

// Blocks until the worker has returned. The worker's own calls to the window are queued and do not
// wait for an answer, so this join cannot deadlock on them. With no thread to join, it does
// nothing.
void frmSTAnal::StopWorker() {
    if (!m_worker.joinable()) return;
    m_worker.request_stop();
    m_worker.join();
}

// Runs on the window's thread as the worker's last queued call. The join leaves m_worker free for
// the next Analyze, and the controls are restored before the outcome is looked at, so each outcome
// leaves the window usable.
void frmSTAnal::Finished(SegmentAnalysisResult result, std::shared_ptr<PileModel> piles) {
    if (m_worker.joinable()) m_worker.join();
    m_running = false;
    DoAn->setEnabled(true);
    SSPanel2[1]->setEnabled(true);
    m_progress->setVisible(false);
    m_cancel->setVisible(false);
    unsetCursor();
    // A cancelled analysis that made at least one run still replaces the last run. One cancelled
    // before its first run leaves the earlier piles in place.
    if (result.RunsMade > 0 || result.Outcome == AnalysisOutcome::Unstable)
        m_lastRun = std::make_unique<PileModel>(*piles);
    if (result.Outcome == AnalysisOutcome::Unstable) {
        m_host.ShowMessage(QStringLiteral("Shuffle is too unstable."), this);
        return;
    }
    // Leaves before the tally is taken over, so partial counts never reach the grid.
    if (result.Outcome == AnalysisOutcome::Cancelled) return;
    m_tally = std::move(result.Tally);
    m_lastKind = m_tally.Kind;
    GA->setUpdatesEnabled(false);
    if (m_lastKind == AnalysisKind::SegmentMaps)
        FillSegmentMaps();
    else
        FillAceSequences();
    GA->setUpdatesEnabled(true);
    SizeColumns();
    GA->setVisible(true);
}

// Turns the tally into percentages and writes one row per segment. Segment w sits in grid row w
// but at index w - 1 of the lists, so 12 segments need 13 rows with the headings.
void frmSTAnal::FillSegmentMaps() {
    m_grid = SegmentMapPercentages(m_tally);
    m_haveMap = true;
    const int k = m_tally.SegmentCount;
    GA->setRowCount(k + 1);
    for (int w = 1; w <= k; ++w) {
        const std::string texts[] = {std::to_string(w),
                                     PercentList(m_grid.Goes[static_cast<std::size_t>(w - 1)]),
                                     PercentList(m_grid.ComesFrom[static_cast<std::size_t>(w - 1)])};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(texts[c]));
            item->setTextAlignment(Qt::AlignCenter);
            GA->setItem(w, c, item);
        }
    }
    if (OptA->isChecked()) {
        // The signal is blocked because a visible map would otherwise be marked once by the box's
        // handler and again by the call below.
        const QSignalBlocker block(SP[0]);
        SP[0]->setValue(AutoHighlightThreshold(m_grid.Highest, SP[0]->value()));
    }
    MarkRows();
}

// Recomputes which rows pass the current threshold and colours the two percentage columns, leaving
// the segment number alone. Cells can be missing, since ChooseKind clears them while m_grid stays,
// and such cells are skipped.
void frmSTAnal::MarkRows() {
    m_highlight = HighlightRows(m_grid, SP[0]->value());
    GA->setUpdatesEnabled(false);
    for (int r = 1; r <= static_cast<int>(m_highlight.size()); ++r) {
        const RowHighlight& h = m_highlight[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= 2; ++c)
            if (QTableWidgetItem* item = GA->item(r, c)) {
                // Green and red as ever; bold text in the colour that reads on each, black on green
                // and white on red.
                const bool above = c == 1 ? h.Goes : h.ComesFrom;
                item->setBackground(above ? QColor(0, 255, 0) : QColor(255, 0, 0));
                item->setForeground(above ? QColor(0, 0, 0) : QColor(255, 255, 255));
                QFont bold = GA->font();
                bold.setBold(true);
                item->setFont(bold);
            }
    }
    GA->setUpdatesEnabled(true);
}

// The first column numbers the rows, so the text for grid cell (3, 2) comes from rows[2][1].
// Analyze has already called ChooseKind(1), which set up the columns this loop fills.
void frmSTAnal::FillAceSequences() {
    const auto rows = AceSequenceTexts(m_tally);
    GA->setRowCount(static_cast<int>(rows.size()) + 1);
    for (int j = 1; j <= static_cast<int>(rows.size()); ++j) {
        auto* label = new QTableWidgetItem(QString::number(j));
        label->setTextAlignment(Qt::AlignCenter);
        GA->setItem(j, 0, label);
        for (int i = 1; i < kAceColumns; ++i) {
            auto* item = new QTableWidgetItem(QString::fromStdString(
                rows[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)]));
            item->setTextAlignment(Qt::AlignCenter);
            GA->setItem(j, i, item);
        }
    }
}

// Returns the grid as text, headings first. A cell without an item becomes an empty string, so
// each row has as many entries as the grid has columns.
std::vector<std::vector<std::string>> frmSTAnal::GridCells() const {
    std::vector<std::vector<std::string>> cells;
    for (int r = 0; r < GA->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < GA->columnCount(); ++c)
            row.push_back(GA->item(r, c) ? GA->item(r, c)->text().toStdString() : std::string());
        cells.push_back(std::move(row));
    }
    return cells;
}

void frmSTAnal::Export() {
    QApplication::clipboard()->setText(QString::fromStdString(GridClipboardText(GridCells())));
    m_host.ShowMessage(QStringLiteral("Data exported to the clipboard."), this);
}

// Accepting and rejecting both end here. The worker has to be joined before the queue is flushed,
// or its result could be posted too late. The settings are read last, because a result delivered
// by the flush can move the threshold when "(Auto)" is on.
void frmSTAnal::done(int result) {
    StopWorker();
    // The cancelled run's result is still in the queue; what it left is handed over as it is.
    QCoreApplication::sendPostedEvents(this);
    PlayerRecord& p = m_host.Player();
    p.AnalysisSetting2 = static_cast<std::int16_t>(SP[0]->value());
    // Any nonzero value reads back as checked in the constructor.
    p.AnalysisSetting3 = OptA->isChecked() ? -1 : 0;
    QDialog::done(result);
}

}  // namespace ovanta
