/*
 * Turns journal rows into a grid of display texts with numeric sort keys, and adds a totals row.
 * BuildJournalGrid walks the rows in the order given, which fixes the running columns, and takes
 * its totals from SumJournalRows. SortJournalRows then only rearranges finished rows, so running
 * figures keep the values they were built with. CopyJournalGrid and JournalChartRows read the grid
 * in its current order. Money sums stop at the type's limits instead of wrapping.
 */
#include "journal/JournalGrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/AsciiCase.h"
#include "base/Format.h"
#include "base/NumberParse.h"

namespace ovanta {

namespace {

constexpr int kMinBet = 9;
constexpr int kMaxBet = 10;

std::string PlainDouble(double value) {
    // An infinite or undefined value shows as an empty text.
    if (!std::isfinite(value)) return {};
    char buffer[64];
    std::to_chars_result result;
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    else  // as printf's "%.15g"
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    if (text == "-0") text = "0";
    return text;
}

// The magnitude of a raw amount, the type's lowest value included.
std::uint64_t Magnitude(std::int64_t raw) {
    // Negating the lowest 64-bit value would overflow, so 1 is added before the negation and again
    // after it: -5 becomes -(-4) + 1 = 5.
    return raw < 0 ? static_cast<std::uint64_t>(-(raw + 1)) + 1u : static_cast<std::uint64_t>(raw);
}

// Notes show on one line.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A missing amount counts as zero in sums.
Money Value(const std::optional<Money>& v) {
    return v.value_or(Money{});
}

Money FromDouble(const std::optional<double>& v) {
    if (!v || !std::isfinite(*v)) return {};
    const double raw = std::nearbyint(*v * Money::kScale);
    // The bounds lie just inside the 64-bit range, because converting a double beyond that range
    // to an integer is undefined. Values past them become the largest or smallest amount.
    if (raw >= 9.2e18) return Money::FromRaw(std::numeric_limits<std::int64_t>::max());
    if (raw <= -9.2e18) return Money::FromRaw(std::numeric_limits<std::int64_t>::min());
    return Money::FromRaw(static_cast<std::int64_t>(raw));
}

std::optional<double> Key(const std::optional<Money>& v) {
    if (!v) return std::nullopt;
    // The raw scaled integer is enough for a key, as it is compared only within one column.
    return static_cast<double>(v->Raw());
}

}  // namespace

Money AddClamped(Money a, Money b) {
    std::int64_t sum = 0;
    // An addition can overflow only when both amounts have the same sign, so the sign of b tells
    // which limit was passed.
    if (__builtin_add_overflow(a.Raw(), b.Raw(), &sum))
        sum =
            b.Raw() > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return Money::FromRaw(sum);
}

Money SubtractClamped(Money a, Money b) {
    // A subtraction can overflow only when the signs differ, so a negative b means the result went
    // past the upper limit.
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.Raw(), b.Raw(), &difference))
        difference =
            b.Raw() < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return Money::FromRaw(difference);
}

