/*
 * Turns a stored Over/Under record into the rule used for counting and derives the opening count
 * from that rule, so both overloads share one calculation.
 */
#include "engine/OverUnderRecord.h"

#include <algorithm>

namespace ovanta {

std::int16_t ClampOverUnderDivisor(std::int16_t divisor) {
    return std::clamp<std::int16_t>(divisor, 0, 2);
}

OverUnderCountRule OverUnderCountRuleOf(const OverUnderRecord& record) {
    OverUnderCountRule rule;
    rule.Points = record.OverUnderPoints;
    // Element 0 is unused, so whatever the file holds there is dropped.
    rule.Points[0] = 0;
    rule.CountMode = ClampOverUnderDivisor(record.OverUnderDivisor);
    rule.StartCount = record.OverUnderStartCount;
    rule.StartStep = record.OverUnderStartStep;
    return rule;
}

std::int16_t OverUnderStartingCount(const OverUnderCountRule& rule, int decks) {
    // Start -4 and step -4 at 6 decks give -4 + -4 * 5 = -24; fewer than one deck counts as one.
    const long value =
        static_cast<long>(rule.StartCount) + static_cast<long>(rule.StartStep) * (std::max(decks, 1) - 1);
    return static_cast<std::int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

std::int16_t OverUnderStartingCount(const OverUnderRecord& record, int decks) {
    return OverUnderStartingCount(OverUnderCountRuleOf(record), decks);
}

}  // namespace ovanta
