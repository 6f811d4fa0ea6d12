#pragma once

#include <QAbstractTableModel>

#include "stats/StatsGrid.h"

namespace ovanta {

// A statistics grid for a QTableView: texts, cell colours, the fixed rows and column in the fixed
// colours (black, green text), alignment by column.
class StatsGridModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetGrid(const StatsGrid& grid);
    const StatsGrid& Grid() const { return m_grid; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    StatsGrid m_grid;
};

}  // namespace ovanta
