/*
 * Edits, checks and converts the six rows of a multi-depth betting set. The editing methods change
 * rows in place, CheckMultiBetSave judges them, and StoreMultiBetSet packs them into a record
 * without checking again, so the check belongs before the store. MultiBetRowsOf goes the other
 * way, looking up names and seats through the caller's reader because the set record holds only
 * numbers and start cards.
 */
#include "betting/MultiBetModel.h"

#include <algorithm>

namespace ovanta {

int MultiBetRows::MaxSeats() const {
    int most = 0;
    for (const MultiBetRow& row : Rows)
        most = std::max(most, row.Seats);
    return most;
}

// The row's start card stays as it was, and r must lie in 0..5 because the index is not checked.
void MultiBetRows::Attach(int r, int strategy, const std::string& name, int seats) {
    MultiBetRow& row = Rows[static_cast<std::size_t>(r)];
    row.Strategy = strategy;
    row.Name = name;
    row.Seats = seats;
    if (r > 0) row.InUse = true;
}

// Zero seats take the row out of MaxSeats and the empty name takes it out of the save check's
// count. The start card remains for a later Attach.
void MultiBetRows::Remove(int r) {
    MultiBetRow& row = Rows[static_cast<std::size_t>(r)];
    row.Strategy = -1;
    row.Seats = 0;
    row.Name.clear();
    if (r > 0) row.InUse = false;
}

// Start cards must rise strictly over the rows in use: 53, 105, 105 fails at the third. Unused
// rows are skipped, so their default cards cannot break the order.
std::string CheckMultiBetSave(const MultiBetRows& rows, const std::string& name) {
    int previous = 0;
    for (int r = 1; r < MultiBetRows::kRows; ++r) {
        const MultiBetRow& row = rows.Rows[static_cast<std::size_t>(r)];
        if (!row.InUse) continue;
        if (row.StartCard <= previous) return "Start cards are not in order.";
        previous = row.StartCard;
    }
    if (name.find_first_not_of(' ') == std::string::npos) return "You must supply a strategy name.";
    const auto named = std::count_if(rows.Rows.begin(), rows.Rows.end(),
                                     [](const MultiBetRow& row) { return !row.Name.empty(); });
    if (named < 2) return "Must have at least two strategies.";
    if (rows.Rows[0].Name.empty()) return "No starting strategy.";
    return {};
}

void StoreMultiBetSet(const MultiBetRows& rows, const std::string& name, BetStrategyRecord& record) {
    // Clearing both lists first keeps entries of a longer, earlier set from surviving behind the
    // new end marker.
    record.SubStrategyNumbers = {};
    record.SubStartCards = {};
    record.SubStrategyNumbers[0] = static_cast<std::int16_t>(rows.Rows[0].Strategy);
    record.SubStartCards[0] = 1;
    // k counts entries written while r walks the rows, which closes gaps: rows 1 and 3 in use
    // become entries 1 and 2, with the marker at 3.
    std::size_t k = 1;
    for (std::size_t r = 1; r < MultiBetRows::kRows; ++r) {
        const MultiBetRow& row = rows.Rows[r];
        if (!row.InUse) continue;
        record.SubStrategyNumbers[k] = static_cast<std::int16_t>(row.Strategy);
        record.SubStartCards[k] = static_cast<std::int16_t>(row.StartCard);
        ++k;
    }
    // With six rows the marker goes into entry 6, past the entries the table reads.
    record.SubStartCards[k] = BetStrategyRecord::kSetEnd;
    record.BetName.Assign(name);
    record.BetShortName.Assign(name);
    record.MultiStrategySet = -1;
    // The table refuses a set whose any row needs more spots than it has.
    record.SpotsNeeded = static_cast<std::int16_t>(rows.MaxSeats());
}

MultiBetRows MultiBetRowsOf(const BetStrategyRecord& set,
                            const std::function<BetStrategyRecord(int number)>& read) {
    MultiBetRows rows;
    for (std::size_t e = 0; e < MultiBetRows::kRows; ++e) {
        const std::int16_t start = set.SubStartCards[e];
        // A skipped entry leaves its row with the default start card and not in use. Row 0 needs
        // no start card from the record, as its default is already 1.
        if (start == 0 || start == BetStrategyRecord::kSetEnd) continue;
        const int number = set.SubStrategyNumbers[e];
        const BetStrategyRecord sub = read(number);
        MultiBetRow& row = rows.Rows[e];
        row.Strategy = number;
        row.Name = sub.BetName.Trimmed();
        row.Seats = sub.SpotsNeeded;
        if (e > 0) {
            row.StartCard = start;
            row.InUse = true;
        }
    }
    return rows;
}

}  // namespace ovanta
