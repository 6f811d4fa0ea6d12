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
    for (int evaluation = 1; evaluation <= kMaxEvaluations; ++evaluation) {
        const RiskEvaluation e = DoubleBarrierRisk(state);
        if (!e.Finite) return SearchResult::Failed;
        const double p = e.Settled ? e.P : 0.0;
        if (TooBig(kind, secondPass, p, target)) {
            upper = v;
        } else {
            lower = v;
        }
        if (upper - lower <= precision) {
            v = (lower + upper) / 2.0;
            break;
        }
        v = v == upper ? (lower + v) / 2.0 : 2.0 * v < upper && v > 0.0 ? 2.0 * v : (upper + v) / 2.0;
    }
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

RiskEvaluation DoubleBarrierRisk(const RiskState& s) {
    RiskEvaluation result;
    double e = 1.0;
    double r = 0.0;
    if (s.Mu == 0.0) {
        // The limit of the first part as the drift goes to 0 (the gambler's-ruin odds).
        r = s.X0 / s.L;
    } else {
        const double a = s.Mu / s.S2;
        e = std::exp(a * (s.L - s.X0));
        r = CalcSinh(a * s.X0) / CalcSinh(a * s.L);
    }
    const double c = s.S2 / (s.L * s.L);
    const double phase = kPi * (s.L - s.X0) / s.L;
    double sum = 0.0;
    double value = r * e;
    if (!std::isfinite(value) || !std::isfinite(c) || !std::isfinite(phase)) {
        result.Finite = false;
        return result;
    }
    // Summed until a term's bound (the sine taken as 1) is negligible in the probability:
    // partial values agreeing to three decimals can still be far from the limit on short trips.
    for (int m = 1; m <= kMaxTerms; ++m) {
        const double k = m;
        const double rate = SeriesRate(s, k);
        const double bound = std::exp(-rate * s.N) / rate * k * kPi;
        sum += bound * std::sin(k * phase);
        value = (r - c * sum) * e;
        if (!std::isfinite(value)) {
            result.Finite = false;
            return result;
        }
        if (m >= 4 && c * bound * e <= kTermTolerance * std::max(1.0, std::abs(value))) {
            result.Settled = true;
            result.P = value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value;
            return result;
        }
    }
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
