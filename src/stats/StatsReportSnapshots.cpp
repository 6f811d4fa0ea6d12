/*
 * Copies grids and table models into plain rows of text for reports. The Qt-based functions read
 * the display role and put the headings in row 0, while the StatsGrid copy takes its rows as they
 * stand.
 */
#include "stats/StatsReportSnapshots.h"

#include <QHeaderView>
#include <QTableView>

namespace ovanta {

namespace {

std::string Text(const QVariant& value) {
    return value.toString().toStdString();
}

}  // namespace

SessionStatsSnapshot SessionStatsSnapshotOf(const std::string& viewTitle, const StatsGrid& grid) {
    SessionStatsSnapshot s;
    s.ViewTitle = viewTitle;
    for (int r = 0; r < grid.Rows; ++r) {
        std::vector<std::string> row;
        // At takes the column first, while Cells is stored row by row.
        for (int c = 0; c < grid.Cols; ++c)
            row.push_back(grid.At(c, r).Text);
        s.Cells.push_back(std::move(row));
    }
    return s;
}

DiyStatsSnapshot DiyStatsSnapshotOf(const QTableView& view, std::int32_t sessionCounter) {
    DiyStatsSnapshot s;
    s.SessionCounter = sessionCounter;
    const QAbstractItemModel* model = view.model();
    const QHeaderView* header = view.horizontalHeader();
    // A view without a model yields just the session counter, with no heading row.
    if (!model) return s;
    std::vector<int> order;
    // Maps screen positions to model columns: with the third of three columns dragged to the
    // front, order is 2, 0, 1. Widths, headings and cells all follow it.
    for (int visual = 0; visual < model->columnCount(); ++visual)
        order.push_back(header->logicalIndex(visual));
    std::vector<std::string> headings;
    for (int col : order) {
        // One pixel counts as 15 twips, so 80 pixels give 1200. A hidden column keeps its place
        // with width 0, so widths and cells stay aligned.
        s.ColumnWidths.push_back(view.isColumnHidden(col) ? 0 : view.columnWidth(col) * 15);
        headings.push_back(Text(model->headerData(col, Qt::Horizontal, Qt::DisplayRole)));
    }
    s.Cells.push_back(std::move(headings));
    for (int r = 0; r < model->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int col : order)
            row.push_back(Text(model->data(model->index(r, col), Qt::DisplayRole)));
        s.Cells.push_back(std::move(row));
    }
    return s;
}

ReportGrid ModelGrid(const QAbstractItemModel& model) {
    ReportGrid grid;
    std::vector<std::string> headings;
    for (int c = 0; c < model.columnCount(); ++c)
        headings.push_back(Text(model.headerData(c, Qt::Horizontal, Qt::DisplayRole)));
    grid.push_back(std::move(headings));
    for (int r = 0; r < model.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < model.columnCount(); ++c)
            row.push_back(Text(model.data(model.index(r, c), Qt::DisplayRole)));
        grid.push_back(std::move(row));
    }
    return grid;
}

}  // namespace ovanta
