#pragma once

#include <cstdint>
#include <limits>

#include "analysis/CardCounts.h"
#include "analysis/DealerProbabilities.h"
#include "analysis/KeyMemo.h"

namespace ovanta {

// The table rules the analysis plays under.
struct AnalysisRules {
    int Decks = 6;
    bool HitSoft17 = false;
    bool DoubleAfterSplit = true;
    bool LateSurrender = true;
    bool NoHoleCard = false;  // no peek: a dealer blackjack takes doubles and splits too
    int MaxSplitHands = 4;
    bool ResplitAces = false;
};

inline constexpr double kNotOffered = -std::numeric_limits<double>::infinity();

// Expected values per unit bet of each play of one two-card hand against one up card.
struct HandValues {
    double Stand = kNotOffered;
    double Hit = kNotOffered;
    double Double = kNotOffered;
    double Split = kNotOffered;
    double Surrender = kNotOffered;

    double Best() const;
};

// Exact values of the player's plays from one shoe composition, composition by composition
// (every later hit or stand chosen by its own value). Memoised over the cards taken out, so
// asking many hands against one up card reuses the dealer's odds.
class HandAnalysis {
  public:
    // `shoe` holds the cards before the player's and the up card are taken out.
    HandAnalysis(const AnalysisRules& rules, const CardCounts& shoe);

    HandValues TwoCardValues(int card1, int card2, int upCard);

    const AnalysisRules& Rules() const { return m_rules; }

  private:
    struct Hand {
        int Hard = 0;
        int Aces = 0;
    };
    void SetUpCard(int upCard);
    double Stand(const CardCounts& removed, Hand hand);
    double Hit(const CardCounts& removed, Hand hand);
    double BestAfter(const CardCounts& removed, Hand hand, bool mayDouble);
    double Double(const CardCounts& removed, Hand hand);
    double MostForNextCard(const CardCounts& removed, Hand hand) const;
    bool HitMayBeat(const CardCounts& removed, Hand hand, double value);
    double SplitValue(int pairCard);
    DealerOdds Dealer(const CardCounts& removed);

    AnalysisRules m_rules;
    CardCounts m_shoe{};
    int m_upCard = 0;
    CardCounts m_afterUp{};
    // Kept across up cards and cleared, so that the tables grow once per analysis.
    KeyMemo<DealerOdds> m_dealer;
    KeyMemo<double> m_best;
};

}  // namespace ovanta
