/*
 * Edits the simple strategy: a count range and one table of units and hands per count. m_record is
 * the working copy, and the grid is drawn from it; an accepted cell goes straight into it, while
 * range and running count changes also rebuild the derived tables and redraw. OK checks the grid,
 * prepares the record and writes the strategy file. Closing by any route stores the player's
 * settings in done(). Because redrawing fires the same signals as typing, the flags m_filling,
 * SpinBusy, RangeRefreshing and RunCountBusy keep the handlers from answering the form's own
 * changes.
 */
#include "betting/frmBetSimp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "betting/BetChecks.h"
#include "betting/BetSpinRules.h"
#include "betting/BetStrategyFiles.h"
#include "betting/BetTables.h"
#include "betting/BettingBanner.h"
#include "betting/SimpleBetModel.h"
#include "engine/BetStrategyLoad.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "platform/HelpService.h"
#include "platform/Notices.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"

namespace ovanta {
namespace {

// The range is set before any signal is connected, so limiting the value here reaches no handler.
QSpinBox* Spin(QWidget* parent, const char* name, int low, int high) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    return spin;
}

}  // namespace

frmBetSimp::frmBetSimp(BettingHost host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("frmBetSimp"));
    setWindowTitle(QStringLiteral("Casino Ovanta Betting Strategies"));
    BuildControls();
    StyleForm(*this, m_host.Look, m_host.Player);
    ColorBalloonButton(*m_balloons, m_host.Player);
    {
        const QSignalBlocker a(m_unit), b(m_warning), c(m_correction), d(m_camouflage);
        m_unit->setValue(m_host.Player.BetUnit);
        m_warning->setChecked(GetOption(m_host.Player, Opt::WarningOnBettingError));
        m_correction->setChecked(GetOption(m_host.Player, Opt::AllowBetCorrection));
        m_camouflage->setChecked(GetOption(m_host.Player, Opt::CamouflageButton));
    }
    std::string error;
    // A failed read is reported but does not stop the form, which goes on with what m_record then
    // holds.
    if (!ReadBetStrategyFile(BetStrategyPath(m_host.DataFolder, kSimpleBetStrategy), m_record, error))
        m_host.Messages.ShowMessage(
            QString::fromStdString("The simple betting strategy could not be read: " + error), this);
    // Must come before the table is drawn, because the number of grid rows follows from the range.
    if (ClampRange(m_record))
        m_host.Messages.ShowMessage(
            QStringLiteral(
                "The count range of the simple betting strategy was out of bounds and has been reset."),
            this);
    // Marks the standard table as in use; ValidateSimpleTable skips its checks when this is 0.
    m_record.StandardTable = -1;
    Dog1();
    ShowSimpleRange();
    // Set last, so that SpinChanged ignores the spin boxes while they are being filled and cannot
    // rewrite the record.
    SimpleLoaded = true;
    if (m_host.IntroduceScreen) m_host.IntroduceScreen(153);
}

