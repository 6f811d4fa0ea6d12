#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/BetStrategyRecord.h"

namespace ovanta {

// One row of a multi-depth betting set: the strategy that bets from the row's start card on.
struct MultiBetRow {
    int Strategy = 0;  // 0 never attached, -1 removed
    std::string Name;
    int Seats = 0;
    bool InUse = false;  // rows 1..5: the start-card spin is enabled; row 0 is in use with a name
    int StartCard = 0;
};

struct MultiBetRows {
    static constexpr int kRows = 6;
    static constexpr std::array<int, kRows> kDefaultStarts{1, 53, 105, 157, 209, 261};
    std::array<MultiBetRow, kRows> Rows;

    MultiBetRows() {
        for (int r = 0; r < kRows; ++r)
            Rows[static_cast<std::size_t>(r)].StartCard = kDefaultStarts[static_cast<std::size_t>(r)];
    }

    // The most seats any row needs ("Maximum Seats Required"); 0 when none needs any.
    int MaxSeats() const;
    // Row r takes a strategy; rows 1..5 come into use.
    void Attach(int r, int strategy, const std::string& name, int seats);
    void Remove(int r);
};

// The first save check that fails, as its notice; empty when the set can be saved.
std::string CheckMultiBetSave(const MultiBetRows& rows, const std::string& name);

// The rows into the set's record: entries from 0 (row 0 from card 1, then each row in use in
// order), the end marker after the last; name, short name, the multi flag and the most seats
// any row needs. The record's other fields stay.
void StoreMultiBetSet(const MultiBetRows& rows, const std::string& name, BetStrategyRecord& record);

// The rows of a saved set; `read` gives the record of a row's strategy (an empty one when its
// file is missing).
MultiBetRows MultiBetRowsOf(const BetStrategyRecord& set,
                            const std::function<BetStrategyRecord(int number)>& read);

}  // namespace ovanta
