/*
 * Turns the log rows of one or more statements into the totals of the statistics tables.
 * RunStatsQuery first collects the distinct bet sizes of all statements, then walks the rows again
 * through AccumulateLogRow. A hand's result is the change in net bankroll since
 * Carry.PrevBankroll, so rows must come in log order and each step must leave that field right for
 * the next. One accumulator serves all statements, so streaks and the split carry run on across
 * them.
 */
#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "stats/LogCodes.h"
#include "stats/StatsAccumulators.h"

// Money accumulators hold quarter units (twice the log's DoubledMoney), so that the half of an odd
// doubled amount (an insurance stake) stays whole.

namespace ovanta {

namespace {

// An equal rise in money and markers leaves the net unchanged, so it shows up in no hand's result.
std::int64_t NetBankroll(const StatsRow& row) {
    return static_cast<std::int64_t>(row.currentmoney) - row.logmarkers;
}

char TextOrN(char c) {
    return c == '\0' ? 'N' : c;
}

// Counts are stored with 100 added: 103 gives slot 28, and 140 is clamped to 25 and gives slot 50.
int CountSlot(std::int16_t stored) {
    return std::clamp(stored - 100, -25, 25) + 25;
}

int CardValue(char c) {
    if (c == 'A') return 1;
    if (c == 'T') return 10;
    if (c >= '2' && c <= '9') return c - '0';
    return 0;
}

void TallyResult(ResultTally& t, std::int64_t result) {
    if (result > 0)
        ++t.Wins;
    else if (result < 0)
        ++t.Losses;
    else
        ++t.Pushes;
}

// Books a finished streak under its length and clears it; 23 hands go to slot 20. It is called on
// each decided hand for the opposite streak, so without the early return slot 0 would fill up.
void CloseStreak(std::int64_t& length, std::int64_t& money, std::array<std::int64_t, kStreakSlots>& counts,
                 std::array<std::int64_t, kStreakSlots>& totals) {
    if (length <= 0) return;
    const auto slot = static_cast<std::size_t>(length > 19 ? 20 : length);
    ++counts[slot];
    totals[slot] += money;
    length = 0;
    money = 0;
}

bool InTournamentSession(const StatsAccumulators& acc, const StatsRow& row) {
    const StatsAccumulators::SessionKey key{row.loguser, row.trip, row.logsession};
    return std::find(acc.TournamentSessions.begin(), acc.TournamentSessions.end(), key) !=
           acc.TournamentSessions.end();
}

void AccumulateFirstTwo(StatsAccumulators& acc, const StatsRow& row, std::int64_t resultQ) {
    const char ins = TextOrN(row.logins);
    const char split = TextOrN(row.logsplit);
    // Whole dollars; insurance adds half the bet, so a logbet of 20 gives 10, or 15 when insured.
    double stake = static_cast<double>(RoundHalfEven(row.logbet / 2.0));
    if (ins != 'N') stake = static_cast<double>(RoundHalfEven(row.logbet / 4.0 + stake));
    const double tenths = static_cast<double>(resultQ) * 2.5;
    if (row.handLength < 4) return;
    const int c1 = CardValue(row.handFirst);
    int c2 = CardValue(row.handSecond);
    const int up = CardValue(row.handLast);
    // A split hand counts as the pair it was split from.
    if (acc.Carry.SplitCarry > 0 || split == 'Y') c2 = c1;
    // A split row takes back its count in HandsDealt and leaves one carry, which the next row uses
    // up. A pair split once thus makes two rows but one hand: the carry goes 0, 1, 0.
    if (acc.Carry.SplitCarry > 0) --acc.Carry.SplitCarry;
    if (split != 'N') {
        acc.Carry.SplitCarry = std::min<std::int64_t>(acc.Carry.SplitCarry + 1, 1 << 20);
        --acc.HandsDealt;
    }
    // Checked only after the carry has moved, so a row with an unreadable card still uses up its
    // part of a split. Going on would index the tables with -1.
    if (c1 == 0 || c2 == 0 || up == 0) return;
    const auto column = static_cast<std::size_t>(up - 1);
    // Two different cards without an ace: 10 and 6 land in row 14.
    if (c1 != c2 && c1 != 1 && c2 != 1) {
        FirstTwoCell& cell = acc.FirstTwoHard[column][static_cast<std::size_t>(c1 + c2 - 2)];
        ++cell.Hands;
        if (tenths > 0) ++cell.Wins;
        if (tenths == 0) ++cell.Pushes;
        cell.Bet += stake;
        cell.Won += tenths;
        return;
    }
    // Pairs take rows 10 (aces) to 19 (tens); an ace with another card takes rows 1 (two) to 9
    // (ten).
    int handRow = 0;
    if (c1 == c2)
        handRow = c1 + 9;
    else
        handRow = (c1 == 1 ? c2 : c1) - 1;
    FirstTwoCell& cell = acc.FirstTwoSoft[column][static_cast<std::size_t>(handRow)];
    if (split == 'N') {
        ++cell.Hands;
        if (tenths > 0) ++cell.Wins;
        if (tenths == 0) ++cell.Pushes;
    }
    cell.Bet += stake;
    cell.Won += tenths;
}

}  // namespace

int BetClassColumn(const std::array<std::int64_t, 11>& classes, std::int64_t bet) {
    for (int k = 0; k < 10; ++k)
        if (classes[static_cast<std::size_t>(k)] == bet) return k;
    return 10;
}

// Keeps the classes distinct and ascending: with 10 and 50 present, 20 goes to slot 1 and 50 moves
// to slot 2. Once ten are held, a smaller newcomer pushes the largest out, and one above them all
// replaces the last.
void AddBetClass(std::int64_t bet, std::array<std::int64_t, 11>& classes, int& n) {
    for (int k = 0; k < n; ++k)
        if (classes[static_cast<std::size_t>(k)] == bet) return;
    int slot = n < 10 ? n : 9;
    for (int i = 0; i < n; ++i) {
        if (classes[static_cast<std::size_t>(i)] > bet) {
            for (int k = 8; k >= i; --k)
                classes[static_cast<std::size_t>(k + 1)] = classes[static_cast<std::size_t>(k)];
            slot = i;
            break;
        }
    }
    classes[static_cast<std::size_t>(slot)] = bet;
    n = std::min(n + 1, 10);
}

// The first row only serves as a baseline, so its bet makes no class. n runs on from one statement
// to the next.
void ScanBetClasses(const StatsQueryRows& rows, std::array<std::int64_t, 11>& classes, int& n) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const char bj = rows[i].logbj;
        if (bj == 'X' || bj == 'C') continue;
        AddBetClass(rows[i].logbet, classes, n);
    }
}

