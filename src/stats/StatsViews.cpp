/*
 * Ties the statistics window's tool names to numeric codes and formats the larger figures of its
 * grids. The tool lists are fixed tables that the lookups search from the front; a failed lookup
 * gives an empty text or nullopt. A stored view goes through OpeningView and a clicked tool
 * through ViewAfterTool, and both produce a complete StatsViewState.
 */
#include "stats/StatsViews.h"

#include <cmath>

#include "base/Format.h"

namespace ovanta {

const std::vector<StatsTool>& StatsViewTools() {
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // returned reference.
    static const std::vector<StatsTool> tools{
        {"Summary", 4},
        {"Dollars Won", 0},
        {"Hand Counts", 1},
        {"Win % including Pushes", 2},
        {"Win % excluding Pushes", 3},
        {"Streaks", 5},
        {"True Count", 6},
        {"Running Count", 9},
        {"Deck Depth", 7},
    };
    return tools;
}

const std::vector<StatsTool>& FirstTwoCardsTools() {
    static const std::vector<StatsTool> tools{
        {"Number Dealt", 306},
        {"Dollars Won/Lost", 307},
        {"Advantage", 308},
        {"Average Bet", 309},
        {"Total Bet", 310},
        {"Percentage of Dealt Hands", 311},
        {"Win Rate", 325},
        {"Won/Lost per Hand", 326},
        {"Hands Won", 200},
        {"Hands Lost", 201},
        {"Hands Pushed", 202},
        {"Won (excluding pushes)", 203},
        {"Lost (excluding pushes)", 204},
    };
    return tools;
}

const std::vector<StatsTool>& ScopeTools() {
    static const std::vector<StatsTool> tools{
        {"Current Session", 1}, {"Current Trip", 2}, {"Current User", 3}, {"All Logs", 5}, {"Custom", 100},
    };
    return tools;
}

std::optional<std::int16_t> ViewOfTool(std::string_view name) {
    for (const StatsTool& t : StatsViewTools())
        if (t.Name == name) return t.Code;
    return std::nullopt;
}

std::string_view ToolOfView(std::int16_t view) {
    for (const StatsTool& t : StatsViewTools())
        if (t.Code == view) return t.Name;
    return {};
}

std::string_view ToolOfMeasure(std::int16_t id) {
    for (const StatsTool& t : FirstTwoCardsTools())
        if (t.Code == id) return t.Name;
    return {};
}

// 6 gives {6, 6, "True Count"}. 8 matches no tool and 1000 is not in the view list, so both become
// view 0.
StatsViewState OpeningView(std::int16_t storedView) {
    const std::int16_t view = ToolOfView(storedView).empty() ? 0 : storedView;
    return {view, view, std::string(ToolOfView(view))};
}

// View names are tried first. "Summary" gives 4 in both codes; "Advantage" is no view, so it gives
// StatsView 1000 with ViewCode 308.
std::optional<StatsViewState> ViewAfterTool(std::string_view toolName) {
    if (const auto view = ViewOfTool(toolName)) return StatsViewState{*view, *view, std::string(toolName)};
    for (const StatsTool& t : FirstTwoCardsTools())
        if (t.Name == toolName) return StatsViewState{kFirstTwoCardsView, t.Code, std::string(toolName)};
    return std::nullopt;
}

std::string_view ScopeCaption(std::int16_t scope) {
    switch (scope) {
        case 0:
            return "Selected: Current Session";
        case 1:
            return "Selected: Current Trip";
        case 2:
            return "Selected: Current User";
        case 4:
            return "Selected: ALL Logs";
        case 100:
            return "Selected: Custom";
        default:
            return {};
    }
}

std::string_view ScopeToolName(std::int16_t scope) {
    // Scope 4 finds ID 5, "All Logs". Custom breaks the ID - 1 rule, as its ID and its scope are
    // both 100; without the second test scope 99 would match it.
    for (const StatsTool& t : ScopeTools())
        if (t.Code - 1 == scope && t.Code != 100) return t.Name;
    if (scope == 100) return "Custom";
    return {};
}

std::string dfd(double value, bool wideWindow, std::int16_t statsNumberStyle) {
    // Infinity and NaN have no digits to show, so the cell stays empty.
    if (!std::isfinite(value)) return {};
    const bool narrowStyle = statsNumberStyle >= 6 && statsNumberStyle <= 11;
    double limit = 0;
    std::string_view scientific;
    if (!wideWindow) {
        limit = narrowStyle ? 99999.0 : 9999999.0;
        scientific = narrowStyle ? "0.00e-0" : "0.0000e-0";
    } else {
        limit = narrowStyle ? 9999999.0 : 999999999.0;
        scientific = narrowStyle ? "0.000e-0" : "0.0000e-0";
    }
    // The limit is tested on the unrounded value. In a narrow window 123456 is grouped at style 0
    // (limit 9999999) but scientific at style 6 (limit 99999).
    if (value >= -limit && value <= limit) return FormatNumber(value, "###,###,###");
    return FormatNumber(value, scientific);
}

}  // namespace ovanta
