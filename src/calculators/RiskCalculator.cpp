/*
 * Drives the risk solver for the calculator window and its charts, working on the texts of the six
 * boxes. SaveInputs and ArrangeInputs move texts between the boxes and a kept copy as calculators
 * change. ChartSweep finds a range with FindRange, writes each x into its box, calls CalcRisk and
 * reads the answer back from the answer box. The same RiskCall is reused throughout, so every
 * solve sees what the previous one wrote, and the caller's boxes are left changed.
 */
#include "calculators/RiskCalculator.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "base/NumberParse.h"

namespace ovanta {

namespace {

// Strips spaces only, not tabs; a text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A stepped value as the box shows it: no separators, up to 15 significant digits.
std::string PlainText(double value) {
    char buffer[40];
    // Negative zero compares equal to 0.0, so it is printed as "0" and not "-0".
    std::snprintf(buffer, sizeof buffer, "%.15g", value == 0.0 ? 0.0 : value);
    return buffer;
}

// The number an answer box shows: a percentage without its sign, or a plain figure.
std::optional<double> AnswerNumber(const std::string& text) {
    // Only the view is shortened; the box keeps its percent sign.
    std::string_view view = text;
    if (!view.empty() && view.back() == '%') view.remove_suffix(1);
    return ParseNumber<double>(view);
}

// The result is always false, so a caller can report and return in one expression.
bool Fail(SweepOutcome& out, const RiskCall& call) {
    out.Message = call.Message;
    out.FocusBox = call.FocusBox;
    return false;
}

// One calculation of the sweep; false (with CalcRisk's message) when it shows no answer.
bool Calculate(int kind, RiskCall& call, SweepOutcome& out) {
    // CalcRisk never clears this flag, so without the reset a failing point would pass on the
    // success of the one before.
    call.CalcSucceeded = false;
    CalcRisk(kind, call);
    return call.CalcSucceeded || Fail(out, call);
}

// The range of one sweep, from the solver at 99.5 % and 1 % or from another box.
bool FindRange(const SweepChart& chart, RiskCall& call, SweepOutcome& out, double& start, double& end) {
    if (chart.Range == SweepRange::Fixed) {
        const std::optional<double> base = ParseNumber<double>(call.Text[chart.RangeBox]);
        if (!base) {
            out.Message = NonNumericMessage(chart.RangeBox);
            out.FocusBox = chart.RangeBox;
            return false;
        }
        // For "Goal/Hands" with a bankroll of 400 the goal runs from 400 * 1.05 = 420 to 400 *
        // 1.95 = 780.
        start = *base * chart.LowFactor;
        end = *base * chart.HighFactor;
        return true;
    }
    call.Text[kBoxPercent] = "99.5";
    if (!Calculate(chart.RangeKind, call, out)) return false;
    // The answer must be read before the second solve, which overwrites the same box.
    start = AnswerNumber(call.Text[chart.XBox]).value_or(0.0);
    call.Text[kBoxPercent] = "1";
    if (!Calculate(chart.RangeKind, call, out)) return false;
    end = AnswerNumber(call.Text[chart.XBox]).value_or(0.0);
    switch (chart.Range) {
        case SweepRange::Bankroll:
            // A higher chance needs a larger bankroll, so the 99.5 % answer is the upper end and
            // the two are swapped. Hands and win rate behave alike; a goal falls as the chance
            // rises and needs no swap.
            std::swap(start, end);
            start = 0.0;
            // Rounds up for whole units: 1234 becomes 1333 / 100, cut to 13, so 1300, while 900
            // stays 900.
            if (end > 800) end = std::trunc((end + 99) / 100) * 100;
            break;
        case SweepRange::Hands:
            std::swap(start, end);
            if (end > 8000) {
                start = std::trunc(start / 1000) * 1000;
                end = std::trunc((end + 99) / 1000) * 1000;
            }
            break;
        case SweepRange::WinRate:
            std::swap(start, end);
            // With 19 points this makes every step equal to the start: a top of 1.9 gives 0.1, 0.2
            // and so on up to 1.9, and never a win rate of zero.
            start = end / 19;
            break;
        default:
            if (start > 500) {
                start = std::trunc(start / 100) * 100;
                end = std::trunc((end + 99) / 100) * 100;
            }
            break;
    }
    return true;
}

}  // namespace

// In each entry the answer row and the five input rows together name every box exactly once.
const std::array<CalculatorArrangement, 6>& CalculatorArrangements() {
    static const std::array<CalculatorArrangement, 6> table = {{
        {"Risk", kSolveRisk, kBoxPercent, {0, 1, 2, 3, 4}, kBoxGoal},
        {"Bankroll", kSolveBankroll, kBoxBankroll, {0, 2, 3, 4, 5}, kBoxGoal},
        {"Hands", kSolveHands, kBoxHands, {0, 1, 2, 3, 5}, kBoxGoal},
        {"Goal", kSolveGoal, kBoxGoal, {1, 2, 3, 4, 5}, kBoxBankroll},
        {"Win Rate", kSolveWinRate, kBoxWinRate, {0, 1, 3, 4, 5}, kBoxGoal},
        {"Std Dev", kSolveStdDev, kBoxStdDev, {0, 1, 2, 4, 5}, kBoxGoal},
    }};
    return table;
}

// The match is exact, and the pointer stays valid because the table is static.
const CalculatorArrangement* FindCalculator(std::string_view tool) {
    for (const CalculatorArrangement& a : CalculatorArrangements())
        if (tool == a.Tool) return &a;
    return nullptr;
}

// The Percent text is copied before it is cleared, so ArrangeInputs can put it back.
void SaveInputs(RiskTexts& texts, RiskTexts& saved) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        saved[i] = Trimmed(texts[i]);
    texts[kBoxPercent].clear();
}

