#include "calculators/RiskModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/Format.h"
#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

namespace {

// The calculator's own value of pi, to 15 significant digits.
constexpr double kPi = 3.14159265358979;
// Enough terms for trips of a few thousand units' goal; past it the series counts as unsettled.
constexpr int kMaxTerms = 1000;
// The series stops once a term can move the probability by no more than this.
constexpr double kTermTolerance = 1e-12;
constexpr int kMaxEvaluations = 1000;
constexpr double kMaxVariance = 9900.0;
const char* const kOutOfRange = "Numbers out of range.";

const char* const kNonNumeric[6] = {
    "Non-numeric character in Goal",     "Non-numeric character in Bankroll",
    "Non-numeric character in Win Rate", "Non-numeric character in Std. Dev.",
    "Non-numeric character in Hands",    "Non-numeric character in Percent",
};

double& Unknown(RiskState& s, int kind) {
    switch (kind) {
        case kSolveBankroll:
            return s.X0;
        case kSolveHands:
            return s.N;
        case kSolveGoal:
            return s.L;
        case kSolveWinRate:
            return s.Mu;
        default:
            return s.S2;
    }
}

// The unknown is too big when the last probability lies on this side of the target.
bool TooBig(int kind, bool secondPass, double p, double target) {
    switch (kind) {
        case kSolveGoal:
            return p < target;
        case kSolveStdDev:
            return secondPass ? p > target : p < target;
        default:
            return p > target;
    }
}

enum class SearchResult { Done, Failed };

// How close the search brings the unknown, in its own unit: well below the shown step.
double SearchPrecision(int kind) {
    switch (kind) {
        case kSolveHands:
            return 0.0001;  // hundreds of hands
        case kSolveWinRate:
        case kSolveStdDev:
            return 0.0001;
        default:
            return 0.01;
    }
}

// Doubling from the start value until the target is bracketed, then halving the bracket down
// to the shown precision (the probability is monotone in each unknown).
SearchResult Search(int kind, RiskState& state, double target, bool secondPass) {
    double& v = Unknown(state, kind);
    const double scale = kind == kSolveWinRate ? 100.0 : 1.0;
    double lower = 0.0;
    double upper = (kind == kSolveWinRate ? 700.0 : kind == kSolveStdDev ? 10000.0 : 100000000.0) / scale;
    const double precision = SearchPrecision(kind);
    // Whether the search saw the target from both sides.
    bool sawTooBig = false;
    bool sawTooSmall = false;
    for (int evaluation = 1; evaluation <= kMaxEvaluations; ++evaluation) {
        const RiskEvaluation e = DoubleBarrierRisk(state);
        if (!e.Finite) return SearchResult::Failed;
        const double p = e.Settled ? e.P : 0.0;
        if (TooBig(kind, secondPass, p, target)) {
            upper = v;
            sawTooBig = true;
        } else {
            lower = v;
            sawTooSmall = true;
        }
        if (upper - lower <= precision) {
            v = (lower + upper) / 2.0;
            break;
        }
        v = v == upper ? (lower + v) / 2.0 : 2.0 * v < upper && v > 0.0 ? 2.0 * v : (upper + v) / 2.0;
    }
    // The deviation moves P either way: a search that never passed the target went the wrong way
    // (the second pass then tries the other), or no deviation reaches it.
    if (kind == kSolveStdDev && (!sawTooBig || !sawTooSmall)) return SearchResult::Failed;
    if (!std::isfinite(v) || !RoundTo32(v * scale)) return SearchResult::Failed;
    if (kind == kSolveStdDev && state.S2 > kMaxVariance) return SearchResult::Failed;
    return SearchResult::Done;
}

std::string AnswerText(int kind, const RiskState& s, double p) {
    switch (kind) {
        case kSolveRisk:
            return FormatNumber(p * 100.0, "##0.00") + "%";
        case kSolveBankroll:
            return FormatNumber(s.X0, "###,###,##0");
        case kSolveHands:
            return FormatNumber(s.N * 100.0, "##0");
        case kSolveGoal:
            return FormatNumber(s.L, "###,###,##0");
        case kSolveWinRate:
            return FormatNumber(s.Mu, "###,###,##0.00");
        default:
            return FormatNumber(std::sqrt(s.S2), "###,###,##0.00");
    }
}

double AnswerValue(int kind, RiskState s, double p) {
    switch (kind) {
        case kSolveRisk:
            return p;
        case kSolveHands:
            return s.N * 100.0;
        case kSolveStdDev:
            return std::sqrt(s.S2);
        default:
            return Unknown(s, kind);
    }
}

enum class Pass { Shown, Failed, Refused };

// One pass of steps 1 to 9; Refused means a box was not a number (already reported).
Pass RunPass(int kind, RiskCall& call, bool secondPass) {
    RiskState s;  // the start values of every call
    double box[6] = {};
    for (int b = 0; b < 5; ++b) {
        if (b == AnswerBox(kind)) continue;
        const std::optional<double> value = ParseNumber<double>(call.Text[b]);
        if (!value) {
            call.Message = kNonNumeric[b];
            call.FocusBox = b;
            return Pass::Refused;
        }
        box[b] = *value;
    }
    double target = 0.0;
    if (kind != kSolveRisk) {
        std::string& percent = call.Text[kBoxPercent];
        if (!percent.empty() && percent.back() == '%') percent.pop_back();
        const std::optional<double> value = ParseNumber<double>(percent);
        if (!value) {
            call.Message = kNonNumeric[kBoxPercent];
            call.FocusBox = kBoxPercent;
            return Pass::Refused;
        }
        target = *value / 100.0;
        // P is clipped to 0..1, so no search can meet a target at or beyond the ends.
        if (!(target > 0.0 && target < 1.0)) return Pass::Failed;
    }
    if (kind != kSolveGoal) s.L = box[kBoxGoal];
    if (kind != kSolveBankroll) s.X0 = box[kBoxBankroll];
    if (kind != kSolveWinRate) s.Mu = box[kBoxWinRate];
    if (kind != kSolveStdDev) s.S2 = box[kBoxStdDev] * box[kBoxStdDev];
    if (kind != kSolveHands) s.N = box[kBoxHands] / 100.0;
    if (kind == kSolveBankroll) s.X0 = s.L;
    if (kind == kSolveGoal) s.L = 1.1 * s.X0;

    double p = 0.0;
    if (kind == kSolveRisk) {
        const RiskEvaluation e = DoubleBarrierRisk(s);
        if (!e.Finite || !e.Settled) return Pass::Failed;
        p = e.P;
    } else if (Search(kind, s, target, secondPass) == SearchResult::Failed) {
        return Pass::Failed;
    }
    call.State = s;
    if (!std::isfinite(AnswerValue(kind, s, p))) return Pass::Failed;
    call.Text[AnswerBox(kind)] = AnswerText(kind, s, p);
    call.CalcSucceeded = true;
    return Pass::Shown;
}

}  // namespace

