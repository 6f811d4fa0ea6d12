#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/RecordCodec.h"

namespace ovanta {

// One betting strategy, the single 5007-byte record of "dazazu<n>.ov".
struct BetStrategyRecord {
    static constexpr std::size_t kSize = 5007;
    static constexpr int kRows = 22;               // count rows 0..21
    static constexpr int kPreviousBets = 51;       // previous-bet columns 0..50
    static constexpr std::int16_t kSetEnd = 9999;  // the start card after a set's last entry
    // Stored with the row varying fastest, so the outer index is the previous bet: [column][row].
    using BetTable = std::array<std::array<std::int16_t, kRows>, kPreviousBets>;

    FixedText<12> BetShortName;
    FixedText<26> BetName;
    Reserved<1> Reserved38;
    std::int16_t ShuffleBetUnits = 0;
    std::int16_t ShuffleBetHands = 0;
    std::int16_t SpotsNeeded = 0;
    std::int16_t StartPlayRule = 0;
    std::int16_t StartPlayValue = 0;
    std::int16_t StopPlayRule = 0;
    std::int16_t StopPlayValue = 0;
    Reserved<2> Reserved53;
    std::array<std::int16_t, 12> LastHandRules{};
    Reserved<24> Reserved79;
    BetTable BetTableFirst{};
    BetTable BetTableSecond{};
    std::int16_t CountRowOffset = 0;
    std::int16_t CountRangeEnd = 0;
    Reserved<2> Reserved4595;
    // The standard table: hands and units per hand of count row r at element r + CountRowOffset.
    std::array<std::int16_t, 23> RowHands{};
    std::array<std::int16_t, 23> RowUnits{};
    std::int16_t NoIncreaseAfterLoss = 0;
    std::int16_t NoDecreaseAfterWin = 0;
    Reserved<2> Reserved4693;
    std::int16_t SameBetAfterPush = 0;
    std::int16_t NoLargeIncreases = 0;
    std::int16_t NoLargeDecreases = 0;
    std::int16_t ResetAfterShuffle = 0;
    Reserved<2> Reserved4703;
    // -1: the bet tables are derived from the standard table; 0: they are edited cell by cell.
    std::int16_t StandardTable = 0;
    std::int16_t BetOnRunningCount = 0;
    std::int16_t MultiStrategySet = 0;
    std::array<std::int16_t, 8> SubStrategyNumbers{};
    std::array<std::int16_t, 8> SubStartCards{};
    std::int16_t EnterShoeMultipleTimes = 0;
    std::int16_t CountRangeStart = 0;
    FixedText<260> BetText;

    // Cell of a bet table by count row and previous bet.
    std::int16_t& FirstCell(int row, int previousBet) { return BetTableFirst[previousBet][row]; }
    std::int16_t& SecondCell(int row, int previousBet) { return BetTableSecond[previousBet][row]; }

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.BetShortName);
        v(12, r.BetName);
        v(38, r.Reserved38);
        v(39, r.ShuffleBetUnits);
        v(41, r.ShuffleBetHands);
        v(43, r.SpotsNeeded);
        v(45, r.StartPlayRule);
        v(47, r.StartPlayValue);
        v(49, r.StopPlayRule);
        v(51, r.StopPlayValue);
        v(53, r.Reserved53);
        v(55, r.LastHandRules);
        v(79, r.Reserved79);
        v(103, r.BetTableFirst);
        v(2347, r.BetTableSecond);
        v(4591, r.CountRowOffset);
        v(4593, r.CountRangeEnd);
        v(4595, r.Reserved4595);
        v(4597, r.RowHands);
        v(4643, r.RowUnits);
        v(4689, r.NoIncreaseAfterLoss);
        v(4691, r.NoDecreaseAfterWin);
        v(4693, r.Reserved4693);
        v(4695, r.SameBetAfterPush);
        v(4697, r.NoLargeIncreases);
        v(4699, r.NoLargeDecreases);
        v(4701, r.ResetAfterShuffle);
        v(4703, r.Reserved4703);
        v(4705, r.StandardTable);
        v(4707, r.BetOnRunningCount);
        v(4709, r.MultiStrategySet);
        v(4711, r.SubStrategyNumbers);
        v(4727, r.SubStartCards);
        v(4743, r.EnterShoeMultipleTimes);
        v(4745, r.CountRangeStart);
        v(4747, r.BetText);
    }
};

// Texts no save of ours writes (a file of random bytes, or a record torn by an older version: the
// description lies at the record's end); empty when the record reads as ours.
inline const char* BetStrategyValueDamage(const BetStrategyRecord& record) {
    if (!record.BetShortName.HoldsText() || !record.BetName.HoldsText() || !record.BetText.HoldsText())
        return "its name or description cannot be read";
    return "";
}

}  // namespace ovanta
