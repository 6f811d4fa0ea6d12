// The bet-table pages of the configurator: basic, advanced, last hand and back-counting.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "betting/BetChecks.h"
#include "betting/BetCodes.h"
#include "betting/BetTables.h"
#include "betting/FRMSIMBET.h"
#include "platform/Notices.h"

namespace ovanta {
namespace {

constexpr int kColumnWidth = 65;
// Background of the Lost rows, which sets them apart from the Won row above in each pair.
const QColor kLostShade(224, 224, 224);

// Returns the cell's item, creating it on first use, so a grid can be refilled without replacing
// items. Setting text, alignment or flags raises cellChanged, which is why callers that fill an
// editable grid hold m_filling.
QTableWidgetItem* Item(QTableWidget* grid, int row, int column, bool editable) {
    auto* item = grid->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(editable ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable)
                            : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    return item;
}

QTableWidget* Grid(QWidget* parent, const char* name) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    return grid;
}

QCheckBox* Box(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A chosen cell of a grid opens for editing at once.
void EditOnEntry(QTableWidget* grid, int firstRow, int firstColumn) {
    QObject::connect(
        grid, &QTableWidget::currentCellChanged, grid, [grid, firstRow, firstColumn](int row, int column) {
            // Heading cells stay closed. This also covers the -1 that Qt reports when no cell is
            // current.
            if (row < firstRow || column < firstColumn) return;
            // Opening the editor waits until the selection change has finished. The item is looked
            // up again at that point, since the grid may have been rebuilt in the meantime, and
            // using the grid as context drops the call if the grid is gone.
            QTimer::singleShot(0, grid, [grid, row, column] {
                if (auto* item = grid->item(row, column); item && (item->flags() & Qt::ItemIsEditable))
                    grid->editItem(item);
            });
        });
}

}  // namespace

// Builds the page for the standard table, which has one row per count level with units and hands.
// Its spins and its two lower check boxes have twins on the advanced page that show the same
// record fields.
QWidget* FRMSIMBET::BuildBasicPage() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* tableFrame = new QGroupBox(QStringLiteral("Standard Bet Table"), page);
    auto* tableLayout = new QVBoxLayout(tableFrame);
    m_gb = Grid(tableFrame, "GB");
    m_gb->setColumnCount(3);
    m_gb->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableLayout->addWidget(m_gb);
    layout->addWidget(tableFrame, 3);

    auto* right = new QVBoxLayout;
    auto* spins = new QGridLayout;
    // The index is the slot in m_sp and also part of the object name; the enum value tells
    // SpinChanged which spin moved.
    const struct {
        int index;
        const char* caption;
        int low, high;
        BetSpin spin;
    } rows[] = {{4, " Count Range Start:", -kRangeLimit, kRangeLimit, BetSpin::Start},
                {3, " Count Range End:", -kRangeLimit, kRangeLimit, BetSpin::End},
                {5, " Shuffle Bet:", 1, 50, BetSpin::ShuffleBet},
                {6, " Shuffle Hands:", 1, 7, BetSpin::ShuffleHands}};
    for (int i = 0; i < 4; ++i) {
        auto* spin = new QSpinBox(page);
        spin->setObjectName(QStringLiteral("sp(%1)").arg(rows[i].index));
        // The range must be set before the signal is connected. A range of 1 to 50 moves the
        // initial 0 to 1, and SpinChanged would then read spins that do not exist yet.
        spin->setRange(rows[i].low, rows[i].high);
        m_sp[rows[i].index] = spin;
        m_spCaption[rows[i].index] = new QLabel(QString::fromLatin1(rows[i].caption), page);
        spins->addWidget(m_spCaption[rows[i].index], i, 0);
        spins->addWidget(spin, i, 1);
        const BetSpin which = rows[i].spin;
        connect(spin, &QSpinBox::valueChanged, this, [this, which] { SpinChanged(which); });
    }
    right->addLayout(spins);
    m_optr = Box(page, "optr", "Reset after shuffle");
    m_optrun = Box(page, "optrun", "Running Count");
    right->addWidget(m_optr);
    right->addWidget(m_optrun);
    m_coverPanel = new QGroupBox(QStringLiteral("Standard Cover Options"), page);
    auto* cover = new QVBoxLayout(m_coverPanel);
    m_opta = Box(m_coverPanel, "opta", "No increase after a loss");
    m_optb = Box(m_coverPanel, "optb", "No decrease after a win");
    m_opte = Box(m_coverPanel, "opte", "Same bet after a push");
    m_optf = Box(m_coverPanel, "optf", "No large increases");
    m_optf2 = Box(m_coverPanel, "optf2", "No large decreases");
    // clicked comes only from the user and not from setChecked, so showing a record does not store
    // it again.
    for (QCheckBox* box : {m_opta, m_optb, m_opte, m_optf, m_optf2}) {
        cover->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &FRMSIMBET::ApplyEdit);
    }
    right->addWidget(m_coverPanel);
    right->addStretch();
    layout->addLayout(right, 2);

    connect(m_optr, &QCheckBox::clicked, this, [this] { ResetBoxClicked(false); });
    connect(m_optrun, &QCheckBox::clicked, this, [this] { RunCountClicked(false); });
    // cellChanged also fires when code sets a text, so StandardCellEdited relies on m_filling to
    // skip those calls.
    connect(m_gb, &QTableWidget::cellChanged, this, &FRMSIMBET::StandardCellEdited);
    // Row 0 holds the headings and column 0 the count labels, so editing starts at cell 1, 1.
    EditOnEntry(m_gb, 1, 1);
    return page;
}

