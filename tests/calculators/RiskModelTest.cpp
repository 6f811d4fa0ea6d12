#include "calculators/RiskModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>

#include "base/Format.h"
#include "base/NumberParse.h"

namespace ovanta {
namespace {

// Goal, bankroll, win rate, deviation, hands, percent.
RiskCall RiskModelCall(std::array<std::string, 6> text) {
    RiskCall call;
    call.Text = std::move(text);
    return call;
}

RiskCall Defaults(std::string percent = "95") {
    return RiskModelCall({"1400", "1000", "2.15", "27.79", "50000", std::move(percent)});
}

double ClosedForm(double mu, double sigma, double x0, double l) {
    const double a = 2.0 * mu / (sigma * sigma);
    return (1.0 - std::exp(-a * x0)) / (1.0 - std::exp(-a * l));
}

double Percent(const RiskCall& call) {
    std::string text = call.Text[kBoxPercent];
    EXPECT_EQ(text.back(), '%');
    text.pop_back();
    return ParseNumber<double>(text).value_or(-1.0) / 100.0;
}

TEST(RiskModel, DefaultsShowPercentWithTwoDecimals) {
    RiskCall call = Defaults();
    CalcRisk(kSolveRisk, call);
    EXPECT_TRUE(call.CalcSucceeded);
    EXPECT_EQ(call.Message, "");
    EXPECT_TRUE(std::regex_match(call.Text[kBoxPercent], std::regex(R"(\d{1,3}\.\d\d%)")))
        << call.Text[kBoxPercent];
    // The hands limit can only lower the unlimited odds.
    EXPECT_LT(Percent(call), ClosedForm(2.15, 27.79, 1000, 1400));
}

TEST(RiskModel, ManyHandsGiveTheTwoBarrierClosedForm) {
    struct Case {
        const char* goal;
        const char* bankroll;
        const char* rate;
        const char* sd;
    };
    for (const Case& c : {Case{"1400", "1000", "2.15", "27.79"}, Case{"300", "100", "1", "25"},
                          Case{"2000", "200", "-0.5", "30"}, Case{"500", "50", "4", "12"}}) {
        RiskCall call = RiskModelCall({c.goal, c.bankroll, c.rate, c.sd, "100000000", ""});
        CalcRisk(kSolveRisk, call);
        ASSERT_TRUE(call.CalcSucceeded) << c.goal << " " << call.Message;
        const double want =
            ClosedForm(std::stod(c.rate), std::stod(c.sd), std::stod(c.bankroll), std::stod(c.goal));
        EXPECT_NEAR(Percent(call), want, 0.00005) << c.goal;
    }
}

TEST(RiskModel, HighGoalGivesThePublishedRiskOfRuin) {
    RiskState s;
    s.Mu = 1.5;
    s.S2 = 25.0 * 25.0;
    s.X0 = 400;
    s.L = 60000;
    s.N = 1e7;
    const RiskEvaluation e = DoubleBarrierRisk(s);
    ASSERT_TRUE(e.Settled);
    EXPECT_NEAR(e.P, 1.0 - std::exp(-2.0 * s.Mu * s.X0 / s.S2), 1e-6);
}

TEST(RiskModel, WinRateZeroTakesTheLimit) {
    RiskState s;
    s.Mu = 0.0;
    s.S2 = 20.0 * 20.0;
    s.X0 = 300;
    s.L = 400;
    s.N = 1e6;
    const RiskEvaluation e = DoubleBarrierRisk(s);
    ASSERT_TRUE(e.Finite && e.Settled);
    EXPECT_NEAR(e.P, 0.75, 1e-9);
    // Close to it with a tiny drift on either side.
    s.Mu = 1e-6;
    EXPECT_NEAR(DoubleBarrierRisk(s).P, 0.75, 1e-4);
}

// The same Brownian motion stepped by 100 hands; each step's crossing of either barrier is
// taken with the Brownian-bridge probability, so the stepping adds no bias.
double Simulate(const RiskState& s, int paths, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const double sd = std::sqrt(s.S2);
    const int steps = static_cast<int>(s.N);
    int reached = 0;
    for (int p = 0; p < paths; ++p) {
        double x = s.X0;
        for (int i = 0; i < steps; ++i) {
            const double y = x + s.Mu + sd * normal(rng);
            const double crossDown = y <= 0 ? 1.0 : std::exp(-2.0 * x * y / s.S2);
            const double crossUp = y >= s.L ? 1.0 : std::exp(-2.0 * (s.L - x) * (s.L - y) / s.S2);
            const double u = uniform(rng);
            if (u < crossUp) {
                // The bridge reaches whichever barrier first; both at once is negligible here.
                ++reached;
                break;
            }
            if (u < crossUp + crossDown) break;
            x = y;
        }
    }
    return static_cast<double>(reached) / paths;
}

TEST(RiskModel, SeededSimulationAgreesWithinThreeStandardErrors) {
    RiskState s;
    s.Mu = 2.15;
    s.S2 = 27.79 * 27.79;
    s.X0 = 300;
    s.L = 500;
    s.N = 300;
    const RiskEvaluation e = DoubleBarrierRisk(s);
    ASSERT_TRUE(e.Settled);
    const int paths = 4000;
    const double simulated = Simulate(s, paths, 20261213);
    const double se = std::sqrt(e.P * (1.0 - e.P) / paths);
    EXPECT_NEAR(simulated, e.P, 3.0 * se) << "model " << e.P;
}

TEST(RiskModel, EachSolverReturnsItsInputForTheTargetItYields) {
    RiskCall risk = Defaults();
    CalcRisk(kSolveRisk, risk);
    ASSERT_TRUE(risk.CalcSucceeded);
    const std::string target = risk.Text[kBoxPercent];
    struct Case {
        int kind;
        double input;
        double tolerance;
    };
    for (const Case& c :
         {Case{kSolveBankroll, 1000, 3}, Case{kSolveHands, 50000, 600}, Case{kSolveGoal, 1400, 3},
          Case{kSolveWinRate, 2.15, 0.02}, Case{kSolveStdDev, 27.79, 0.1}}) {
        RiskCall call = Defaults(target);
        call.Text[AnswerBox(c.kind)] = "";
        CalcRisk(c.kind, call);
        ASSERT_TRUE(call.CalcSucceeded) << c.kind << " " << call.Message;
        EXPECT_EQ(call.Text[kBoxPercent], target.substr(0, target.size() - 1)) << c.kind;
        const double answer = ParseNumber<double>(call.Text[AnswerBox(c.kind)]).value_or(-1);
        EXPECT_NEAR(answer, c.input, c.tolerance) << c.kind;
    }
}

TEST(RiskModel, StdDevSecondPassSearchesTheOtherWay) {
    // A losing game: a wider swing makes the goal likelier, the opposite of the first pass.
    RiskCall call = RiskModelCall({"1200", "1000", "-1", "", "100000", "20"});
    CalcRisk(kSolveStdDev, call);
    ASSERT_TRUE(call.CalcSucceeded) << call.Message;
    const double sd = ParseNumber<double>(call.Text[kBoxStdDev]).value_or(-1);
    RiskState s;
    s.Mu = -1;
    s.S2 = sd * sd;
    s.X0 = 1000;
    s.L = 1200;
    s.N = 1000;
    EXPECT_NEAR(DoubleBarrierRisk(s).P, 0.20, 0.005) << sd;

    // No deviation up to about 99.5 reaches this target either way.
    RiskCall unreachable = RiskModelCall({"100000", "10", "0.1", "", "100", "90"});
    CalcRisk(kSolveStdDev, unreachable);
    EXPECT_FALSE(unreachable.CalcSucceeded);
    EXPECT_EQ(unreachable.Message, "Numbers out of range.");
    EXPECT_EQ(unreachable.Text[kBoxStdDev], "");
}

TEST(RiskModel, HandsShowWholeHands) {
    RiskCall call = Defaults("50");
    call.Text[kBoxHands] = "";
    CalcRisk(kSolveHands, call);
    ASSERT_TRUE(call.CalcSucceeded);
    EXPECT_TRUE(std::regex_match(call.Text[kBoxHands], std::regex(R"(\d+)"))) << call.Text[kBoxHands];
    EXPECT_NEAR(call.State.N * 100.0, std::stod(call.Text[kBoxHands]), 0.5);
}

TEST(RiskModel, GoalAnswerWithSeparatorsReadsBack) {
    RiskCall call = RiskModelCall({"", "100000", "2.15", "27.79", "50000", "50"});
    CalcRisk(kSolveGoal, call);
    ASSERT_TRUE(call.CalcSucceeded) << call.Message;
    EXPECT_NE(call.Text[kBoxGoal].find(','), std::string::npos) << call.Text[kBoxGoal];
    CalcRisk(kSolveRisk, call);
    EXPECT_TRUE(call.CalcSucceeded);
    EXPECT_EQ(call.Message, "");
}

TEST(RiskModel, BadInputGivesAMessageNeverACrash) {
    struct Case {
        int kind;
        int box;
        const char* text;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {kSolveRisk, kBoxGoal, "abc", "Non-numeric character in Goal", kBoxGoal},
        {kSolveRisk, kBoxBankroll, "", "Non-numeric character in Bankroll", kBoxBankroll},
        {kSolveRisk, kBoxWinRate, "1e400", "Non-numeric character in Win Rate", kBoxWinRate},
        {kSolveRisk, kBoxStdDev, " ", "Non-numeric character in Std. Dev.", kBoxStdDev},
        {kSolveRisk, kBoxHands, "12x", "Non-numeric character in Hands", kBoxHands},
        {kSolveBankroll, kBoxPercent, "95%%", "Non-numeric character in Percent", kBoxPercent},
        {kSolveBankroll, kBoxPercent, "0", "Numbers out of range.", -1},
        {kSolveBankroll, kBoxPercent, "100", "Numbers out of range.", -1},
        {kSolveBankroll, kBoxPercent, "-5", "Numbers out of range.", -1},
        {kSolveRisk, kBoxStdDev, "0", "Numbers out of range.", -1},
        {kSolveRisk, kBoxGoal, "0", "Numbers out of range.", -1},
        {kSolveGoal, kBoxBankroll, "99999999999", "Numbers out of range.", -1},
    };
    for (const Case& c : cases) {
        RiskCall call = Defaults();
        call.Text[c.box] = c.text;
        const std::string before = call.Text[AnswerBox(c.kind)];
        CalcRisk(c.kind, call);
        EXPECT_EQ(call.Message, c.message) << c.kind << " '" << c.text << "'";
        EXPECT_EQ(call.FocusBox, c.focus) << c.text;
        EXPECT_FALSE(call.CalcSucceeded) << c.text;
        if (c.box != AnswerBox(c.kind)) {
            EXPECT_EQ(call.Text[AnswerBox(c.kind)], before) << c.text;
        }
    }
    // The unknown's own box is not read, whatever it holds.
    RiskCall own = Defaults();
    own.Text[kBoxBankroll] = "abc";
    CalcRisk(kSolveBankroll, own);
    EXPECT_TRUE(own.CalcSucceeded) << own.Message;
}

TEST(RiskModel, PercentSignIsRemovedFromTheBox) {
    RiskCall call = Defaults("95%");
    CalcRisk(kSolveBankroll, call);
    EXPECT_TRUE(call.CalcSucceeded);
    EXPECT_EQ(call.Text[kBoxPercent], "95");
}

TEST(RiskModel, GoalBelowBankrollIsClippedNotRefused) {
    RiskCall call = RiskModelCall({"500", "1000", "2.15", "27.79", "50000", ""});
    CalcRisk(kSolveRisk, call);
    ASSERT_TRUE(call.CalcSucceeded) << call.Message;
    EXPECT_EQ(call.Text[kBoxPercent], "100.00%");  // the goal is reached already
    RiskCall rich = RiskModelCall({"1400", "99999999999", "2.15", "27.79", "50000", ""});
    CalcRisk(kSolveRisk, rich);
    ASSERT_TRUE(rich.CalcSucceeded) << rich.Message;
    EXPECT_EQ(rich.Text[kBoxPercent], "100.00%");
}

// One hand cannot carry 1,000 units to 1,400: the chance is 0, not a failure to add up a series.
TEST(RiskModel, FewHandsGiveNoChanceAndASearchGoesPastThem) {
    RiskState s;
    s.S2 = 27.79 * 27.79;
    s.X0 = 1000;
    s.L = 1400;
    s.N = 0.01;
    const RiskEvaluation e = DoubleBarrierRisk(s);
    ASSERT_TRUE(e.Finite && e.Settled);
    EXPECT_LT(e.P, 1e-12);
    RiskCall call = Defaults("10");
    CalcRisk(kSolveHands, call);
    EXPECT_TRUE(call.CalcSucceeded) << call.Message;
    // No hands or one hand: no chance, shown as such.
    for (const char* hands : {"0", "1"}) {
        RiskCall few = Defaults();
        few.Text[kBoxHands] = hands;
        CalcRisk(kSolveRisk, few);
        EXPECT_TRUE(few.CalcSucceeded) << hands << " " << few.Message;
        EXPECT_EQ(few.Text[kBoxPercent], "0.00%") << hands;
    }
}

// A goal far beyond what the hands can bring: the unlimited odds (about 0.74) must be taken away
// almost whole, which a series under a factor of e^43.8 cannot do in doubles.
TEST(RiskModel, AGoalOutOfReachShowsNoChance) {
    RiskCall call = RiskModelCall({"20000", "300", "2", "30", "100000", ""});
    CalcRisk(kSolveRisk, call);
    ASSERT_TRUE(call.CalcSucceeded) << call.Message;
    EXPECT_EQ(call.Text[kBoxPercent], "0.00%");
}

// The model changes its series where the trip's spread equals the goal: the answers on either side
// of that line must join, for drifts up, down and none.
TEST(RiskModel, TheTwoSeriesAgreeWhereTheyMeet) {
    for (const double mu : {2.15, -1.0, 0.0, 6.0}) {
        RiskState s;
        s.Mu = mu;
        s.S2 = 27.79 * 27.79;
        s.L = 1400;
        s.X0 = 900;
        const double meet = s.L * s.L / s.S2;
        s.N = meet * (1.0 - 1e-9);
        const RiskEvaluation shortTrip = DoubleBarrierRisk(s);
        s.N = meet * (1.0 + 1e-9);
        const RiskEvaluation longTrip = DoubleBarrierRisk(s);
        ASSERT_TRUE(shortTrip.Settled && longTrip.Settled) << mu;
        EXPECT_NEAR(shortTrip.P, longTrip.P, 1e-9) << mu;
        EXPECT_GT(shortTrip.P, 0.01) << mu;
    }
}

// A trip of 10,000 hands at 0.0151 units a hand and E[x^2] 3.887 with 300 units: the ruin odds,
// read as the goal's odds of the mirrored game (drift reversed, start at goal less bankroll).
TEST(RiskModel, ShortTripSeriesIsSummedToItsLimit) {
    const double mu = 1.51;
    const double s2 = 388.7;
    const double bankroll = 300;
    RiskCall call = Call({"4000", "3700", "-1.51", FormatNumber(std::sqrt(s2), "0.000000"), "10000", ""});
    CalcRisk(kSolveRisk, call);
    ASSERT_TRUE(call.CalcSucceeded) << call.Message;
    // The one-barrier ruin within the trip (the goal is out of reach), by the inverse Gaussian.
    const double t = 100;
    const double sd = std::sqrt(s2 * t);
    const auto phi = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
    const double ruin =
        phi((-bankroll - mu * t) / sd) + std::exp(-2.0 * mu * bankroll / s2) * phi((-bankroll + mu * t) / sd);
    EXPECT_NEAR(ruin, 0.03294, 0.00001);
    EXPECT_EQ(call.Text[kBoxPercent], "3.29%");
}

TEST(RiskModel, BankrollSearchReachesTheShownPrecision) {
    // 5 % risk with no limit that matters: 1 - exp(-2 mu x0 / s2) = 0.95 at x0 = 385.6.
    RiskCall call =
        Call({"100000", "", "1.51", FormatNumber(std::sqrt(388.7), "0.000000"), "100000000", "95"});
    CalcRisk(kSolveBankroll, call);
    ASSERT_TRUE(call.CalcSucceeded) << call.Message;
    EXPECT_EQ(call.Text[kBoxBankroll], "386");
    EXPECT_NEAR(call.State.X0, std::log(20.0) * 388.7 / (2 * 1.51), 0.05);
}

TEST(RiskModel, SinhAndRate) {
    EXPECT_DOUBLE_EQ(CalcSinh(0.0), 0.0);
    EXPECT_NEAR(CalcSinh(1.0), 1.1752011936438014, 1e-15);
    RiskState s;
    s.Mu = 2.0;
    s.S2 = 4.0;
    s.L = 10.0;
    EXPECT_NEAR(SeriesRate(s, 0), 0.5, 1e-15);
    EXPECT_NEAR(SeriesRate(s, 2), 0.5 * (16 * 3.14159265358979 * 3.14159265358979 / 100 + 1), 1e-12);
}

}  // namespace
}  // namespace ovanta
