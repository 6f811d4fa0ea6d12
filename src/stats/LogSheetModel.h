#pragma once

#include <QAbstractTableModel>
#include <array>
#include <string>
#include <vector>

#include "stats/LogSheet.h"

namespace ovanta {

// The rows of one page of the log spread sheet, read-only, with the header texts.
class LogSheetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using Row = std::array<std::string, kSheetColumns>;
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<Row> rows);
    const std::vector<Row>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<Row> m_rows;
};

}  // namespace ovanta