// Builds the page for the advanced table, whose grid gets its size and contents later from Dog1
// because both depend on the count range and on the bets that can occur.
QWidget* FRMSIMBET::BuildAdvancedPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(
        QStringLiteral("This screen contains the actual bet to place for each count vs. each previous bet."),
        page);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* spins = new QHBoxLayout;
    const struct {
        int index;
        const char* caption;
        int low, high;
        BetSpin spin;
    } rows[] = {{16, " Starting Index:", -kRangeLimit, kRangeLimit, BetSpin::AdvStart},
                {0, " Ending Index:", -kRangeLimit, kRangeLimit, BetSpin::AdvEnd},
                {19, " Shuffle Bet:", 1, 50, BetSpin::AdvShuffleBet},
                {2, " Shuffle Hands:", 1, 7, BetSpin::AdvShuffleHands}};
    for (const auto& row : rows) {
        auto* spin = new QSpinBox(page);
        spin->setObjectName(QStringLiteral("sp(%1)").arg(row.index));
        spin->setRange(row.low, row.high);
        m_sp[row.index] = spin;
        m_spCaption[row.index] = new QLabel(QString::fromLatin1(row.caption), page);
        spins->addWidget(m_spCaption[row.index]);
        spins->addWidget(spin);
        const BetSpin which = row.spin;
        connect(spin, &QSpinBox::valueChanged, this, [this, which] { SpinChanged(which); });
    }
    layout->addLayout(spins);
    auto* boxes = new QHBoxLayout;
    m_optr2 = Box(page, "optr2", "Reset after shuffle");
    m_optrun2 = Box(page, "optrun2", "Running Count");
    boxes->addWidget(m_optr2);
    boxes->addWidget(m_optrun2);
    boxes->addStretch();
    layout->addLayout(boxes);
    m_g1 = Grid(page, "G1");
    layout->addWidget(m_g1, 1);
    connect(m_optr2, &QCheckBox::clicked, this, [this] { ResetBoxClicked(true); });
    connect(m_optrun2, &QCheckBox::clicked, this, [this] { RunCountClicked(true); });
    connect(m_g1, &QTableWidget::cellChanged, this, &FRMSIMBET::AdvancedCellEdited);
    // Two heading rows and the two columns for last bet and last hand come before the first
    // editable code.
    EditOnEntry(m_g1, 2, 2);
    return page;
}

