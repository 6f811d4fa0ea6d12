/*
 * Checks the risk calculators, which share six text boxes: five serve as inputs and the sixth
 * takes the answer. CalcRisk solves one kind from the texts, ArrangeInputs prepares the boxes when
 * another calculator is chosen, and ChartSweep steps one box through a range and solves at each
 * point. The sweep tests check the ranges against separate solver runs, then the ways a sweep can
 * fail. Texts carry the data both in and out, so a sweep leaves its last values in the boxes.
 */
#include "calculators/RiskCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/NumberParse.h"

namespace ovanta {
namespace {

// In box order: goal, bankroll, win rate, standard deviation, hands, percent.
RiskTexts Opened() {
    return {"1400", "1000", "2.15", "27.79", "50000", "95%"};
}

RiskCall Call(RiskTexts texts) {
    RiskCall call;
    call.Text = std::move(texts);
    return call;
}

// Strips one percent sign before parsing. Text that is not a number becomes -1e300, which fails
// the comparisons instead of passing as a plausible 0.
double Number(const std::string& text) {
    std::string_view v = text;
    if (!v.empty() && v.back() == '%') v.remove_suffix(1);
    return ParseNumber<double>(v).value_or(-1e300);
}

// The solver's answer for a target, read back from its box.
double Solve(int kind, const char* percent) {
    // Starts from fresh texts on each call, so one answer never feeds the next. The check is an
    // EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
    RiskCall call = Call(Opened());
    call.Text[kBoxPercent] = percent;
    CalcRisk(kind, call);
    EXPECT_TRUE(call.CalcSucceeded) << kind << " " << call.Message;
    return Number(call.Text[AnswerBox(kind)]);
}

TEST(RiskCalculator, EachCalculatorAnswersInItsKindsBoxAndListsTheOthersInOrder) {
    // Listed in order of kind, which is not the order of the boxes: Risk is kind 0 but answers in
    // box 5, the percent box.
    const char* tools[] = {"Risk", "Bankroll", "Hands", "Goal", "Win Rate", "Std Dev"};
    for (int kind = 0; kind < 6; ++kind) {
        const CalculatorArrangement* a = FindCalculator(tools[kind]);
        ASSERT_NE(a, nullptr) << tools[kind];
        EXPECT_EQ(a->Kind, kind);
        EXPECT_EQ(a->AnswerRow, AnswerBox(kind)) << tools[kind];
        std::vector<int> others;
        // The inputs are the remaining boxes from top to bottom. For Bankroll, which answers in
        // box 1, they are 0, 2, 3, 4 and 5, and the focus goes to box 0.
        for (int box = 0; box < 6; ++box)
            if (box != a->AnswerRow) others.push_back(box);
        EXPECT_EQ(std::vector<int>(a->Rows.begin(), a->Rows.end()), others) << tools[kind];
        EXPECT_EQ(a->Focus, a->Rows[0]) << tools[kind];
    }
    // Captions and the other bands' tools are not calculators.
    for (const char* name : {"Res&ults", "Results", "Charts", "Player 3", "Goal/Risk", ""})
        EXPECT_EQ(FindCalculator(name), nullptr) << name;
    EXPECT_TRUE(IsPlayerTool("Player 7"));
    EXPECT_FALSE(IsPlayerTool("Load"));
}

TEST(RiskCalculator, SavedInputsComeBackIntoEmptyBoxes) {
    struct Case {
        const char* name;
        std::vector<const char*> tools;
        RiskTexts want;
    };
    // ArrangeInputs refills empty boxes from the saved texts and blanks the answer row. In "goal
    // then hands", Goal blanks box 0; Hands then puts 1400 back there and blanks box 4.
    const Case cases[] = {
        // Right after opening the Percent box is empty and gets "95%" back as an input.
        {"bankroll first", {"Bankroll"}, {"1400", "", "2.15", "27.79", "50000", "95%"}},
        {"risk first", {"Risk"}, {"1400", "1000", "2.15", "27.79", "50000", ""}},
        // The answer row's emptied box gets back what it held before it became the answer.
        {"bankroll then risk", {"Bankroll", "Risk"}, {"1400", "1000", "2.15", "27.79", "50000", ""}},
        {"goal then hands", {"Goal", "Hands"}, {"1400", "1000", "2.15", "27.79", "", "95%"}},
        {"same twice", {"Std Dev", "Std Dev"}, {"1400", "1000", "2.15", "", "50000", "95%"}},
    };
    for (const Case& c : cases) {
        RiskTexts texts = Opened();
        RiskTexts saved;
        // Must come first: it stores the texts that ArrangeInputs draws on, and blanks the percent
        // box.
        SaveInputs(texts, saved);
        EXPECT_EQ(texts[kBoxPercent], "");
        for (const char* tool : c.tools)
            ArrangeInputs(FindCalculator(tool)->AnswerRow, texts, saved);
        EXPECT_EQ(texts, c.want) << c.name;
    }

    // A computed answer stays when another calculator is chosen; activation trims the texts.
    RiskTexts texts = {" 1400 ", "1000", "2.15", "27.79", "50000", "95%"};
    RiskTexts saved;
    SaveInputs(texts, saved);
    EXPECT_EQ(saved[kBoxGoal], "1400");
    ArrangeInputs(kBoxBankroll, texts, saved);
    // Only blank boxes are refilled, so 812 survives the switch although 1000 was saved, while the
    // emptied win rate returns as 2.15.
    texts[kBoxBankroll] = "812";  // the bankroll calculator's answer
    texts[kBoxWinRate] = "";      // a box the user emptied
    ArrangeInputs(kBoxPercent, texts, saved);
    EXPECT_EQ(texts[kBoxBankroll], "812");
    EXPECT_EQ(texts[kBoxWinRate], "2.15");
    EXPECT_EQ(texts[kBoxPercent], "");
}

TEST(RiskCalculator, SweepStepsDropTheFraction) {
    EXPECT_EQ(SweepX(0, 1000, 19, 0, false), 0);
    // Nineteen points make eighteen steps: 1000 / 18 is 55.55..., cut to 55. Index 18 must land on
    // the upper end itself.
    EXPECT_EQ(SweepX(0, 1000, 19, 1, false), 55);  // 55.55...
    EXPECT_EQ(SweepX(0, 1000, 19, 18, false), 1000);
    EXPECT_EQ(SweepX(-10, 10, 3, 0, false), -10);
    // The win rate keeps two decimals; a step a rounding error under a hundredth is that hundredth.
    EXPECT_DOUBLE_EQ(SweepX(0.1, 1.9, 19, 2, true), 0.3);
    EXPECT_DOUBLE_EQ(SweepX(0.123, 0.123, 19, 5, true), 0.12);
    // Plain cutting would turn 0.0699999... into 0.06, a whole hundredth too low.
    EXPECT_DOUBLE_EQ(SweepX(0.19 / 19, 0.19, 19, 6, true), 0.07);  // 0.0699999... by the formula
    EXPECT_DOUBLE_EQ(SweepX(-0.5, 0.5, 3, 0, true), -0.5);
}

// What a complete sweep must yield. yKind names the quantity solved for, which decides the box
// holding the answer and whether Y must be a percentage.
struct SweepCase {
    const char* tool;
    std::size_t series;
    std::size_t points;
    double progress;
    int yKind;
};

TEST(RiskCalculator, EverySweepRunsItsPointsToItsFinalProgress) {
    const SweepCase cases[] = {
        {"Goal/Risk", 1, 19, 95, kSolveRisk},
        {"Win Rate/Risk", 1, 19, 95, kSolveRisk},
        {"Bankroll/Risk", 1, 19, 95, kSolveRisk},
        {"Hands/Risk", 1, 19, 95, kSolveRisk},
        {"Goal/Hands", 1, 19, 95, kSolveHands},
        {"Bankroll/Hands", 1, 20, 100, kSolveHands},
        {"Goal/Bankroll/Risk", 10, 19, 99.5, kSolveRisk},
    };
    std::set<std::string> seen;
    for (const SweepCase& c : cases) {
        const SweepChart* chart = FindSweepChart(c.tool);
        ASSERT_NE(chart, nullptr) << c.tool;
        seen.insert(c.tool);
        RiskCall call = Call(Opened());
        std::vector<double> progress;
        const SweepOutcome out =
            ChartSweep(*chart, call, [&](const SweepOutcome& o) { progress.push_back(o.Progress); });
        ASSERT_TRUE(out.Completed) << c.tool << " " << out.Message;
        EXPECT_EQ(out.Message, "");
        EXPECT_DOUBLE_EQ(out.Progress, c.progress) << c.tool;
        // The callback runs once for each point, across all lines.
        EXPECT_EQ(progress.size(), c.series * c.points) << c.tool;
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << c.tool;
        ASSERT_EQ(out.Series.size(), c.series) << c.tool;
        for (const SweepSeries& s : out.Series) {
            ASSERT_EQ(s.Points.size(), c.points) << c.tool;
            // Neighbours may be equal, because cutting the fraction can bring two steps to the
            // same x.
            for (std::size_t j = 1; j < s.Points.size(); ++j)
                EXPECT_GE(s.Points[j].X, s.Points[j - 1].X) << c.tool << " " << j;
            for (const SweepPoint& p : s.Points) {
                EXPECT_TRUE(std::isfinite(p.Y)) << c.tool;
                if (c.yKind == kSolveRisk) {
                    EXPECT_GE(p.Y, 0.0);
                    EXPECT_LE(p.Y, 100.0);
                }
            }
        }
        // The boxes hold the last point: its x and its answer.
        const SweepPoint& last = out.Series.back().Points.back();
        EXPECT_DOUBLE_EQ(Number(call.Text[chart->XBox]), last.X) << c.tool;
        EXPECT_NEAR(Number(call.Text[AnswerBox(c.yKind)]), last.Y, 1e-9) << c.tool;
    }
    // Ties the table above to the chart list: a new chart without a case here fails the test.
    EXPECT_EQ(seen.size(), SweepCharts().size());
}

TEST(RiskCalculator, SweepRangesFollowTheirRules) {
    // Each run gets its own copy of the opening texts, because a sweep overwrites the boxes it
    // works with.
    auto run = [](const char* tool, RiskTexts texts = Opened()) {
        RiskCall call = Call(std::move(texts));
        SweepOutcome out = ChartSweep(*FindSweepChart(tool), call);
        EXPECT_TRUE(out.Completed) << tool << " " << out.Message;
        return out;
    };
    auto xs = [](const SweepOutcome& out, std::size_t s = 0) {
        std::vector<double> x;
        for (const SweepPoint& p : out.Series.at(s).Points)
            x.push_back(p.X);
        return x;
    };

    // Goal: from the goal giving 99.5 % to the one giving 1 %, in whole hundreds above 500.
    const double goalLow = Solve(kSolveGoal, "99.5");
    const double goalHigh = Solve(kSolveGoal, "1");
    // The rounding to hundreds applies above 500 only, so the expectations below hold only past
    // that limit.
    ASSERT_GT(goalLow, 500);
    const std::vector<double> goals = xs(run("Goal/Risk"));
    EXPECT_EQ(goals.front(), std::trunc(goalLow / 100) * 100);
    // Adding 99 before the cut rounds upward, so 1234 becomes 1300 while 1200 stays 1200. The
    // lower end is simply cut, 1234 to 1200, and the range thus encloses both solved goals.
    EXPECT_EQ(goals.back(), std::trunc((goalHigh + 99) / 100) * 100);
    for (double x : goals)
        EXPECT_EQ(x, std::trunc(x));

    // Win rate: the nineteen multiples of a nineteenth of the rate giving 99.5 %, cut to cents.
    const double rateTop = Solve(kSolveWinRate, "99.5");
    const std::vector<double> rates = xs(run("Win Rate/Risk"));
    // The range starts at a nineteenth of the top rate, which makes each step a nineteenth too.
    // The 1e-9 keeps a product just under a whole cent from losing that cent.
    for (int j = 0; j < 19; ++j)
        EXPECT_NEAR(rates[j], std::trunc(rateTop / 19 * (j + 1) * 100 + 1e-9) / 100, 1e-12) << j;

    // Bankroll: from 0 up to the bankroll giving 99.5 %, whole hundreds above 800.
    const double bankrollTop = Solve(kSolveBankroll, "99.5");
    const std::vector<double> bankrolls = xs(run("Bankroll/Risk"));
    EXPECT_EQ(bankrolls.front(), 0);
    EXPECT_EQ(bankrolls.back(), bankrollTop > 800 ? std::trunc((bankrollTop + 99) / 100) * 100 : bankrollTop);

    // Hands: from the hands giving 1 % to those giving 99.5 %, in thousands above 8000.
    const double handsLow = Solve(kSolveHands, "1");
    const double handsTop = Solve(kSolveHands, "99.5");
    const std::vector<double> hands = xs(run("Hands/Risk"));
    if (handsTop > 8000) {
        EXPECT_EQ(hands.front(), std::trunc(handsLow / 1000) * 1000);
        EXPECT_EQ(hands.back(), std::trunc((handsTop + 99) / 1000) * 1000);
    } else {
        EXPECT_EQ(hands.front(), handsLow);
    }

    // Fixed ranges from the other box.
    const std::vector<double> goalHands = xs(run("Goal/Hands"));
    // Derived from the bankroll of 1000: 5 % above it up to 95 % above it, in 18 steps of 50.
    EXPECT_EQ(goalHands.front(), 1050);
    EXPECT_EQ(goalHands.back(), 1950);
    const std::vector<double> bankrollHands = xs(run("Bankroll/Hands"));
    // Derived from the goal of 1400: from half of it up to the goal itself.
    EXPECT_EQ(bankrollHands.front(), 700);
    EXPECT_EQ(bankrollHands.back(), 1400);

    // One line per bankroll, the goal less a twelfth of it each time.
    const SweepOutcome all = run("Goal/Bankroll/Risk");
    for (std::size_t s = 0; s < all.Series.size(); ++s) {
        EXPECT_DOUBLE_EQ(all.Series[s].Bankroll, 1400 - 1400.0 * s / 12) << s;
        EXPECT_GT(all.Series[s].Points.front().X, 0) << s;
    }
}

TEST(RiskCalculator, AFailedRangeStepsNoPoint) {
    struct Case {
        const char* tool;
        int box;
        const char* text;
        const char* message;
        int focus;
    };
    // A text that can't be read names its box and takes the focus there; 1e400, too large for a
    // double, counts as unreadable. Readable numbers without a solution give the general message
    // and -1, as no single box is at fault.
    const Case cases[] = {
        {"Bankroll/Risk", kBoxWinRate, "abc", "Non-numeric character in Win Rate", kBoxWinRate},
        {"Goal/Risk", kBoxStdDev, "", "Non-numeric character in Std. Dev.", kBoxStdDev},
        {"Goal/Hands", kBoxBankroll, "1e400", "Non-numeric character in Bankroll", kBoxBankroll},
        {"Bankroll/Hands", kBoxGoal, "95%%", "Non-numeric character in Goal", kBoxGoal},
        {"Goal/Bankroll/Risk", kBoxGoal, "abc", "Non-numeric character in Goal", kBoxGoal},
        {"Hands/Risk", kBoxStdDev, "0", "Numbers out of range.", -1},
        {"Win Rate/Risk", kBoxGoal, "0", "Numbers out of range.", -1},
    };
    for (const Case& c : cases) {
        RiskCall call = Call(Opened());
        call.Text[c.box] = c.text;
        int points = 0;
        const SweepOutcome out =
            ChartSweep(*FindSweepChart(c.tool), call, [&](const SweepOutcome&) { ++points; });
        EXPECT_FALSE(out.Completed) << c.tool;
        EXPECT_EQ(out.Message, c.message) << c.tool;
        EXPECT_EQ(out.FocusBox, c.focus) << c.tool;
        EXPECT_EQ(points, 0) << c.tool;
        EXPECT_EQ(out.Progress, 0) << c.tool;
        // Lines may already exist when the range fails, but they must hold no points.
        for (const SweepSeries& s : out.Series)
            EXPECT_TRUE(s.Points.empty()) << c.tool;
    }
}

TEST(RiskCalculator, ASweepStopsAtTheFirstFailedPoint) {
    // Goal/Hands with a target no number of hands can meet: the first point fails.
    RiskCall call = Call({"", "1000", "2.15", "27.79", "", "100"});
    const SweepOutcome out = ChartSweep(*FindSweepChart("Goal/Hands"), call);
    EXPECT_FALSE(out.Completed);
    EXPECT_EQ(out.Message, "Numbers out of range.");
    ASSERT_EQ(out.Series.size(), 1u);
    EXPECT_TRUE(out.Series[0].Points.empty());
    EXPECT_EQ(call.Text[kBoxGoal], "1050");  // the failed point's x stays in its box
}

}  // namespace
}  // namespace ovanta
