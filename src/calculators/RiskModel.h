#pragma once

#include <array>
#include <string>

namespace ovanta {

// What the risk calculator solves for; the numbers are the window's tool order.
enum SolveKind : int {
    kSolveRisk = 0,
    kSolveBankroll = 1,
    kSolveHands = 2,
    kSolveGoal = 3,
    kSolveWinRate = 4,
    kSolveStdDev = 5,
};

// The six boxes of the bankroll calculators, in their window order.
enum RiskBox : int {
    kBoxGoal = 0,
    kBoxBankroll = 1,
    kBoxWinRate = 2,
    kBoxStdDev = 3,
    kBoxHands = 4,
    kBoxPercent = 5,
};

// The model's quantities: drift and variance per hundred hands, goal and bankroll in units,
// hands in hundreds.
struct RiskState {
    double Mu = 2.15;
    double S2 = 27.79 * 27.79;
    double L = 0.0;
    double X0 = 0.0;
    double N = 500.0;
};

struct RiskEvaluation {
    double P = 0.0;
    bool Settled = false;
    // False when a value left the doubles' range (the caller reports "Numbers out of range.").
    bool Finite = true;
};

// One call of the calculator: the box texts go in and come back changed (a trailing "%"
// removed, the answer written); CalcSucceeded is only ever set, never cleared.
struct RiskCall {
    std::array<std::string, 6> Text;
    bool CalcSucceeded = false;
    std::string Message;
    int FocusBox = -1;
    RiskState State;
};

double CalcSinh(double x);
double SeriesRate(const RiskState& state, double k);
// Probability of reaching the goal before 0 within the hands, by the series of the two-barrier
// Brownian motion with drift.
RiskEvaluation DoubleBarrierRisk(const RiskState& state);
void CalcRisk(int kind, RiskCall& call);

// The answer box of each kind.
int AnswerBox(int kind);

// "Non-numeric character in ..." of each box.
std::string NonNumericMessage(int box);

}  // namespace ovanta
