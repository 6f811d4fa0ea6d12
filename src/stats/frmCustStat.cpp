/*
 * Lets the player hide single statistic rows and switch off hot spots, with the player record as
 * the one place where the choices are kept. The dialog builds its own copies of the table's four
 * grids from the texts a StatGridsHost supplies, and colours each row by its flag. A click changes
 * the flag in the record, then the colour, then the table's row, and then saves the player.
 * Statistic rows count from 1 with 0 as the heading, while the widgets count from 0, so indexes
 * shift by one wherever the two meet.
 */
#include "stats/frmCustStat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/TableTexts.h"
#include "stats/LogDialogRules.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 15;
constexpr int kIntroduceScreen = 162;

}  // namespace

// Counts the heading although the widget does not show it: a grid of 5 rows reports 6. A grid
// number outside 0 to 3, or a grid that was not found, reports 0.
int TableStatGrids::RowCount(int grid) const {
    const QTableWidget* g = grid >= 0 && grid < 4 ? m_grids[static_cast<std::size_t>(grid)] : nullptr;
    return g ? g->rowCount() + 1 : 0;
}

QString TableStatGrids::Text(int grid, int row) const {
    // The heading comes from the grid's number alone, so it is there even when the table's grid
    // was not found.
    if (row == 0) {
        const std::string_view heading = StatGridHeading(grid);
        return QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
    }
    const QTableWidget* g = grid >= 0 && grid < 4 ? m_grids[static_cast<std::size_t>(grid)] : nullptr;
    const QTableWidgetItem* item = g && row >= 1 ? g->item(row - 1, 0) : nullptr;
    // A missing or empty cell falls through to the label list, which is indexed by the statistic
    // row itself, without the shift by one.
    if (item && !item->text().isEmpty()) return item->text();
    const std::vector<std::string_view> labels = StatGridLabels(grid);
    if (row < 1 || row >= static_cast<int>(labels.size())) return {};
    const std::string_view label = labels[static_cast<std::size_t>(row)];
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

void TableStatGrids::SetRowHidden(int grid, int row, bool hidden) {
    QTableWidget* g = grid >= 0 && grid < 4 ? m_grids[static_cast<std::size_t>(grid)] : nullptr;
    // Row 1 up to the row count is accepted, and statistic row 3 hides widget row 2. Anything else
    // is ignored, so a flag can be set for a row the table lacks yet.
    if (g == nullptr || row < 1 || row > g->rowCount()) return;
    g->setRowHidden(row - 1, hidden);
}

frmCustStat::frmCustStat(Game& game, Services& services, StatGridsHost& table, QWidget* parent,
                         std::function<void(int)> introduceScreen)
    : QDialog(parent), m_game(game), m_services(services), m_table(table) {
    setObjectName(QStringLiteral("frmCustStat"));
    setWindowTitle(QStringLiteral("Customize Stats"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(640, 470);

    auto* layout = new QVBoxLayout(this);
    text1 = new QLabel(
        QStringLiteral("You can customize which stats are displayed. Click on a stat to prevent it from "
                       "displaying. Click again to bring it back. Use the checkboxes below to suppress "
                       "the discard and shoe hotspots."),
        this);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setWordWrap(true);
    layout->addWidget(text1);

    auto* grids = new QGridLayout;
    const PlayerRecord& p = m_game.Player();
    for (int i = 0; i < kGrids; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const QString header = m_table.Text(i, 0);
        optShow[at] = new QCheckBox(QStringLiteral("Show ") + header, this);
        optShow[at]->setObjectName(QStringLiteral("optShow%1").arg(i));
        {
            const QSignalBlocker blocker(optShow[at]);
            // The flag works the other way round from the box: a set flag means the hot spot is
            // off and leaves the box unticked.
            optShow[at]->setChecked(!FlagSet(p.ShownStatGrids[at]));
        }
        // Only the shoe's and the tray's grids have hot spots.
        optShow[at]->setVisible(i == 0 || i == 3);
        // The clicked signal comes from the user's click and not from setChecked, so filling in
        // the box cannot cause a save.
        connect(optShow[at], &QCheckBox::clicked, this, [this, i](bool ticked) { ClickShow(i, ticked); });

        const int rows = CustomizableRows(i, m_table.RowCount(i));
        auto* grid = new QTableWidget(rows, 1, this);
        grid->setObjectName(QStringLiteral("GN%1").arg(i));
        grid->setHorizontalHeaderLabels({header});
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(18);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        // Stored before the rows are filled, because ColorRow reaches the grid through GN.
        GN[at] = grid;
        for (int r = 1; r <= rows; ++r) {
            // The item has to be in place before ColorRow, which looks it up and returns without
            // colouring when there is none. The grid takes ownership of the item.
            grid->setItem(r - 1, 0, new QTableWidgetItem(m_table.Text(i, r)));
            ColorRow(i, r);
        }
        // The signal gives the widget's row from 0; ClickRow expects the statistic row from 1.
        connect(grid, &QTableWidget::cellClicked, this, [this, i](int row, int) { ClickRow(i, row + 1); });
        // Grid 3 at the left, grid 0 at the right.
        const int column = 3 - i;
        grids->addWidget(optShow[at], 0, column);
        grids->addWidget(grid, 1, column);
    }
    layout->addLayout(grids, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* cmdInit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdInit->setObjectName(QStringLiteral("cmdInit"));
    auto* cmdhelp = new QPushButton(QStringLiteral("?"), this);
    cmdhelp->setObjectName(QStringLiteral("cmdhelp"));
    cmdhelp->setFixedSize(34, 36);
    bottom->addWidget(cmdInit);
    bottom->addWidget(cmdhelp);
    layout->addLayout(bottom);
    // Exit has nothing left to store, as each click has already been saved.
    connect(cmdInit, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdhelp, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpContext); });

    StyleForm(*this, m_services.Look, m_game.Player());
    // The default argument is an empty function, and calling that would throw.
    if (introduceScreen) introduceScreen(kIntroduceScreen);
}

// Red marks a hidden row and green a shown one. Rows past kLastFlaggedStatRow have no flag to
// read, so they keep their plain background.
void frmCustStat::ColorRow(int grid, int row) {
    if (row < 1 || row > kLastFlaggedStatRow) return;
    QTableWidgetItem* item = GN[static_cast<std::size_t>(grid)]->item(row - 1, 0);
    if (item == nullptr) return;
    const bool hidden = FlagSet(m_game.Player().HiddenStatRows[PlayerRecord::HiddenStatRowIndex(grid, row)]);
    item->setBackground(hidden ? QColor(255, 0, 0) : QColor(0, 255, 0));
}

void frmCustStat::ClickRow(int grid, int row) {
    if (grid < 0 || grid >= kGrids || row < 1 || row > kLastFlaggedStatRow) return;
    if (row > GN[static_cast<std::size_t>(grid)]->rowCount()) return;
    // A reference into the player record, so the toggle below changes the record itself. It must
    // come before ColorRow, which reads the flag again.
    std::int16_t& flag = m_game.Player().HiddenStatRows[PlayerRecord::HiddenStatRowIndex(grid, row)];
    flag = ToggledFlag(flag);
    ColorRow(grid, row);
    m_table.SetRowHidden(grid, row, FlagSet(flag));
    Save();
}

void frmCustStat::ClickShow(int grid, bool ticked) {
    if (grid < 0 || grid >= kGrids) return;
    {
        // Sets the box for callers that come here without a mouse click; after a real click it
        // already has this state.
        const QSignalBlocker blocker(optShow[static_cast<std::size_t>(grid)]);
        optShow[static_cast<std::size_t>(grid)]->setChecked(ticked);
    }
    m_game.Player().ShownStatGrids[static_cast<std::size_t>(grid)] = HotSpotFlagFor(ticked);
    Save();
}

void frmCustStat::Save() {
    const PlayerFileStatus saved = SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
    // A failed save is reported, but the change stays in the record and on the table for this run.
    if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), this);
}

}  // namespace ovanta
