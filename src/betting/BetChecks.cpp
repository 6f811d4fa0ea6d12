/*
 * Checks typed bets and back-counting rules and answers with a message for the player; nothing is
 * stored here. The cell checks turn one text into a value or a message, while the table checks
 * walk the rows in order and stop at the first failure. Standard cells are parsed as 16-bit
 * numbers, advanced cells go through SplitX.
 */
#include "betting/BetChecks.h"

#include <cstdint>

#include "base/NumberParse.h"
#include "betting/BetCodes.h"

namespace ovanta {

// Zero and negative numbers pass here and are refused later by CheckStandardRows. Units have no
// upper limit in this check either, as the limit of 50 is on units times hands.
StandardCellCheck CheckStandardCell(std::string_view text, int column, int maxHands) {
    const auto value = ParseNumber<std::int16_t>(text);
    if (!value) return {std::nullopt, "Invalid numeric"};
    if (column == 2 && *value > maxHands)
        return {std::nullopt,
                maxHands == 3 ? "Cannot play more than three hands" : "Cannot play more than seven hands"};
    return {*value, {}};
}

CodeCheck CheckAdvancedCell(std::string_view text) {
    const int code = SplitX(text);
    // "8x5" gives 0, as a table has 7 hands at most; "2x30" gives a negative code, as its total is
    // 60.
    if (code == 0) return {0, "Invalid input"};
    if (code < 0) return {-1, "Total bet in a round cannot exceed 50 units"};
    return {code, {}};
}

TableCheck CheckStandardRows(const std::vector<std::pair<std::string, std::string>>& unitsHands) {
    for (std::size_t i = 0; i < unitsHands.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const auto units = ParseNumber<std::int16_t>(unitsHands[i].first);
        const auto hands = ParseNumber<std::int16_t>(unitsHands[i].second);
        if (!units || !hands) return {row, "Non-numeric cell."};
        if (*units < 1) return {row, "Must bet at least one unit without using an advanced strategy."};
        if (*hands < 1) return {row, "Must play at least one hand without using an advanced strategy."};
        // Both factors fit 16 bits, so their product stays near 1.07 billion at most and cannot
        // overflow an int.
        if (*units * *hands > kMaxRoundUnits) return {row, "Cannot bet more than 50 units in one round."};
    }
    return {};
}

// SplitX turns a plain "0" into 0, the code for no entry, which CompleteTables would then fill
// from another row. Cells with an x and texts that are no number are passed over here.
std::optional<CellPosition> FindCellBelowOneUnit(const std::vector<AdvancedRowText>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].Texts.size(); ++c) {
            const std::string& text = rows[r].Texts[c];
            if (text.find_first_of("xX") != std::string::npos || !IsNumeric(text)) continue;
            const auto value = ParseNumber<std::int32_t>(text);
            if (value && *value < 1) return CellPosition{static_cast<int>(r), static_cast<int>(c)};
        }
    }
    return std::nullopt;
}

// Going by the messages, positions 0 to 4 are OFF, SHUFFLE, hand number, running count and true
// count. Equal values fail as well: starting at +2 and stopping at +2 is refused. Mixed pairs such
// as a count start with a hand-number stop pass.
std::string CheckWonging(int s, int t, int startValue, int stopValue) {
    if (s == 0 && t != 0) return "If Start Play is set to OFF then Stop Play must be set to OFF.";
    if (t == 0 && s != 0) return "If Stop Play is set to OFF then Start Play must be set to OFF.";
    if (s == 1 && t == 1) return "Start Play and Stop Play cannot both be set to SHUFFLE.";
    if ((s == 3 && t == 4) || (s == 4 && t == 3))
        return "Start Play and Stop Play cannot bet set to different Count methods (RC vs. TC.)";
    if (s == 3 && t == 3 && stopValue >= startValue)
        return "Stop Play must be set to a lower RC than Start Play.";
    if (s == 4 && t == 4 && stopValue >= startValue)
        return "Stop Play must be set to a lower TC than Start Play.";
    if (s == 2 && t == 2 && stopValue <= startValue)
        return "Start Play must be set to a lower Hand Number than Stop Play.";
    return {};
}

}  // namespace ovanta