// Builds the fixed grid of eight last-hand rules: four events, each below and from the pivot. The
// cells hold text only; a choice is made in the floating list.
QWidget* FRMSIMBET::BuildLastHandPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(
        QStringLiteral(
            "This screen contains the Last Hand Activity Table. This table is used to define the Last Hand "
            "Status used in "
            "the second column of the Bet Table. It is useful when trying to camouflage your bet size."),
        page);
    text->setWordWrap(true);
    layout->addWidget(text);
    m_g2 = Grid(page, "G2");
    m_g2->setRowCount(6);
    m_g2->setColumnCount(3);
    m_g2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_g2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_g2->setMinimumHeight(200);
    const char* heads[][3] = {{"", "Last Hand Activity Table", "Last Hand Activity Table"},
                              {"Last Hand", "Count <Pivot", "Count =>Pivot"},
                              {"Split", "", ""},
                              {"Double", "", ""},
                              {"Surrender", "", ""},
                              {"Tie", "", ""}};
    // Every item is created here once. StoreBetStrategy and ActivityCellEntered use the items
    // without a null check, so no cell may be left out.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            Item(m_g2, r, c, false)->setText(QString::fromLatin1(heads[r][c]));
    m_g2->setSpan(0, 1, 1, 2);
    layout->addWidget(m_g2);
    // The list is a child of the viewport, so the rectangle from visualItemRect can be used as its
    // geometry without converting coordinates.
    m_g2in = new QComboBox(m_g2->viewport());
    m_g2in->setObjectName(QStringLiteral("G2in"));
    m_g2in->hide();
    auto* reset = new QPushButton(QStringLiteral("Set to Defaults"), page);
    reset->setObjectName(QStringLiteral("cmdreset"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(reset);
    layout->addLayout(row);
    layout->addStretch();
    // A click on the cell that is already current does not raise currentCellChanged, so both
    // signals are needed to reopen the list there and to follow the keyboard.
    connect(m_g2, &QTableWidget::cellClicked, this, &FRMSIMBET::ActivityCellEntered);
    connect(m_g2, &QTableWidget::currentCellChanged, this,
            [this](int r, int c) { ActivityCellEntered(r, c); });
    // activated reports user choices only, so refilling the list in ActivityCellEntered does not
    // count as a choice.
    connect(m_g2in, &QComboBox::activated, this, &FRMSIMBET::ActivityChosen);
    connect(reset, &QPushButton::clicked, this, [this] {
        if (m_request.DisplayOnly || !m_strategyOpen) return;
        SetLastHandDefaults();
    });
    return page;
}

// Builds the back-counting page, where each rule pairs a list with a number: slot 50 for the start
// and slot 51 for the stop.
QWidget* FRMSIMBET::BuildWongingPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(
        QStringLiteral(
            "You can set the player to backcount here. If you set either parameter; you must set both. You "
            "can control the hands played by running count, true count, or hand depth. Note, at least one "
            "player must NOT be a backcounter."),
        page);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* grid = new QGridLayout;
    m_comb3 = new QComboBox(page);
    m_comb3->setObjectName(QStringLiteral("comb(3)"));
    // The position in the list is the rule number stored in the record, so entries must not be
    // reordered. WongingComboChanged also depends on the first two being the ones that take no
    // number.
    m_comb3->addItems({"Off", "Shuffle", "Hand #", "RC>=", "TC>="});
    m_comb4 = new QComboBox(page);
    m_comb4->setObjectName(QStringLiteral("comb(4)"));
    m_comb4->addItems({"Off", "Shuffle", "Hand #", "RC<=", "TC<="});
    for (const int index : {50, 51}) {
        m_sp[index] = new QSpinBox(page);
        m_sp[index]->setObjectName(QStringLiteral("sp(%1)").arg(index));
        m_sp[index]->setRange(0, 100);
        m_sp[index]->setEnabled(false);
        connect(m_sp[index], &QSpinBox::valueChanged, this, &FRMSIMBET::PlaySpinChanged);
    }
    grid->addWidget(new QLabel(QStringLiteral(" Start Play @"), page), 0, 0);
    grid->addWidget(m_comb3, 0, 1);
    grid->addWidget(m_sp[50], 0, 2);
    grid->addWidget(new QLabel(QStringLiteral(" Stop Play @"), page), 1, 0);
    grid->addWidget(m_comb4, 1, 1);
    grid->addWidget(m_sp[51], 1, 2);
    layout->addLayout(grid);
    m_optOnce = Box(page, "optOnce", "Enter shoe multiple times");
    layout->addWidget(m_optOnce);
    layout->addStretch();
    // currentIndexChanged fires for changes made by code as well, so ShowBetStrategy blocks it and
    // calls WongingComboChanged itself.
    connect(m_comb3, &QComboBox::currentIndexChanged, this, [this] { WongingComboChanged(true); });
    connect(m_comb4, &QComboBox::currentIndexChanged, this, [this] { WongingComboChanged(false); });
    connect(m_optOnce, &QCheckBox::clicked, this, &FRMSIMBET::ApplyEdit);
    return page;
}

// The values are matched to the members of BetSpins by position, so this order has to agree with
// the assignments in SetSpinValues: basic page first, then the advanced page.
BetSpins FRMSIMBET::SpinValues() const {
    return {m_sp[4]->value(),  m_sp[3]->value(), m_sp[5]->value(),  m_sp[6]->value(),
            m_sp[16]->value(), m_sp[0]->value(), m_sp[19]->value(), m_sp[2]->value()};
}

void FRMSIMBET::SetSpinValues(const BetSpins& v) {
    // The old guard value is kept and restored, so a call from within SpinChanged does not release
    // the guard early. Without the guard, the first setValue would run SpinChanged on a mix of old
    // and new numbers.
    const bool wasBusy = std::exchange(SpinBusy, true);
    m_sp[4]->setValue(v.Start);
    m_sp[3]->setValue(v.End);
    m_sp[5]->setValue(v.ShuffleBet);
    m_sp[6]->setValue(v.ShuffleHands);
    m_sp[16]->setValue(v.AdvStart);
    m_sp[0]->setValue(v.AdvEnd);
    m_sp[19]->setValue(v.AdvShuffleBet);
    m_sp[2]->setValue(v.AdvShuffleHands);
    SpinBusy = wasBusy;
}

