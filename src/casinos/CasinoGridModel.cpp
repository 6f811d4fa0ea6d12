/*
 * Turns casino records into coloured text rows for the grid and sorts them. FillCasinoGrid skips
 * deleted rule sets, splits the location, picks flag and colours, and finally reads the cell texts
 * back into Numbers, which SortCasinoGrid compares ahead of the texts. Code that changes a cell's
 * text must therefore renew its number too. One column numbering serves the headers, the cells and
 * the sort order.
 */
#include "casinos/CasinoGridModel.h"

#include <algorithm>
#include <numeric>

#include "base/NumberParse.h"
#include "casinos/CasinoTexts.h"
#include "engine/CasinoRules.h"

namespace ovanta {

namespace {

// Strips NUL bytes as well as blanks. The result is a view into the caller's text and lives no
// longer than that does.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\0'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

// The position is the column number, so this order must match the cells filled in FillCasinoGrid.
constexpr std::array<std::string_view, kCasinoGridColumns> kHeaders = {
    "State/Country", "City", "Name", "Min", "Max", "Decks", "Tables", "Pen.", "Adv. %",
    "H17",           "DAS",  "SD",   "LS",  "ES",  "RS",    "O/U",    "R/B",  "MA"};

// The rule flags of columns 9 to 17.
constexpr std::array<int, 9> kFlagRules = {6, 0, 1, 2, 16, 3, 11, 56, 38};

}  // namespace

// "Biloxi, MS, USA" has its comma at index 6, so p is 7 and the rest is "MS, USA"; there q is 3,
// which leaves "USA". The city takes the first p + q = 10 characters, "Biloxi, MS". Without a
// comma the whole text becomes the State/Country.
LocationSplit SplitLocation(std::string_view location) {
    LocationSplit split;
    const std::size_t comma = location.find(',');
    const std::size_t p = comma == std::string_view::npos ? 0 : comma + 1;  // 1-based
    // The rest drops the one character after the comma, the blank that usually follows it.
    std::string_view rest = p > 0 ? location.substr(std::min(location.size(), p + 1)) : location;
    const std::size_t secondComma = rest.find(',');
    const std::size_t q = secondComma == std::string_view::npos ? 0 : secondComma + 1;
    // The min matters when a text ends in its comma, as substr throws for a start beyond the end.
    // Text after a third comma stays in the State/Country.
    if (q > 0) rest = rest.substr(std::min(rest.size(), q + 1));
    split.StateCountry = std::string(TrimBlanks(rest));
    // With a comma in first place p is 1, and there is no city to take.
    if (p >= 2) split.City = std::string(location.substr(0, q > 0 ? p + q : p - 1));
    return split;
}

// Regions below 7 are settled before the name is looked at. From 7 on the name must match an entry
// exactly, case included, apart from trailing blanks; otherwise the answer is 0.
int CasinoFlag(std::string_view stateCountry, int region) {
    if (region < 7) return 1;
    static constexpr std::pair<std::string_view, int> kFlags[] = {
        {"Puerto Rico", 1},  {"Canada", 2},     {"England", 3},      {"Australia", 4},
        {"Austria", 5},      {"Denmark", 6},    {"France", 7},       {"Guadeloupe", 7},
        {"Germany", 8},      {"Bahamas", 9},    {"Netherlands", 10}, {"Aruba", 10},
        {"St. Maarten", 10}, {"Hungary", 11},   {"Belgium", 12},     {"Ecuador", 13},
        {"Egypt", 14},       {"Nepal", 15},     {"Philippines", 16}, {"Poland", 17},
        {"South Korea", 18}, {"Venezuela", 19}, {"Finland", 20},     {"Dominican Rep.", 21},
        {"Luxembourg", 22},  {"Antigua", 23}};
    while (!stateCountry.empty() && stateCountry.back() == ' ')
        stateCountry.remove_suffix(1);
    for (const auto& [text, flag] : kFlags)
        if (stateCountry == text) return flag;
    return 0;
}

CasinoGridCell PenetrationCell(char penetrationClass) {
    switch (penetrationClass) {
        case 'g':
            return {"Good", CellColour::Green};
        case 'b':
            return {"Bad", CellColour::Red};
        case '1':
            return {"No", CellColour::Red};
        case 'm':
            return {"33%", CellColour::Red};
        case 'u':
            return {"Fair", CellColour::Cyan};
        case 'v':
            return {"Varies", CellColour::Yellow};
        default:
            return {"No info", CellColour::None};
    }
}

CasinoGridCell EdgeCell(float edge) {
    // Rounding comes first so that the unknown test, the band and the shown text agree on one
    // value.
    const float v = RoundedEdge(edge);
    if (v == kUnknownCasinoEdge) return {"?", CellColour::Grey};
    static constexpr CellColour kBands[] = {CellColour::Green, CellColour::Cyan, CellColour::Yellow,
                                            CellColour::Red};
    const EdgeBand band = EdgeBandOf(v);
    // Unknown is sorted out before the cast, so the other bands alone index kBands, whose order
    // must follow that of EdgeBand.
    return {ShortEdgeText(v), band == EdgeBand::Unknown ? CellColour::Grey : kBands[static_cast<int>(band)]};
}

std::string_view CasinoGridHeader(int column) {
    return column >= 0 && column < kCasinoGridColumns ? kHeaders[static_cast<std::size_t>(column)] : "";
}

std::vector<CasinoGridRow> FillCasinoGrid(std::span<const CasinoRecord> records,
                                          const std::function<void(int rows)>& progress) {
    std::vector<CasinoGridRow> rows;
    rows.reserve(records.size());
    for (const CasinoRecord& casino : records) {
        // Skipped records leave no gap, so a row's index is not its record number.
        const char first = casino.CasinoTitle.At(0);
        // Deleted rule sets: the name starts with a blank (or was never written).
        if (first == ' ' || first == '\0') continue;
        CasinoGridRow row;
        auto& c = row.Cells;
        const LocationSplit where = SplitLocation(casino.CasinoCity.Raw());
        c[0].Text = where.StateCountry;
        c[1].Text = where.City;
        c[2].Text = casino.CasinoTitle.Trimmed();
        c[3].Text = std::to_string(casino.LowLimit);
        c[4].Text = std::to_string(casino.HighLimit);
        c[5].Text = std::to_string(casino.CasinoDecks);
        c[6].Text = std::to_string(casino.CasinoTables);
        c[7] = PenetrationCell(casino.PenetrationClass.At(0));
        c[8] = EdgeCell(GetCasinoEdge(casino));
        for (std::size_t k = 0; k < kFlagRules.size(); ++k) {
            const char flag = casino.CasinoRuleFlags.At(static_cast<std::size_t>(kFlagRules[k]));
            // A NUL flag is shown as a blank; whatever is not 'Y' turns red.
            c[9 + k] = {std::string(1, flag == '\0' ? ' ' : flag),
                        flag == 'Y' ? CellColour::Green : CellColour::Red};
        }
        // MapX 3450 gives region 3 and thus flag 1, while 7000 and above go by the name.
        row.Flag = CasinoFlag(where.StateCountry, casino.MapX / 1000);
        // Numbers come from the shown text, so sorting agrees with what is seen: the edge compares
        // as rounded, and "?" counts as text.
        for (std::size_t k = 0; k < c.size(); ++k)
            row.Numbers[k] = ParseNumber<double>(c[k].Text);
        rows.push_back(std::move(row));
        // Counts rows kept, not records read: 25 rows report 10 and 20, and the last five go
        // unreported.
        if (progress && rows.size() % 10 == 0) progress(static_cast<int>(rows.size()));
    }
    return rows;
}

void SortCasinoGrid(std::vector<CasinoGridRow>& rows, std::span<const int> order) {
    // A tie in one column moves on to the next. With one number and one text the number goes first
    // whichever side it is on, which keeps the ordering consistent, as the sort requires.
    auto less = [order](const CasinoGridRow& a, const CasinoGridRow& b) {
        for (const int column : order) {
            if (column < 0 || column >= kCasinoGridColumns) continue;
            const auto k = static_cast<std::size_t>(column);
            const auto& x = a.Numbers[k];
            const auto& y = b.Numbers[k];
            if (x && y) {
                if (*x != *y) return *x < *y;
                continue;
            }
            if (x || y) return x.has_value();
            const int text = a.Cells[k].Text.compare(b.Cells[k].Text);
            if (text != 0) return text < 0;
        }
        return false;
    };
    // Rows equal in all the listed columns keep the order they had, which is file order right
    // after a fill.
    std::stable_sort(rows.begin(), rows.end(), less);
}

}  // namespace ovanta
