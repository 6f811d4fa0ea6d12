/*
 * Feeds the strategy grid to a Qt view from a private copy of the last GridView. SetView and
 * CellsChanged replace that copy and signal the change, and data then answers each role from it,
 * using ColorOf for cell backgrounds.
 */
#include "strategies/StrategyGridModel.h"

namespace ovanta {

QColor ColorOf(CellColor color) {
    switch (color) {
        case CellColor::Green:
            return {0, 255, 0};
        case CellColor::Red:
            return {255, 0, 0};
        case CellColor::Cyan:
            return {0, 255, 255};
        case CellColor::Blue:
            return {0, 0, 255};
        case CellColor::Grey:
            return {192, 192, 192};
        case CellColor::Black:
            return {0, 0, 0};
        case CellColor::White:
            return {255, 255, 255};
    }
    // Reached only by a value outside the enumerators; the result is an invalid QColor.
    return {};
}

void StrategyGridModel::SetView(const GridView& view) {
    beginResetModel();
    m_view = view;
    endResetModel();
}

void StrategyGridModel::CellsChanged(const GridView& view) {
    m_view = view;
    // Row 0 and column 0 lie outside the signalled range, so changed headings need SetView.
    emit dataChanged(index(1, 1), index(10, 10));
}

QVariant StrategyGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const GridCell& cell =
        m_view.Cells[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    const bool heading = index.row() == 0 || index.column() == 0;
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(cell.Text);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // Headings ignore their own Back and WhiteText.
            return heading ? QColor(224, 224, 224) : ColorOf(cell.Back);
        case Qt::ForegroundRole:
            return cell.WhiteText && !heading ? QColor(Qt::white) : QColor(Qt::black);
        default:
            return {};
    }
}

}  // namespace ovanta
