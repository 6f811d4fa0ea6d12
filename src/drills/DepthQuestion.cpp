/*
 * Draws a random question and derives from it what is shown. Amounts are counted in answer steps,
 * of which the shoe has N. Draws repeat until the answer fits the pad and differs from the last
 * one, and the text, cells and fill are computed after that.
 */
#include "drills/DepthQuestion.h"

#include <algorithm>
#include <cmath>

namespace ovanta {

namespace {

int Draw(const std::function<double()>& uniform, int count) {
    // Keeping r below 1 keeps the result at count - 1 or less.
    const double r = std::clamp(uniform(), 0.0, std::nextafter(1.0, 0.0));
    return static_cast<int>(std::floor(r * count));
}

}  // namespace

DepthQuestion NextDepthQuestion(const DepthDrillOptions& options, const DepthPad& pad, int lastAnswer,
                                const std::function<double()>& uniform) {
    const int D = std::clamp(options.Decks, 1, 8);
    const int u = pad.Units;
    const int N = D * u;
    const int w = pad.PadDecks;
    const bool delta = IsAceDelta(options.SubDrill);
    DepthQuestion q;
    // Redraws stop once a fitting draw is found; a shoe with one possible answer may repeat it.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        q.Left = N > 1 ? Draw(uniform, N - 1) + 1 : 1;
        q.AnswerUnits = q.Left;
        if (delta) {
            const int a = Draw(uniform, N + 1);
            q.Aces = a;
            // As many steps of aces as steps left is normal and gives w * u. With w = 4, u = 2, 3
            // steps left and 5 of aces, the answer is 8 - 2 = 6. Only a pad cut to 6 decks can
            // reject a draw.
            q.AnswerUnits = w * u - (a - q.Left);
            if (q.AnswerUnits < 1 || q.AnswerUnits > 2 * w * u - 1) continue;
        }
        if (q.AnswerUnits != lastAnswer || N < 3) break;
    }
    if (delta && (q.AnswerUnits < 1 || q.AnswerUnits > 2 * w * u - 1)) {
        q.Aces = q.Left;  // only a broken source gets here: the normal count fits every pad
        q.AnswerUnits = w * u;
    }
    if (delta && q.Aces) {
        const int remaining = 4 * *q.Aces / u;
        q.CountText = "Aces: " + std::to_string(options.ShowAces == 1 ? remaining : 4 * D - remaining);
    }
    q.Cells = PlaceDepthAnswer(pad, q.AnswerUnits, options.Accuracy);
    // The part a smaller shoe can never fill: 50 for 4 decks, so with 1 of 4 steps left the tray
    // is 62.5 percent empty.
    const double dealtShare = 12.5 * (8 - D);
    q.EmptyPercent = dealtShare + q.Left * (100 - dealtShare) / N;
    return q;
}

}  // namespace ovanta
