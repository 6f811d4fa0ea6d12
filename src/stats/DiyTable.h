#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ovanta {

// Do It Yourself statistics: the whole log summarised per casino visit (or per human seat of a
// multi-player log) in 37 columns, of which the user shows any of numbers 2..36.
inline constexpr int kDiyColumns = 37;
inline constexpr int kDiyChoices = 35;  // check box k shows column k + 2

// The columns of the Log the walk reads; nothing else and no column chosen by the user.
struct DiyLogRow {
    std::optional<char> logbj;
    std::int64_t currentmoney = 0;  // doubled, as every money column
    std::int64_t logmarkers = 0;
    std::int64_t tips = 0;  // the human seat (3..5) in a multi-player session
    std::int64_t logbet = 0;
    std::int64_t logoverunder = 0;
    std::optional<char> logdd;
    std::optional<char> logins;
    std::optional<char> logsidebet;
    std::optional<char> logstat;
    std::int16_t logcasnam = 0;
};

const std::array<std::string, kDiyColumns>& DiyHeaders();
// The captions of the 35 check boxes, and the group each stands in (0 Bankroll .. 4 Hands %).
const std::array<std::string, kDiyChoices>& DiyChoiceCaptions();
int DiyChoiceGroup(int choice);

enum class DiyType : std::uint8_t { Normal, HardDD, SoftDD, Insure, BJ, Side, Surr };
inline constexpr int kDiyTypes = 7;

// The figures of the summary row being built. Money is kept in quarter units (twice the Log's
// doubled amounts), so that the half of a doubled amount stays whole. Counts are 32-bit.
struct DiyAccumulator {
    struct Type {
        std::int64_t Money = 0;
        std::int32_t Decided = 0;
        std::int32_t Pushes = 0;
        std::int32_t Losses = 0;
    };
    std::int64_t Start = 0, Low = 0, High = 0, End = 0;
    std::int64_t LowBet = 0, HighBet = 0, BetSum = 0, Wagered = 0;
    std::int32_t Counted = 0;
    std::int32_t Second = 1;  // counted rows plus one
    std::array<Type, kDiyTypes> Types{};
    std::int32_t WinCount = 0, LossCount = 0, BestWinCount = 0, BestLossCount = 0;
    std::int64_t WinMoney = 0, LossMoney = 0, BestWinMoney = 0, BestLossMoney = 0;
};

// What a walk carries from row to row.
struct DiyWalk {
    std::int64_t PrevNet = 0;     // quarter units
    std::int64_t RunningEnd = 0;  // quarter units
    bool TournamentSeen = false;
    int Seat = 0;  // 0, or 3..5 once a multi-player session was met
};

// NetBankroll of a row (currentmoney less markers), in quarter units.
std::int64_t DiyNet(const DiyLogRow& row);
void ResetDiyRow(DiyAccumulator& acc, std::int64_t net);
// One Log row; false when it is not counted.
bool CountDiyRow(DiyAccumulator& acc, DiyWalk& walk, const DiyLogRow& row);

struct DiySummaryRow {
    std::array<std::string, kDiyColumns> Cells;
    // The number of each cell for sorting; nullopt for a text or empty cell.
    std::array<std::optional<double>, kDiyColumns> Numbers;
};
DiySummaryRow WriteDiyRow(const DiyAccumulator& acc, std::int64_t runningEnd, const std::string& label);

struct DiyTable {
    std::vector<DiySummaryRow> Rows;
    bool MultiPlayer = false;
    bool TournamentSeen = false;
    bool HasTotals = false;
};

// The three walks over the log in IDNL order. casinoName gives the stored 30-character name of
// a casino number (empty when there is none); seatName the 10-character name of seat 3..5.
DiyTable BuildDiyTable(const std::vector<DiyLogRow>& rows,
                       const std::function<std::string(std::int16_t)>& casinoName,
                       const std::function<std::string(int)>& seatName);

// Sorts the rows ascending with the columns as keys in the order given (column numbers, left to
// right): numbers as numbers, text as text, numbers before text.
void SortDiyRows(std::vector<DiySummaryRow>& rows, const std::vector<int>& columnOrder);

}  // namespace ovanta