// The order matters: saving the answer row first lets its text return later. If "400" stood in
// Bankroll when that calculator was chosen and nothing was computed, choosing Hands puts "400"
// back.
void ArrangeInputs(int answerRow, RiskTexts& texts, RiskTexts& saved) {
    if (answerRow < 0 || answerRow > 5) return;
    saved[answerRow] = texts[answerRow];
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].empty()) texts[i] = saved[i];
    texts[answerRow].clear();
}

bool IsPlayerTool(std::string_view tool) {
    return tool.starts_with("Player");
}

// Solver-ranged charts have no RangeBox and fixed ones no RangeKind; the -1 must not be used as an
// index or kind, so Range has to be checked first.
const std::array<SweepChart, 7>& SweepCharts() {
    static const std::array<SweepChart, 7> table = {{
        {"Goal/Risk", kBoxGoal, SweepRange::Goal, kSolveGoal, -1, 0, 0, 19, kSolveRisk, 1},
        {"Win Rate/Risk", kBoxWinRate, SweepRange::WinRate, kSolveWinRate, -1, 0, 0, 19, kSolveRisk, 1},
        {"Bankroll/Risk", kBoxBankroll, SweepRange::Bankroll, kSolveBankroll, -1, 0, 0, 19, kSolveRisk, 1},
        {"Hands/Risk", kBoxHands, SweepRange::Hands, kSolveHands, -1, 0, 0, 19, kSolveRisk, 1},
        {"Goal/Hands", kBoxGoal, SweepRange::Fixed, -1, kBoxBankroll, 1.05, 1.95, 19, kSolveHands, 1},
        {"Bankroll/Hands", kBoxBankroll, SweepRange::Fixed, -1, kBoxGoal, 0.5, 1.0, 20, kSolveHands, 1},
        {"Goal/Bankroll/Risk", kBoxGoal, SweepRange::Goal, kSolveGoal, -1, 0, 0, 19, kSolveRisk, 10},
    }};
    return table;
}

const SweepChart* FindSweepChart(std::string_view tool) {
    for (const SweepChart& c : SweepCharts())
        if (tool == c.Tool) return &c;
    return nullptr;
}

double SweepX(double start, double end, int n, int j, bool twoDecimals) {
    // Both ends are included: 100 to 1000 in 19 points steps by 900 / 18 = 50, so j = 3 gives 250.
    // A single point takes the start, avoiding a division by zero.
    const double x = n > 1 ? start + (end - start) / (n - 1) * j : start;
    if (!twoDecimals) return std::trunc(x);
    // A step that lands a rounding error below a whole hundredth is that hundredth.
    double hundredths = x * 100.0;
    // For example, 0.29 * 100.0 comes out just under 29 and would otherwise be cut to 0.28.
    if (std::abs(hundredths - std::round(hundredths)) < 1e-9) hundredths = std::round(hundredths);
    return std::trunc(hundredths) / 100.0;
}

// A failure returns early with Completed false and the points computed so far still in Series.
SweepOutcome ChartSweep(const SweepChart& chart, RiskCall& call,
                        const std::function<void(const SweepOutcome&)>& onPoint) {
    SweepOutcome out;
    const bool perBankroll = chart.Sweeps > 1;
    double goal = 0.0;
    if (perBankroll) {
        // The bankrolls are taken from the goal before the first sweep changes it.
        const std::optional<double> g = ParseNumber<double>(call.Text[kBoxGoal]);
        if (!g) {
            out.Message = NonNumericMessage(kBoxGoal);
            out.FocusBox = kBoxGoal;
            return out;
        }
        goal = *g;
    }
    // Win rates can step by less than one unit, so cutting them to whole numbers would merge
    // neighbouring points.
    const bool twoDecimals = chart.XBox == kBoxWinRate;
    for (int s = 0; s < chart.Sweeps; ++s) {
        SweepSeries series;
        if (perBankroll) {
            // Ten sweeps step down by twelfths of the goal: 1200 gives 1200, 1100 and so on to
            // 300, so the bankroll never reaches zero.
            series.Bankroll = goal - goal * s / 12;
            call.Text[kBoxBankroll] = PlainText(series.Bankroll);
        }
        double start = 0.0;
        double end = 0.0;
        // The range is found anew in each sweep because it depends on the bankroll just written.
        if (!FindRange(chart, call, out, start, end)) return out;
        // Added only once the range is known, so a failed range leaves no empty series.
        out.Series.push_back(std::move(series));
        for (int j = 0; j < chart.Points; ++j) {
            const double x = SweepX(start, end, chart.Points, j, twoDecimals);
            call.Text[chart.XBox] = PlainText(x);
            if (!Calculate(chart.PointKind, call, out)) return out;
            const double y = AnswerNumber(call.Text[AnswerBox(chart.PointKind)]).value_or(0.0);
            out.Series.back().Points.push_back({x, y});
            out.Progress = perBankroll ? (j + 1) * 0.5 + s * 10 : (j + 1) * 5.0;
            if (onPoint) onPoint(out);
        }
    }
    out.Completed = true;
    return out;
}

}  // namespace ovanta