void frmBetSimp::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    AddBettingBanner(*layout, this, QStringLiteral("     Simple Betting Strategy"),
                     QStringLiteral("WebBar(2)"));
    auto* text = new QLabel(
        QStringLiteral(
            "Use this page to enter very simple betting strategies. Enter the units that you wish to bet "
            "at each count in the table below. This will be multiplied by the unit size.  Set Warning on "
            "Betting Error if you want to be notified on an error. "),
        this);
    text->setObjectName(QStringLiteral("text1(4)"));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* range = new QGridLayout;
    m_start = Spin(this, "sp(4)", -kRangeLimit, kRangeLimit);
    m_end = Spin(this, "sp(3)", -kRangeLimit, kRangeLimit);
    range->addWidget(new QLabel(QStringLiteral(" Count Range Start:"), this), 0, 0);
    range->addWidget(m_start, 0, 1);
    range->addWidget(new QLabel(QStringLiteral(" Count Range End:"), this), 1, 0);
    range->addWidget(m_end, 1, 1);
    left->addLayout(range);
    auto* tableFrame = new QGroupBox(QStringLiteral("Standard Bet Table"), this);
    auto* tableLayout = new QVBoxLayout(tableFrame);
    // Column 0 holds the count labels, column 1 the units and column 2 the hands; row 0 is the
    // heading. Dog1 adds a row for each level.
    m_grid = new QTableWidget(1, 3, tableFrame);
    m_grid->setObjectName(QStringLiteral("GB"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setMinimumSize(240, 260);
    tableLayout->addWidget(m_grid);
    left->addWidget(tableFrame);
    body->addLayout(left, 3);

    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionsLayout = new QVBoxLayout(options);
    auto* unitRow = new QHBoxLayout;
    m_unit = Spin(options, "sp(5)", 1, 1000);
    unitRow->addWidget(new QLabel(QStringLiteral(" Unit Size:"), options));
    unitRow->addWidget(m_unit);
    optionsLayout->addLayout(unitRow);
    const auto check = [&](const char* name, const char* caption) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), options);
        box->setObjectName(QString::fromLatin1(name));
        optionsLayout->addWidget(box);
        return box;
    };
    m_runningCount = check("optrun", "Use Running Count");
    m_warning = check("optx(0)", "Warning on Betting Error");
    m_correction = check("optx(7)", "Allow Bet Correction");
    m_camouflage = check("optx(1)", "Camouflage Button");
    optionsLayout->addStretch();
    body->addWidget(options, 2);
    layout->addLayout(body);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdExit"));
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    m_balloons = new QPushButton(QStringLiteral("?"), this);
    m_balloons->setObjectName(QStringLiteral("cmdball"));
    buttons->addWidget(m_balloons);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &frmBetSimp::Ok);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.Help) m_host.Help->ShowHelp(kSimpleBettingHelp);
    });
    connect(m_balloons, &QPushButton::clicked, this, [this] {
        if (m_host.Balloons && m_host.Players)
            ToggleBalloons(*m_balloons, m_host.Player, *m_host.Balloons, *m_host.Players,
                           m_host.PlayerNumber);
    });
    // One handler serves both ends; the flag tells it which end the player moved.
    connect(m_start, &QSpinBox::valueChanged, this, [this] { SpinChanged(true); });
    connect(m_end, &QSpinBox::valueChanged, this, [this] { SpinChanged(false); });
    // clicked, unlike toggled, is not raised by setChecked, so showing the stored setting does not
    // rebuild the tables.
    connect(m_runningCount, &QCheckBox::clicked, this, &frmBetSimp::RunCountClicked);
    connect(m_grid, &QTableWidget::cellChanged, this, &frmBetSimp::CellEdited);
    // A chosen cell opens for editing at once.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 1 && column >= 1)
            QTimer::singleShot(0, this, [this, row, column] {
                // Looked up again when the timer fires, since a redraw may have removed the row by
                // then and item() would return null.
                if (auto* item = m_grid->item(row, column)) m_grid->editItem(item);
            });
    });
}

// Creates the item on first use, with row 0 and column 0 closed to editing. Setting the text
// raises cellChanged, so callers hold m_filling while they use it.
void frmBetSimp::SetCell(int row, int column, const QString& text) {
    auto* item = m_grid->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        if (row == 0 || column == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(row, column, item);
    }
    item->setText(text);
}

void frmBetSimp::DoFcnt() {
    // The former value is put back at the end rather than false, so that when Dog1 calls this
    // method its own guard stays up.
    const bool wasFilling = std::exchange(m_filling, true);
    const CountLabels labels = StandardCountLabels(m_record);
    // The range may have grown: the new rows come empty.
    if (m_grid->rowCount() < static_cast<int>(labels.Rows.size()) + 1)
        m_grid->setRowCount(static_cast<int>(labels.Rows.size()) + 1);
    for (std::size_t i = 0; i < labels.Rows.size(); ++i)
        SetCell(static_cast<int>(i) + 1, 0, QString::fromStdString(labels.Rows[i]));
    SetCell(0, 0, QString::fromStdString(labels.Corner));
    m_filling = wasFilling;
}