// Copies the record into the widgets of all four pages and ends by redrawing both bet grids. It
// changes nothing in the record itself.
void FRMSIMBET::ShowBetStrategy() {
    // The second test stops a nested call, which could otherwise come back through a widget
    // signal.
    if (SettingUp[0] || ShowingStrategy) return;
    ShowingStrategy = true;
    const bool wasFilling = std::exchange(m_filling, true);
    // Flags are stored as -1 or 0, but any non-zero value shows as checked.
    const auto set = [](QCheckBox* box, std::int16_t flag) {
        const QSignalBlocker block(box);
        box->setChecked(flag != 0);
    };
    set(m_opta, m_record.NoIncreaseAfterLoss);
    set(m_optb, m_record.NoDecreaseAfterWin);
    set(m_opte, m_record.SameBetAfterPush);
    set(m_optf, m_record.NoLargeIncreases);
    set(m_optf2, m_record.NoLargeDecreases);
    set(m_optr, m_record.ResetAfterShuffle);
    set(m_optr2, m_record.ResetAfterShuffle);
    set(m_optrun, m_record.BetOnRunningCount);
    set(m_optrun2, m_record.BetOnRunningCount);
    set(m_optOnce, m_record.EnterShoeMultipleTimes);
    // The hands spins start at 1, so a record with 0 hands is shown as one hand.
    const int hands = m_record.ShuffleBetHands == 0 ? 1 : m_record.ShuffleBetHands;
    // Both pages get the same four values, and StoreBetStrategy depends on that agreement.
    SetSpinValues({RangeStartCount(m_record), m_record.CountRangeEnd, m_record.ShuffleBetUnits, hands,
                   RangeStartCount(m_record), m_record.CountRangeEnd, m_record.ShuffleBetUnits, hands});
    EnableShuffleSpins(m_record.ResetAfterShuffle != 0);
    {
        // A stored rule outside 0 to 4 is shown as the nearest entry, so 7 would appear as entry
        // 4.
        const QSignalBlocker a(m_comb3), b(m_comb4);
        m_comb3->setCurrentIndex(std::clamp<int>(m_record.StartPlayRule, 0, 4));
        m_comb4->setCurrentIndex(std::clamp<int>(m_record.StopPlayRule, 0, 4));
    }
    // These calls set the spin ranges and must come before the values are compared with them. A
    // start rule of 4 with the value -5 fits the range -40 to 40, but would be dropped if the
    // range were still the 0 to 100 of Off.
    WongingComboChanged(true);
    WongingComboChanged(false);
    {
        const QSignalBlocker a(m_sp[50]), b(m_sp[51]);
        // A stored value outside the rule's range is not shown.
        if (m_record.StartPlayValue >= m_sp[50]->minimum() && m_record.StartPlayValue <= m_sp[50]->maximum())
            m_sp[50]->setValue(m_record.StartPlayValue);
        if (m_record.StopPlayValue >= m_sp[51]->minimum() && m_record.StopPlayValue <= m_sp[51]->maximum())
            m_sp[51]->setValue(m_record.StopPlayValue);
    }
    // The rules lie in one array, two per row: cell 2, 1 is index 0, cell 2, 2 is index 1 and cell
    // 5, 2 is index 7.
    for (int row = 2; row <= 5; ++row)
        for (int column = 1; column <= 2; ++column)
            Item(m_g2, row, column, false)
                ->setText(QString::fromLatin1(LastHandChoiceText(
                    m_record.LastHandRules[static_cast<std::size_t>(2 * row + column - 5)])));
    Dog1();
    m_filling = wasFilling;
    ShowingStrategy = false;
}

void FRMSIMBET::EnableShuffleSpins(bool on) {
    for (const int i : {5, 6, 19, 2}) {
        m_sp[i]->setEnabled(on);
        m_spCaption[i]->setEnabled(on);
    }
}