double CalcSinh(double x) {
    return (std::exp(x) - std::exp(-x)) / 2.0;
}

double SeriesRate(const RiskState& s, double k) {
    return 0.5 * (k * k * kPi * kPi * s.S2 / (s.L * s.L) + s.Mu * s.Mu / s.S2);
}

namespace {

// log of the standard normal distribution at z, accurate far into the lower tail where the
// distribution itself underflows.
double LogPhi(double z) {
    if (z > -5.0) return std::log(0.5 * std::erfc(-z / std::sqrt(2.0)));
    // Mills ratio by its continued fraction: Phi(-t) = phi(t) / (t + 1/(t + 2/(t + 3/(t + ...)))).
    const double t = -z;
    double fraction = t;
    for (int k = 60; k >= 1; --k)
        fraction = t + k / fraction;
    return -0.5 * t * t - 0.5 * std::log(2.0 * kPi) - std::log(fraction);
}

double LogSumExp(double a, double b) {
    const double top = std::max(a, b);
    if (top == -HUGE_VAL) return top;
    return top + std::log(std::exp(a - top) + std::exp(b - top));
}

// log of the chance that a Brownian motion with drift m and variance s2 per unit of time first
// reaches a level d > 0 above its start within time n (the inverse Gaussian distribution).
double LogFirstPassage(double d, double m, double s2, double n) {
    const double spread = std::sqrt(s2 * n);
    return LogSumExp(LogPhi((m * n - d) / spread), 2.0 * m * d / s2 + LogPhi(-(m * n + d) / spread));
}

// The probability of reaching the goal without the hands' limit: the gambler's-ruin odds with drift,
// written so that no large exponential is formed.
double UnlimitedOdds(const RiskState& s) {
    const double a = s.Mu / s.S2;
    if (std::abs(2.0 * a * s.L) < 1e-12) return s.X0 / s.L;
    return std::expm1(-2.0 * a * s.X0) / std::expm1(-2.0 * a * s.L);
}

constexpr int kMaxImages = 1000;

// Long trips against the barriers' distance: the eigenfunction series, each term with the
// exponential of the drift folded into its own exponent, so that no term exceeds the probability's
// own size and nothing cancels.
RiskEvaluation EigenSeries(const RiskState& s) {
    RiskEvaluation result;
    const double a = s.Mu / s.S2;
    const double c = s.S2 / (s.L * s.L);
    const double phase = kPi * (s.L - s.X0) / s.L;
    const double drift = a * (s.L - s.X0);
    const double base = UnlimitedOdds(s);
    double sum = 0.0;
    for (int m = 1; m <= kMaxTerms; ++m) {
        const double k = m;
        const double rate = SeriesRate(s, k);
        const double bound = c * std::exp(drift - rate * s.N) / rate * k * kPi;
        sum += bound * std::sin(k * phase);
        const double value = base - sum;
        if (!std::isfinite(value)) {
            result.Finite = false;
            return result;
        }
        if (m >= 4 && bound <= kTermTolerance * std::max(1.0, std::abs(value))) {
            result.Settled = true;
            result.P = value;
            return result;
        }
    }
    return result;
}

// Short trips against the barriers' distance: the images of the first passage to the goal past the
// floor, each the closed form of the inverse Gaussian distribution, summed in log space.
RiskEvaluation ImageSeries(const RiskState& s) {
    RiskEvaluation result;
    const double y = s.L - s.X0;
    double value = std::exp(LogFirstPassage(y, s.Mu, s.S2, s.N));
    for (int n = 1; n <= kMaxImages; ++n) {
        const double shift = 2.0 * n * s.L * s.Mu / s.S2;
        const double above = std::exp(-shift + LogFirstPassage(y + 2.0 * n * s.L, s.Mu, s.S2, s.N));
        const double below = std::exp(shift + LogFirstPassage(2.0 * n * s.L - y, -s.Mu, s.S2, s.N));
        value += above - below;
        if (!std::isfinite(value)) {
            result.Finite = false;
            return result;
        }
        if (std::max(above, below) <= kTermTolerance * std::max(1.0, std::abs(value))) {
            result.Settled = true;
            result.P = value;
            return result;
        }
    }
    return result;
}

}  // namespace

