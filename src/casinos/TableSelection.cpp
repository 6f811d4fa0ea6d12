/*
 * Builds what the table selection shows for one casino: the grid rows, the instruction text and
 * the title. TableSelectionRows gathers the casino's records by name and has MakeSelectRow turn
 * each of them into display texts. The functions keep no state and only read the records; a row's
 * RecordNumber is what ties it back to its record.
 */
#include "casinos/TableSelection.h"

#include <array>

namespace ovanta {

std::string GridPenetrationWord(char penetrationClass) {
    switch (penetrationClass) {
        case 'g':
            return "Good";
        case 'b':
            return "Bad";
        case 'u':
            return "Fair";
        case 'v':
            return "Varies";
        case 'm':
            return "33%";
        case '1':
            return "No";
        default:
            return "No info";
    }
}

SelectRow MakeSelectRow(const CasinoRecord& casino, std::int16_t recordNumber) {
    SelectRow row;
    row.RecordNumber = recordNumber;
    row.Decks = casino.CasinoDecks == 0 ? "??" : std::to_string(casino.CasinoDecks);
    row.Penetration = GridPenetrationWord(casino.PenetrationClass.At(0));
    row.Tables = std::to_string(casino.CasinoTables) + " ";
    // The value 1000 marks an unknown edge and gives "?" as text. The text and the band both come
    // from the rounded edge, not from the raw one.
    row.Edge = RoundedEdge(CasinoEdgeOf(casino));
    row.Adv = row.Edge == 1000.0F ? "?" : ShortEdgeText(row.Edge);
    row.Band = EdgeBandOf(row.Edge);
    row.Special = SideGameName(casino);
    return row;
}

std::vector<SelectRow> TableSelectionRows(const std::vector<CasinoRecord>& records, std::int16_t first) {
    std::vector<SelectRow> rows;
    // Record numbers count from 1, so record 1 is records[0]; 0, a negative number or one past the
    // end gives no rows.
    if (first < 1 || static_cast<std::size_t>(first) > records.size()) return rows;
    const std::string name = records[static_cast<std::size_t>(first - 1)].CasinoTitle.Trimmed();
    if (name.empty()) return rows;
    for (std::size_t i = static_cast<std::size_t>(first - 1); i < records.size(); ++i) {
        const CasinoRecord& c = records[i];
        if (c.CasinoTitle.Trimmed() != name) continue;
        rows.push_back(MakeSelectRow(c, static_cast<std::int16_t>(i + 1)));
    }
    return rows;
}

std::string CountWord(int count) {
    // The two empty entries let count index the array directly: 2 gives kWords[2], "two", while 1
    // and 10 come out as "1" and "10".
    static constexpr std::array<const char*, 10> kWords = {"",     "",    "two",   "three", "four",
                                                           "five", "six", "seven", "eight", "nine"};
    if (count >= 2 && count <= 9) return kWords[static_cast<std::size_t>(count)];
    return std::to_string(count);
}

std::string TableSelectionText(const std::string& casinoName, int rows) {
    return casinoName + " provides the " + CountWord(rows) +
           " different blackjack variations listed below. Select one of the games and press RULES "
           "to see the full set of rules or SELECT to use the rules.";
}

std::string TableSelectionTitle(const std::string& casinoName) {
    return "    Select a table at " + casinoName;
}

}  // namespace ovanta
