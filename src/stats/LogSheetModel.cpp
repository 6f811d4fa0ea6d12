/*
 * Presents finished sheet cells to a Qt view as a flat, read-only table. SetRows replaces the
 * whole page at once, and the view then pulls sizes, texts and alignment through the overridden
 * methods. Cells are already text, so nothing is formatted here beyond conversion to QString.
 */
#include "stats/LogSheetModel.h"

namespace ovanta {

void LogSheetModel::SetRows(std::vector<Row> rows) {
    // The swap must stay between the begin and end calls, so that views drop their old indexes and
    // read the sizes again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int LogSheetModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int LogSheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSheetColumns;
}

QVariant LogSheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(
            m_rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
    if (role == Qt::TextAlignmentRole) {
        // Trip and session cells span their runs: their text stands at the top, where it shows.
        if (index.column() == 0) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
        if (index.column() == 1) return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
        return QVariant::fromValue(Qt::AlignCenter);
    }
    return {};
}

QVariant LogSheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kSheetColumns)
        return {};
    return QString::fromStdString(SheetHeaders()[static_cast<std::size_t>(section)]);
}

}  // namespace ovanta
