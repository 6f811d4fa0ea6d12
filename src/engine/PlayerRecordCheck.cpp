/*
 * Checks a player record's table settings and returns the first failure as a user message. A rule
 * table covers the single-valued settings, then a loop walks the table limits in pairs. Both build
 * their text through one helper, so the order of the checks decides which failure the user sees.
 */
#include "engine/PlayerRecordCheck.h"

#include <cstddef>
#include <cstdint>

namespace ovanta {

namespace {

struct RangeRule {
    const char* label;  // as the user knows the setting
    const char* field;  // as the record names it
    std::int32_t low;
    std::int32_t high;
    std::int32_t value;
};

std::string OutOfRange(const PlayerRecord& record, const std::string& label, const std::string& field,
                       std::int32_t value, const std::string& allowed) {
    return "The player " + record.PlayerName.Trimmed() + " cannot be started: the stored " + label + " (" +
           field + ") is " + std::to_string(value) + ", but it must be " + allowed +
           ". The player's record is damaged; choose another player or make a New User.";
}

}  // namespace

std::string CheckPlayerRecordRanges(const PlayerRecord& record) {
    // The rows copy the record's values, so the table is built anew on each call. Both bounds are
    // inclusive: 8 decks pass, 9 do not.
    const RangeRule rules[] = {
        {"table format", "TableFormat", 0, 7, record.TableFormat},  // 7: the tournament table
        {"table size", "SizeClass", 0, 3, record.SizeClass},
        {"number of decks", "Decks", 0, 8, record.Decks},
        {"number of players", "Players", 0, 7, record.Players},
        {"table limit choice", "LimitChoice", 0, 5, record.LimitChoice},
        {"burn card count", "BurnCards", 0, 52, record.BurnCards},
    };
    for (const RangeRule& rule : rules) {
        if (rule.value < rule.low || rule.value > rule.high)
            return OutOfRange(record, rule.label, rule.field, rule.value,
                              std::to_string(rule.low) + " to " + std::to_string(rule.high));
    }
    // An even index holds a minimum and the next one its maximum. Testing k + 1 keeps the second
    // read inside the list, also when it is empty.
    for (std::size_t k = 0; k + 1 < record.TableLimits.size(); k += 2) {
        const std::int32_t minimum = record.TableLimits[k];
        const std::int32_t maximum = record.TableLimits[k + 1];
        const std::string field = "TableLimits(" + std::to_string(k) + ")";
        if (minimum < 0) return OutOfRange(record, "table minimum", field, minimum, "0 or more");
        // A maximum of 0 passes beside any valid minimum: 25 with 0 is accepted, 25 with 10 is
        // not.
        if (maximum < 0 || (maximum != 0 && maximum < minimum))
            return OutOfRange(record, "table maximum", "TableLimits(" + std::to_string(k + 1) + ")", maximum,
                              "0 or at least the minimum of " + std::to_string(minimum));
    }
    return {};
}

}  // namespace ovanta
