#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "stats/DiyTable.h"

namespace ovanta {

// The summary rows under the Do It Yourself grid; a column's logical index is its column number.
class DiyTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<DiySummaryRow> rows, bool multiPlayer);
    std::vector<DiySummaryRow>& Rows() { return m_rows; }
    const std::vector<DiySummaryRow>& Rows() const { return m_rows; }
    void RemoveLastRow();
    // Sorts by the columns in the order given and redraws.
    void Sort(const std::vector<int>& columnOrder);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<DiySummaryRow> m_rows;
    bool m_multiPlayer = false;
};

}  // namespace ovanta