// Reads the widgets back into the record. The count range is not among them, because SpinChanged
// writes it through SetRange as soon as a range spin moves.
void FRMSIMBET::StoreBetStrategy() {
    // While ShowBetStrategy runs, the widgets hold a mix of old and new values that must not reach
    // the record.
    if (SettingUp[0] || SettingUp[1] || ShowingStrategy) return;
    // Only the basic page's box is read, here and for the running count, so a click on the
    // advanced twin has to be copied over first.
    const bool shuffleOn = m_optr->isChecked();
    EnableShuffleSpins(shuffleOn);
    // Without a reset after the shuffle, the shuffle bet goes back to one unit and one hand, while
    // both count ranges keep their values.
    if (!shuffleOn)
        SetSpinValues({m_sp[4]->value(), m_sp[3]->value(), 1, 1, m_sp[16]->value(), m_sp[0]->value(), 1, 1});
    m_record.BetOnRunningCount = m_optrun->isChecked() ? -1 : 0;
    m_record.StartPlayRule = static_cast<std::int16_t>(m_comb3->currentIndex());
    m_record.StopPlayRule = static_cast<std::int16_t>(m_comb4->currentIndex());
    m_record.EnterShoeMultipleTimes = m_optOnce->isChecked() ? -1 : 0;
    // With the rule Off, 0 is stored whatever the disabled spin still shows.
    m_record.StartPlayValue = static_cast<std::int16_t>(m_comb3->currentIndex() == 0 ? 0 : m_sp[50]->value());
    m_record.StopPlayValue = static_cast<std::int16_t>(m_comb4->currentIndex() == 0 ? 0 : m_sp[51]->value());
    // Units come from the advanced page and hands from the basic page, which works as long as the
    // paired spins are equal.
    m_record.ShuffleBetUnits = static_cast<std::int16_t>(m_sp[19]->value());
    m_record.ShuffleBetHands = static_cast<std::int16_t>(m_sp[6]->value());
    m_record.NoIncreaseAfterLoss = m_opta->isChecked() ? -1 : 0;
    m_record.NoDecreaseAfterWin = m_optb->isChecked() ? -1 : 0;
    m_record.SameBetAfterPush = m_opte->isChecked() ? -1 : 0;
    m_record.NoLargeIncreases = m_optf->isChecked() ? -1 : 0;
    m_record.NoLargeDecreases = m_optf2->isChecked() ? -1 : 0;
    m_record.ResetAfterShuffle = shuffleOn ? -1 : 0;
    // A text that LastHandChoiceOf does not know gives a negative number, and the stored rule then
    // stays as it is.
    for (int row = 2; row <= 5; ++row)
        for (int column = 1; column <= 2; ++column)
            if (const int choice = LastHandChoiceOf(m_g2->item(row, column)->text().toStdString());
                choice >= 0)
                m_record.LastHandRules[static_cast<std::size_t>(2 * row + column - 5)] =
                    static_cast<std::int16_t>(choice);
    // The standard table is stored from the record, which the cell handler keeps up to date, while
    // the advanced table is read back from the texts in its grid.
    if (m_record.StandardTable != 0) {
        FillEmptyStandardCells();
        StoreStandard(m_record, m_sp[6]->value());
        Dog1();
    } else {
        StoreAdvanced(m_record, AdvancedGridTexts(), m_sp[2]->value());
    }
}

// Element 0 of the result is grid row 2 and text 0 is grid column 2, so callers add 2 to get back
// to a grid position.
std::vector<AdvancedRowText> FRMSIMBET::AdvancedGridTexts() const {
    std::vector<AdvancedRowText> rows;
    for (int row = 2; row < m_g1->rowCount(); ++row) {
        // Dog1 starts each bet on an even row with Won and puts Lost below it, so row 7 takes its
        // bet from row 6.
        const auto* betItem = m_g1->item(row - (row % 2), 0);
        AdvancedRowText text{betItem ? betItem->text().toInt() : 0, row % 2 == 0, {}};
        for (int column = 2; column < m_g1->columnCount(); ++column) {
            const auto* item = m_g1->item(row, column);
            text.Texts.push_back(item ? item->text().toStdString() : std::string());
        }
        rows.push_back(std::move(text));
    }
    return rows;
}

// Writes 1 into the record for each blank units or hands cell but leaves the grid alone; both
// callers run Dog1 afterwards to show it. Rows that SpinChanged has just added have no items yet,
// so new count levels begin with one unit and one hand.
void FRMSIMBET::FillEmptyStandardCells() {
    // The row count is checked as well as the level count, because the grid can be shorter than
    // the range in the record.
    for (int row = 1; row <= LevelCount(m_record) && row < m_gb->rowCount(); ++row)
        for (const int column : {1, 2})
            if (auto* item = m_gb->item(row, column); item == nullptr || item->text().trimmed().isEmpty())
                (column == 1 ? RowUnitsAt(m_record, row) : RowHandsAt(m_record, row)) = 1;
}

// Derives the advanced table from the standard one. Blank cells are filled first so that each
// level has a bet to convert.
void FRMSIMBET::DoConv() {
    FillEmptyStandardCells();
    ConvertStandardTable(m_record, m_sp[2]->value());
    Dog1();
}

void FRMSIMBET::ResetAndConvert() {
    SetLastHandDefaults();
    DoConv();
    ShowBetStrategy();
}

// Rewrites only the label column of the standard grid, so it can follow a range change without
// touching units or hands.
void FRMSIMBET::DoFcnt() {
    const bool wasFilling = std::exchange(m_filling, true);
    const CountLabels labels = StandardCountLabels(m_record);
    Item(m_gb, 0, 0, false)->setText(QString::fromStdString(labels.Corner));
    // Row 0 is the corner heading, so label i goes to row i + 1; labels for which the grid has no
    // row are skipped.
    for (std::size_t i = 0; i < labels.Rows.size() && static_cast<int>(i) + 1 < m_gb->rowCount(); ++i)
        Item(m_gb, static_cast<int>(i) + 1, 0, false)->setText(QString::fromStdString(labels.Rows[i]));
    m_filling = wasFilling;
}

