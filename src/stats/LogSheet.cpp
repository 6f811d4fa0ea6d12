/*
 * Turns log rows into the text cells of a sheet and works out which rows a page needs.
 * PlanSheetPage takes the hand count of each statement and returns the reads to make, each with
 * the number of its first hand; SheetCells then formats one row under the number it is given. Cell
 * positions follow the order of SheetHeaders, so a column change must be made in both.
 */
#include "stats/LogSheet.h"

#include <algorithm>
#include <cctype>

namespace ovanta {

namespace {

// A missing letter becomes '\0', which matches none of the cases the callers test. The cast to
// unsigned char is needed because tolower is undefined for negative values other than EOF.
char Lower(std::optional<char> c) {
    return c ? static_cast<char>(std::tolower(static_cast<unsigned char>(*c))) : '\0';
}

std::string SplitDoubleText(std::optional<char> dd, std::optional<char> split) {
    // A row without a value in the column shows no double.
    const bool doubled = dd.has_value() && Lower(dd) != 'n';
    const bool fromSplit = Lower(split) == 'y';
    if (doubled && fromSplit) return "Split/DD";
    if (doubled) return "DD";
    if (fromSplit) return "Split";
    return {};
}

std::string ErrorText(std::optional<char> letter) {
    // Rows from before the column hold "N": no play, not "Insure".
    if (!letter || *letter == 'N') return {};
    switch (Lower(letter)) {
        case 'd':
            return "DD";
        case 'i':
            return "Hit";
        case 't':
            return "Stand";
        case 'p':
            return "Split";
        case 'u':
            return "Surr.";
        case 'n':
            return "Insure";
        case '.':
            return "B.O.";
        case 'a':
            return "Pass";
        default:
            return {};
    }
}

}  // namespace

const std::array<std::string, kSheetColumns>& SheetHeaders() {
    static const std::array<std::string, kSheetColumns> headers{
        "Trip", "Session", "Hand",     "",     "Bankroll", "Tip", "Markers", "Bet",
        "RC",   "TC",      "Correct%", "Hand", "Split/DD", "W/L", "Error"};
    return headers;
}

std::string HalfAmountText(std::int64_t doubled) {
    const bool negative = doubled < 0;
    // Negating as unsigned keeps the most negative 64-bit value defined. The sign is written
    // separately because half of 1 is 0 in whole numbers: -1 has magnitude 1 and becomes "-0.5".
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(doubled) : static_cast<std::uint64_t>(doubled);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 2);
    if (magnitude % 2 != 0) text += ".5";
    return text;
}

std::array<std::string, kSheetColumns> SheetCells(const LogRow& row, const std::string& tripName,
                                                  std::int64_t handNumber) {
    std::array<std::string, kSheetColumns> cells;
    // Cell 3 is never assigned and stays empty, like its header.
    cells[0] = tripName;
    cells[1] = std::to_string(row.logsession);
    cells[2] = std::to_string(handNumber);
    cells[4] = HalfAmountText(row.currentmoney);
    cells[5] = HalfAmountText(row.tips);
    cells[6] = HalfAmountText(row.logmarkers);
    cells[7] = HalfAmountText(row.logbet);
    cells[8] = std::to_string(row.logcountwhole - 100);
    cells[9] = std::to_string(row.LogCountTrue - 100);
    // The code is read as unsigned so that a char above 127 does not print as a negative number; a
    // missing one prints 0.
    cells[10] = std::to_string(row.LogErrArray[0] ? static_cast<unsigned char>(*row.LogErrArray[0]) : 0);
    cells[11] = row.Hands.value_or("");
    cells[12] = SplitDoubleText(row.logdd, row.logsplit);
    switch (Lower(row.logstat)) {
        case 'w':
            cells[13] = "Win";
            break;
        case 'l':
            cells[13] = "Lose";
            break;
        case 'p':
            cells[13] = "Push";
            break;
        case 's':
            // A surrender counts as a loss and replaces whatever SplitDoubleText put in cell 12,
            // so this switch has to run after that cell is filled.
            cells[13] = "Lose";
            cells[12] = "Surr.";
            break;
        default:
            break;
    }
    cells[14] = ErrorText(row.logerrorMade);
    return cells;
}

// With 300 and 400 hands, start 250 and size 100, the first statement is read from offset 250 for
// 50 hands, numbered from 251, and the second from offset 0 for 50, numbered from 301. The range
// then reads 251 through 350.
SheetPagePlan PlanSheetPage(const std::vector<std::int64_t>& handsPerStatement, std::int64_t pageStart,
                            std::int64_t pageSize) {
    SheetPagePlan plan;
    pageStart = std::max<std::int64_t>(pageStart, 0);
    plan.Back = pageStart != 0;
    std::int64_t before = 0;  // counted hands of the earlier statements
    // The loop goes on after the page is full, because Next needs the total over all statements.
    for (std::size_t i = 0; i < handsPerStatement.size(); ++i) {
        const std::int64_t hands = std::max<std::int64_t>(handsPerStatement[i], 0);
        const std::int64_t from = std::max(pageStart + plan.Rows, before);  // first hand wanted, 0-based
        const std::int64_t room = pageSize - plan.Rows;
        if (room > 0 && from < before + hands) {
            const std::int64_t take = std::min(room, before + hands - from);
            plan.Reads.push_back({i, from - before, take, from + 1});
            plan.Rows += take;
        }
        before += hands;
    }
    plan.Next = before > pageStart + pageSize;
    plan.Range = " (hands " + std::to_string(pageStart + 1) + " through " +
                 std::to_string(pageStart + plan.Rows) + ")";
    return plan;
}

std::int64_t SheetPageBack(std::int64_t pageStart, std::int64_t pageSize) {
    return std::max<std::int64_t>(pageStart - pageSize, 0);
}

// No upper limit is applied here; the plan's Next flag tells whether hands remain beyond the page.
std::int64_t SheetPageNext(std::int64_t pageStart, std::int64_t pageSize) {
    return pageStart + pageSize;
}

std::optional<std::string> SheetScopeCaption(std::int16_t scope) {
    switch (scope) {
        case 0:
            return "Selected: Current Session";
        case 1:
            return "Selected: Current Trip";
        case 2:
            return "Selected: Current User";
        case 4:
            return "Selected: ALL Logs";
        case 100:
            return "Selected: Custom";
        default:
            return std::nullopt;
    }
}

}  // namespace ovanta
