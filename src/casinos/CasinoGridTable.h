#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <array>
#include <vector>

#include "casinos/CasinoGridModel.h"

namespace ovanta {

// The view's rows as a Qt model; columns come in display order (a moved header reorders them).
class CasinoGridTable final : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit CasinoGridTable(QObject* parent = nullptr);

    // Fills from the records and sorts by the current column order.
    void Fill(std::span<const CasinoRecord> records, const std::function<void(int rows)>& progress = {});
    // Moves the column shown at `from` to `to` and sorts again.
    void MoveColumn(int from, int to);
    // Sorts with the column shown at `first` as the main key, then the others in display order.
    void SortBy(int first);
    void Sort();

    const std::vector<int>& ColumnOrder() const { return m_order; }
    const std::vector<CasinoGridRow>& Rows() const { return m_rows; }
    // The runs of equal cells (first row, length) of displayed column c: each within one run
    // of the column to its left.
    std::vector<std::pair<int, int>> MergedRuns(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<CasinoGridRow> m_rows;
    std::vector<int> m_order;
    std::array<QPixmap, 24> m_flags;
};

}  // namespace ovanta
