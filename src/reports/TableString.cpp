/*
 * Converts report tables between the one-line text notation and lists of columns and cells.
 * Reading cuts the text at each ";", sends the first piece to the column reader and the later ones
 * to the cell splitter; writing joins the pieces again without escaping. A malformed column format
 * falls back to defaults, so reading reports no error.
 */
#include "reports/TableString.h"

#include <charconv>

namespace ovanta {

namespace {

// Splits a row's text into cells; a trailing "|" adds no cell.
std::vector<std::string> SplitCells(std::string_view row) {
    std::vector<std::string> cells;
    if (row.empty()) return cells;
    // Only one bar is dropped: "a||" gives "a" and an empty cell, and "|" alone gives one empty
    // cell.
    if (row.back() == '|') row.remove_suffix(1);
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = row.find('|', start);
        if (bar == std::string_view::npos) {
            cells.emplace_back(row.substr(start));
            break;
        }
        cells.emplace_back(row.substr(start, bar - start));
        start = bar + 1;
    }
    return cells;
}

ReportColumn ReadColumn(std::string_view format) {
    ReportColumn column;
    if (format.empty()) return column;
    const char align = format.front();
    if (align == '<' || align == '^' || align == '>') {
        column.Align = align;
        format.remove_prefix(1);
    }
    int width = 0;
    const auto [end, error] = std::from_chars(format.data(), format.data() + format.size(), width);
    // The rest must be a whole positive number. "^20x" therefore keeps its '^' but has width 0.
    if (error == std::errc() && end == format.data() + format.size() && width > 0) column.Width = width;
    return column;
}

}  // namespace

std::vector<ReportColumn> ReadFormatRow(std::string_view formatRow) {
    if (!formatRow.empty() && formatRow.back() == ';') formatRow.remove_suffix(1);
    std::vector<ReportColumn> columns;
    for (const std::string& format : SplitCells(formatRow))
        columns.push_back(ReadColumn(format));
    return columns;
}

ReportTable ReadTableString(std::string_view text) {
    ReportTable table;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        // Without a ";" end is npos and substr takes the rest. An empty row, as between ";;",
        // becomes a row with no cells.
        const std::string_view row = text.substr(0, end);
        if (first)
            table.Columns = ReadFormatRow(row);
        else
            table.Rows.push_back(SplitCells(row));
        first = false;
        if (end == std::string_view::npos) break;
        // A final ";" leaves the text empty here, so it adds no further row.
        text.remove_prefix(end + 1);
    }
    return table;
}

std::string WriteFormatRow(const std::vector<ReportColumn>& columns) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) text += '|';
        text += columns[i].Align;
        text += std::to_string(columns[i].Width);
    }
    return text + ';';
}

std::string WriteTableString(const ReportTable& table) {
    std::string text = WriteFormatRow(table.Columns);
    for (const auto& row : table.Rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '|';
            text += row[i];
        }
        text += ';';
    }
    return text;
}

ReportTable MakeReportTable(std::string_view formatRow, std::vector<std::vector<std::string>> rows) {
    // The cells are moved in without being split, so a "|" inside one survives.
    return ReportTable{ReadFormatRow(formatRow), std::move(rows)};
}

}  // namespace ovanta
