#pragma once

#include "shell/ReportRequest.h"
#include "stats/StatsGrid.h"

class QAbstractItemModel;
class QTableView;

namespace ovanta {

// What the statistics windows hand their reports: copies of the grids as they show them, read
// without moving a current cell.
SessionStatsSnapshot SessionStatsSnapshotOf(const std::string& viewTitle, const StatsGrid& grid);
// A table view's grid in its on-screen column order, the headings as row 0; each column's width in
// twips, 0 when hidden.
DiyStatsSnapshot DiyStatsSnapshotOf(const QTableView& view, std::int32_t sessionCounter);
// A model's columns in their own order, the headings as row 0.
ReportGrid ModelGrid(const QAbstractItemModel& model);

}  // namespace ovanta
