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
    m_dealer.clear();
    m_best.clear();
}

const DealerOdds& HandAnalysis::Dealer(const CardCounts& removed) {
    const std::uint64_t key = CardSetKey(removed);
    auto it = m_dealer.find(key);
    if (it != m_dealer.end()) return it->second;
    CardCounts left = m_afterUp;
    for (std::size_t s = 0; s < 10; ++s)
        left[s] = std::max(0, left[s] - removed[s]);
    return m_dealer.emplace(key, DealerFinalProbabilities(left, m_upCard, m_rules.HitSoft17)).first->second;
}

double HandAnalysis::Stand(const CardCounts& removed, Hand hand) {
    const int total = BestTotal(hand.Hard, hand.Aces);
    if (total > 21) return -1.0;
    const DealerOdds& d = Dealer(removed);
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
    if (auto it = m_best.find(key); it != m_best.end()) {
        best = it->second;
    } else {
        best = Stand(removed, hand);
        if (BestTotal(hand.Hard, hand.Aces) < 21) best = std::max(best, Hit(removed, hand));
        m_best.emplace(key, best);
    }
    return mayDouble ? std::max(best, Double(removed, hand)) : best;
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
