/*
 * Presents the summary rows to Qt views as a flat, read-only table. Cell text is taken from the
 * ready-formatted strings, and the methods that replace, remove or sort rows send the matching
 * model signals around the change.
 */
#include "stats/DiyTableModel.h"

namespace ovanta {

void DiyTableModel::SetRows(std::vector<DiySummaryRow> rows, bool multiPlayer) {
    beginResetModel();
    m_rows = std::move(rows);
    m_multiPlayer = multiPlayer;
    endResetModel();
    // Only the first header depends on the multi-player flag, reading "Player" instead of
    // "Casino", so only section 0 is announced.
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void DiyTableModel::RemoveLastRow() {
    if (m_rows.empty()) return;
    const int last = static_cast<int>(m_rows.size()) - 1;
    // Qt must hear of the removal before the vector shrinks; the range includes both ends, hence
    // last twice.
    beginRemoveRows({}, last, last);
    m_rows.pop_back();
    endRemoveRows();
}

void DiyTableModel::Sort(const std::vector<int>& columnOrder) {
    emit layoutAboutToBeChanged();
    SortDiyRows(m_rows, columnOrder);
    emit layoutChanged();
}

int DiyTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int DiyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kDiyColumns;
}

QVariant DiyTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(
            m_rows[static_cast<std::size_t>(index.row())].Cells[static_cast<std::size_t>(index.column())]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    return {};
}

QVariant DiyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kDiyColumns)
        return {};
    if (section == 0 && m_multiPlayer) return QStringLiteral("Player");
    return QString::fromStdString(DiyHeaders()[static_cast<std::size_t>(section)]);
}

}  // namespace ovanta
