#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include "strategies/StrategyGrid.h"

namespace ovanta {

QColor ColorOf(CellColor color);

// The strategy-table grid's model: the cells of one GridView, reset as a whole at each refill.
class StrategyGridModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetView(const GridView& view);
    // A change to some cells without a reset (an edit of the shown table).
    void CellsChanged(const GridView& view);
    int rowCount(const QModelIndex& = {}) const override { return 11; }
    int columnCount(const QModelIndex& = {}) const override { return 11; }
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    GridView m_view;
};

}  // namespace ovanta