// Rebuilds the advanced and the standard grid from the record. Texts that were typed but not
// stored are lost, so edits have to reach the record first.
void FRMSIMBET::Dog1() {
    const bool wasFilling = std::exchange(m_filling, true);
    const LevelHeaders headers = AdvancedLevelHeaders(m_record);
    const std::vector<AdvancedRow> rows = AdvancedRows(m_record);
    const int n = LevelCount(m_record);
    m_g1->setUpdatesEnabled(false);
    // Spans from the previous layout would otherwise stay in place and cover cells of the new one.
    m_g1->clearSpans();
    m_g1->setColumnCount(n + 2);
    // Two heading rows come first, then one row per entry: five bets with a Won and a Lost row
    // each make 12 rows.
    m_g1->setRowCount(2 + static_cast<int>(rows.size()));
    for (int c = 0; c < n + 2; ++c)
        m_g1->setColumnWidth(c, kColumnWidth);
    Item(m_g1, 0, 0, false)->setText(QString());
    Item(m_g1, 0, 1, false)->setText(QString());
    Item(m_g1, 1, 0, false)->setText(QStringLiteral("Last Bet"));
    Item(m_g1, 1, 1, false)->setText(QStringLiteral("Last Hand"));
    for (int c = 0; c < n; ++c) {
        Item(m_g1, 0, c + 2, false)
            ->setText(QString::fromStdString(headers.Kind[static_cast<std::size_t>(c)]));
        Item(m_g1, 1, c + 2, false)
            ->setText(QString::fromStdString(headers.Count[static_cast<std::size_t>(c)]));
    }
    // Qt rejects a span of a single cell with a warning, so one level needs no span.
    if (n > 1) m_g1->setSpan(0, 2, 1, n);
    const bool editable = !m_request.DisplayOnly;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = 2 + static_cast<int>(i);
        Item(m_g1, row, 0, false)->setText(QString::number(rows[i].LastBet));
        Item(m_g1, row, 1, false)->setText(rows[i].Won ? QStringLiteral("Won") : QStringLiteral("Lost"));
        for (int c = 0; c < n; ++c) {
            auto* item = Item(m_g1, row, c + 2, editable);
            item->setText(QString::fromStdString(ShowX(rows[i].Codes[static_cast<std::size_t>(c)])));
            // Items are reused between redraws, so a Won cell gets an empty brush to clear any
            // earlier shade.
            item->setBackground(rows[i].Won ? QBrush() : QBrush(kLostShade));
        }
        // The last bet is shown once across the Won row and the Lost row beneath it.
        if (rows[i].Won) m_g1->setSpan(row, 0, 2, 1);
    }
    m_g1->setUpdatesEnabled(true);

    m_gb->setRowCount(n + 1);
    Item(m_gb, 0, 1, false)->setText(QStringLiteral("Units"));
    Item(m_gb, 0, 2, false)->setText(QStringLiteral("Hands"));
    for (int row = 1; row <= n; ++row) {
        Item(m_gb, row, 1, editable)->setText(QString::number(RowUnitsAt(m_record, row)));
        Item(m_gb, row, 2, editable)->setText(QString::number(RowHandsAt(m_record, row)));
    }
    DoFcnt();
    m_filling = wasFilling;
}

// Handles all eight range and shuffle spins. ApplyBetSpin gets every value along with the spin
// that moved, and its result is written to both pages before the record is touched.
void FRMSIMBET::SpinChanged(BetSpin spin) {
    if (SpinBusy) return;
    SpinBusy = true;
    const BetSpinOutcome out = ApplyBetSpin(SpinValues(), spin);
    SetSpinValues(out.Values);
    // A refused change has already been put back in the spins, so the record is left as it was.
    if (out.Undone) {
        SpinBusy = false;
        return;
    }
    SetRange(m_record, out.Values.Start, out.Values.End);
    m_record.ShuffleBetUnits = static_cast<std::int16_t>(out.Values.ShuffleBet);
    m_record.ShuffleBetHands = static_cast<std::int16_t>(out.Values.ShuffleHands);
    if (spin == BetSpin::Start || spin == BetSpin::End || spin == BetSpin::AdvStart ||
        spin == BetSpin::AdvEnd) {
        // The grid must have its new row count before StoreBetStrategy runs, since
        // FillEmptyStandardCells looks only at rows that exist.
        m_gb->setRowCount(LevelCount(m_record) + 1);
        DoFcnt();
    }
    SpinBusy = false;
    if (!ShowingStrategy) {
        StoreBetStrategy();
        ShowBetStrategy();
    }
}

