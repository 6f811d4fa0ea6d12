/*
 * Shows the casino data base as one read-only table. The constructor builds the grid and lays a
 * wait panel over it; the first show event queues the fill, which scans the casino file, hands its
 * records to the table model and then uncovers the grid. A click on a header sorts the model, and
 * a dragged header reorders its columns. Spans and widths belong to the view's positions and not
 * to the data, so they have to be set again after the model changes.
 */
#include "casinos/frmflex1.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoGridTable.h"
#include "casinos/CasinoWindowKit.h"
#include "shell/WindowFit.h"

namespace ovanta {

namespace {

// Flags stand at the right of the State/Country cell, centred vertically.
class FlagRightDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // The base call comes first because it fills the option from the index and would overwrite
    // what is set here. Clearing the focus state keeps the focus frame from being drawn in this
    // column.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Right;
        option->decorationAlignment = Qt::AlignRight | Qt::AlignVCenter;
        option->state &= ~QStyle::State_HasFocus;
    }
};

// The header's first widths, from the blanks of the original header line.
constexpr int kWidths[] = {150, 170, 200, 45, 55, 45, 50, 65, 55, 35, 35, 30, 30, 30, 30, 35, 35, 30};

}  // namespace

frmflex1::frmflex1(CasinoChain& chain, std::filesystem::path dataFolder, QWidget* parent)
    : QDialog(parent), m_chain(chain), m_dataFolder(std::move(dataFolder)) {
    setObjectName(QStringLiteral("frmflex1"));
    setWindowTitle(QStringLiteral("Casino Data Base View"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SizeMaximised(*this);
    auto* layout = new QVBoxLayout(this);
    QLabel* instruction =
        PanelText(QStringLiteral("Click on any column header and the table will be resorted by that column."),
                  "Panel3D2");
    instruction->setAlignment(Qt::AlignCenter);
    layout->addWidget(instruction);

    m_table = new CasinoGridTable(this);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("G1"));
    m_grid->setModel(m_table);
    // The view does not take ownership of a delegate, so the grid is made its parent and frees it.
    m_grid->setItemDelegateForColumn(0, new FlagRightDelegate(m_grid));
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setFocusPolicy(Qt::StrongFocus);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(34);
    m_grid->setIconSize(QSize(32, 32));
    QFont font = m_grid->font();
    font.setPointSize(9);
    m_grid->setFont(font);
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // A moved header: the model takes the new order and the header shows it unmoved.
    connect(header, &QHeaderView::sectionMoved, this, [this, header](int, int from, int to) {
        {
            // Moving the section back emits sectionMoved again, and without the block this handler
            // would call itself. Once it is back, the header's visual and logical order agree, so
            // from and to can serve as model columns below.
            const QSignalBlocker block(header);
            header->moveSection(to, from);
        }
        MoveColumn(from, to);
    });
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        // Sorting puts other records on the rows, so the merged cells are worked out again
        // straight after it.
        m_table->SortBy(section);
        ApplySpans();
    });
    layout->addWidget(m_grid, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* exit = NamedButton(QStringLiteral("E&xit"), "cmdCancel");
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(exit);
    const HelpButtons help = MakeHelpButtons(*this, m_chain, 51);
    bottom->addWidget(help.Help);
    help.Balloon->hide();
    layout->addLayout(bottom);

    // Covers the window until the first fill, which starts once the window shows.
    m_waitPanel =
        new QLabel(QStringLiteral("Please wait for Casino Data Base to be loaded and formatted"), this);
    m_waitPanel->setObjectName(QStringLiteral("Panel3D1"));
    m_waitPanel->setAlignment(Qt::AlignCenter);
    m_waitPanel->setFrameShape(QFrame::Panel);
    m_waitPanel->setWordWrap(true);
    m_flood = new QProgressBar(m_waitPanel);
    m_flood->setObjectName(QStringLiteral("flood1"));
    m_flood->setRange(0, 100);
    m_flood->setValue(0);

    m_chain.Style(*this);
    PlaceWaitPanel();
}

// A window can be shown more than once, but the flag lets just the first show queue a fill. The
// zero timer runs the fill from the event loop, after this event has returned, and is dropped if
// the window is destroyed before then.
void frmflex1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_fillStarted) return;
    m_fillStarted = true;
    m_waitPanel->raise();
    QTimer::singleShot(0, this, [this] { FillCasinoGrid(); });
}

void frmflex1::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceWaitPanel();
}

// The wait panel is in no layout, so it is sized by hand here, from the constructor and on each
// resize. The bar is the window's width less 40, held between 100 and 400: a window 300 wide gives
// a bar of 260 at x 20, one 1000 wide a bar of 400 at x 300.
void frmflex1::PlaceWaitPanel() {
    m_waitPanel->setGeometry(rect());
    const int barWidth = std::min(400, std::max(100, width() - 40));
    m_flood->setGeometry((width() - barWidth) / 2, height() * 58 / 100, barWidth, 22);
    m_flood->setValue(0);
}

void frmflex1::FillCasinoGrid() {
    setWindowTitle(QStringLiteral("Casino Ovanta - Casino Data Base View"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_grid->setUpdatesEnabled(false);
    m_waitPanel->setVisible(!m_filled);
    // The scan below keeps the event loop from running, so the panel is painted at once instead of
    // being queued.
    m_waitPanel->repaint();
    const CasinoFileScan scan = ScanCasinoFile(m_dataFolder, m_chain.Casino());
    // Full at 840 rows; a larger base keeps the bar full.
    m_table->Fill(scan.Records, [this](int rows) {
        // 420 rows put the bar at 50. From 840 rows on the test fails and the bar keeps its last
        // value.
        if (rows / 8.4 < 100) {
            m_flood->setValue(static_cast<int>(rows / 8.4));
            m_flood->repaint();
        }
    });
    // kWidths has 18 entries, so the model may not have more than 18 columns. A later fill also
    // puts back these first widths.
    for (int c = 0; c < m_table->columnCount(); ++c)
        m_grid->setColumnWidth(c, kWidths[c]);
    ApplySpans();
    m_grid->setUpdatesEnabled(true);
    m_filled = true;
    m_waitPanel->hide();
    m_grid->setFocus();
    QApplication::restoreOverrideCursor();
}

// Widths stay with the header's positions when the model reorders its columns, so they are read
// before the move and carried over by hand. Both arguments must be valid column numbers.
void frmflex1::MoveColumn(int from, int to) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_grid->setUpdatesEnabled(false);
    const int width = m_grid->columnWidth(from);
    std::vector<int> widths;
    for (int c = 0; c < m_table->columnCount(); ++c)
        widths.push_back(m_grid->columnWidth(c));
    // Widths 150, 170, 200 with a move from 0 to 2 become 170, 200 and then 170, 200, 150.
    widths.erase(widths.begin() + from);
    widths.insert(widths.begin() + to, width);
    m_table->MoveColumn(from, to);
    for (int c = 0; c < m_table->columnCount(); ++c)
        m_grid->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    ApplySpans();
    m_grid->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Spans are kept by row and column number, so the old ones are dropped before the model's present
// runs are set. A run of length 3 at row 5 becomes one cell covering rows 5 to 7.
void frmflex1::ApplySpans() {
    m_grid->clearSpans();
    for (int c = 0; c < m_table->columnCount(); ++c)
        for (const auto& [row, length] : m_table->MergedRuns(c))
            m_grid->setSpan(row, c, length, 1);
}

}  // namespace ovanta