RiskEvaluation DoubleBarrierRisk(const RiskState& s) {
    RiskEvaluation result;
    if (!(s.S2 > 0.0) || !(s.L > 0.0) || !(s.N >= 0.0) || !std::isfinite(s.Mu) || !std::isfinite(s.X0) ||
        !std::isfinite(s.N) || !std::isfinite(s.L) || !std::isfinite(s.S2)) {
        result.Finite = false;
        return result;
    }
    // Started at or past a barrier, or with no hands left, the outcome is already known.
    if (s.X0 >= s.L || s.X0 <= 0.0 || s.N == 0.0) {
        result.Settled = true;
        result.P = s.X0 >= s.L ? 1.0 : 0.0;
        return result;
    }
    // The two series converge fast on either side of one spread of the trip across the barriers.
    result = s.S2 * s.N >= s.L * s.L ? EigenSeries(s) : ImageSeries(s);
    if (result.Settled) result.P = std::clamp(result.P, 0.0, 1.0);
    return result;
}

int AnswerBox(int kind) {
    switch (kind) {
        case kSolveBankroll:
            return kBoxBankroll;
        case kSolveHands:
            return kBoxHands;
        case kSolveGoal:
            return kBoxGoal;
        case kSolveWinRate:
            return kBoxWinRate;
        case kSolveStdDev:
            return kBoxStdDev;
        default:
            return kBoxPercent;
    }
}

std::string NonNumericMessage(int box) {
    return box >= 0 && box < 6 ? kNonNumeric[box] : "";
}

void CalcRisk(int kind, RiskCall& call) {
    call.Message.clear();
    call.FocusBox = -1;
    if (kind < kSolveRisk || kind > kSolveStdDev) return;
    Pass pass = RunPass(kind, call, false);
    // The deviation can move P either way: a failed first pass searches the other direction.
    if (pass == Pass::Failed && kind == kSolveStdDev) pass = RunPass(kind, call, true);
    if (pass == Pass::Failed) call.Message = kOutOfRange;
}

}  // namespace ovanta
