/*
 * Condenses log rows into summary rows of formatted cells with matching sort numbers.
 * BuildDiyTable walks the rows, CountDiyRow books each one in an accumulator, and WriteDiyRow
 * turns the accumulator into cells. A hand's result is not read from the log but derived from the
 * change in net bankroll since the last counted row, which DiyWalk carries; rows must therefore
 * arrive in log order, and a walk needs its starting net before the first count. Amounts stay in
 * quarter units until they are written.
 */
#include "stats/DiyTable.h"

#include <algorithm>
#include <cctype>

#include "base/Format.h"
#include "base/Money.h"
#include "base/Rounding.h"

namespace ovanta {

namespace {

// A missing letter becomes '\0' and so matches no code. The cast to unsigned char is needed
// because toupper is undefined for negative values other than EOF.
char Upper(std::optional<char> c) {
    return c ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : '\0';
}

bool IsCheckpoint(const DiyLogRow& r) {
    return Upper(r.logbj) == 'C';
}

// Stops at INT32_MAX, since signed overflow would be undefined.
void Add32(std::int32_t& counter) {
    if (counter < INT32_MAX) ++counter;
}

// The order of the tests decides: surrender goes before everything else, then any logbj other than
// 'N', a missing one included, counts as BJ, and only then is the double looked at. Insure and
// Side are never returned; CountDiyRow books them separately.
DiyType PlayType(const DiyLogRow& r) {
    if (Upper(r.logstat) == 'S') return DiyType::Surr;
    if (Upper(r.logbj) != 'N') return DiyType::BJ;
    if (Upper(r.logdd) == 'H') return DiyType::HardDD;
    if (Upper(r.logdd) == 'S') return DiyType::SoftDD;
    return DiyType::Normal;
}

DiyAccumulator::Type& Of(DiyAccumulator& acc, DiyType type) {
    return acc.Types[static_cast<std::size_t>(type)];
}

// A quarter-unit amount as the grid shows money.
std::string MoneyText(std::int64_t quarters) {
    return FormatNumber(Money::FromRaw(quarters * (Money::kScale / 4)), "######0");
}

}  // namespace

const std::array<std::string, kDiyColumns>& DiyHeaders() {
    static const std::array<std::string, kDiyColumns> headers{
        "Casino",    "Hands",     "Start",     "Min Bank", "Max Bank", "End Bank", "Won",   "Min Bet",
        "Max Bet",   "Avg Bet",   "$Normal",   "$Hard DD", "$Soft DD", "$Insure",  "$BJ",   "$Side",
        "$Surr",     "#Normal",   "#Hard DD",  "#Soft DD", "#Insure",  "#BJ",      "#Side", "#Surr",
        "%Normal",   "%Hard DD",  "%Soft DD",  "%Insure",  "%BJ",      "%Side",    "%Surr", "+Streak #",
        "-Streak #", "+Streak $", "-Streak $", "Wagered",  "Win Rate"};
    return headers;
}

const std::array<std::string, kDiyChoices>& DiyChoiceCaptions() {
    static const std::array<std::string, kDiyChoices> captions{
        "Start",     "Minimum",   "Maximum",   "End",       "Won/Lost",  "Min Bet",   "Max Bet",
        "Avg Bet",   "Normal",    "Hard DD",   "Soft DD",   "Insurance", "Blackjack", "Side Bets",
        "Surrender", "Normal",    "Hard DD",   "Soft DD",   "Insurance", "Blackjack", "Side Bets",
        "Surrender", "Normal",    "Hard DD",   "Soft DD",   "Insurance", "Blackjack", "Side Bets",
        "Surrender", "+Streak #", "-Streak #", "+Streak $", "-Streak $", "Wagered",   "Win Rate"};
    return captions;
}

// The tests narrow from both ends, so their order matters. Choice 30 fails the first test, passes
// the second through its upper bound and lands in group 1; choice 33 is already caught by the
// first.
int DiyChoiceGroup(int choice) {
    if (choice <= 4 || choice >= 33) return 0;  // Bankroll
    if (choice <= 7 || choice >= 29) return 1;  // Bets/Streaks
    if (choice <= 14) return 2;                 // Hands $
    if (choice <= 21) return 3;                 // Hands #
    return 4;                                   // Hands %
}

// The amounts are stored doubled, so doubling again gives quarters: a currentmoney of 201 with no
// markers is 402 quarters, or 100.50.
std::int64_t DiyNet(const DiyLogRow& row) {
    return 2 * (row.currentmoney - row.logmarkers);
}

void ResetDiyRow(DiyAccumulator& acc, std::int64_t net) {
    acc = DiyAccumulator{};
    acc.Start = acc.Low = acc.High = acc.End = net;
}

// A row that is not counted leaves the accumulator and PrevNet as they were, though it may still
// change TournamentSeen or Seat in the walk.
bool CountDiyRow(DiyAccumulator& acc, DiyWalk& walk, const DiyLogRow& row) {
    const char kind = Upper(row.logbj);
    if (kind == 'X') {
        walk.TournamentSeen = true;
        return false;
    }
    if (kind == 'C') return false;
    // After an 'X' row, the first positive tips value ties a walk without a seat to seat 3,
    // whatever that value is. A row with tips 4 therefore triggers the switch and is then skipped
    // by the next test.
    if (walk.Seat == 0 && walk.TournamentSeen && row.tips > 0) walk.Seat = 3;
    if (walk.Seat != 0 && row.tips != walk.Seat) return false;

    const std::int64_t bet = 2 * row.logbet;
    const std::int64_t overUnder = 2 * row.logoverunder;
    Add32(acc.Counted);
    Add32(acc.Second);
    // Second starts at 1, so it is 2 exactly on the first counted row after a reset. Without this
    // seeding the minimum would stay at the initial 0.
    if (acc.Second == 2) acc.LowBet = acc.HighBet = bet;
    const std::int64_t net = DiyNet(row);
    acc.Low = std::min(acc.Low, net);
    acc.High = std::max(acc.High, net);
    walk.RunningEnd = net;

    std::int64_t result = 0;
    if (row.logbet > 0) {
        acc.LowBet = std::min(acc.LowBet, bet);
        acc.HighBet = std::max(acc.HighBet, bet);
        acc.BetSum += bet;
        const char dd = Upper(row.logdd);
        const char ins = Upper(row.logins);
        const bool sideBet = row.logsidebet && Upper(row.logsidebet) != 'N';
        acc.Wagered += bet;
        // A double stakes the bet again and insurance half of it. A logbet of 20 is 40 quarters;
        // with a hard double and insurance, 40 + 40 + 20 = 100 quarters are wagered.
        if (dd == 'H' || dd == 'S') acc.Wagered += bet;
        if (ins == 'W' || ins == 'L') acc.Wagered += bet / 2;
        // The Log keeps only the side bet's outcome: its size stands for the stake.
        if (sideBet) acc.Wagered += overUnder < 0 ? -overUnder : overUnder;
        std::int64_t adjustment = 0;
        // Insurance pays 2:1 on half the bet, so a win brings the full bet and a loss costs half.
        // The adjustment takes that amount back out of the hand's own result.
        if (ins == 'W') {
            Of(acc, DiyType::Insure).Money += bet;
            Add32(Of(acc, DiyType::Insure).Decided);
            adjustment = -bet;
        } else if (ins == 'L') {
            Of(acc, DiyType::Insure).Money -= bet / 2;
            Add32(Of(acc, DiyType::Insure).Decided);
            Add32(Of(acc, DiyType::Insure).Losses);
            adjustment = bet / 2;
        }
        if (sideBet) {
            DiyAccumulator::Type& side = Of(acc, DiyType::Side);
            side.Money += overUnder;
            Add32(side.Decided);
            if (overUnder < 0) Add32(side.Losses);
        }
        // What remains of the change in net after insurance and side bet belongs to the hand. With
        // a bet of 40 quarters, a lost hand and won insurance leave net unchanged: 0 - 40 gives a
        // result of -40, while Insure has received +40.
        result = net + adjustment - walk.PrevNet - overUnder;
        DiyAccumulator::Type& type = Of(acc, PlayType(row));
        type.Money += result;
        switch (PlayType(row)) {
            case DiyType::Surr:
                // Each surrender is both decided and lost, so its win percentage comes out as 0.
                Add32(type.Decided);
                Add32(type.Losses);
                break;
            case DiyType::BJ:
                // A blackjack enters the count only when it gains money; its Money total takes the
                // result either way.
                if (result > 0) Add32(type.Decided);
                break;
            default:
                if (result < 0) Add32(type.Losses);
                if (result == 0) Add32(type.Pushes);
                if (result != 0) Add32(type.Decided);
                break;
        }
    }
    // The sign of result picks the streak, but step, which still includes insurance, supplies the
    // amount. In the insured loss above the losing streak grows by one hand and by no money. A
    // result of 0, from a push or a row without a bet, leaves both streaks running.
    const std::int64_t step = net - walk.PrevNet - overUnder;
    if (result > 0) {
        Add32(acc.WinCount);
        acc.WinMoney += step;
        acc.LossCount = 0;
        acc.LossMoney = 0;
    } else if (result < 0) {
        Add32(acc.LossCount);
        acc.LossMoney -= step;
        acc.WinCount = 0;
        acc.WinMoney = 0;
    }
    acc.BestWinCount = std::max(acc.BestWinCount, acc.WinCount);
    acc.BestLossCount = std::max(acc.BestLossCount, acc.LossCount);
    acc.BestWinMoney = std::max(acc.BestWinMoney, acc.WinMoney);
    acc.BestLossMoney = std::max(acc.BestLossMoney, acc.LossMoney);
    // This advances on rows without a bet as well, so money moved there is not charged to the next
    // hand.
    walk.PrevNet = net;
    return true;
}

// The end figure comes from runningEnd because acc.End keeps the value set at the reset. A cell
// that is not written stays empty and has no number, which places it after the numbers when
// sorting.
DiySummaryRow WriteDiyRow(const DiyAccumulator& acc, std::int64_t runningEnd, const std::string& label) {
    DiySummaryRow row;
    const auto money = [&](int column, std::int64_t quarters) {
        row.Cells[static_cast<std::size_t>(column)] = MoneyText(quarters);
        row.Numbers[static_cast<std::size_t>(column)] = static_cast<double>(quarters) / 4;
    };
    const auto count = [&](int column, std::int64_t n) {
        row.Cells[static_cast<std::size_t>(column)] = std::to_string(n);
        row.Numbers[static_cast<std::size_t>(column)] = static_cast<double>(n);
    };
    const std::int64_t end = runningEnd;
    row.Cells[0] = label;
    count(1, acc.Counted);
    money(2, acc.Start);
    money(3, acc.Low);
    money(4, acc.High);
    money(5, end);
    money(6, end - acc.Start);
    money(7, acc.LowBet);
    money(8, acc.HighBet);
    if (acc.Second < 2) {
        count(9, 0);
    } else {
        // Second less one is the number of counted rows, and the 4 turns quarters into whole
        // units: bets of 240 quarters over three rows give 240 / 12 = 20.
        const std::int64_t divisor = 4 * (std::int64_t{acc.Second} - 1);
        row.Cells[9] =
            FormatNumber(static_cast<double>(acc.BetSum) / static_cast<double>(divisor), "######0");
        row.Numbers[9] = static_cast<double>(acc.BetSum) / static_cast<double>(divisor);
    }
    for (int t = 0; t < kDiyTypes; ++t) {
        const DiyAccumulator::Type& type = acc.Types[static_cast<std::size_t>(t)];
        money(10 + t, type.Money);
        count(17 + t, std::int64_t{type.Pushes} + type.Decided);
        if (type.Decided > 0) {
            // The share is rounded to four places before it is stored, so sorting uses the rounded
            // value. One loss in three decided gives 0.6667. With nothing decided the cell stays
            // empty, which also avoids dividing by zero.
            const double share = static_cast<double>(RoundHalfEven(
                                     (1.0 - static_cast<double>(type.Losses) / type.Decided) * 10000)) /
                                 10000;
            row.Cells[static_cast<std::size_t>(24 + t)] = FormatNumber(share, "percent");
            row.Numbers[static_cast<std::size_t>(24 + t)] = share;
        }
    }
    count(31, acc.BestWinCount);
    count(32, acc.BestLossCount);
    money(33, acc.BestWinMoney);
    money(34, acc.BestLossMoney);
    money(35, acc.Wagered);
    if (acc.Wagered != 0) {
        const double rate = static_cast<double>(end - acc.Start) / static_cast<double>(acc.Wagered);
        row.Cells[36] = FormatNumber(rate, "###.##%");
        row.Numbers[36] = rate;
    } else {
        count(36, 0);
    }
    return row;
}

DiyTable BuildDiyTable(const std::vector<DiyLogRow>& rows,
                       const std::function<std::string(std::int16_t)>& casinoName,
                       const std::function<std::string(int)>& seatName) {
    DiyTable table;
    if (rows.empty()) return table;
    // Either callback may be empty; calling an empty std::function would throw, so an empty name
    // stands in.
    const auto name = [&](std::int16_t casino) { return casinoName ? casinoName(casino) : std::string(); };
    const auto labelFor = [&](const DiyWalk& walk, const std::string& casino) {
        if (walk.Seat == 0) return casino + " ";
        return seatName ? seatName(walk.Seat) : std::string();
    };
    const auto write = [&](const DiyAccumulator& acc, const DiyWalk& walk, const std::string& label) {
        // Nothing is written for a stretch without counted rows, such as a visit that holds no
        // hands.
        if (acc.Counted > 0) table.Rows.push_back(WriteDiyRow(acc, walk.RunningEnd, label));
    };

    // Walks from the first row, which only sets the starting figures.
    const auto walkFrom = [&](DiyWalk& walk, DiyAccumulator& acc) {
        ResetDiyRow(acc, DiyNet(rows[0]));
        walk.PrevNet = walk.RunningEnd = DiyNet(rows[0]);
    };

    DiyWalk walk;
    DiyAccumulator acc;
    walkFrom(walk, acc);
    std::string casino = IsCheckpoint(rows[0]) ? name(rows[0].logcasnam) : std::string();
    for (std::size_t i = 1; i < rows.size();) {
        if (!IsCheckpoint(rows[i])) {
            CountDiyRow(acc, walk, rows[i++]);
            continue;
        }
        // Once a seat is set, checkpoints no longer close a summary row, so seat 3 runs on to the
        // end of the log in one row.
        if (walk.Seat != 0) {
            ++i;
            continue;
        }
        write(acc, walk, labelFor(walk, casino));
        // Keeps the write after the loop from repeating this row when the log ends in checkpoints.
        acc.Counted = 0;
        // A run of checkpoints counts as one break, and the last of them names the casino.
        while (i < rows.size() && IsCheckpoint(rows[i]))
            casino = name(rows[i++].logcasnam);
        if (i >= rows.size()) break;
        // The new summary row starts from where the last one ended, not from the fresh bankroll.
        const std::int64_t start = walk.RunningEnd;
        // The reset leaves walk.PrevNet alone, so the first hand of the new visit is still
        // measured against the last row counted before the checkpoint.
        ResetDiyRow(acc, DiyNet(rows[i]));
        acc.Start = start;
        acc.Low = std::min(acc.Low, start);
        acc.High = std::max(acc.High, start);
        walk.RunningEnd = DiyNet(rows[i]);
        CountDiyRow(acc, walk, rows[i++]);
    }
    write(acc, walk, labelFor(walk, casino));
    table.TournamentSeen = walk.TournamentSeen;

    // Seat 3 already has its row from the walk above. Seats 4 and 5 each walk the log again from
    // the first row, reusing acc because walkFrom resets it, and no totals are added.
    if (walk.Seat != 0) {
        table.MultiPlayer = true;
        for (const int seat : {4, 5}) {
            DiyWalk seatWalk;
            seatWalk.Seat = seat;
            seatWalk.TournamentSeen = true;
            walkFrom(seatWalk, acc);
            for (std::size_t i = 1; i < rows.size(); ++i)
                if (!IsCheckpoint(rows[i])) CountDiyRow(acc, seatWalk, rows[i]);
            write(acc, seatWalk, labelFor(seatWalk, casino));
        }
        return table;
    }

    // The totals: streaks do not run across a checkpoint.
    DiyWalk totals;
    totals.TournamentSeen = walk.TournamentSeen;
    walkFrom(totals, acc);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        CountDiyRow(acc, totals, rows[i]);
        if (IsCheckpoint(rows[i])) {
            // Only the running streaks are cleared; the best ones found so far stay.
            acc.WinCount = acc.LossCount = 0;
            acc.WinMoney = acc.LossMoney = 0;
        }
    }
    const std::size_t before = table.Rows.size();
    write(acc, totals, "TOTALS ");
    table.HasTotals = table.Rows.size() > before;
    return table;
}

// The first key column that differs decides. Column numbers out of range are skipped, and rows
// equal in the remaining keys keep their previous order because the sort is stable.
void SortDiyRows(std::vector<DiySummaryRow>& rows, const std::vector<int>& columnOrder) {
    const auto less = [&](const DiySummaryRow& a, const DiySummaryRow& b) {
        for (const int column : columnOrder) {
            if (column < 0 || column >= kDiyColumns) continue;
            const std::size_t c = static_cast<std::size_t>(column);
            const auto& x = a.Numbers[c];
            const auto& y = b.Numbers[c];
            if (x && y) {
                if (*x != *y) return *x < *y;
            } else if (x.has_value() != y.has_value()) {
                return x.has_value();
            } else if (a.Cells[c] != b.Cells[c]) {
                return a.Cells[c] < b.Cells[c];
            }
        }
        return false;
    };
    std::stable_sort(rows.begin(), rows.end(), less);
}

}  // namespace ovanta