// Redraws the whole table from the record, so text in the grid that never reached the record is
// lost.
void frmBetSimp::Dog1() {
    const bool wasFilling = std::exchange(m_filling, true);
    const int n = LevelCount(m_record);
    m_grid->setRowCount(n + 1);
    SetCell(0, 1, QStringLiteral("Units"));
    SetCell(0, 2, QStringLiteral("Hands"));
    for (int row = 1; row <= n; ++row) {
        SetCell(row, 1, QString::number(RowUnitsAt(m_record, row)));
        SetCell(row, 2, QString::number(RowHandsAt(m_record, row)));
    }
    DoFcnt();
    m_filling = wasFilling;
}

// Puts 1 in the record for each blank or missing cell and leaves the grid alone; the next Dog1
// shows it. This also covers a cell that CellEdited blanked, where the record still holds the
// earlier value.
void frmBetSimp::FillEmptyCells() {
    for (int row = 1; row <= LevelCount(m_record); ++row) {
        for (const int column : {1, 2}) {
            auto* item = m_grid->item(row, column);
            if (item == nullptr || item->text().trimmed().isEmpty())
                (column == 1 ? RowUnitsAt(m_record, row) : RowHandsAt(m_record, row)) = 1;
        }
    }
}

// The order matters: blanks must be filled before the conversion reads the standard table, and
// Dog1 comes last to show the result.
void frmBetSimp::DoConv() {
    FillEmptyCells();
    ConvertSimpleTable(m_record);
    Dog1();
}

// Brings the range boxes, grid and running count box in line with the record. RangeRefreshing
// stops it from entering itself, and SpinBusy keeps the two setValue calls from being taken as
// changes by the player.
void frmBetSimp::ShowSimpleRange() {
    if (RangeRefreshing) return;
    RangeRefreshing = true;
    SpinBusy = true;
    m_start->setValue(RangeStartCount(m_record));
    m_end->setValue(m_record.CountRangeEnd);
    SpinBusy = false;
    Dog1();
    {
        const QSignalBlocker block(m_runningCount);
        m_runningCount->setChecked(m_record.BetOnRunningCount != 0);
    }
    RangeRefreshing = false;
}

// Rebuilds what derives from the standard table. The last-hand settings go back to their defaults
// each time, so call this only when that is wanted.
void frmBetSimp::RefreshSimpleTables() {
    ResetSimpleLastHandActivity(m_record);
    DoConv();
    ShowSimpleRange();
}

void frmBetSimp::SpinChanged(bool startChanged) {
    // Setting a box below raises valueChanged again, and SpinBusy turns that nested call away.
    if (SpinBusy || !SimpleLoaded) return;
    SpinBusy = true;
    // The outcome may differ from what was entered, so both boxes are set from it. When it is
    // marked Undone, the boxes take the returned values and the record is not touched.
    const RangeSpinOutcome out = ApplyRangeSpin({m_start->value(), m_end->value()}, startChanged);
    m_start->setValue(out.Values.Start);
    m_end->setValue(out.Values.End);
    if (!out.Undone) {
        SetRange(m_record, out.Values.Start, out.Values.End);
        // Has to run between SetRange and FillEmptyCells: it adds the rows of a wider range
        // without unit or hand items, and FillEmptyCells then finds them empty. A range one count
        // longer so gains a row of 1 unit and 1 hand.
        DoFcnt();
        if (!RangeRefreshing) {
            // ShowSimpleRange raises and clears this flag itself.
            SpinBusy = false;
            FillEmptyCells();
            PrepareSimpleRecord(m_record, m_runningCount->isChecked());
            ShowSimpleRange();
        }
    }
    SpinBusy = false;
}

