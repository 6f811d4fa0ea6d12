#include "analysis/HandAnalysis.h"

#include <algorithm>

namespace ovanta {
namespace {

int BestTotal(int hard, int aces) {
    return aces > 0 && hard + 10 <= 21 ? hard + 10 : hard;
}

// Chance of each value next from the shoe less `removed`.
std::array<double, 10> NextCard(const CardCounts& shoe, const CardCounts& removed) {
    std::array<double, 10> p{};
    int total = 0;
    for (std::size_t s = 0; s < 10; ++s)
        total += std::max(0, shoe[s] - removed[s]);
    if (total == 0) return p;
    for (std::size_t s = 0; s < 10; ++s)
        p[s] = static_cast<double>(std::max(0, shoe[s] - removed[s])) / total;
    return p;
}

}  // namespace

double HandValues::Best() const {
    return std::max({Stand, Hit, Double, Split, Surrender});
}

HandAnalysis::HandAnalysis(const AnalysisRules& rules, const CardCounts& shoe)
    : m_rules(rules), m_shoe(shoe) {}

void HandAnalysis::SetUpCard(int upCard) {
    if (upCard == m_upCard) return;
    m_upCard = upCard;
    m_afterUp = m_shoe;
    --m_afterUp[static_cast<std::size_t>(CardSlot(upCard))];
    m_dealer.Clear();
    m_best.Clear();
}

DealerOdds HandAnalysis::Dealer(const CardCounts& removed) {
    const std::uint64_t key = CardSetKey(removed);
    if (const DealerOdds* known = m_dealer.Find(key)) return *known;
    CardCounts left = m_afterUp;
    for (std::size_t s = 0; s < 10; ++s)
        left[s] = std::max(0, left[s] - removed[s]);
    const DealerOdds odds = DealerFinalProbabilities(left, m_upCard, m_rules.HitSoft17);
    m_dealer.Insert(key, odds);
    return odds;
}

double HandAnalysis::Stand(const CardCounts& removed, Hand hand) {
    const int total = BestTotal(hand.Hard, hand.Aces);
    if (total > 21) return -1.0;
    const DealerOdds d = Dealer(removed);
    double ev = d.Final[kDealerBust];
    for (int final = kDealer17; final <= kDealer21; ++final) {
        const int dealer = 17 + final;
        if (dealer < total) ev += d.Final[static_cast<std::size_t>(final)];
        if (dealer > total) ev -= d.Final[static_cast<std::size_t>(final)];
    }
    return ev;
}

double HandAnalysis::Hit(const CardCounts& removed, Hand hand) {
    const std::array<double, 10> p = NextCard(m_afterUp, removed);
    double ev = 0.0;
    CardCounts next = removed;
    for (int value = 1; value <= 10; ++value) {
        const double chance = p[static_cast<std::size_t>(CardSlot(value))];
        if (chance == 0.0) continue;
        ++next[static_cast<std::size_t>(CardSlot(value))];
        const Hand drawn{hand.Hard + value, hand.Aces + (value == 1 ? 1 : 0)};
        ev += chance * (drawn.Hard > 21 ? -1.0 : BestAfter(next, drawn, false));
        --next[static_cast<std::size_t>(CardSlot(value))];
    }
    return ev;
}

// Best of stand and hit (and double when offered) for a hand whose cards are in `removed`.
double HandAnalysis::BestAfter(const CardCounts& removed, Hand hand, bool mayDouble) {
    if (hand.Hard > 21) return -1.0;
    const std::uint64_t key =
        (CardSetKey(removed) << 6) | (static_cast<std::uint64_t>(hand.Hard) << 1) | (hand.Aces > 0 ? 1 : 0);
    double best = 0.0;
    if (const double* known = m_best.Find(key)) {
        best = *known;
    } else {
        best = Stand(removed, hand);
        if (BestTotal(hand.Hard, hand.Aces) < 21 && HitMayBeat(removed, hand, best))
            best = std::max(best, Hit(removed, hand));
        m_best.Insert(key, best);
    }
    if (!mayDouble || 2.0 * MostForNextCard(removed, hand) < best) return best;
    return std::max(best, Double(removed, hand));
}

// The most that hitting or doubling could be worth: every card that does not bust the hand wins
// its stake. Where that cannot beat the value at hand, the maximum is that value exactly and the
// play's tree of later hands (the bulk of the dealer's compositions) is not needed.
double HandAnalysis::MostForNextCard(const CardCounts& removed, Hand hand) const {
    if (BestTotal(hand.Hard, hand.Aces) != hand.Hard) return 1.0;  // soft: no card busts it
    const std::array<double, 10> p = NextCard(m_afterUp, removed);
    double bust = 0.0;
    for (int v = 22 - hand.Hard; v <= 10; ++v)
        bust += p[static_cast<std::size_t>(CardSlot(v))];
    constexpr double kRoundingMargin = 1e-9;
    return 1.0 - 2.0 * bust + kRoundingMargin;
}

// Whether hitting might beat `value`, bounded one card deep: each next hand is worth at most the
// larger of standing on it and its own next-card bound. Standing needs only the dealer's odds of
// that hand, not the tree of hands after it.
bool HandAnalysis::HitMayBeat(const CardCounts& removed, Hand hand, double value) {
    if (MostForNextCard(removed, hand) < value) return false;
    const std::array<double, 10> p = NextCard(m_afterUp, removed);
    double most = 0.0;
    CardCounts next = removed;
    for (int card = 1; card <= 10; ++card) {
        const double chance = p[static_cast<std::size_t>(CardSlot(card))];
        if (chance == 0.0) continue;
        const Hand drawn{hand.Hard + card, hand.Aces + (card == 1 ? 1 : 0)};
        if (drawn.Hard > 21) {
            most -= chance;
            continue;
        }
        ++next[static_cast<std::size_t>(CardSlot(card))];
        double bound = Stand(next, drawn);
        if (BestTotal(drawn.Hard, drawn.Aces) < 21) bound = std::max(bound, MostForNextCard(next, drawn));
        most += chance * bound;
        --next[static_cast<std::size_t>(CardSlot(card))];
    }
    constexpr double kRoundingMargin = 1e-9;
    return most + kRoundingMargin >= value;
}

double HandAnalysis::Double(const CardCounts& removed, Hand hand) {
    const std::array<double, 10> p = NextCard(m_afterUp, removed);
    double ev = 0.0;
    CardCounts next = removed;
    for (int value = 1; value <= 10; ++value) {
        const double chance = p[static_cast<std::size_t>(CardSlot(value))];
        if (chance == 0.0) continue;
        ++next[static_cast<std::size_t>(CardSlot(value))];
        ev += chance * Stand(next, Hand{hand.Hard + value, hand.Aces + (value == 1 ? 1 : 0)});
        --next[static_cast<std::size_t>(CardSlot(value))];
    }
    return 2.0 * ev;
}

// Splits the standard way: each hand drawn from the shoe less both pair cards, a drawn pair card
// resplit while the table allows more hands, every hand played by its own best value.
double HandAnalysis::SplitValue(int pairCard) {
    CardCounts removed{};
    removed[static_cast<std::size_t>(CardSlot(pairCard))] = 2;
    const std::array<double, 10> p = NextCard(m_afterUp, removed);
    const bool aces = pairCard == 1;
    const double q = p[static_cast<std::size_t>(CardSlot(pairCard))];
    double pairEv = 0.0;  // a hand that drew another pair card it cannot split
    double otherEv = 0.0;
    for (int value = 1; value <= 10; ++value) {
        const double chance = p[static_cast<std::size_t>(CardSlot(value))];
        if (chance == 0.0) continue;
        CardCounts next = removed;
        ++next[static_cast<std::size_t>(CardSlot(value))];
        const Hand hand{pairCard + value, (pairCard == 1 ? 1 : 0) + (value == 1 ? 1 : 0)};
        const double ev = aces ? Stand(next, hand) : BestAfter(next, hand, m_rules.DoubleAfterSplit);
        if (value == pairCard)
            pairEv = ev;
        else
            otherEv += chance * ev;
    }
    if (q < 1.0) otherEv /= 1.0 - q;
    const int maxHands = aces && !m_rules.ResplitAces ? 2 : std::max(2, m_rules.MaxSplitHands);
    // Expected numbers of hands that end with another card or with the pair card.
    struct Counts {
        double Other = 0.0;
        double Pair = 0.0;
    };
    auto expected = [&](auto& self, int pending, int hands) -> Counts {
        if (pending == 0) return {};
        Counts c;
        const Counts rest = self(self, pending - 1, hands);
        c.Other = (1.0 - q) * (rest.Other + 1.0);
        c.Pair = (1.0 - q) * rest.Pair;
        if (hands < maxHands) {
            const Counts more = self(self, pending + 1, hands + 1);
            c.Other += q * more.Other;
            c.Pair += q * more.Pair;
        } else {
            c.Other += q * rest.Other;
            c.Pair += q * (rest.Pair + 1.0);
        }
        return c;
    };
    const Counts counts = expected(expected, 2, 2);
    return counts.Other * otherEv + counts.Pair * pairEv;
}

HandValues HandAnalysis::TwoCardValues(int card1, int card2, int upCard) {
    SetUpCard(upCard);
    CardCounts removed{};
    ++removed[static_cast<std::size_t>(CardSlot(card1))];
    ++removed[static_cast<std::size_t>(CardSlot(card2))];
    const Hand hand{card1 + card2, (card1 == 1 ? 1 : 0) + (card2 == 1 ? 1 : 0)};
    HandValues v;
    v.Stand = Stand(removed, hand);
    v.Hit = Hit(removed, hand);
    v.Double = Double(removed, hand);
    if (card1 == card2) v.Split = SplitValue(card1);
    if (m_rules.LateSurrender) v.Surrender = -0.5;
    if (m_rules.NoHoleCard && (upCard == 1 || upCard == 10)) {
        const double b = Dealer(removed).Blackjack;
        auto lose = [b](double& ev, double stake) {
            if (ev != kNotOffered) ev = (1.0 - b) * ev - b * stake;
        };
        lose(v.Stand, 1.0);
        lose(v.Hit, 1.0);
        lose(v.Double, 2.0);
        lose(v.Split, 2.0);
        lose(v.Surrender, 1.0);
    }
    return v;
}

}  // namespace ovanta
