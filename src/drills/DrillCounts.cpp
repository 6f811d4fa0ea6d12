/*
 * Keeps a drill's counts and works out the answer a question expects. DrillShoeStartCount makes
 * the state for a new shoe, UpdateDrillCounts derives the true, bet, play and insurance counts
 * from its running count and aces, and ExpectedDrillAnswer picks the one asked for. The derived
 * counts are only as fresh as the last update, so that has to run before a question is answered.
 */
#include "drills/DrillCounts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Rounding.h"
#include "engine/OverUnderRecord.h"

namespace ovanta {

namespace {

// Divides points by the cards left, in units of 26, 52 or 13 cards for conversions 0, 1 and 3;
// other values leave the points undivided. Six points with 104 cards left give 1.5, rounded to 2,
// then 3, then 0.75, rounded to 1. With no cards left or a result that is not finite, the kept
// count stands.
std::int16_t Convert(double points, int conversion, int remainingCards, std::int16_t kept) {
    if (remainingCards <= 0) return kept;
    double value = points;
    switch (conversion) {
        case 0:
            value = points / (remainingCards / 26.0);
            break;
        case 1:
            value = points / (remainingCards / 52.0);
            break;
        case 3:
            value = points / (remainingCards / 13.0);
            break;
        default:
            break;
    }
    if (!std::isfinite(value)) return kept;
    return ClampTo16(RoundHalfEven(value));
}

}  // namespace

CountState DrillShoeStartCount(const std::array<std::int16_t, 8>& startCounts,
                               const OverUnderCountRule& overUnder, int decks) {
    const int d = std::clamp(decks, 1, 8);
    CountState count;
    const std::int16_t start = startCounts[static_cast<std::size_t>(d - 1)];
    count.RunningCount = start;
    count.TrueCount = count.BetCount = count.InsuranceCount = count.PlayCount = start;
    count.OverUnderCount = count.OverUnderTrueCount = OverUnderStartingCount(overUnder, d);
    return count;
}

void UpdateDrillCounts(CountState& count, const DrillCountInputs& in) {
    const int decks = std::max(in.Decks, 1);
    const float exactLeft = static_cast<float>(in.CardsLeft) / 52.0F;
    // Whole decks round half to even, so 130 cards left (2.5 decks) count as 2. The floor of a
    // quarter deck keeps at least 13 cards in the divisor at the end of the shoe.
    const float decksLeft =
        std::max(in.WholeDecks ? static_cast<float>(RoundHalfEven(exactLeft)) : exactLeft, 0.25F);
    const auto dealt = static_cast<int>(RoundHalfEven(52.0 * decks - 52.0 * decksLeft));
    const int remaining = 52 * decks - dealt;
    const double rc = count.RunningCount;
    count.TrueCount = Convert(rc, in.Conversion, remaining, count.TrueCount);
    // Starting again from the true count keeps earlier ace corrections from piling up, and gives
    // Convert its fallback below.
    count.PlayCount = count.InsuranceCount = count.BetCount = count.TrueCount;
    // Aces due by now, one per 13 cards, less those seen; positive means the rest is rich in aces.
    // With 208 cards dealt and 14 aces seen it is 16 - 14 = 2.
    const double surplus = dealt / 13.0 - count.AceCount;
    const double ten = std::abs(in.TenTag);
    if (in.AceTag == 0) {
        // Tags are in tenths, so a ten tag of -10 moves the count one point per surplus ace. A
        // running count of 8 with a surplus of 2 becomes 10, which over two decks bets as 5
        // instead of 4.
        const double a = static_cast<double>(RoundHalfEven(rc + ten * surplus / 10.0));
        count.BetCount = Convert(a, in.Conversion, remaining, count.BetCount);
        return;
    }
    // When the ace has a tag of its own, the surplus is taken out instead: once for play, twice
    // for insurance. The same 8 becomes 6 and 4, and the bet count stays the true count.
    const double a = static_cast<double>(RoundHalfEven(rc - ten * surplus / 10.0));
    count.PlayCount = Convert(a, in.Conversion, remaining, count.PlayCount);
    const double a2 = static_cast<double>(RoundHalfEven(rc - 2.0 * ten * surplus / 10.0));
    count.InsuranceCount = Convert(a2, in.Conversion, remaining, count.InsuranceCount);
}

DrillQuestionValue ExpectedDrillAnswer(const CountState& count, const DrillCountInputs& shoe,
                                       const DrillQuestionInputs& q) {
    // This wins over the question's kind.
    if (q.TwoCountsFirst) return {static_cast<double>(count.TrueCount), std::nullopt};
    int sum = 0;
    int ranks = 0;
    for (int rank : {1, 2, 7, 8, 9})
        if (q.SideRanks[static_cast<std::size_t>(rank)]) {
            sum += count.RankTallies[static_cast<std::size_t>(rank)];
            ++ranks;
        }
    switch (q.Kind) {
        case CountDrill::QuickCount:
            return {};
        case CountDrill::AcesLeft:
            return {static_cast<double>(shoe.Decks * 4 - count.AceCount), std::nullopt};
        case CountDrill::AcesDealt:
            return {static_cast<double>(count.AceCount), std::nullopt};
        case CountDrill::RunningCount:
            // The pad has two cells per point here: a count of 3.5 is placed at 7 cells, while 3.5
            // itself is the answer expected.
            if (q.HalfPointTags) return {2.0 * count.RunningCount, count.RunningCount};
            return {static_cast<double>(count.RunningCount), std::nullopt};
        case CountDrill::TrueCount:
            return {static_cast<double>(count.TrueCount), std::nullopt};
        case CountDrill::AceBetCount:
            return {static_cast<double>(count.BetCount), std::nullopt};
        case CountDrill::AcePlayCount:
            return {static_cast<double>(count.PlayCount), std::nullopt};
        case CountDrill::AceInsureDelta:
            return {static_cast<double>(count.InsuranceCount), std::nullopt};
        case CountDrill::TenSideCount:
            return {static_cast<double>(count.TenCount), std::nullopt};
        case CountDrill::OtherSideDealt:
            return {static_cast<double>(sum), std::nullopt};
        case CountDrill::OverUnderCount:
            return {static_cast<double>(q.OverUnderAnswer), std::nullopt};
        case CountDrill::OtherSideDelta:
            // Four cards per chosen rank and dealt deck, less those seen. With 1.5 decks dealt,
            // two ranks and 9 seen it is 12 - 9 = 3; a negative result means more were dealt than
            // due.
            return {(shoe.Decks - static_cast<double>(q.RemainingDecks)) * 52.0 * ranks / 13.0 - sum,
                    std::nullopt};
    }
    return {};
}

bool QuestionsEnded(CountDrill kind, const CountState& count, int decks) {
    // Once four aces per deck are out, the answer to either ace question can no longer change.
    // Other kinds do not end here.
    return (kind == CountDrill::AcesLeft || kind == CountDrill::AcesDealt) && count.AceCount >= decks * 4;
}

}  // namespace ovanta