// Handles a cell the player has typed in. A good value goes into the standard table only; the
// tables derived from it wait for the next conversion, at the latest when OK is pressed.
void frmBetSimp::CellEdited(int row, int column) {
    if (m_filling || row < 1 || column < 1 || row > LevelCount(m_record)) return;
    const QString text = m_grid->item(row, column)->text();
    // Hands may not exceed kSimpleMaxHands, which is 3. An empty message means the check passed
    // and Value can be read.
    const StandardCellCheck check = CheckStandardCell(text.toStdString(), column, kSimpleMaxHands);
    if (!check.Message.empty()) {
        m_host.Messages.ShowMessage(QString::fromStdString(check.Message), this);
        // Without the guard, blanking the cell would raise cellChanged and send the empty text
        // through this check too. The record keeps its last accepted value.
        const bool wasFilling = std::exchange(m_filling, true);
        m_grid->item(row, column)->setText(QString());
        m_filling = wasFilling;
        m_grid->setCurrentCell(row, column);
        m_grid->editItem(m_grid->item(row, column));
        return;
    }
    (column == 1 ? RowUnitsAt(m_record, row) : RowHandsAt(m_record, row)) =
        static_cast<std::int16_t>(*check.Value);
}

void frmBetSimp::RunCountClicked() {
    if (RunCountBusy) return;
    RunCountBusy = true;
    // Stored before the refresh, because ShowSimpleRange sets the box from the record and would
    // otherwise undo the click.
    m_record.BetOnRunningCount = m_runningCount->isChecked() ? -1 : 0;
    RefreshSimpleTables();
    RunCountBusy = false;
}

// Checks the text in the grid, not the record, because a blank cell shows only there. True also
// means there was nothing to check.
bool frmBetSimp::ValidateSimpleTable() {
    if (!SimpleLoaded || m_record.StandardTable == 0) return true;
    std::vector<std::pair<std::string, std::string>> rows;
    for (int row = 1; row <= LevelCount(m_record); ++row) {
        const auto text = [&](int column) {
            auto* item = m_grid->item(row, column);
            return item == nullptr ? std::string() : item->text().toStdString();
        };
        rows.emplace_back(text(1), text(2));
    }
    const TableCheck check = CheckStandardRows(rows);
    if (!check.Ok()) {
        m_host.Messages.ShowMessage(QString::fromStdString(check.Message), this);
        return false;
    }
    // Only after the check has passed: the refresh turns blank cells into 1, which would hide them
    // from it.
    RefreshSimpleTables();
    return true;
}

// The file is written from the prepared record, so the order is check, prepare, write. If the
// check or the write fails, the form stays open with the edits still in place.
void frmBetSimp::Ok() {
    if (!ValidateSimpleTable()) return;
    PrepareSimpleRecord(m_record, m_runningCount->isChecked());
    std::string error;
    if (!WriteBetStrategyFile(BetStrategyPath(m_host.DataFolder, kSimpleBetStrategy), m_record, error)) {
        m_host.Messages.ShowMessage(
            QString::fromStdString("The simple betting strategy could not be saved: " + error), this);
        return;
    }
    accept();
}

// Runs for OK and for leaving without it. Table edits reach the file only through Ok(), but the
// options, the unit and the choice of the simple strategy are stored either way.
void frmBetSimp::done(int result) {
    if (!m_closed) {
        m_closed = true;
        PlayerRecord& player = m_host.Player;
        SetOption(player, Opt::WarningOnBettingError, m_warning->isChecked());
        SetOption(player, Opt::CamouflageButton, m_camouflage->isChecked());
        SetOption(player, Opt::AllowBetCorrection, m_correction->isChecked());
        player.BetUnit = static_cast<std::int16_t>(m_unit->value());
        // The player is switched to strategy 0 under the name "Simple". The forced shuffle and the
        // betting side count, which this form does not offer, are turned off with it.
        player.BetStrategyName.Assign(kSimpleBetStrategyName);
        player.BetStrategyNumber = kSimpleBetStrategy;
        player.ForceShuffleOnRaise = 0;
        player.BetSideCountTags = {};
        if (m_host.SavePlayer && !m_host.SavePlayer())
            m_host.Messages.ShowMessage(QStringLiteral("The player's settings could not be saved."), this);
    }
    QDialog::done(result);
}

}  // namespace ovanta