void NoteTournamentRow(StatsAccumulators& acc, const StatsRow& row) {
    if (row.logbj != 'X') return;
    acc.Carry.MultiSeatLog = true;
    if (!InTournamentSession(acc, row))
        acc.TournamentSessions.push_back({row.loguser, row.trip, row.logsession});
}

void AccumulateLogRow(StatsAccumulators& acc, const StatsRow& row, std::int16_t seatOption) {
    if (row.logbj == 'X') {
        NoteTournamentRow(acc, row);
        return;
    }
    if (!CountedHandRow(row.logbj == '\0' ? std::nullopt : std::optional<char>(row.logbj), row.logbet))
        return;

    // tips is a seat number only in a session that holds a tournament row.
    const bool seated = acc.Carry.MultiSeatLog && row.tips > 0 && InTournamentSession(acc, row);
    // The first seated hand fixes the seat for the rest of the run.
    if (acc.StatsSeat == 0 && seated) acc.StatsSeat = (seatOption >= 3 && seatOption <= 5) ? seatOption : 3;
    // Hands of other seats leave before PrevBankroll is updated, so they do not shift the base of
    // the next counted hand.
    if (acc.StatsSeat > 0 && seated && row.tips != acc.StatsSeat) return;

    const std::int64_t net = NetBankroll(row);
    const std::int64_t bet = row.logbet;
    std::int64_t& seatCount = acc.SeatHandCounts[static_cast<std::size_t>(acc.StatsSeat)];
    ++seatCount;
    ++acc.HandsDealt;
    // True a second time when the seat is fixed after unseated hands, because counting moves from
    // slot 0 to the seat's slot. The bet summary and both sums then start over, while HandsDealt
    // runs on.
    if (seatCount == 1) {
        acc.BetStats[kStart] = acc.BetStats[kLow] = acc.BetStats[kHigh] = 2 * bet;
        acc.Carry.BetSum = 0;
        acc.BankrollSum = 0;
    }
    acc.BankrollSum += 2 * net;
    acc.BetStats[kEnd] = 2 * bet;
    acc.Carry.BetSum += 2 * bet;
    acc.BankrollStats[kLow] = std::min(acc.BankrollStats[kLow], 2 * net);
    acc.BankrollStats[kHigh] = std::max(acc.BankrollStats[kHigh], 2 * net);
    acc.Carry.LastBankroll = net;

    std::int64_t result = 0;  // quarter units
    if (bet > 0) {
        acc.BetStats[kLow] = std::min(acc.BetStats[kLow], 2 * bet);
        acc.BetStats[kHigh] = std::max(acc.BetStats[kHigh], 2 * bet);
        const auto j = static_cast<std::size_t>(BetClassColumn(acc.BetClasses, bet));
        const auto s = static_cast<std::size_t>(
            BetClassColumn(acc.BetClasses, row.logoverunder < 0 ? -static_cast<std::int64_t>(row.logoverunder)
                                                                : row.logoverunder));
        // Insurance is still included here. A net going from 2000 to 2030 with a side win of 10
        // gives 2 * (30 - 10) = 40 quarters, or $10.
        result = 2 * ((net - acc.Carry.PrevBankroll) - row.logoverunder);
        const char ins = TextOrN(row.logins);
        const char side = TextOrN(row.logsidebet);
        const char bj = row.logbj;

        // Insurance stakes half the bet and pays 2 to 1: on a $10 bet (logbet 20) it wins 40
        // quarters or loses 20.
        if (ins == 'W') {
            acc.HandTypeMoney[kInsure][j] += 2 * bet;
            ++acc.HandTypeDecided[kInsure][j];
        } else if (ins == 'L') {
            acc.HandTypeMoney[kInsure][j] -= bet;
            ++acc.HandTypeDecided[kInsure][j];
            ++acc.HandTypeLosses[kInsure][j];
        }
        if (side != 'N') {
            acc.HandTypeMoney[kSideBets][s] += 2 * static_cast<std::int64_t>(row.logoverunder);
            ++acc.HandTypeDecided[kSideBets][s];
            if (row.logoverunder < 0) ++acc.HandTypeLosses[kSideBets][s];
        }

        const int tc = CountSlot(row.logcounttrue_before);
        const int rc = CountSlot(row.logcountwhole);
        // A round number outside the table counts everywhere but in the depth tables.
        const bool depthKnown = row.loghand >= 0 && row.loghand < kDepthSlots;
        ResultTally& byClass = acc.BetClass[j];
        ResultTally& byTrue = acc.TrueCount[static_cast<std::size_t>(tc)];
        ResultTally& byRunning = acc.RunningCount[static_cast<std::size_t>(rc)];
        for (ResultTally* t : {&byClass, &byTrue, &byRunning}) {
            TallyResult(*t, result);
            t->Won += result;
            t->Bet += 2 * bet;
            if (bj != 'N') ++t->Blackjacks;
        }
        if (depthKnown) {
            const auto h = static_cast<std::size_t>(row.loghand);
            TallyResult(acc.Depth[h], result);
            acc.Depth[h].Won += result;
            acc.Depth[h].Bet += 2 * bet;
            if (row.logdepth < 1000) {
                acc.DepthCardsSum[h] += row.logdepth;
                acc.DepthDecksSum[h] += row.logdecks;
            }
        }
        if (side != 'N') byClass.Bet += 2 * static_cast<std::int64_t>(row.logoverunder);

        // Streaks; a push neither extends nor ends one.
        if (result > 0) {
            ++acc.WinStreak;
            acc.WinStreakMoney += result;
            CloseStreak(acc.LossStreak, acc.LossStreakMoney, acc.LossStreakCounts, acc.LossStreakTotals);
        } else if (result < 0) {
            ++acc.LossStreak;
            // Loss money is kept positive, so the worst streak is found with max, like the best
            // one.
            acc.LossStreakMoney -= result;
            CloseStreak(acc.WinStreak, acc.WinStreakMoney, acc.WinStreakCounts, acc.WinStreakTotals);
        }
        acc.LongestWinStreak = std::max(acc.LongestWinStreak, acc.WinStreak);
        acc.LongestLossStreak = std::max(acc.LongestLossStreak, acc.LossStreak);
        acc.BestWinStreakMoney = std::max(acc.BestWinStreakMoney, acc.WinStreakMoney);
        acc.WorstLossStreakMoney = std::max(acc.WorstLossStreakMoney, acc.LossStreakMoney);

        // Insurance already has its own row, so it is taken out for the hand-type and first-two
        // tables. This must follow the tallies and streaks, which use the full result. With a $10
        // bet lost and its insurance won the bankroll is level: a push above, but -40 and a lost
        // hand below.
        if (ins == 'W')
            result -= 2 * bet;
        else if (ins == 'L')
            result += bet;

        if (TextOrN(row.logstat) == 'S') {
            acc.HandTypeMoney[kSurr][j] += result;
            ++acc.HandTypeDecided[kSurr][j];
            ++acc.HandTypeLosses[kSurr][j];
        } else if (bj != 'N') {
            acc.HandTypeMoney[kBJ][j] += result;
            if (result > 0) ++acc.HandTypeDecided[kBJ][j];
        } else {
            const char dd = TextOrN(row.logdd);
            const std::size_t r = dd == 'H' ? kHardDD : dd == 'S' ? kSoftDD : kNormal;
            acc.HandTypeMoney[r][j] += result;
            if (result < 0) ++acc.HandTypeLosses[r][j];
            if (result != 0)
                ++acc.HandTypeDecided[r][j];
            else
                ++acc.HandTypePushes[r][j];
        }
    }
    // Set even when the bet was zero, so that money moved on such a row is not credited to the
    // next hand.
    acc.Carry.PrevBankroll = net;
    AccumulateFirstTwo(acc, row, result);
}

