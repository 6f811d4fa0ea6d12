#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ovanta {

// One plug of a (multi-)plug: the grab's share in percent (100: the from-stack is used up), the
// plug position (cards or percent of the target) and the cards grabbed.
struct PlugStep {
    int GrabPercent = 0;
    int Position = 0;
    int Cards = 0;
    friend bool operator==(const PlugStep&, const PlugStep&) = default;
};

// A row of the Plug dialog's grid as typed; an empty cell is nothing.
struct PlugRow {
    std::optional<int> Grab;
    std::optional<int> Plug;
};

// The grid's first row when the dialog opens: the pointer's grab and plug.
PlugRow FirstPlugRow(int cardsLifted, int cardsLeft, int plugPosition, bool grabByCards);

struct PlugPlanResult {
    std::string Message;  // empty: accepted
    std::vector<PlugStep> Plugs;
};
// The dialog's OK: the rows' grabs and plug positions checked against the from-stack of `total`
// cards; an empty grab on the last row takes the rest.
PlugPlanResult CheckPlugPlan(const std::vector<PlugRow>& rows, int total, bool grabByCards, bool plugByCards);

// A typed grid cell: "%" removed, a number becomes its whole absolute value ("-7.9" gives 7);
// nothing for a text that is not a number.
std::optional<int> ParsePlugCell(const std::string& text);

}  // namespace ovanta
