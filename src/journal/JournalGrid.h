#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Money.h"
#include "journal/JournalDates.h"
#include "journal/JournalFields.h"
#include "platform/JournalRow.h"

namespace ovanta {

// The grid's one formatter of values. Fixed forms, the same on every machine.
class JournalFormatter {
  public:
    std::string Currency(Money value) const;  // "$1,234.50", "-$40.00"
    std::string Currency(double value) const;
    std::string Percent(double ratio) const;          // "##0.00%"
    std::string OneDecimal(Money value) const;        // "#####0.0"
    std::string Digits(Money value) const;            // whole, no grouping
    std::string Amount(Money value) const;            // plain: "25", "12.5", "-0.0001"
    std::string Number(double value) const;           // plain: "6", "1.5"
    std::string Date(const JournalDate& date) const;  // short date
};

// A custom field's running summary, and whether a Minimum has met a value yet.
struct CustomSummary {
    Money Value;
    bool Met = false;
};
// One step of a custom field's summary by its summary type (0 Text .. 5 Maximum): the summary
// after a row whose value is `text`.
CustomSummary UserSum(int summaryType, CustomSummary current, std::string_view text);

// The running totals of one read, by field index 0..60.
struct FieldTotals {
    std::array<Money, 61> Value{};
    std::array<bool, 61> Met{};  // Min Bet and Minimum custom fields: a value was seen
};

struct JournalCell {
    std::string Text;
    std::optional<bool> Check;  // flag cells: ticked or not
    std::optional<double> Key;  // the value a sort orders by (numbers, amounts, dates)
};

struct JournalGridRow {
    std::int64_t idn = 0;
    std::vector<JournalCell> Cells;
    // What the charts read of the session; an empty field stays empty.
    std::optional<Money> won, expenses, totalbet;
};

// The rows handed to the journal charts: each shown session in grid order.
struct JournalChartRow {
    std::int64_t idn = 0;
    std::optional<Money> won, expenses, totalbet;
    friend bool operator==(const JournalChartRow&, const JournalChartRow&) = default;
};

struct JournalGrid {
    // Empty when no session is selected or no field displayed: the window then keeps its headers.
    std::vector<int> Fields;
    std::vector<std::string> Headers;
    std::vector<JournalAlign> Aligns;
    std::vector<std::string> Totals;
    std::vector<JournalGridRow> Rows;
    bool DateColumn = false;  // column 0 sorts as dates
};

struct JournalGridInput {
    const std::vector<JournalRow>* Rows = nullptr;
    std::array<bool, kJournalFlagCount> Display{};
    JournalVersionRow Version;
};

// Builds headers, session rows and totals afresh. Rows marked Deleted are skipped.
JournalGrid BuildJournalGrid(const JournalGridInput& input, const JournalFormatter& format = {});
// The totals of the rows, as the totals row is made from them.
FieldTotals SumJournalRows(const std::vector<JournalRow>& rows, const JournalVersionRow& version);

// Sorts the session rows by one column, by value where the column has one; empty cells first.
void SortJournalRows(JournalGrid& grid, int column, bool ascending);
// The grid as text: headers, totals, then sessions; each cell followed by a tab, rows ended by "\r".
std::string CopyJournalGrid(const JournalGrid& grid);
std::vector<JournalChartRow> JournalChartRows(const JournalGrid& grid);

// Money sums that stop at the type's ends instead of wrapping.
Money AddClamped(Money a, Money b);
Money SubtractClamped(Money a, Money b);

}  // namespace ovanta
