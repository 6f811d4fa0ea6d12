/*
 * Builds the small table in which riffle drop percentages are typed, and writes stored percentages
 * into its bottom row. MakeRiffleGrid must have built the grid first, because ShowRiffleDrops
 * writes into cells it expects to exist.
 */
#include "shuffle/RiffleGrid.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace ovanta {

namespace {
QTableWidgetItem* Fixed(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Enabled without the editable or selectable flag: the label draws normally but cannot be
    // typed over.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
}  // namespace

QTableWidget* MakeRiffleGrid(QWidget* parent) {
    auto* grid = new QTableWidget(3, 5, parent);
    grid->setObjectName(QStringLiteral("GRF"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSpan(0, 1, 1, 4);
    grid->setItem(0, 0, Fixed(QString()));
    grid->setItem(0, 1, Fixed(QStringLiteral("Cards Dropped")));
    grid->setItem(1, 0, Fixed(QString()));
    grid->setItem(2, 0, Fixed(QStringLiteral("Percent")));
    for (int c = 1; c <= 4; ++c) {
        grid->setItem(1, c, Fixed(QString::number(c)));
        auto* cell = new QTableWidgetItem();
        cell->setTextAlignment(Qt::AlignCenter);
        grid->setItem(2, c, cell);
    }
    const int width = 300;
    grid->setFixedSize(width + 4, 3 * 22 + 4);
    for (int c = 1; c <= 4; ++c)
        grid->setColumnWidth(c, width / 6);
    // Column 0 takes what the other four leave: 300 / 6 = 50, so 300 - 4 * 50 = 100.
    grid->setColumnWidth(0, width - 4 * (width / 6));
    for (int r = 0; r < 3; ++r)
        grid->setRowHeight(r, 22);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

void ShowRiffleDrops(QTableWidget& grid, const std::array<std::int16_t, 4>& drops) {
    // Without the blocker, filling the cells would emit the grid's change signals as if the user
    // had typed.
    const QSignalBlocker blocker(&grid);
    for (int c = 1; c <= 4; ++c)
        grid.item(2, c)->setText(QString::number(drops[static_cast<std::size_t>(c - 1)]));
}

}  // namespace ovanta
