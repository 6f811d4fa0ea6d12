/*
 * Checks how journal sessions become a grid with a totals row, clipboard text and chart rows, and
 * how money and numbers are written. Session makes a row, Build switches on the wanted fields and
 * runs BuildJournalGrid, and Column and Total read the result back by field number. In these cases
 * fields from 30 on are named by the player, while 50 to 53 are computed from other fields:
 * cumulative win, advantage, win per hour, and win less expenses. The tests share no state, so one
 * can be changed without touching the rest.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/Format.h"
#include "journal/JournalFields.h"
#include "journal/JournalGrid.h"

namespace ovanta {
namespace {

// Arguments left out stay empty, not zero, and the tests rely on the difference: a total bet of
// zero gives an advantage of 0.00%, an empty one an empty cell.
JournalRow Session(std::int64_t idn, std::optional<Money> won = {}, std::optional<Money> totalbet = {}) {
    JournalRow row;
    row.idn = idn;
    row.won = won;
    row.totalbet = totalbet;
    return row;
}

// Sets one Display flag per number in shown, so the order of that list has no effect. The input
// holds a pointer to rows, not a copy, so the list must last until BuildJournalGrid returns; a
// braced list written in the call does.
JournalGrid Build(const std::vector<JournalRow>& rows, std::initializer_list<int> shown,
                  const JournalVersionRow& version = {}) {
    JournalGridInput input;
    input.Rows = &rows;
    for (int index : shown)
        input.Display[static_cast<std::size_t>(index)] = true;
    input.Version = version;
    return BuildJournalGrid(input);
}

// Finds the field's position among the shown fields and takes the cell at that position from each
// session. The field must be one that was passed to Build: otherwise the search ends one past the
// last cell.
std::vector<std::string> Column(const JournalGrid& grid, int field) {
    const auto at = std::find(grid.Fields.begin(), grid.Fields.end(), field) - grid.Fields.begin();
    std::vector<std::string> out;
    for (const auto& row : grid.Rows)
        out.push_back(row.Cells[static_cast<std::size_t>(at)].Text);
    return out;
}

// Totals run parallel to Fields, so a position found in one indexes the other. A field that is not
// shown makes at throw.
std::string Total(const JournalGrid& grid, int field) {
    const auto at = std::find(grid.Fields.begin(), grid.Fields.end(), field) - grid.Fields.begin();
    return grid.Totals.at(static_cast<std::size_t>(at));
}

const Money k(std::int64_t whole) {
    return Money::FromWhole(whole);
}

TEST(JournalGrid, CumulativeWinAndAdvantage) {
    const std::vector<JournalRow> rows{Session(1, k(100), k(1000)), Session(2, k(-40), k(500)),
                                       Session(3, k(10), k(0))};
    const JournalGrid grid = Build(rows, {12, 50, 51});
    // A running sum of won: 100, then 100 - 40 = 60, then 60 + 10 = 70.
    EXPECT_EQ(Column(grid, 50), (std::vector<std::string>{"$100.00", "$60.00", "$70.00"}));
    // Won over total bet for each session: 100 / 1000 and -40 / 500. The third session bet 0,
    // which must give 0.00% and not a division by zero.
    EXPECT_EQ(Column(grid, 51), (std::vector<std::string>{"10.00%", "-8.00%", "0.00%"}));
    // Taken from the sums, 70 / 1500, and not by averaging the three percentages, which would give
    // 0.67%.
    EXPECT_EQ(Total(grid, 51), "4.67%");
    EXPECT_EQ(Total(grid, 12), "$70.00");
    // The running sum gets no total; its last row already equals the total of Won.
    EXPECT_EQ(Total(grid, 50), "");
}

TEST(JournalGrid, WinRateAndMinutes) {
    JournalRow a = Session(1, k(150));
    a.minutes = 90;
    JournalRow b = Session(2, k(0));
    b.minutes = 45;
    const JournalGrid grid = Build({a, b}, {7, 52});
    // Win per hour: 60 x 150 / 90 = 100.
    EXPECT_EQ(Column(grid, 52), (std::vector<std::string>{"$100.00", "$0.00"}));
    EXPECT_EQ(Total(grid, 7), "135.0");
    EXPECT_EQ(Total(grid, 52), "$66.67");  // 60 x 150 / 135
}

// An empty won, totalbet or minutes leaves that row's ratio empty, not another row's value.
TEST(JournalGrid, EmptyValuesLeaveCellsEmpty) {
    JournalRow full = Session(1, k(50), k(100));
    full.minutes = 30;
    JournalRow empty;
    empty.idn = 2;
    const JournalGrid grid = Build({full, empty}, {0, 1, 5, 11, 12, 17, 50, 51, 52, 53});
    EXPECT_EQ(Column(grid, 51), (std::vector<std::string>{"50.00%", ""}));
    EXPECT_EQ(Column(grid, 52), (std::vector<std::string>{"$100.00", ""}));
    // The running sum carries on through a session without won: it repeats 50 where the ratios go
    // blank.
    EXPECT_EQ(Column(grid, 50), (std::vector<std::string>{"$50.00", "$50.00"}));
    EXPECT_EQ(Column(grid, 12), (std::vector<std::string>{"50", ""}));
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"", ""}));
    // Field 1 is the Internet check box. Its total counts the ticked sessions, so none gives 0 and
    // not an empty text.
    EXPECT_EQ(Total(grid, 1), "0");
}

// The minimum passes over zeros while there is another value, so 0, 5, 10 gives 5; zeros alone
// give 0.
TEST(JournalGrid, MinAndMaxBetTotals) {
    struct Case {
        std::vector<std::int64_t> minbets;
        std::string total;
    };
    const Case cases[] = {
        {{0, 5, 10}, "$5.00"},
        {{0, 0}, "$0.00"},
        // A real minimum at the old sentinel value shows, and larger ones are not ignored.
        {{9999999, 12000000}, "$9,999,999.00"},
        {{12000000}, "$12,000,000.00"},
    };
    for (const Case& c : cases) {
        std::vector<JournalRow> rows;
        for (std::int64_t v : c.minbets) {
            JournalRow row = Session(static_cast<std::int64_t>(rows.size()) + 1);
            row.minbet = k(v);
            // The negated bets are 0 or below, so none of them can become the maximum.
            row.maxbet = k(-v);
            rows.push_back(row);
        }
        const JournalGrid grid = Build(rows, {9, 10});
        EXPECT_EQ(Total(grid, 9), c.total) << c.total;
        EXPECT_EQ(Total(grid, 10), "$0.00");  // only a max bet above 0 counts
    }
}

// Field 32 is the third player-named field, at index 2 of user, Names and Types. Values are text,
// and those that are not numbers add nothing, yet the average divides by the count of sessions;
// dividing by the two numbers would give 20 in the first case. The minimum skips 0 and the maximum
// takes values above 0. When none qualifies the total is empty, unlike Min Bet, where zeros alone
// give $0.00. Types 0, 1 and 7 give no total.
TEST(JournalGrid, CustomSummaries) {
    struct Case {
        std::int16_t type;
        std::vector<std::optional<std::string>> values;
        std::string total;
    };
    const Case cases[] = {
        {3, {"10", "word", std::nullopt, "30"}, "$10.00"},  // 40 / 4 sessions
        {4, {"0", "7", "3"}, "$3.00"},
        {4, {"9999999", "12000000"}, "$9,999,999.00"},
        {4, {"0", "x"}, ""},
        {5, {"-5", "-2"}, ""},
        {5, {"-5", "8", "2"}, "$8.00"},
        {2, {"1.5", "2.25", "a"}, "$3.75"},
        {0, {"5", "6"}, ""},
        {1, {"5", "6"}, ""},
        {7, {"5", "6"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<JournalRow> rows;
        for (const auto& v : c.values) {
            JournalRow row = Session(static_cast<std::int64_t>(rows.size()) + 1);
            row.user[2] = v;
            rows.push_back(row);
        }
        JournalVersionRow version;
        version.Names[2] = "Comps";
        version.Types[2] = c.type;
        const JournalGrid grid = Build(rows, {32}, version);
        EXPECT_EQ(grid.Headers, std::vector<std::string>{"Comps"});
        EXPECT_EQ(Total(grid, 32), c.total) << "type " << c.type;
    }
}

// Totals start afresh each read and never wrap at the ends of the money type.
TEST(JournalGrid, TotalsClampAtMoneyLimits) {
    // Money counts in ten-thousandths, so the 1000 of the second row is 10,000,000 raw units, far
    // more than the 5 left below the limit here.
    JournalRow a = Session(1, Money::FromRaw(std::numeric_limits<std::int64_t>::max() - 5), k(1));
    JournalRow b = Session(2, k(1000), k(1));
    b.expenses = Money::FromRaw(std::numeric_limits<std::int64_t>::min());
    const FieldTotals totals = SumJournalRows({a, b}, {});
    EXPECT_EQ(totals.Value[12].Raw(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(totals.Value[16].Raw(), std::numeric_limits<std::int64_t>::min());
    // Fields 50 and 53 are worked out over the same extremes: 1000 less the lowest amount would
    // pass the upper limit, so the subtraction needs a bound as well.
    const JournalGrid grid = Build({a, b}, {12, 16, 50, 53});
    EXPECT_EQ(grid.Rows.size(), 2u);
    EXPECT_FALSE(Total(grid, 12).empty());
}

TEST(JournalGrid, CellsOfEachKind) {
    JournalRow row = Session(7, Money::FromCents(-1250), k(25));
    row.Date = "2005-01-02 13:05:00";
    row.Internet = true;
    row.casino = "Main St";
    row.decks = 6;
    row.hands = 1.5;
    // Two characters end the first line and each becomes one space, so the cell has two.
    row.Notes = "line one\r\nline two";
    JournalRow textDate = Session(8);
    // This cannot be read as a date, so the cell must show the text as it stands.
    textDate.Date = "last Tuesday";
    const JournalGrid grid = Build({row, textDate}, {0, 1, 3, 5, 8, 11, 12, 17});
    EXPECT_EQ(grid.Headers, (std::vector<std::string>{"Date", "Internet", "Casino", "Decks", "Hands",
                                                      "Total Bet", "Won", "Notes"}));
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1/2/2005 13:05:00", "last Tuesday"}));
    // Cells go by position, and here position 1 happens to be field 1. A check box field carries
    // its state in Check and leaves Text empty.
    EXPECT_EQ(grid.Rows[0].Cells[1].Check, true);
    EXPECT_EQ(grid.Rows[0].Cells[1].Text, "");
    EXPECT_EQ(Column(grid, 5)[0], "6");
    EXPECT_EQ(Column(grid, 8)[0], "1.5");
    EXPECT_EQ(Column(grid, 12)[0], "-12.5");
    EXPECT_EQ(Column(grid, 17)[0], "line one  line two");
    EXPECT_EQ(Total(grid, 1), "1");
    // The total of Hands is a whole number: 1.5 shows as 2, the second session being empty.
    EXPECT_EQ(Total(grid, 8), "2");
    EXPECT_EQ(Total(grid, 12), "-$12.50");
    EXPECT_TRUE(grid.DateColumn);
}

// The grid writes currency, amounts and plain numbers directly; they must read as the general
// number formatter and the old printf forms do.
TEST(JournalFormatter, DirectFormsMatchTheGeneralOnes) {
    const JournalFormatter f;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // 50 raw units are half a cent, so 49, 50 and 51 lie around a tie, 150 and 250 are ties above
    // an odd and an even cent, and 9999 carries into a full dollar. 999'999'950 rounds up into a
    // further digit, and kMin has no positive counterpart to negate.
    const std::int64_t raws[] = {0,           1,           49,    50,         51,
                                 150,         250,         -50,   -51,        -150,
                                 9950,        9999,        -9999, 12'345'678, 10'000'000'000,
                                 -10'000'050, 999'999'950, kMax,  kMin,       kMin + 1,
                                 kMax - 50};
    for (const std::int64_t raw : raws) {
        const Money m = Money::FromRaw(raw);
        EXPECT_EQ(f.Currency(m), FormatNumber(m, "Currency")) << raw;
    }
    EXPECT_EQ(f.Currency(Money::FromCents(-1250)), "-$12.50");
    EXPECT_EQ(f.Currency(Money::FromRaw(-50)), "$0.00");  // rounds to zero: no sign
    EXPECT_EQ(f.Currency(Money::FromRaw(123'456'789)), "$12,345.68");

    // Amounts keep up to four decimals and drop the trailing zeros: 10'500 is 1.0500 and reads
    // 1.05.
    const std::pair<std::int64_t, const char*> amounts[] = {{0, "0"},
                                                            {250'000, "25"},
                                                            {125'000, "12.5"},
                                                            {-1, "-0.0001"},
                                                            {-125'000, "-12.5"},
                                                            {10'500, "1.05"},
                                                            {kMin, "-922337203685477.5808"},
                                                            {kMax, "922337203685477.5807"}};
    for (const auto& [raw, text] : amounts)
        EXPECT_EQ(f.Amount(Money::FromRaw(raw)), text) << raw;

    // Numbers carry at most 15 significant digits. 1e15 would need 16 and takes the exponent form,
    // while 123456789012345 has 15 and stays plain. Minus zero loses its sign.
    const std::pair<double, const char*> numbers[] = {{6, "6"},
                                                      {-0.0, "0"},
                                                      {1.5, "1.5"},
                                                      {0.1, "0.1"},
                                                      {-2.25, "-2.25"},
                                                      {1e15, "1e+15"},
                                                      {123456789012345.0, "123456789012345"},
                                                      {1.0 / 3, "0.333333333333333"},
                                                      {2e-7, "2e-07"}};
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(f.Number(value), text) << value;
}

// Fields come out in ascending number, whatever order they were asked for in, with Notes, field
// 17, moved behind even the computed 53.
TEST(JournalGrid, ColumnOrderPutsNotesLast) {
    JournalVersionRow version;
    version.Names[0] = "Comps";
    const JournalGrid grid = Build({Session(1)}, {17, 53, 30, 16, 0}, version);
    EXPECT_EQ(grid.Fields, (std::vector<int>{0, 16, 30, 53, 17}));
    EXPECT_EQ(grid.Headers, (std::vector<std::string>{"Date", "Expenses", "Comps", "Win-Exp", "Notes"}));
}

// Three ways to an empty grid: no rows, no shown field, and rows that are all marked Deleted.
TEST(JournalGrid, NoSessionOrNoFieldGivesAnEmptyGrid) {
    EXPECT_TRUE(Build({}, {0, 12}).Fields.empty());
    EXPECT_TRUE(Build({Session(1)}, {}).Fields.empty());
    JournalRow deleted = Session(2);
    deleted.Deleted = true;
    EXPECT_TRUE(Build({deleted}, {12}).Fields.empty());
}

// Sorting orders sessions by value, dates as dates, and moves the chart rows with them.
TEST(JournalGrid, SortByValueAndChartRows) {
    JournalRow a = Session(1, k(5), k(10));
    a.Date = "2005-01-02";
    JournalRow b = Session(2, k(-20), k(30));
    b.Date = "2004-12-01";
    JournalRow c = Session(3, k(100), k(40));
    c.Date = "2005-01-10";
    c.expenses = k(3);
    JournalGrid grid = Build({a, b, c}, {0, 12});
    // The second argument is a position among the shown columns, not a field number, so 1 further
    // down means Won. Compared as text, 12/1/2004 would come last; its place at the front shows
    // that dates are compared.
    SortJournalRows(grid, 0, true);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"12/1/2004", "1/2/2005", "1/10/2005"}));
    SortJournalRows(grid, 1, false);
    EXPECT_EQ(Column(grid, 12), (std::vector<std::string>{"100", "5", "-20"}));
    // Chart rows hold idn, won, expenses and totalbet. The last two are filled although neither is
    // a shown column.
    EXPECT_EQ(JournalChartRows(grid), (std::vector<JournalChartRow>{{3, k(100), k(3), k(40)},
                                                                    {1, k(5), std::nullopt, k(10)},
                                                                    {2, k(-20), std::nullopt, k(30)}}));
}

TEST(JournalGrid, CopyText) {
    JournalRow row = Session(1, k(100));
    row.Date = "2005-01-01";
    const JournalGrid grid = Build({row}, {0, 12});
    // Headers come first, then totals, then sessions. A tab follows every cell and a bare carriage
    // return every line; the empty total under Date keeps its tab, so the columns stay aligned.
    EXPECT_EQ(CopyJournalGrid(grid), "Date\tWon\t\r\t$100.00\t\r1/1/2005\t100\t\r");
}

// SCL turns a summary code into its text and SCL2 turns it back. A code without a text gives an
// empty string, and a text that does not match exactly, such as sum in lower case, gives 0.
TEST(JournalFields, SummaryTextsAndFlags) {
    const std::pair<int, std::string> texts[] = {{0, "Text"},    {1, "Blank"},   {2, "Sum"}, {3, "Average"},
                                                 {4, "Minimum"}, {5, "Maximum"}, {7, ""},    {-1, ""}};
    for (const auto& [code, text] : texts)
        EXPECT_EQ(SCL(code), text) << code;
    const std::pair<std::string, int> codes[] = {{"Blank", 1},   {"Sum", 2},  {"Average", 3}, {"Minimum", 4},
                                                 {"Maximum", 5}, {"Text", 0}, {"sum", 0},     {"", 0}};
    for (const auto& [text, code] : codes)
        EXPECT_EQ(SCL2(text), code) << text;
    PlayerRecord record;
    // Both 1 and 7 must count as on. Index 60 must read as off: the two flag blocks start 120
    // bytes apart in the record at two bytes a flag, which leaves no room for a flag 60.
    record.JournalFieldFlags.Keep[3] = 1;
    record.JournalFieldFlags.Display[3] = 7;
    EXPECT_TRUE(JournalKeep(record, 3));
    EXPECT_TRUE(JournalDisplay(record, 3));
    EXPECT_FALSE(JournalKeep(record, 4));
    EXPECT_FALSE(JournalKeep(record, 60));
}

}  // namespace
}  // namespace ovanta
