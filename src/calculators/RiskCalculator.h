#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/RiskModel.h"

namespace ovanta {

// Design tops (twips) of the five input rows and of the answer row.
inline constexpr std::array<int, 5> kRiskRowTops = {1860, 2160, 2460, 2760, 3060};
inline constexpr int kRiskAnswerTop = 3735;

// How the window lays out one calculator: its solve kind, the box that becomes the answer row,
// the boxes placed on the five input rows (top to bottom) and the box that takes the focus.
struct CalculatorArrangement {
    const char* Tool;
    int Kind;
    int AnswerRow;
    std::array<int, 5> Rows;
    int Focus;
};

// The six calculators in tool order; nullptr for a name that is not a calculator.
const std::array<CalculatorArrangement, 6>& CalculatorArrangements();
const CalculatorArrangement* FindCalculator(std::string_view tool);

using RiskTexts = std::array<std::string, 6>;

// The window's activation: every box's trimmed text is kept, the Percent box is cleared.
void SaveInputs(RiskTexts& texts, RiskTexts& saved);

// A calculator chosen: the answer row's text is kept, every empty box gets its kept text back,
// then the answer row is cleared. A computed answer thus stays when another calculator is chosen.
void ArrangeInputs(int answerRow, RiskTexts& texts, RiskTexts& saved);

// The "Player 1" .. "Player 7" tools.
bool IsPlayerTool(std::string_view tool);

// How a chart's range is tidied once found.
enum class SweepRange {
    Goal,      // from the goal solver; whole hundreds above 500
    WinRate,   // from the win-rate solver; from a nineteenth of the top
    Bankroll,  // from the bankroll solver; from 0, the top to whole hundreds above 800
    Hands,     // from the hands solver; whole thousands above 8000
    Fixed,     // factors of another box
};

// One chart of the "Charts" band: the box stepped, how its range is found (the solve kind whose
// 99.5 % and 1 % answers bound it, or the box and factors of a fixed range), the points of each
// sweep, the kind computed at each point and the number of sweeps.
struct SweepChart {
    const char* Tool;
    int XBox;
    SweepRange Range;
    int RangeKind;  // -1 for a fixed range
    int RangeBox;   // the box a fixed range is taken from
    double LowFactor;
    double HighFactor;
    int Points;
    int PointKind;
    int Sweeps;
};
const std::array<SweepChart, 7>& SweepCharts();
const SweepChart* FindSweepChart(std::string_view tool);

struct SweepPoint {
    double X = 0.0;
    double Y = 0.0;  // percent for kind 0, hands for kind 2
};

// One line of the chart; for "Goal/Bankroll/Risk" one per bankroll.
struct SweepSeries {
    double Bankroll = 0.0;
    std::vector<SweepPoint> Points;
};

struct SweepOutcome {
    std::vector<SweepSeries> Series;
    // As the progress bar shows it: 5 a point (95 or 100 at the end), half a point and 10 a
    // sweep for "Goal/Bankroll/Risk" (99.5).
    double Progress = 0.0;
    bool Completed = false;
    // CalcRisk's message of the point or range that failed; the sweep stopped there.
    std::string Message;
    int FocusBox = -1;
};

// The x value of point j of n between start and end: the fraction dropped, or kept to two
// decimals for the win rate.
double SweepX(double start, double end, int n, int j, bool twoDecimals);

// Steps the chart's input through its range, computing the answer at each point in the call's
// boxes; `onPoint` sees the outcome after every point (the window's progress bar and chart).
SweepOutcome ChartSweep(const SweepChart& chart, RiskCall& call,
                        const std::function<void(const SweepOutcome&)>& onPoint = {});

}  // namespace ovanta
