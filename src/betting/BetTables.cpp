/*
 * Turns the bets a player enters into the two tables of the strategy record, one for the bet after
 * a win and one for the bet after a loss. A cell is found by the total of the last bet, 1 to 50,
 * and the count level, and holds a code of BetCodes.h. StoreStandard builds the tables from the
 * rows of units and hands, StoreAdvanced writes typed cells into them, and both end in
 * CompleteTables, which fills the gaps. The range fields of the record tie rows, levels and counts
 * together, so the range must fit (RangeFits, ClampRange) before cells are read or written.
 */
#include "betting/BetTables.h"

#include <algorithm>
#include <set>

#include "base/AsciiCase.h"
#include "base/Rounding.h"
#include "betting/BetCodes.h"

namespace ovanta {
namespace {

constexpr int kBets = kMaxRoundUnits;

// The last bet is the outer index and the level the inner one, the reverse of the parameter order.
// Neither is checked here.
std::int16_t Cell(const BetStrategyRecord::BetTable& t, int level, int lastBet) {
    return t[static_cast<std::size_t>(lastBet)][static_cast<std::size_t>(level)];
}
std::int16_t& Cell(BetStrategyRecord::BetTable& t, int level, int lastBet) {
    return t[static_cast<std::size_t>(lastBet)][static_cast<std::size_t>(level)];
}

// Levels outside the range take the bet of the nearest level inside it, so a count beyond either
// end still finds an entry.
void CompleteTable(const BetStrategyRecord& r, BetStrategyRecord::BetTable& t) {
    const int first = FirstLevel(r);
    const int last = LastLevel(r);
    for (int b = 1; b <= kBets; ++b) {
        for (int l = last + 1; l <= kLastLevel; ++l)
            Cell(t, l, b) = Cell(t, last, b);
        for (int l = 0; l < first; ++l)
            Cell(t, l, b) = Cell(t, first, b);
    }
    // Going down from 49 lets a value travel through a run of empty cells: with 6 filled and 4 and
    // 5 empty, 5 copies 6 and then 4 copies 5. Empty cells above the highest filled bet stay 0.
    for (int b = kBets - 1; b >= 1; --b)
        for (int l = 0; l <= kLastLevel; ++l)
            if (Cell(t, l, b) == 0) Cell(t, l, b) = Cell(t, l, b + 1);
}

}  // namespace

// For a range set by SetRange(-1, 6) the fields are start 0, offset -1 and end 6, which gives 6 +
// 1 - 0 + 1 = 8 levels: 0 to 7 for the counts -1 to 6.
int LevelCount(const BetStrategyRecord& r) {
    return r.CountRangeEnd - r.CountRowOffset - r.CountRangeStart + 1;
}
int FirstLevel(const BetStrategyRecord& r) {
    return r.CountRowOffset + 1;
}
int LastLevel(const BetStrategyRecord& r) {
    return r.CountRangeEnd - r.CountRangeStart + 1;
}
int RangeStartCount(const BetStrategyRecord& r) {
    return r.CountRowOffset + r.CountRangeStart;
}

// Besides the counts themselves this checks the first and last level, which serve as indexes into
// the tables and the row arrays.
bool RangeFits(const BetStrategyRecord& r) {
    const int start = RangeStartCount(r);
    return LevelCount(r) >= 1 && FirstLevel(r) >= 0 && LastLevel(r) <= kLastLevel && start >= -kRangeLimit &&
           r.CountRangeEnd <= kRangeLimit;
}

bool ClampRange(BetStrategyRecord& r) {
    if (RangeFits(r)) return false;
    const int start = std::clamp(RangeStartCount(r), -kRangeLimit, kRangeLimit);
    // The start is clamped first, so the lower bound here cannot exceed the upper one, which
    // std::clamp requires. A range that is too wide loses its upper end.
    const int end = std::clamp<int>(r.CountRangeEnd, start, std::min(start + kLastLevel, kRangeLimit));
    SetRange(r, start, end);
    return true;
}

// The start is stored one higher and the offset of -1 takes it back, so RangeStartCount returns
// the given start and the first level is 0.
void SetRange(BetStrategyRecord& r, int start, int end) {
    r.CountRangeStart = static_cast<std::int16_t>(start + 1);
    r.CountRowOffset = -1;
    r.CountRangeEnd = static_cast<std::int16_t>(end);
}

// Rows count from 1. Row 1 lies at index FirstLevel and the last row at LastLevel, so rows from 1
// to LevelCount stay within the arrays while the range fits. The reference lets callers change the
// record.
std::int16_t& RowUnitsAt(BetStrategyRecord& r, int row) {
    return r.RowUnits[static_cast<std::size_t>(row + r.CountRowOffset)];
}
std::int16_t& RowHandsAt(BetStrategyRecord& r, int row) {
    return r.RowHands[static_cast<std::size_t>(row + r.CountRowOffset)];
}
std::int16_t RowUnitsAt(const BetStrategyRecord& r, int row) {
    return r.RowUnits[static_cast<std::size_t>(row + r.CountRowOffset)];
}
std::int16_t RowHandsAt(const BetStrategyRecord& r, int row) {
    return r.RowHands[static_cast<std::size_t>(row + r.CountRowOffset)];
}

std::int16_t& WinCell(BetStrategyRecord& r, int level, int lastBet) {
    return Cell(r.BetTableFirst, level, lastBet);
}
std::int16_t& LossCell(BetStrategyRecord& r, int level, int lastBet) {
    return Cell(r.BetTableSecond, level, lastBet);
}

// Collects the round totals that can come up as a last bet, beginning with one unit and the bet
// after a shuffle, then following both tables. The grid then needs no rows for totals that play
// does not lead to.
std::vector<int> ReachableLastBets(const BetStrategyRecord& r) {
    std::set<int> bets{1, r.ShuffleBetHands * r.ShuffleBetUnits};
    // Totals above the current b are followed in the same round, smaller ones in the next, so a
    // chain that steps down uses one round per step, up to ten.
    for (int round = 0; round < 10; ++round) {
        for (int b = 1; b <= kBets; ++b) {
            if (!bets.contains(b)) continue;
            for (int l = FirstLevel(r); l <= LastLevel(r); ++l) {
                for (const int total :
                     {BetTotal(Cell(r.BetTableFirst, l, b)), BetTotal(Cell(r.BetTableSecond, l, b))})
                    if (total > 0) bets.insert(total);
            }
        }
    }
    std::vector<int> rows;
    for (const int b : bets)
        if (b >= 1 && b <= kBets) rows.push_back(b);
    return rows;
}

CountLabels StandardCountLabels(const BetStrategyRecord& r) {
    CountLabels labels;
    const int n = LevelCount(r);
    for (int row = 1; row <= n; ++row)
        labels.Rows.push_back(CStr3(row + r.CountRowOffset + r.CountRangeStart - 1));
    // The range must hold at least one level, as front and back need an element. The end labels
    // are marked as open because CompleteTable carries their bets outward.
    labels.Rows.back() = ">=" + labels.Rows.back();
    labels.Rows.front() = "<=" + labels.Rows.front();
    labels.Corner = r.BetOnRunningCount != 0 ? "RC" : "TC";
    if (r.CountRangeEnd == r.CountRowOffset) {
        labels.Corner.clear();
        labels.Rows.front().clear();
    }
    return labels;
}

LevelHeaders AdvancedLevelHeaders(const BetStrategyRecord& r) {
    LevelHeaders headers;
    const int n = LevelCount(r);
    const bool noCount = r.CountRangeEnd == r.CountRowOffset;
    const char* kind = noCount ? "No Count" : r.BetOnRunningCount != 0 ? "Running Count" : "True Count";
    for (int c = 0; c < n; ++c) {
        headers.Kind.emplace_back(kind);
        headers.Count.push_back(CStr3(RangeStartCount(r) + c));
    }
    headers.Count.front() = "<=" + headers.Count.front();
    // With a single level this replaces the text just written to the front, as both are the same
    // cell.
    headers.Count.back() = ">=" + CStr3(r.CountRangeEnd);
    if (noCount) headers.Count.front().clear();
    return headers;
}

std::vector<AdvancedRow> AdvancedRows(const BetStrategyRecord& r) {
    std::vector<AdvancedRow> rows;
    // Each last bet gives two rows, the one after a win first. Codes run from the first level
    // upwards, the same column order StoreAdvanced expects back.
    for (const int b : ReachableLastBets(r)) {
        for (const bool won : {true, false}) {
            AdvancedRow row{b, won, {}};
            for (int l = FirstLevel(r); l <= LastLevel(r); ++l)
                row.Codes.push_back(Cell(won ? r.BetTableFirst : r.BetTableSecond, l, b));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Row i is the bet just played, row j the row of the present count. Without the four options the
// next bet is row j's own; the options hold it near row i's. Both tables are emptied first, so
// nothing of an earlier strategy survives.
void ConvertStandardTable(BetStrategyRecord& r, int shuffleHands) {
    r.BetTableFirst = {};
    r.BetTableSecond = {};
    for (int b = 1; b <= kBets; ++b)
        for (int l = 0; l <= r.CountRowOffset; ++l) {
            WinCell(r, l, b) = 1;
            LossCell(r, l, b) = 1;
        }
    const int n = LevelCount(r);
    int maxHands = 0;
    for (int row = 1; row <= n; ++row)
        maxHands = std::max<int>(maxHands, RowHandsAt(r, row));
    maxHands = std::max(maxHands, shuffleHands);

    for (int i = 1; i <= n; ++i) {
        // If two rows bet the same total they share one place in the tables, and the later row
        // overwrites the earlier one.
        const int e = RowHandsAt(r, i) * RowUnitsAt(r, i);
        // A row outside what one round may bet leads to no column of the tables.
        if (e < 1 || e > kBets) continue;
        for (int j = 1; j <= n; ++j) {
            const int total = RowHandsAt(r, j) * RowUnitsAt(r, j);
            // A total outside 1 to 50 starts as 0, no entry, which CompleteTables may fill later.
            const int code = total < 1 || total > kBets ? 0 : BetCode(RowHandsAt(r, j), RowUnitsAt(r, j));
            int w = code;
            int lost = code;
            if (r.NoIncreaseAfterLoss != 0 && e < lost) lost = e;
            if (r.NoDecreaseAfterWin != 0 && w < e) w = e;
            // Limits a rise to one row. With one hand and units 1, 2, 4, 8, a last bet of 2 and a
            // count in row 4 give min(8, 4) = 4. The drop below works the same way: from 8 down to
            // row 1 gives max(1, 4) = 4.
            if (r.NoLargeIncreases != 0 && i < n) {
                const int next = RowUnitsAt(r, i + 1);
                w = std::min(w, next);
                lost = std::min(lost, next);
            }
            if (r.NoLargeDecreases != 0 && i > 1) {
                const int previous = RowUnitsAt(r, i - 1);
                w = std::max(w, previous);
                lost = std::max(lost, previous);
            }
            WinCell(r, j + r.CountRowOffset, e) = ClampTo16(w);
            LossCell(r, j + r.CountRowOffset, e) = ClampTo16(lost);
        }
    }
    // With 0 hands BetCode below would come out negative and be raised to 0, leaving the cells
    // empty. The correction stays in the record.
    if (RowHandsAt(r, 1) == 0) RowHandsAt(r, 1) = 1;
    const int hands = r.ShuffleBetHands == 0 ? 1 : r.ShuffleBetHands;
    const int s = hands * r.ShuffleBetUnits;
    // The bet after a shuffle may equal no row's total, and its cells would then be empty. They
    // get the bet of row 1; cells the loop above has filled are kept.
    if (s >= 1 && s <= kBets) {
        const std::int16_t first = std::max<std::int16_t>(0, BetCode(RowHandsAt(r, 1), RowUnitsAt(r, 1)));
        for (int l = FirstLevel(r); l <= kLastLevel; ++l) {
            if (WinCell(r, l, s) == 0) WinCell(r, l, s) = first;
            if (LossCell(r, l, s) == 0) LossCell(r, l, s) = first;
        }
    }
    r.SpotsNeeded = ClampTo16(maxHands);
}

void CompleteTables(BetStrategyRecord& r) {
    CompleteTable(r, r.BetTableFirst);
    CompleteTable(r, r.BetTableSecond);
}

void StoreStandard(BetStrategyRecord& r, int shuffleHands) {
    // The conversion has to come first: it empties the tables and would wipe out completed cells.
    ConvertStandardTable(r, shuffleHands);
    CompleteTables(r);
}

// The tables are not emptied first. A cell whose text is over 50 units keeps the code the record
// had, as do last bets without a row; a text that is no bet stores 0 and is then filled by
// CompleteTables.
void StoreAdvanced(BetStrategyRecord& r, const std::vector<AdvancedRowText>& rows, int shuffleHands) {
    int spots = 1;
    for (const AdvancedRowText& row : rows) {
        if (row.LastBet < 1 || row.LastBet > kBets) continue;
        for (std::size_t c = 0; c < row.Texts.size(); ++c) {
            // Column 0 of the grid is the first level, matching AdvancedRows.
            const int level = FirstLevel(r) + static_cast<int>(c);
            if (level > kLastLevel) break;
            const int code = SplitX(row.Texts[c]);
            if (code < 0) continue;
            (row.Won ? WinCell(r, level, row.LastBet) : LossCell(r, level, row.LastBet)) =
                static_cast<std::int16_t>(code);
            if (code > 0) spots = std::max(spots, BetHands(code));
        }
    }
    CompleteTables(r);
    r.SpotsNeeded = ClampTo16(std::max(spots, shuffleHands));
}

// The first six rules get the same choice whatever the record holds. The last two depend on
// SameBetAfterPush: with it both are LastBet, without it they are Lost and Won.
void SetLastHandDefaults(BetStrategyRecord& r) {
    for (int i = 0; i < 6; ++i)
        r.LastHandRules[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(LastHandChoice::LastHandStatus);
    const bool push = r.SameBetAfterPush != 0;
    r.LastHandRules[6] = static_cast<std::int16_t>(push ? LastHandChoice::LastBet : LastHandChoice::Lost);
    r.LastHandRules[7] = static_cast<std::int16_t>(push ? LastHandChoice::LastBet : LastHandChoice::Won);
}

const char* LastHandChoiceText(int choice) {
    switch (choice) {
        case 0:
            return "Won";
        case 1:
            return "Lost";
        case 2:
            return "Last Bet";
        case 3:
            return "Last Hand Status";
        default:
            return "";
    }
}

// Searches the texts of LastHandChoiceText, so a choice added there also needs a higher loop limit
// here. Case is ignored, and a text that matches none gives -1.
int LastHandChoiceOf(const std::string& text) {
    for (int choice = 0; choice < 4; ++choice)
        if (EqualsNoCaseAscii(text, LastHandChoiceText(choice))) return choice;
    return -1;
}

}  // namespace ovanta
