#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

// One tool of the Charts window's bars: the band it stands in, the name the dispatcher compares,
// the caption shown ("&" marks the access key), its ID, its tooltip (empty: none), whether a
// divider stands before it and, for a tool that opens a pop-up band, that band's name.
struct ChartTool {
    std::string_view Band;
    std::string_view Name;
    std::string_view Caption;
    int Id = 0;
    std::string_view Tooltip;
    bool Divider = false;
    std::string_view Opens;
};

// Every tool of every band, the bands in order and each band's tools in menu order.
const std::vector<ChartTool>& ChartTools();
// The tools of one band in menu order; empty for a band that does not exist.
std::vector<ChartTool> ChartBand(std::string_view band);
// The first tool of that name (names repeat across bands; "Aces Left" names two drills).
std::optional<ChartTool> FindChartTool(std::string_view name);
// The drill chart tool of an ID (100..202), which alone selects the drill data.
std::optional<ChartTool> FindDrillTool(int chartId);

// What a click on a tool does, by its name.
enum class ChartCommand {
    Group,
    Scope,
    Custom,
    ShowToolBar,
    Print,
    Export,
    Exit,
    PrintSetup,
    ThreeD,
    Smoothing,
    DrillTimings,
    Backdrop,
    Help,
    Chart,
};
ChartCommand CommandFor(std::string_view toolName);

// The log scope a scope tool sets: ID - 1 (so "All Logs", ID 5, gives 4).
std::int16_t ScopeOfTool(int toolId);
// The scope tool checked for a scope; empty for a value that is no scope.
std::string_view ChartScopeToolName(std::int16_t scope);

// Who opened the window; it picks the first chart.
enum class ChartOrigin { Table, Drills, Journal, TestManager, LogWindow };
struct FirstChart {
    std::string_view Name;
    std::string_view Band;
    int ChartId = 0;
};
FirstChart FirstChartFor(ChartOrigin origin);

// The journal's and the test scripts' charts draw only from what their own screen hands over:
// chosen where another screen opened the window, this message (and the no-data panel). Empty for
// every other chart and opening.
std::string_view OpenerMessageFor(std::string_view chartName, ChartOrigin origin);

// The switches of the window and the player record. Each click flips what the check mark shows,
// so a damaged stored value still changes.
std::int16_t FlipThreeD(std::int16_t chartsFlat);
std::int16_t FlipDrillTimings(std::int16_t drillTimings);
inline bool ThreeDChecked(std::int16_t chartsFlat) {
    return chartsFlat != -1;
}

// Pen width of the series lines for a window this many pixels wide.
int SeriesPenWidthFor(int windowWidthPixels);

// The picture file of the chart at this position of an exported group: "zz0" + position + ".jpg".
std::string ExportFileName(int position);
inline constexpr std::string_view kExportGroup = "Percent";

// Help context of the window.
inline constexpr int kChartsHelpContext = 71;

}  // namespace ovanta
