#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/BetStrategyRecord.h"

namespace ovanta {

// The count levels of a betting strategy. Level index l (0..21) stands for the count
// l + CountRangeStart - 1; standard-table row r (1..n) is level r + CountRowOffset.
inline constexpr int kLastLevel = BetStrategyRecord::kRows - 1;
inline constexpr int kMaxLevels = BetStrategyRecord::kRows;
inline constexpr int kRangeLimit = 50;  // the range spins run from -50 to 50

int LevelCount(const BetStrategyRecord& r);
int FirstLevel(const BetStrategyRecord& r);
int LastLevel(const BetStrategyRecord& r);
int RangeStartCount(const BetStrategyRecord& r);
// True when every row and level of the range lies within the tables.
bool RangeFits(const BetStrategyRecord& r);
// Range fields read from a file brought within the tables; true when something changed.
bool ClampRange(BetStrategyRecord& r);
// The range as the spins store it: the first level is index 0.
void SetRange(BetStrategyRecord& r, int start, int end);

// Units and hands of standard-table row r (1..n).
std::int16_t& RowUnitsAt(BetStrategyRecord& r, int row);
std::int16_t& RowHandsAt(BetStrategyRecord& r, int row);
std::int16_t RowUnitsAt(const BetStrategyRecord& r, int row);
std::int16_t RowHandsAt(const BetStrategyRecord& r, int row);

std::int16_t& WinCell(BetStrategyRecord& r, int level, int lastBet);
std::int16_t& LossCell(BetStrategyRecord& r, int level, int lastBet);

// Last bets (1..50) that the tables can lead to from one unit or the shuffle bet, increasing.
std::vector<int> ReachableLastBets(const BetStrategyRecord& r);

// The count captions of the standard table: the corner ("RC", "TC") and one per row.
struct CountLabels {
    std::string Corner;
    std::vector<std::string> Rows;
};
CountLabels StandardCountLabels(const BetStrategyRecord& r);

// The two header rows of the advanced table's level columns.
struct LevelHeaders {
    std::vector<std::string> Kind;   // "True Count", "Running Count" or "No Count"
    std::vector<std::string> Count;  // "<=1", "2", ..., ">=5"
};
LevelHeaders AdvancedLevelHeaders(const BetStrategyRecord& r);

// One row of the advanced table: the codes of the shown levels after a won or lost last bet.
struct AdvancedRow {
    int LastBet = 1;
    bool Won = true;
    std::vector<std::int16_t> Codes;
};
std::vector<AdvancedRow> AdvancedRows(const BetStrategyRecord& r);

// The same row as typed into the grid.
struct AdvancedRowText {
    int LastBet = 1;
    bool Won = true;
    std::vector<std::string> Texts;
};

// The standard table into both bet tables with the cover options; rows whose total lies outside
// 1..50 units lead nowhere. Sets SpotsNeeded to the most hands, at least shuffleHands.
void ConvertStandardTable(BetStrategyRecord& r, int shuffleHands);
// Levels outside the range repeat its edge levels; an empty entry plays like the next last bet.
void CompleteTables(BetStrategyRecord& r);
// What a store of a basic strategy leaves in the record.
void StoreStandard(BetStrategyRecord& r, int shuffleHands);
// The advanced grid into the tables (cells that are no bet leave their entry), completed.
void StoreAdvanced(BetStrategyRecord& r, const std::vector<AdvancedRowText>& rows, int shuffleHands);

// Last-hand activity: split, double, surrender by the hand's own result; ties lost below the
// pivot and won at or above it, or the last bet again with SameBetAfterPush.
void SetLastHandDefaults(BetStrategyRecord& r);

enum class LastHandChoice { Won = 0, Lost = 1, LastBet = 2, LastHandStatus = 3 };
const char* LastHandChoiceText(int choice);
// -1 for a text that is none of the four.
int LastHandChoiceOf(const std::string& text);

}  // namespace ovanta
