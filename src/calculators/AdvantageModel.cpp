/*
 * Turns a set of rule boxes into a percentage for each of seven deck counts. Rules that apply add
 * a step to two sums, one for a single deck and one for many decks, and the deck counts between
 * are blended from the two. The sums are stored as float after each step, so reordering the steps
 * can change the last digits.
 */
#include "calculators/AdvantageModel.h"

#include "base/Format.h"
#include "base/NumberParse.h"

namespace ovanta {

namespace {

constexpr int kLateSurrender = 2;
constexpr int kEarlySurrender = 16;
constexpr int kNoHoleCard = 23;
constexpr int kDealerBlackjackWinsAll = 12;
constexpr int kHitSoft17 = 6;

// The sums are single precision: each step adds in double and stores back.
void Add(AdvantageFigures& f, double s, double m) {
    f.S = static_cast<float>(f.S + s);
    f.M = static_cast<float>(f.M + m);
}

}  // namespace

AdvantageBoxes AdvantageBoxesFromRules(const std::function<bool(int)>& option) {
    AdvantageBoxes boxes{};
    for (int n : kAdvantageOptions)
        boxes[n] = option(n);
    boxes[kNoHoleCard] = option(kNoHoleCard) && option(kDealerBlackjackWinsAll);
    if (boxes[kEarlySurrender]) boxes[kLateSurrender] = false;
    return boxes;
}

// Acts only when the clicked box ended up on; switching one off leaves the other alone, so both
// may be off.
void ClickAdvantageBox(AdvantageBoxes& boxes, int option) {
    if (option == kLateSurrender && boxes[kLateSurrender])
        boxes[kEarlySurrender] = false;
    else if (option == kEarlySurrender && boxes[kEarlySurrender])
        boxes[kLateSurrender] = false;
}

AdvantageFigures ShowAdvantages(const AdvantageBoxes& b) {
    AdvantageFigures f;
    if (!b[22]) {
        Add(f, -0.81, -0.73);
        Add(f, -0.52, -0.45);
    }
    if (!b[24]) Add(f, -0.132, -0.076);
    if (!b[1]) Add(f, -0.131, -0.083);
    if (b[69]) Add(f, -0.16, -0.18);
    if (!b[3]) Add(f, -0.018, -0.039);
    if (b[4]) Add(f, 0.03, 0.08);
    if (b[0]) Add(f, 0.14, 0.14);
    if (b[kLateSurrender] && b[kHitSoft17]) Add(f, 0.036, 0.107);
    if (b[kLateSurrender] && !b[kHitSoft17]) Add(f, 0.022, 0.085);
    if (b[kEarlySurrender] && b[kHitSoft17]) Add(f, 0.7, 0.72);
    if (b[kEarlySurrender] && !b[kHitSoft17]) Add(f, 0.62, 0.63);
    if (b[0] && !b[3]) Add(f, -0.01, -0.02);
    if (b[15]) Add(f, 0.24, 0.22);
    if (b[30]) Add(f, 2.32, 2.25);
    if (b[kHitSoft17]) Add(f, -0.19, -0.22);
    if (b[27]) Add(f, 0.1, 0.165);
    if (b[kNoHoleCard]) Add(f, -0.13, -0.08);

    const double s = f.S;
    const double m = f.M;
    // With n decks the blend takes 1/n of S and the rest of M, then a fixed offset. Boxes 22, 24,
    // 1 and 3 alone leave both sums at 0, giving 0.02 for one deck and -0.315 for two.
    f.Value = {s + 0.02,
               m - (m - s) / 2 - 0.315,
               m - (m - s) / 3 - 0.43,
               m - (m - s) / 4 - 0.48,
               m - (m - s) / 6 - 0.54,
               m - (m - s) / 8 - 0.57,
               m - 0.65};
    for (int i = 0; i < 7; ++i) {
        f.Text[i] = FormatNumber(f.Value[i], "#.00");
        // The colour follows the figure as shown, so -.001 showing ".00" stays black.
        f.Red[i] = ParseNumber<double>(f.Text[i]).value_or(0.0) < 0.0;
    }
    return f;
}

}  // namespace ovanta