// The class scan must finish for all statements before accumulation starts: a new class shifts the
// larger ones, and amounts already stored by column would then stand under the wrong bet.
StatsAccumulators RunStatsQuery(const std::vector<StatsQueryRows>& queries, const StatsCarry& carry,
                                std::int16_t seatOption) {
    StatsAccumulators acc;
    acc.Carry = carry;
    int n = 0;
    for (const StatsQueryRows& rows : queries)
        ScanBetClasses(rows, acc.BetClasses, n);

    for (std::size_t q = 0; q < queries.size(); ++q) {
        const StatsQueryRows& rows = queries[q];
        std::size_t i = 0;
        // Only the first statement sets the bankroll's start, low and high, from its first row not
        // marked C; if it has none, it is passed over.
        if (q == 0) {
            while (i < rows.size() && rows[i].logbj == 'C')
                ++i;
            if (i >= rows.size()) continue;
            const std::int64_t base = NetBankroll(rows[i]);
            acc.BankrollStats[kStart] = acc.BankrollStats[kLow] = acc.BankrollStats[kHigh] = 2 * base;
            acc.Carry.LastBankroll = acc.Carry.PrevBankroll = base;
        }
        if (i >= rows.size()) continue;
        // The first row only gives the bankroll the next hand is measured from; a tournament row
        // there still marks its session's seats.
        NoteTournamentRow(acc, rows[i]);
        // Each statement gets its own base, so a bankroll change between two statements is no
        // hand's result.
        acc.Carry.PrevBankroll = NetBankroll(rows[i]);
        bool zeroStart = acc.Carry.PrevBankroll == 0;
        for (++i; i < rows.size(); ++i) {
            const StatsRow& row = rows[i];
            // Such a row becomes its own base before it is accumulated. After a base of 0, a row
            // with a net of 2000 shows a change of 0, not a win of 2000.
            if ((row.logbj == 'C' || zeroStart) && row.currentmoney != 0)
                acc.Carry.PrevBankroll = NetBankroll(row);
            if (zeroStart) zeroStart = acc.Carry.PrevBankroll == 0;
            AccumulateLogRow(acc, row, seatOption);
        }
    }
    return acc;
}

}  // namespace ovanta