// Storing and then showing again makes the page display what the record really holds.
void FRMSIMBET::PlaySpinChanged() {
    if (SpinBusy || ShowingStrategy) return;
    StoreBetStrategy();
    ShowBetStrategy();
}

// Fits the number spin to the chosen rule. During ShowBetStrategy it stops there; after a change
// by the user it also stores and redraws.
void FRMSIMBET::WongingComboChanged(bool start) {
    QComboBox* combo = start ? m_comb3 : m_comb4;
    QSpinBox* spin = m_sp[start ? 50 : 51];
    const int position = combo->currentIndex();
    // A narrower range can move the value: 60 under Hand # becomes 40 under a count rule. Blocking
    // the signal keeps that from starting a store of its own.
    const QSignalBlocker block(spin);
    // Off and Shuffle take no number. Shuffle also leaves the range as the previous rule set it.
    spin->setEnabled(position > 1);
    if (position == 0)
        spin->setRange(0, 100);
    else if (position == 2)
        spin->setRange(1, 100);
    else if (position > 2)
        spin->setRange(-40, 40);
    DoFcnt();
    if (!ShowingStrategy) {
        StoreBetStrategy();
        ShowBetStrategy();
    }
}

void FRMSIMBET::ApplyEdit() {
    if (SettingUp[1]) return;
    StoreBetStrategy();
    ShowBetStrategy();
}

// Copies the clicked box to its twin on the other page before storing, because StoreBetStrategy
// reads only the basic one.
void FRMSIMBET::ResetBoxClicked(bool advanced) {
    const QSignalBlocker block(advanced ? m_optr : m_optr2);
    (advanced ? m_optr : m_optr2)->setChecked((advanced ? m_optr2 : m_optr)->isChecked());
    ApplyEdit();
}

// Mirrors the box and redraws for the new count type. On the basic page a standard table is also
// converted again, while a click on the advanced page leaves the stored bets alone.
void FRMSIMBET::RunCountClicked(bool advanced) {
    if (RunCountBusy) return;
    RunCountBusy = true;
    QCheckBox* clicked = advanced ? m_optrun2 : m_optrun;
    {
        const QSignalBlocker block(advanced ? m_optrun : m_optrun2);
        (advanced ? m_optrun : m_optrun2)->setChecked(clicked->isChecked());
    }
    // The flag is set directly because Dog1 takes its headings from the record and this path may
    // not pass through StoreBetStrategy.
    m_record.BetOnRunningCount = clicked->isChecked() ? -1 : 0;
    if (advanced)
        Dog1();
    else if (m_record.StandardTable != 0)
        ResetAndConvert();
    else
        Dog1();
    RunCountBusy = false;
}

// Empties a refused cell and opens it again. The cell must already have an item, which holds for a
// cell that has just been edited.
void FRMSIMBET::ReopenCell(QTableWidget* grid, int row, int column) {
    // Clearing the text raises cellChanged, which would otherwise be checked as a new entry.
    const bool wasFilling = std::exchange(m_filling, true);
    grid->item(row, column)->setText(QString());
    m_filling = wasFilling;
    grid->setCurrentCell(row, column);
    // The editor that delivered the refused text is still closing, so the new one opens on the
    // next pass of the event loop.
    QTimer::singleShot(0, grid, [grid, row, column] {
        if (auto* item = grid->item(row, column)) grid->editItem(item);
    });
}

// Checks one units or hands cell and writes it straight to the record. A refused text is not
// written.
void FRMSIMBET::StandardCellEdited(int row, int column) {
    if (m_filling || row < 1 || column < 1 || row > LevelCount(m_record)) return;
    const StandardCellCheck check =
        CheckStandardCell(m_gb->item(row, column)->text().toStdString(), column, kMaxTableHands);
    if (!check.Message.empty()) {
        Notice(check.Message);
        return ReopenCell(m_gb, row, column);
    }
    (column == 1 ? RowUnitsAt(m_record, row) : RowHandsAt(m_record, row)) =
        static_cast<std::int16_t>(*check.Value);
    // The limit applies to units times hands: 10 units on 5 hands pass, 10 on 6 make 60 and are
    // refused. The new number is in the record by then, but the cell is emptied, and a blank cell
    // counts as 1 at the next store. Without a valid hands number the test is skipped.
    const auto* hands = m_gb->item(row, 2);
    const auto handsValue =
        hands ? CheckStandardCell(hands->text().toStdString(), 1, kMaxTableHands).Value : std::nullopt;
    if (handsValue && *handsValue * RowUnitsAt(m_record, row) > kMaxRoundUnits) {
        Notice("Cannot bet more than 50 units in one round.");
        ReopenCell(m_gb, row, column);
    }
}

