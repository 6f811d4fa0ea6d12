/*
 * Serves a copy of a statistics grid to Qt views. SetGrid swaps the whole grid inside a model
 * reset, and the views then ask for sizes, texts, colours and alignment through the overrides.
 */
#include "stats/StatsGridModel.h"

#include <QBrush>
#include <QColor>

namespace ovanta {

namespace {
// The value already has the 0xAARRGGBB layout of QRgb.
QColor ToColor(GridColour c) {
    return QColor::fromRgb(static_cast<QRgb>(c));
}
}  // namespace

// The reset makes attached views drop their old indexes, as the new grid may have another size.
void StatsGridModel::SetGrid(const StatsGrid& grid) {
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

// A table has no child rows, so a valid parent gets 0.
int StatsGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.Rows;
}

int StatsGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.Cols;
}

QVariant StatsGridModel::data(const QModelIndex& index, int role) const {
    // Keeps At from throwing on an index beyond the grid.
    if (!index.isValid() || index.row() >= m_grid.Rows || index.column() >= m_grid.Cols) return {};
    const StatsCell& cell = m_grid.At(index.column(), index.row());
    const bool fixed = index.row() < m_grid.FixedRows || index.column() < m_grid.FixedCols;
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(cell.Text);
        case Qt::BackgroundRole:
            // Fixed cells ignore their own colours, so this test comes first.
            if (fixed) return QBrush(Qt::black);
            if (cell.Back != kDefaultColour) return QBrush(ToColor(cell.Back));
            return QBrush(Qt::white);
        case Qt::ForegroundRole:
            if (fixed) return QBrush(QColor(0, 255, 0));
            if (cell.Fore != kDefaultColour) return QBrush(ToColor(cell.Fore));
            return QBrush(Qt::black);
        case Qt::TextAlignmentRole: {
            const auto col = static_cast<std::size_t>(index.column());
            // The size check covers a grid whose Centred list is shorter than its columns.
            const bool centred = col < m_grid.Centred.size() && m_grid.Centred[col];
            return static_cast<int>(
                (centred || index.row() < m_grid.FixedRows ? Qt::AlignHCenter : Qt::AlignLeft) |
                Qt::AlignVCenter);
        }
        default:
            return {};
    }
}

}  // namespace ovanta