// "Currency" written directly (FormatNumber's "$#,##0.00" result, without reading the pattern on
// every cell): cents rounded half to even, thousands grouped, a minus sign unless it rounds to 0.
std::string JournalFormatter::Currency(Money value) const {
    const std::uint64_t magnitude = Magnitude(value.Raw());
    constexpr std::uint64_t kPerCent = Money::kScale / 100;
    std::uint64_t cents = magnitude / kPerCent;
    const std::uint64_t rest = magnitude % kPerCent;
    // A remainder of exactly half a cent rounds up only from an odd count: 12.5 cents stay 12,
    // 13.5 become 14. The carry into whole units happens by itself, since the units are split off
    // afterwards.
    if (rest > kPerCent / 2 || (rest == kPerCent / 2 && cents % 2 == 1)) ++cents;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, cents / 100).ptr;
    const auto wholeDigits = static_cast<std::size_t>(end - digits);
    std::string text;
    text.reserve(wholeDigits + wholeDigits / 3 + 6);
    // The sign is decided after rounding, so a tiny loss shows as $0.00 without a minus.
    if (value.Raw() < 0 && cents != 0) text += '-';
    text += '$';
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (i > 0 && (wholeDigits - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    text += '.';
    text += static_cast<char>('0' + cents % 100 / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}
std::string JournalFormatter::Currency(double value) const {
    return FormatNumber(value, "Currency");
}
std::string JournalFormatter::Percent(double ratio) const {
    return FormatNumber(ratio, "##0.00%");
}
std::string JournalFormatter::OneDecimal(Money value) const {
    return FormatNumber(value, "#####0.0");
}
std::string JournalFormatter::Digits(Money value) const {
    return FormatNumber(value, "0");
}
// Writes the exact amount without rounding, grouping or currency sign, as the entry cells and the
// grid's amount columns need it.
std::string JournalFormatter::Amount(Money value) const {
    const std::int64_t raw = value.Raw();
    const std::uint64_t magnitude = Magnitude(raw);
    char buffer[32];
    char* out = buffer;
    if (raw < 0) *out++ = '-';
    out = std::to_chars(out, buffer + sizeof buffer, magnitude / Money::kScale).ptr;
    std::uint64_t fraction = magnitude % Money::kScale;
    if (fraction != 0) {
        *out++ = '.';
        // Starts at tenths and stops once nothing remains, so 2.05 keeps its inner zero while 2.50
        // ends as 2.5.
        for (std::uint64_t unit = Money::kScale / 10; fraction != 0; unit /= 10) {
            *out++ = static_cast<char>('0' + fraction / unit);
            fraction %= unit;
        }
    }
    return std::string(buffer, out);
}
std::string JournalFormatter::Number(double value) const {
    return PlainDouble(value);
}
std::string JournalFormatter::Date(const JournalDate& date) const {
    return JournalShortDate(date);
}

// One step of a running summary: takes the state so far and one row's text and returns the new
// state. Text that is not a number leaves a sum, average, minimum or maximum unchanged.
CustomSummary UserSum(int summaryType, CustomSummary current, std::string_view text) {
    const std::optional<Money> v = ParseNumber<Money>(text);
    switch (summaryType) {
        case 2:
        // An average is gathered as a plain sum here; SumJournalRows divides it after the last
        // row.
        case 3:
            if (v) current.Value = AddClamped(current.Value, *v);
            return current;
        case 4:
            // Met tells a real minimum from the starting zero, which no positive value could
            // otherwise replace. With 0, 5 and 3 the zero is skipped, 5 is taken and 3 replaces
            // it.
            if (v && *v != Money{} && (!current.Met || *v < current.Value)) return {*v, true};
            return current;
        case 5:
            // The maximum starts from zero, so only a value above zero can replace it.
            if (v && *v != Money{} && *v > current.Value) return {*v, current.Met};
            return current;
        default:
            // Text and blank types reset to zero, which the totals row shows as an empty cell.
            return {};
    }
}

// Sums all undeleted rows in one pass into slots numbered by field index, whether or not a field
// is displayed. The custom summary types come from the version row.
FieldTotals SumJournalRows(const std::vector<JournalRow>& rows, const JournalVersionRow& version) {
    FieldTotals t;
    auto add = [&t](int index, Money v) {
        t.Value[static_cast<std::size_t>(index)] = AddClamped(t.Value[static_cast<std::size_t>(index)], v);
    };
    int count = 0;
    for (const JournalRow& row : rows) {
        if (row.Deleted) continue;
        ++count;
        // A raw value of kScale is the amount 1, so a set flag counts as one and three Internet
        // sessions total 3.
        if (row.Internet.value_or(false)) add(1, Money::FromRaw(Money::kScale));
        if (row.Withdrawn.value_or(false)) add(14, Money::FromRaw(Money::kScale));
        if (row.paid.value_or(false)) add(15, Money::FromRaw(Money::kScale));
        add(7, FromDouble(row.minutes));
        add(8, FromDouble(row.hands));
        add(11, Value(row.totalbet));
        add(12, Value(row.won));
        add(13, Value(row.bonus));
        add(16, Value(row.expenses));
        // Zero bets are ignored, and Met marks that a first minimum was found, as in UserSum.
        if (row.minbet && *row.minbet != Money{} && (!t.Met[kMinBet] || *row.minbet < t.Value[kMinBet])) {
            t.Value[kMinBet] = *row.minbet;
            t.Met[kMinBet] = true;
        }
        if (row.maxbet && *row.maxbet > t.Value[kMaxBet]) t.Value[kMaxBet] = *row.maxbet;
        for (int j = 1; j <= kJournalCustomFields; ++j) {
            const auto k = static_cast<std::size_t>(29 + j);
            const CustomSummary next =
                UserSum(version.Types[static_cast<std::size_t>(j - 1)], {t.Value[k], t.Met[k]},
                        row.user[static_cast<std::size_t>(j - 1)].value_or(""));
            t.Value[k] = next.Value;
            t.Met[k] = next.Met;
        }
    }
    for (int j = 1; j <= kJournalCustomFields; ++j) {
        const auto k = static_cast<std::size_t>(29 + j);
        // The divisor is the number of undeleted rows, including those whose custom cell is blank:
        // 30 over three rows gives 10 even when one is empty. Testing the count avoids a division
        // by zero.
        if (version.Types[static_cast<std::size_t>(j - 1)] == 3 && count > 0)
            t.Value[k] = t.Value[k].MulDiv(1, count);
    }
    return t;
}

JournalGrid BuildJournalGrid(const JournalGridInput& input, const JournalFormatter& format) {
    JournalGrid grid;
    // Gives the reference below something lasting to bind to, so a null Rows pointer acts as an
    // empty journal.
    static const std::vector<JournalRow> kNone;
    const std::vector<JournalRow>& rows = input.Rows != nullptr ? *input.Rows : kNone;
    const bool anyRow = std::any_of(rows.begin(), rows.end(), [](const JournalRow& r) { return !r.Deleted; });
    for (int index : JournalDisplayOrder())
        if (input.Display[static_cast<std::size_t>(index)]) grid.Fields.push_back(index);
    // With no undeleted row or no displayed field the grid stays wholly empty, without headers or
    // totals.
    if (!anyRow || grid.Fields.empty()) {
        grid.Fields.clear();
        return grid;
    }
    // The display order starts with field 0, so a displayed date is the first column.
    grid.DateColumn = input.Display[0];
    for (int index : grid.Fields) {
        const JournalField& field = *FindJournalField(index);
        grid.Headers.push_back(
            field.Kind == JournalKind::Custom
                ? input.Version.Names[static_cast<std::size_t>(index - kJournalCustomFirst)]
                : std::string(field.Caption));
        grid.Aligns.push_back(field.Align);
    }

    Money cumWin, cumWinExp;
    grid.Rows.reserve(rows.size());
    for (const JournalRow& row : rows) {
        if (row.Deleted) continue;
        // Both sums advance for each undeleted row even when their columns are hidden. Won 100
        // with expenses 10, then won -40 with expenses 5, gives 100 and 60 for the first and 90
        // and 45 for the second.
        cumWin = AddClamped(cumWin, Value(row.won));
        cumWinExp = AddClamped(cumWinExp, SubtractClamped(Value(row.won), Value(row.expenses)));
        JournalGridRow out;
        // The unformatted values travel with the row, so JournalChartRows needs no parsing and
        // follows the sorted order.
        out.idn = row.idn;
        out.won = row.won;
        out.expenses = row.expenses;
        out.totalbet = row.totalbet;
        out.Cells.reserve(grid.Fields.size());
        for (int index : grid.Fields) {
            JournalCell cell;
            auto text = [&](const std::optional<std::string>& v) { cell.Text = v.value_or(""); };
            auto flag = [&](const std::optional<bool>& v) {
                // A missing flag shows as unchecked and sorts together with the ones that are off.
                cell.Check = v.value_or(false);
                cell.Key = *cell.Check ? 1 : 0;
            };
            auto number = [&](const std::optional<double>& v) {
                // A missing number leaves both text and key unset, which puts the cell in the
                // empty group when sorting.
                if (v) cell.Text = format.Number(*v), cell.Key = *v;
            };
            auto amount = [&](const std::optional<Money>& v) {
                if (v) cell.Text = format.Amount(*v), cell.Key = Key(v);
            };
            switch (index) {
                case 0:
                    if (row.Date) {
                        if (const auto date = ParseJournalDate(*row.Date)) {
                            cell.Text = format.Date(*date);
                            cell.Key = JournalDateKey(*date);
                        } else {
                            // Without a key such a date sorts by its text, apart from the readable
                            // dates.
                            cell.Text = *row.Date;  // shown as stored, never lost
                        }
                    }
                    break;
                case 1:
                    flag(row.Internet);
                    break;
                case 2:
                    text(row.player);
                    break;
                case 3:
                    text(row.casino);
                    break;
                case 4:
                    text(row.software);
                    break;
                case 5:
                    number(row.decks);
                    break;
                case 6:
                    text(row.Rules);
                    break;
                case 7:
                    number(row.minutes);
                    break;
                case 8:
                    number(row.hands);
                    break;
                case 9:
                    amount(row.minbet);
                    break;
                case 10:
                    amount(row.maxbet);
                    break;
                case 11:
                    amount(row.totalbet);
                    break;
                case 12:
                    amount(row.won);
                    break;
                case 13:
                    amount(row.bonus);
                    break;
                case 14:
                    flag(row.Withdrawn);
                    break;
                case 15:
                    flag(row.paid);
                    break;
                case 16:
                    amount(row.expenses);
                    break;
                case 17:
                    cell.Text = OneLine(row.Notes.value_or(""));
                    break;
                case 50:
                    cell.Text = format.Currency(cumWin), cell.Key = static_cast<double>(cumWin.Raw());
                    break;
                case 51:
                    if (row.won && row.totalbet) {
                        // Advantage is won divided by total bet: 50 won on 2000 gives 0.025. A
                        // zero total bet gives 0 instead of a division by zero, and a missing
                        // amount leaves the cell empty.
                        const float ratio = row.totalbet->Raw() == 0
                                                ? 0.0f
                                                : static_cast<float>(row.won->ToDouble()) /
                                                      static_cast<float>(row.totalbet->ToDouble());
                        cell.Text = format.Percent(ratio), cell.Key = ratio;
                    }
                    break;
                case 52:
                    if (row.won && row.minutes) {
                        // Win rate is per hour: 30 won in 90 minutes gives 30 * 60 / 90 = 20. Zero
                        // minutes give 0.
                        const float rate = *row.minutes == 0.0 ? 0.0f
                                                               : static_cast<float>(row.won->ToDouble()) *
                                                                     60.0f / static_cast<float>(*row.minutes);
                        cell.Text = format.Currency(static_cast<double>(rate)), cell.Key = rate;
                    }
                    break;
                case 53:
                    cell.Text = format.Currency(cumWinExp), cell.Key = static_cast<double>(cumWinExp.Raw());
                    break;
                default: {
                    // The fields left over are the custom ones, 30..39, which map to user[0] to
                    // user[9].
                    const auto& v = row.user[static_cast<std::size_t>(index - kJournalCustomFirst)];
                    text(v);
                    // Custom text is shown as stored, but gets a key when it reads as a number, so
                    // 9 sorts before 10.
                    if (const auto n = ParseNumber<double>(cell.Text)) cell.Key = *n;
                }
            }
            out.Cells.push_back(std::move(cell));
        }
        grid.Rows.push_back(std::move(out));
    }

    // Taken from the source rows and not from the formatted cells, so nothing is lost to rounding
    // in the display.
    const FieldTotals t = SumJournalRows(rows, input.Version);
    auto total = [&t](int index) { return t.Value[static_cast<std::size_t>(index)]; };
    for (int index : grid.Fields) {
        std::string cell;
        switch (index) {
            case 1:
            case 14:
            case 15:
            case 8:
                cell = format.Digits(total(index));
                break;
            case 7:
                cell = format.OneDecimal(total(7));
                break;
            case 9:
                cell = format.Currency(t.Met[kMinBet] ? total(9) : Money{});
                break;
            case 10:
            case 11:
            case 12:
            case 13:
            case 16:
                cell = format.Currency(total(index));
                break;
            case 51:
                // A ratio of the totals, not a mean of the row ratios: 10 won on 100 and 0 won on
                // 300 give 10 / 400 = 2.5%. The cell stays empty when nothing was bet.
                if (total(11) != Money{}) cell = format.Percent(total(12).ToDouble() / total(11).ToDouble());
                break;
            case 52:
                if (total(7) != Money{})
                    cell = format.Currency(60.0 * total(12).ToDouble() / total(7).ToDouble());
                break;
            default:
                // Custom totals of zero stay empty, as do the columns without a total, such as
                // texts and the running sums.
                if (index >= 30 && index <= 39 && total(index) != Money{})
                    cell = format.Currency(total(index));
        }
        grid.Totals.push_back(std::move(cell));
    }
    return grid;
}

// The column is a position among the displayed fields, not a field index; one out of range leaves
// the grid as it is. The totals are stored apart from the rows and do not move.
void SortJournalRows(JournalGrid& grid, int column, bool ascending) {
    if (column < 0 || column >= static_cast<int>(grid.Fields.size())) return;
    const auto c = static_cast<std::size_t>(column);
    // Sorts cells into three groups before comparing values: empty ones, then those with a key,
    // then other text. A column mixing numbers and words thus keeps a consistent order.
    auto group = [c](const JournalGridRow& r) {
        const JournalCell& cell = r.Cells[c];
        if (cell.Key) return 1;
        return cell.Text.empty() ? 0 : 2;
    };
    auto less = [&](const JournalGridRow& a, const JournalGridRow& b) {
        const int ga = group(a), gb = group(b);
        if (ga != gb) return ga < gb;
        if (ga == 1) return *a.Cells[c].Key < *b.Cells[c].Key;
        const std::string& x = a.Cells[c].Text;
        const std::string& y = b.Cells[c].Text;
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                            [](char p, char q) { return LowerAscii(p) < LowerAscii(q); });
    };
    std::stable_sort(grid.Rows.begin(), grid.Rows.end(),
                     [&](const JournalGridRow& a, const JournalGridRow& b) {
                         // Descending swaps the arguments rather than negating the result, which
                         // would call equal rows less than each other and break the sort's
                         // requirements. Equal rows keep their present order both ways, while the
                         // groups reverse, so empty cells come last.
                         return ascending ? less(a, b) : less(b, a);
                     });
}

// Writes headers, totals and then the rows. Each cell is followed by a tab, the last one included,
// and each line ends in a carriage return alone. Flag cells carry no text, so they leave an empty
// place that keeps the columns aligned.
std::string CopyJournalGrid(const JournalGrid& grid) {
    std::string out;
    auto line = [&out](const auto& cells, auto textOf) {
        for (const auto& cell : cells)
            out += textOf(cell) + "\t";
        out += "\r";
    };
    auto same = [](const std::string& s) { return s; };
    line(grid.Headers, same);
    line(grid.Totals, same);
    for (const JournalGridRow& row : grid.Rows)
        line(row.Cells, [](const JournalCell& cell) { return cell.Text; });
    return out;
}

std::vector<JournalChartRow> JournalChartRows(const JournalGrid& grid) {
    std::vector<JournalChartRow> out;
    out.reserve(grid.Rows.size());
    for (const JournalGridRow& row : grid.Rows)
        out.push_back({row.idn, row.won, row.expenses, row.totalbet});
    return out;
}

}  // namespace ovanta
