/*
 * Presents the casino rows to a Qt view whose columns can be rearranged. m_order maps a shown
 * position to a grid column and is also the list of sort keys, leftmost first, so moving a column
 * sorts the rows anew. Changes to rows or order end in a model reset, after which views must fetch
 * everything again and old indexes are void. Cells, headers and merged runs are all looked up
 * through m_order.
 */
#include "casinos/CasinoGridTable.h"

#include <QColor>
#include <numeric>

#include "casinos/CasinoFlags.h"

namespace ovanta {

namespace {

QVariant Colour(CellColour colour) {
    switch (colour) {
        case CellColour::Green:
            return QColor(0, 255, 0);
        case CellColour::Red:
            return QColor(255, 0, 0);
        case CellColour::Cyan:
            return QColor(0, 255, 255);
        case CellColour::Yellow:
            return QColor(255, 255, 0);
        case CellColour::Grey:
            return QColor(192, 192, 192);
        case CellColour::None:
            break;
    }
    // An empty QVariant leaves the background to the view.
    return {};
}

}  // namespace

CasinoGridTable::CasinoGridTable(QObject* parent) : QAbstractTableModel(parent), m_order(kCasinoGridColumns) {
    std::iota(m_order.begin(), m_order.end(), 0);
}

void CasinoGridTable::Fill(std::span<const CasinoRecord> records,
                           const std::function<void(int rows)>& progress) {
    beginResetModel();
    // The progress callback runs inside the open reset, while m_rows still holds the former rows.
    m_rows = FillCasinoGrid(records, progress);
    SortCasinoGrid(m_rows, m_order);
    endResetModel();
}

void CasinoGridTable::Sort() {
    beginResetModel();
    SortCasinoGrid(m_rows, m_order);
    endResetModel();
}

void CasinoGridTable::MoveColumn(int from, int to) {
    const int n = static_cast<int>(m_order.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
    const int column = m_order[static_cast<std::size_t>(from)];
    // `to` is the final position, counted after the removal: moving 0 to 2 in {0, 1, 2, 3} gives
    // {1, 2, 0, 3}. As `to` is below n, the insert lands at the shortened list's end at the
    // latest.
    m_order.erase(m_order.begin() + from);
    m_order.insert(m_order.begin() + to, column);
    Sort();
}

// `first` is a shown position, not a grid column. With m_order {2, 0, 1}, first = 1 sorts by {0,
// 2, 1}. m_order itself stays as it is, so the next Fill or Sort goes back to the displayed order.
void CasinoGridTable::SortBy(int first) {
    if (first < 0 || first >= static_cast<int>(m_order.size())) return;
    std::vector<int> keys = {m_order[static_cast<std::size_t>(first)]};
    for (const int column : m_order)
        if (column != keys.front()) keys.push_back(column);
    beginResetModel();
    SortCasinoGrid(m_rows, keys);
    endResetModel();
}

// Gives (first row, length) for neighbouring rows that agree in this column and in those shown to
// its left. With A A A B in the first column and x x y y in the second, the first has the run (0,
// 3) and the second (0, 2): the two y rows stay apart because A and B differ.
std::vector<std::pair<int, int>> CasinoGridTable::MergedRuns(int column) const {
    // Group numbers of the columns shown left of this one, refined column by column.
    std::vector<int> group(m_rows.size(), 0);
    std::vector<std::pair<int, int>> runs;
    for (int c = 0; c <= column && c < static_cast<int>(m_order.size()); ++c) {
        const auto k = static_cast<std::size_t>(m_order[static_cast<std::size_t>(c)]);
        std::vector<int> next(m_rows.size(), 0);
        // Cleared for each column, so the runs of the last one, the column asked for, are what
        // remains.
        runs.clear();
        int start = 0;
        // Goes one step past the last row to close the final run; the bounds test comes first in
        // `same`, so nothing is read there. Single rows are not reported.
        for (std::size_t r = 1; r <= m_rows.size(); ++r) {
            const bool same = r < m_rows.size() && group[r] == group[r - 1] &&
                              m_rows[r].Cells[k].Text == m_rows[r - 1].Cells[k].Text;
            if (r < m_rows.size()) next[r] = same ? next[r - 1] : next[r - 1] + 1;
            if (!same) {
                const int length = static_cast<int>(r) - start;
                if (length > 1) runs.emplace_back(start, length);
                start = static_cast<int>(r);
            }
        }
        group = std::move(next);
    }
    return runs;
}

int CasinoGridTable::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CasinoGridTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

QVariant CasinoGridTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const CasinoGridRow& row = m_rows[static_cast<std::size_t>(index.row())];
    // From here on `column` is the grid column, so alignment and flag follow a column when it is
    // moved.
    const int column = m_order[static_cast<std::size_t>(index.column())];
    const CasinoGridCell& cell = row.Cells[static_cast<std::size_t>(column)];
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(cell.Text);
        case Qt::BackgroundRole:
            return Colour(cell.Back);
        case Qt::TextAlignmentRole:
            return column >= 3 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::DecorationRole: {
            if (column != 0 || row.Flag < 1 || row.Flag > 23) return {};
            // Each flag is painted when first asked for and then reused. The flag number is the
            // index, so m_flags must reach index 23.
            QPixmap& flag = const_cast<QPixmap&>(m_flags[static_cast<std::size_t>(row.Flag)]);
            if (flag.isNull()) flag = CasinoFlagIcon(row.Flag);
            return flag;
        }
        default:
            return {};
    }
}

QVariant CasinoGridTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    const std::string_view header = CasinoGridHeader(m_order[static_cast<std::size_t>(section)]);
    return QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size()));
}

}  // namespace ovanta
