#pragma once

#include <array>
#include <vector>

#include "analysis/CardCounts.h"
#include "analysis/HandAnalysis.h"

namespace ovanta {

// The plays a strategy table chooses between.
enum AnalysisPlay : int {
    kPlayHit = 0,
    kPlayStand = 1,
    kPlayDouble = 2,
    kPlaySplit = 3,
    kPlaySurrender = 4,
};

// A starting hand the strategy tables name: a hard total (two different cards, no ace), a soft
// hand (an ace and a kicker 1..9, AA as kicker 1) or a pair (card value, ace 1).
enum HandShape : int { kHardHand = 0, kSoftHand = 1, kPairHand = 2 };
struct StartingHand {
    HandShape Shape = kHardHand;
    int Value = 0;  // hard total, soft kicker or pair card
};

// Values of a starting hand against an up card: for a hard total the average over the two-card
// hands that make it, weighted by their chance from the shoe.
HandValues StartingHandValues(HandAnalysis& analysis, const CardCounts& shoe, StartingHand hand, int upCard);

// The best play of a hand, and by how much it beats the runner-up.
struct BestPlay {
    AnalysisPlay Play = kPlayHit;
    double Margin = 0.0;
};
BestPlay ChooseBest(const HandValues& values);
double PlayValue(const HandValues& values, AnalysisPlay play);

// How much better the act of one table cell (TableKind, column as in IndexTables) is than the
// play the decision engine makes when the cell does not act; positive = act.
double CellAdvantage(HandAnalysis& analysis, const CardCounts& shoe, int tableKind, int column, int upCard);

// The starting hand of a table cell; Value 0 for a column no hand uses.
StartingHand CellHand(int tableKind, int column);

// The `remainingDecks` decks left of a `decks`-deck shoe when the count (tags in tenths by
// CardCounts slot) stands at `trueCount` points per remaining deck: the average mix tilted along
// the tags. With remainingDecks = decks the count 0 gives the full shoe.
CardCounts ShoeAtTrueCount(int decks, const std::array<int, 10>& tagTenths, double trueCount,
                           double remainingDecks);

// The true count at which a cell starts to act: scans whole counts from `low` to `high` and
// returns the lowest count from which the cell acts at every higher scanned count; low - 1 when
// it acts throughout, high + 1 when never.
int CellIndex(const AnalysisRules& rules, const std::array<int, 10>& tagTenths, int tableKind, int column,
              int upCard, int low, int high, double remainingDecks);

}  // namespace ovanta
