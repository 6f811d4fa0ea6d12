#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

// One column of a report table: its alignment ('<' left, '^' centred, '>' right) and its width in
// twips.
struct ReportColumn {
    char Align = '<';
    int Width = 0;
    friend bool operator==(const ReportColumn&, const ReportColumn&) = default;
};

// A table as the report document keeps it: the columns of its format row and the rows as lists of
// cells, so that a "|" or ";" inside a cell stays text.
struct ReportTable {
    std::vector<ReportColumn> Columns;
    std::vector<std::vector<std::string>> Rows;
};

// The table-string notation: a format row ("<2000|^1000;") followed by data rows, cells split by
// "|" and rows ended by ";". A "|" right before a ";" or at the end adds no cell, and the last row
// may end with the string. A column format that cannot be read counts as "<0".
ReportTable ReadTableString(std::string_view text);
std::vector<ReportColumn> ReadFormatRow(std::string_view formatRow);

// The format row ("<2000|^1000;") and the whole table in the notation (cells written as they
// stand, so a cell holding "|" or ";" does not read back the same).
std::string WriteFormatRow(const std::vector<ReportColumn>& columns);
std::string WriteTableString(const ReportTable& table);

// A table of the given format row and rows of cells.
ReportTable MakeReportTable(std::string_view formatRow, std::vector<std::vector<std::string>> rows);

}  // namespace ovanta
