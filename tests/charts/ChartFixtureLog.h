/*
 * Builds the rows in one pass: a start row for each session, its hands after it, and for one
 * player a tournament at the end. A single generator feeds all the random choices, so an added or
 * moved draw changes the rows that come after it. Amounts are doubled, which keeps half dollars
 * whole, and money and markers run on through a player's trips and sessions.
 */
#pragma once

// A seeded log for the chart window's tests: two players with trips and sessions, a fresh
// bankroll's opening row, checkpoints, markers, side bets, running error codes, shoes of rounds
// and a tournament of three humans with its seat rows.

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/LogRow.h"

namespace ovanta::test {

inline std::vector<LogRow> ChartFixtureRows(std::uint32_t seed) {
    std::mt19937 rng(seed);
    // Both ends are included: pick(-6, 9) takes the draw modulo 16. hi must not be below lo, or
    // the modulus can become 0.
    const auto pick = [&](int lo, int hi) {
        return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    };
    std::vector<LogRow> rows;
    for (std::int16_t player : {2, 3}) {
        std::int64_t money = 2 * 2000;  // doubled
        std::int64_t markers = 0;
        // Set anew for each player, so the opening row follows only a player's first start row.
        bool opened = false;
        for (std::int32_t trip = 1; trip <= 2; ++trip) {
            for (std::int32_t session = 1; session <= 3; ++session) {
                LogRow start;
                start.loguser = player;
                start.trip = trip;
                start.logsession = session;
                start.logbj = 'C';
                start.currentmoney = money;
                start.logmarkers = markers;
                start.logsidebet = 'N';
                rows.push_back(start);
                if (!opened) {
                    // A fresh bankroll: no bet, counts and round left at the data base's 0.
                    LogRow opening = start;
                    opening.logbj = 'N';
                    rows.push_back(opening);
                    opened = true;
                }
                // Decisions and errors per kind this session, for the running codes.
                std::array<int, 16> decisions{}, errors{};
                int checked = 0, right = 0;
                int round = 0;
                const int hands = pick(40, 90);
                for (int h = 0; h < hands; ++h) {
                    // A new shoe begins about once in 25 hands. The first hand of a session takes
                    // no draw here, as the left side already decides.
                    if (round == 0 || pick(0, 24) == 0) round = 0;
                    ++round;
                    const int count = pick(-6, 9);
                    LogRow r = start;
                    r.logbj = pick(0, 20) == 0 ? '3' : 'N';
                    // Ten dollars, doubled, times the count held to 1..8: a count of 5 bets 100, a
                    // count of -6 bets 20.
                    const std::int64_t bet = 2 * 10 * std::max(1, std::min(count, 8));
                    r.logbet = bet;
                    std::int64_t result = 0;
                    switch (pick(0, 9)) {
                        case 0:
                        case 1:
                        case 2:
                        case 3:
                            result = bet;
                            break;
                        case 4:
                        case 5:
                        case 6:
                        case 7:
                            result = -bet;
                            break;
                        case 8:
                            result = 0;
                            break;
                        default:
                            result = -2 * bet;
                            break;
                    }
                    // Replaces the drawn result, whatever it was: a bet of 20 pays 30. Bets are
                    // multiples of 20, so neither this nor the quarter added below loses a
                    // fraction.
                    if (r.logbj == '3') result = bet * 3 / 2;
                    if (count > 2) result += bet / 4;  // a little edge at high counts
                    r.logsidebet = 'N';
                    r.logoverunder = 0;
                    if (pick(0, 3) == 0) {
                        r.logsidebet = pick(0, 1) == 0 ? '8' : '9';
                        r.logoverunder = pick(0, 1) == 0 ? 10 : -10;
                    }
                    if (h == hands / 2 && session == 2) markers += 1000;  // a marker of 500
                    // The marker goes into the money on the same hand as into markers, so money
                    // less markers moves only by results and side bets. The condition must stay
                    // the same as the one above.
                    money += result + r.logoverunder + (h == hands / 2 && session == 2 ? 1000 : 0);
                    r.currentmoney = money;
                    r.logmarkers = markers;
                    // Counts are stored 100 too high, so -6 becomes 94.
                    r.logcounttrue_before = static_cast<std::int16_t>(count + 100);
                    r.LogCountTrue = static_cast<std::int16_t>(count + pick(-1, 1) + 100);
                    r.logcountwhole = static_cast<std::int16_t>(count * 3 + pick(-2, 2) + 100);
                    r.loghand = static_cast<std::int16_t>(round);
                    // Kind 7 is left out and keeps 0; index 0 is for the share of right decisions.
                    // The codes are percentages over the session so far, one error in three
                    // decisions giving 33. Each hand's row gets all of them, so the last one sums
                    // up its session.
                    for (int kind : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}) {
                        if (pick(0, 2) == 0) {
                            ++decisions[static_cast<std::size_t>(kind)];
                            ++checked;
                            // Errors get rarer as the kind goes up: one in 8 for kind 1, one in 21
                            // for kind 14.
                            if (pick(0, 6 + kind) == 0)
                                ++errors[static_cast<std::size_t>(kind)];
                            else
                                ++right;
                        }
                        const int d = decisions[static_cast<std::size_t>(kind)];
                        r.LogErrArray[static_cast<std::size_t>(kind)] =
                            static_cast<char>(d == 0 ? 0 : 100 * errors[static_cast<std::size_t>(kind)] / d);
                    }
                    r.LogErrArray[0] = static_cast<char>(checked == 0 ? 0 : 100 * right / checked);
                    rows.push_back(r);
                }
                if (player == 2 && trip == 2 && session == 3) {
                    // A tournament of three humans at seats 3, 4 and 5.
                    LogRow begin = start;
                    begin.logsession = 4;
                    begin.currentmoney = markers + 2 * 1000;
                    rows.push_back(begin);
                    std::array<std::int64_t, 6> seats{};
                    seats.fill(2 * 1000);
                    for (int t = 0; t <= 8; ++t) {
                        LogRow x = begin;
                        x.logbj = 'X';
                        x.currentmoney = 0;
                        x.logseatsmoney = seats;
                        rows.push_back(x);
                        // The seats move after the row is stored, so the first of the nine rows
                        // holds the starting 2000. The odd 1 is half a dollar, and no seat falls
                        // below 0.
                        for (std::int64_t& seat : seats)
                            seat =
                                std::max<std::int64_t>(0, seat + 2 * 25 * pick(-6, 6) + (pick(0, 1) ? 1 : 0));
                    }
                }
            }
        }
    }
    return rows;
}

}  // namespace ovanta::test
