#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

inline constexpr std::int16_t kFirstTwoCardsView = 1000;

// The view tools (band "Summaries"), in the band's order, and the First Two Cards measures (band
// "First Two Cards") with their tool IDs.
struct StatsTool {
    std::string_view Name;
    std::int16_t Code;  // the view for a view tool, the tool ID for a measure
};
const std::vector<StatsTool>& StatsViewTools();
const std::vector<StatsTool>& FirstTwoCardsTools();

// The view of a view tool's name; nullopt for any other name.
std::optional<std::int16_t> ViewOfTool(std::string_view name);
// The tool name of a view; empty for no view.
std::string_view ToolOfView(std::int16_t view);
// The measure tool of an ID; empty for none.
std::string_view ToolOfMeasure(std::int16_t id);

// The view and caption the window builds. ViewCode is StatsView, or the measure's tool ID when
// StatsView is the First Two Cards view.
struct StatsViewState {
    std::int16_t StatsView = 0;
    std::int16_t ViewCode = 0;
    std::string ViewCaption;
};
// The state a window opens with: a stored First Two Cards view or a value that is no view starts
// on "Dollars Won".
StatsViewState OpeningView(std::int16_t storedView);
// The state after a click on a view or measure tool; nullopt when the name is neither.
std::optional<StatsViewState> ViewAfterTool(std::string_view toolName);

// The scope tools (band "Select") with their IDs: the scope is ID - 1; "Custom" only explains.
const std::vector<StatsTool>& ScopeTools();
// The scope caption ("Selected: Current Session"...); empty for a value that is no scope.
std::string_view ScopeCaption(std::int16_t scope);
// The scope tool checked for a scope; empty for none.
std::string_view ScopeToolName(std::int16_t scope);

// The grids' number text of the First Two Cards counts and money: whole numbers grouped by
// thousands, empty for zero, scientific beyond a limit chosen by the window's width and the
// player's StatsNumberFormat word.
std::string dfd(double value, bool wideWindow, std::int16_t statsNumberStyle);

}  // namespace ovanta
