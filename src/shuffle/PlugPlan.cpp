/*
 * Turns the Plug dialog's grid into plug steps. FirstPlugRow proposes the opening row,
 * ParsePlugCell reads a typed cell, and CheckPlugPlan validates the rows while working out how
 * many cards each plug moves. The first broken rule ends the check with a message and no plugs.
 */
#include "shuffle/PlugPlan.h"

#include <algorithm>
#include <cmath>

#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

// In percent the grab is 100 minus the rounded share left behind: 13 lifted and 39 left give 100 -
// 75 = 25. With no cards at all the grab is 0, which avoids a division by zero.
PlugRow FirstPlugRow(int cardsLifted, int cardsLeft, int plugPosition, bool grabByCards) {
    const int total = cardsLifted + cardsLeft;
    PlugRow row;
    row.Plug = plugPosition;
    if (grabByCards)
        row.Grab = total - cardsLeft;
    else
        row.Grab = total == 0 ? 0 : 100 - RoundToInt(static_cast<double>(cardsLeft) / total * 100);
    return row;
}

PlugPlanResult CheckPlugPlan(const std::vector<PlugRow>& rows, int total, bool grabByCards,
                             bool plugByCards) {
    PlugPlanResult result;
    const int n = static_cast<int>(rows.size());
    long grabbed = 0;   // G
    long percents = 0;  // Q
    int left = total;   // L
    for (int i = 1; i <= n; ++i) {
        const PlugRow& row = rows[static_cast<std::size_t>(i - 1)];
        const std::string name = "Plug " + std::to_string(i);
        if (!row.Plug) return {name + " has no plug position.", {}};
        std::optional<int> grab = row.Grab;
        // Only the last row may leave its grab empty; after a single row of 60 % it becomes 40.
        if (!grab) {
            if (i != n) return {name + " has no grab.", {}};
            grab = static_cast<int>(grabByCards ? total - grabbed : 100 - grabbed);
        }
        const int plug = std::min(*row.Plug, 32000);
        grabbed += *grab;
        PlugStep step;
        if (grabByCards) {
            step.GrabPercent = total <= 0 ? 100 : static_cast<int>(DivideRoundHalfEven(grabbed * 100, total));
        } else {
            // Nothing is left to take a share of once 100 % is used up.
            if (percents >= 100) return {"You are grabbing more than 100% from the from-pile", {}};
            // Typed percents are shares of the full pile, the step's percent is a share of what
            // remains: 50, 25, 25 become 50, 50, 100 and take 26, 13 and 13 of 52 cards.
            step.GrabPercent =
                static_cast<int>(DivideRoundHalfEven(static_cast<long>(*grab) * 100, 100 - percents));
        }
        percents += *grab;
        step.Position = plug;
        int cards =
            grabByCards
                ? *grab
                : static_cast<int>(DivideRoundHalfEven(static_cast<long>(left) * step.GrabPercent, 100));
        // A grab that would leave fewer than three cards behind takes them all.
        if (left - cards < 3) cards = left;
        cards = std::clamp(cards, 0, std::max(left, 0));
        step.Cards = cards;
        left -= cards;
        if (!plugByCards && plug > 100) return {"You cannot have a number greater than 100%", {}};
        result.Plugs.push_back(step);
    }
    if (grabByCards) {
        // Needs the sum of all rows, so it waits until after the loop. One plug alone may take
        // less than the whole pile.
        if (grabbed > total)
            return {"You are grabbing more cards from the from-pile than are in the from-pile", {}};
        if (n != 1 && grabbed < total) return {"A multi-plug must use all of the from-pile", {}};
    } else {
        // Catches rows such as 60 and 50: the loop lets the second pass because only 60 % was used
        // before it.
        if (grabbed >= 101) return {"You are grabbing more than 100% from the from-pile", {}};
        if (n != 1 && grabbed < 100) return {"A multi-plug must use all of the from-pile", {}};
    }
    return result;
}

std::optional<int> ParsePlugCell(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != '%') s += c;
    const auto value = ParseNumber<double>(s);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // The cap keeps the conversion to int in range for huge numbers.
    return static_cast<int>(std::min(std::abs(std::trunc(*value)), 32767.0));
}

}  // namespace ovanta