// Turns the typed text into a bet code and stores it in the win or loss table for that level and
// last bet.
void FRMSIMBET::AdvancedCellEdited(int row, int column) {
    if (m_filling || row < 2 || column < 2) return;
    const CodeCheck check = CheckAdvancedCell(m_g1->item(row, column)->text().toStdString());
    if (!check.Message.empty()) {
        Notice(check.Message);
        // A negative code means the text was unusable, so the cell opens again. A message with any
        // other code only empties the cell, and the record keeps its old value.
        if (check.Code < 0) return ReopenCell(m_g1, row, column);
        const bool wasFilling = std::exchange(m_filling, true);
        m_g1->item(row, column)->setText(QString());
        m_filling = wasFilling;
        return;
    }
    const int lastBet = m_g1->item(row - (row % 2), 0)->text().toInt();
    // CountRowOffset shifts the visible columns into the stored levels: with an offset of 3,
    // column 2 is level 4.
    const int level = column + m_record.CountRowOffset - 1;
    // Keeps both table indexes within bounds before the write below.
    if (lastBet < 1 || lastBet > kMaxRoundUnits || level < 0 || level > kLastLevel) return;
    (row % 2 == 0 ? WinCell(m_record, level, lastBet) : LossCell(m_record, level, lastBet)) =
        static_cast<std::int16_t>(check.Code);
    // A new code can make another last bet possible or remove one, and each bet takes two rows.
    // The redraw is deferred because it may remove rows from the grid whose edit is still being
    // handled.
    if (m_g1->rowCount() != 2 * static_cast<int>(ReachableLastBets(m_record).size()) + 2)
        QTimer::singleShot(0, this, [this] { Dog1(); });
}

// Places the choice list over a rule cell, fills it and selects the stored rule.
void FRMSIMBET::ActivityCellEntered(int row, int column) {
    if (row < 2 || column < 1 || m_request.DisplayOnly) return;
    m_activityCell = 2 * row + column - 5;
    m_g2in->clear();
    // The position in the list is the stored rule, from 0 for Won to 3 for Last Hand Status, so
    // the order must stay fixed.
    m_g2in->addItems({"Won", "Lost", "Last bet"});
    // The tie row offers no Last Hand Status.
    if (row != 5) m_g2in->addItem(QStringLiteral("Last Hand Status"));
    m_g2in->setGeometry(m_g2->visualItemRect(m_g2->item(row, column)));
    m_g2in->setCurrentIndex(m_record.LastHandRules[static_cast<std::size_t>(m_activityCell)]);
    m_g2in->show();
}

void FRMSIMBET::ActivityChosen(int index) {
    if (index < 0) return;
    const auto cell = static_cast<std::size_t>(m_activityCell);
    m_record.LastHandRules[cell] = static_cast<std::int16_t>(index);
    StoreBetStrategy();
    // StoreBetStrategy reads the rules from the grid, which still shows the old text, and so puts
    // the old choice back. The new one is written again before ShowBetStrategy updates the cell.
    m_record.LastHandRules[cell] = static_cast<std::int16_t>(index);
    ShowBetStrategy();
    m_g2in->hide();
}

// Returns true when the table and the back-counting rules may be kept, and also when no strategy
// is open. Each failure shows a notice. For a standard table success has a side effect, as the
// advanced table is converted afresh.
bool FRMSIMBET::ValidateBetTables() {
    if (SettingUp[1]) return false;
    if (!m_strategyOpen) return true;
    if (m_record.StandardTable == 0) {
        const auto rows = AdvancedGridTexts();
        if (const auto cell = FindCellBelowOneUnit(rows)) {
            Notice(kBelowOneUnit);
            // The position found counts from the first code cell, so 2 is added each way to pass
            // the headings.
            m_g1->setCurrentCell(cell->Row + 2, cell->Column + 2);
            return false;
        }
    } else {
        std::vector<std::pair<std::string, std::string>> rows;
        // The cell texts are checked rather than the record, so blank cells are seen as blank and
        // not as the 1 they would become.
        for (int row = 1; row <= LevelCount(m_record) && row < m_gb->rowCount(); ++row) {
            const auto text = [&](int column) {
                const auto* item = m_gb->item(row, column);
                return item ? item->text().toStdString() : std::string();
            };
            rows.emplace_back(text(1), text(2));
        }
        const TableCheck check = CheckStandardRows(rows);
        if (!check.Ok()) {
            Notice(check.Message);
            return false;
        }
        // Runs only after the check has passed, because the conversion fills blank cells and would
        // hide them from it.
        ResetAndConvert();
    }
    const std::string wonging =
        CheckWonging(m_comb3->currentIndex(), m_comb4->currentIndex(), m_sp[50]->value(), m_sp[51]->value());
    if (!wonging.empty()) {
        // The page is switched before the notice appears, so the user sees the fields it refers
        // to.
        m_pages->setCurrentIndex(WongingPage);
        Notice(wonging);
        return false;
    }
    return true;
}

}  // namespace ovanta
