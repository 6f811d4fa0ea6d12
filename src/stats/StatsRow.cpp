/*
 * Reduces log values to the compact row the statistics use. MakeStatsRow converts a row held in
 * memory, and SetHands condenses the hand text.
 */
#include "stats/StatsRow.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/LogRow.h"

namespace ovanta {

void StatsRow::SetHands(std::string_view hands) {
    const auto first = hands.find_first_not_of(' ');
    // Empty or all blank text resets the fields, clearing an earlier hand.
    if (first == std::string_view::npos) {
        handLength = 0;
        handFirst = handSecond = handLast = '\0';
        return;
    }
    // " AB " becomes "AB": length 2, first 'A', second and last 'B'.
    hands = hands.substr(first, hands.find_last_not_of(' ') - first + 1);
    // Only the length is capped at 255 to fit its byte; handLast still comes from the full text.
    handLength = static_cast<std::uint8_t>(std::min<std::size_t>(hands.size(), 255));
    handFirst = hands[0];
    handSecond = hands.size() > 1 ? hands[1] : '\0';
    handLast = hands.back();
}

StatsRow MakeStatsRow(const LogRow& row) {
    StatsRow r;
    r.currentmoney = ClampTo32(row.currentmoney);
    r.tips = ClampTo32(row.tips);
    r.logmarkers = ClampTo32(row.logmarkers);
    r.logbet = ClampTo32(row.logbet);
    r.logoverunder = ClampTo32(row.logoverunder);
    r.trip = row.trip;
    r.logsession = row.logsession;
    r.loguser = row.loguser;
    r.logcounttrue_before = row.logcounttrue_before;
    r.logcountwhole = row.logcountwhole;
    r.loghand = row.loghand;
    r.logdepth = row.logdepth;
    r.logdecks = row.logdecks;
    // A missing value becomes '\0', as TextColumn in the SQLite read does for NULL.
    const auto text = [](const std::optional<char>& c) { return c ? *c : '\0'; };
    r.logbj = text(row.logbj);
    r.logins = text(row.logins);
    r.logsidebet = text(row.logsidebet);
    r.logdd = text(row.logdd);
    r.logstat = text(row.logstat);
    r.logsplit = text(row.logsplit);
    if (row.Hands) r.SetHands(*row.Hands);
    return r;
}

}  // namespace ovanta
