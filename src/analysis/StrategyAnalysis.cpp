/*
 * Turns the values of single hands into playing decisions: it ranks the plays of a hand, averages
 * a hard total over its two-card compositions, and measures how far a strategy table cell's play
 * is ahead of its alternatives. CellIndex ties the later steps together, building a shoe for each
 * whole count, a fresh HandAnalysis on it, and the cell's advantage, until that advantage changes
 * sign. A shoe passed beside a HandAnalysis must be the one it was built from, since hard hands
 * take their weights from the shoe and their values from the analysis.
 */
#include "analysis/StrategyAnalysis.h"

#include <algorithm>
#include <cmath>

namespace ovanta {

double PlayValue(const HandValues& v, AnalysisPlay play) {
    switch (play) {
        case kPlayHit:
            return v.Hit;
        case kPlayStand:
            return v.Stand;
        case kPlayDouble:
            return v.Double;
        case kPlaySplit:
            return v.Split;
        case kPlaySurrender:
            return v.Surrender;
    }
    return kNotOffered;
}

// Keeps the two highest values in one pass. On a tie the play earlier in the enum stays chosen and
// the margin is 0; with only one play offered the margin is infinite.
BestPlay ChooseBest(const HandValues& values) {
    BestPlay best;
    double first = kNotOffered;
    double second = kNotOffered;
    for (int p = kPlayHit; p <= kPlaySurrender; ++p) {
        const double v = PlayValue(values, static_cast<AnalysisPlay>(p));
        if (v > first) {
            second = first;
            first = v;
            best.Play = static_cast<AnalysisPlay>(p);
        } else if (v > second) {
            second = v;
        }
    }
    best.Margin = first - second;
    return best;
}

HandValues StartingHandValues(HandAnalysis& analysis, const CardCounts& shoe, StartingHand hand, int upCard) {
    if (hand.Shape == kSoftHand) return analysis.TwoCardValues(1, hand.Value, upCard);
    if (hand.Shape == kPairHand) return analysis.TwoCardValues(hand.Value, hand.Value, upCard);
    CardCounts left = shoe;
    --left[static_cast<std::size_t>(CardSlot(upCard))];
    HandValues sum;
    // The fields start at negative infinity, which would swallow every sum, so the three averaged
    // ones are reset first.
    sum.Stand = sum.Hit = sum.Double = 0.0;
    double weight = 0.0;
    bool surrender = false;
    for (int low = 2; low <= 10; ++low) {
        const int high = hand.Value - low;
        // Taking low below high visits each composition once and leaves out pairs: a hard 16 is
        // 6,10 and 7,9, but not 8,8.
        if (high <= low || high > 10) continue;
        // Proportional to the chance of the two cards once the up card is gone; the factor shared
        // by all compositions cancels in the division by weight. With 24 sixes, 96 tens, 24 sevens
        // and 24 nines left, 6,10 weighs 2304 and 7,9 weighs 576, a 4 to 1 mix.
        const double w = static_cast<double>(left[static_cast<std::size_t>(CardSlot(low))]) *
                         left[static_cast<std::size_t>(CardSlot(high))];
        if (w <= 0.0) continue;
        const HandValues v = analysis.TwoCardValues(low, high, upCard);
        sum.Stand += w * v.Stand;
        sum.Hit += w * v.Hit;
        sum.Double += w * v.Double;
        surrender = v.Surrender != kNotOffered;
        if (surrender) sum.Surrender = v.Surrender;
        weight += w;
    }
    if (weight > 0.0) {
        sum.Stand /= weight;
        sum.Hit /= weight;
        sum.Double /= weight;
    }
    return sum;
}

StartingHand CellHand(int tableKind, int column) {
    switch (tableKind) {
        case 0:  // hard stand: 17 - column
            return {kHardHand, 17 - column};
        case 1:  // hard double: 11 - column
            return column <= 6 ? StartingHand{kHardHand, 11 - column} : StartingHand{};
        case 2:  // soft double: ace + 9 - column
            return column <= 7 ? StartingHand{kSoftHand, 9 - column} : StartingHand{};
        case 3:  // split: aces, then 10..2
            return {kPairHand, column == 0 ? 1 : 11 - column};
        case 4:  // soft stand: ace + 9 - column, column 8 a pair of aces
            return column <= 7 ? StartingHand{kSoftHand, 9 - column} : StartingHand{kSoftHand, 1};
        case 5:
            if (column <= 5) return {kHardHand, 17 - column};
            if (column == 9) return {kSoftHand, 7};
            return {kPairHand, 15 - column};  // 9,9 8,8 7,7
        default:
            return {};
    }
}

double CellAdvantage(HandAnalysis& analysis, const CardCounts& shoe, int tableKind, int column, int upCard) {
    const StartingHand hand = CellHand(tableKind, column);
    if (hand.Value == 0) return 0.0;
    const HandValues v = StartingHandValues(analysis, shoe, hand, upCard);
    switch (tableKind) {
        case 0:
        case 4:
            return v.Stand - v.Hit;
        case 1:
        case 2:
            return v.Double - std::max(v.Hit, v.Stand);
        case 3:
            return v.Split - std::max({v.Hit, v.Stand, v.Double});
        case 5:
            // The fixed half bet keeps this result finite even where the rules leave v.Surrender
            // not offered. Split is negative infinity for hands that are not pairs, so it drops
            // out of the maximum.
            return -0.5 - std::max({v.Hit, v.Stand, v.Double, v.Split});
        default:
            return 0.0;
    }
}

CardCounts ShoeAtTrueCount(int decks, const std::array<int, 10>& tagTenths, double trueCount,
                           double remainingDecks) {
    // The average mix of `remainingDecks` decks, tilted along the tags until the cards it lacks
    // (or holds beyond the average) count trueCount x remainingDecks. With remainingDecks equal
    // to decks the count 0 is the full shoe, the shoe basic strategy is made for.
    const CardCounts full = FullShoe(decks);
    std::array<double, 10> base{};
    double total = 0.0;
    for (std::size_t s = 0; s < 10; ++s) {
        base[s] = full[s] * remainingDecks / decks;
        total += base[s];
    }
    double mean = 0.0;
    for (std::size_t s = 0; s < 10; ++s)
        mean += base[s] / total * tagTenths[s] / 10.0;
    double spread = 0.0;
    for (std::size_t s = 0; s < 10; ++s)
        spread += base[s] / total * (tagTenths[s] / 10.0 - mean) * (tagTenths[s] / 10.0 - mean);
    // Shifting each value by its share * lambda * (tag - mean) leaves the card total unchanged and
    // moves the count by lambda * spread. A true count of 2 with 3 decks left needs a count of 6,
    // so a spread of 0.6 gives lambda 10. Equal tags have no spread and leave the mix untilted.
    const double lambda = spread > 0.0 ? trueCount * remainingDecks / spread : 0.0;
    // Whole cards, largest remainders first, keeping the number of cards.
    CardCounts left{};
    std::array<double, 10> rest{};
    int count = 0;
    for (std::size_t s = 0; s < 10; ++s) {
        const double want = std::max(0.0, base[s] - base[s] / total * lambda * (tagTenths[s] / 10.0 - mean));
        left[s] = static_cast<int>(std::floor(want));
        rest[s] = want - left[s];
        count += left[s];
    }
    const int target = static_cast<int>(std::lround(total));
    while (count < target) {
        std::size_t pick = 0;
        for (std::size_t s = 1; s < 10; ++s)
            if (rest[s] > rest[pick]) pick = s;
        ++left[pick];
        // Below any real remainder, so this slot is not picked again while another still waits for
        // its card.
        rest[pick] = -1.0;
        ++count;
    }
    return left;
}

int CellIndex(const AnalysisRules& rules, const std::array<int, 10>& tagTenths, int tableKind, int column,
              int upCard, int low, int high, double remainingDecks) {
    auto advantage = [&](int t) {
        const CardCounts shoe = ShoeAtTrueCount(rules.Decks, tagTenths, t, remainingDecks);
        HandAnalysis analysis(rules, shoe);
        return CellAdvantage(analysis, shoe, tableKind, column, upCard);
    };
    // From the count 0 outwards to the first count where the play turns; the index is the
    // crossing between the two counts, rounded to the nearest whole count. A play that turns back
    // far from 0 keeps the index found nearer 0.
    const double zero = advantage(0);
    double previous = zero;
    // A play already ahead at 0 is followed down to where it stops being right, any other up to
    // where it starts; an advantage of exactly 0 counts as not ahead.
    const int step = zero > 0.0 ? -1 : 1;
    for (int t = step; t >= low && t <= high; t += step) {
        const double a = advantage(t);
        if ((a > 0.0) != (zero > 0.0)) {
            // Linear interpolation between the last two counts: -0.02 at 2 and 0.03 at 3 cross at
            // 2 + 0.02 / 0.05 = 2.4, giving index 2. Adding 0.5 before floor sends halves upward,
            // so -1.5 becomes -1.
            const double crossing = (t - step) + step * previous / (previous - a);
            return static_cast<int>(std::floor(crossing + 0.5));
        }
        previous = a;
    }
    // No turn within the range gives a value just outside it: for -10 to 10, -11 means ahead at
    // every count tried and 11 means ahead at none.
    return zero > 0.0 ? low - 1 : high + 1;
}

}  // namespace ovanta
