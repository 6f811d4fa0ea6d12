#include "analysis/DealerProbabilities.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace ovanta {
namespace {

// Every order in which the dealer can draw a given multiset of cards has the same chance, so the
// chance of ending with that multiset is (valid orders) x the falling products of the counts.
// The valid orders do not depend on the shoe: they are counted once per up card and rule, and
// the multisets are kept as a prefix tree in value order, so a composition costs one product per
// node of the tree.
struct DrawNode {
    std::uint16_t Parent = 0;
    std::uint16_t Left = 0;   // slot x kMaxDraw + cards of the slot's value drawn before this one
    std::uint16_t Cards = 0;  // cards in the node's multiset
};

// A node where the dealer's hand ends, in the order of Final.
struct FinishedHand {
    std::uint16_t Node = 0;
    std::uint16_t Cards = 0;
    double Orders = 0.0;
};

struct DrawTree {
    std::vector<DrawNode> Nodes;
    std::array<std::vector<FinishedHand>, 6> Finished;
};

constexpr int kMaxDraw = 32;
constexpr std::size_t kMaxNodes = 4096;

int BestTotal(int hard, int aces) {
    return aces > 0 && hard + 10 <= 21 ? hard + 10 : hard;
}

using Found = std::map<std::array<int, 10>, std::pair<int, double>>;

void Enumerate(int upCard, bool hitSoft17, int hard, int aces, std::array<int, 10>& drawn, bool first,
               Found& out) {
    for (int v = 1; v <= 10; ++v) {
        if (first && ((upCard == 1 && v == 10) || (upCard == 10 && v == 1))) continue;  // blackjack
        const int h = hard + v;
        const int a = aces + (v == 1 ? 1 : 0);
        ++drawn[static_cast<std::size_t>(CardSlot(v))];
        const int best = BestTotal(h, a);
        const bool soft = best != h;
        if (h > 21) {
            auto& e = out[drawn];
            e.first = kDealerBust;
            e.second += 1.0;
        } else if (best > 17 || (best == 17 && !(soft && hitSoft17))) {
            auto& e = out[drawn];
            e.first = best - 17;
            e.second += 1.0;
        } else {
            Enumerate(upCard, hitSoft17, h, a, drawn, false, out);
        }
        --drawn[static_cast<std::size_t>(CardSlot(v))];
    }
}

DrawTree BuildTree(int upCard, bool hitSoft17) {
    Found found;
    std::array<int, 10> drawn{};
    Enumerate(upCard, hitSoft17, upCard, upCard == 1 ? 1 : 0, drawn, true, found);
    DrawTree tree;
    std::vector<DrawNode>& nodes = tree.Nodes;
    nodes.resize(1);  // the root: nothing drawn
    std::map<std::vector<int>, std::uint16_t> index;
    for (const auto& [cards, entry] : found) {
        std::vector<int> path;
        std::uint16_t parent = 0;
        for (int slot = 0; slot < 10; ++slot)
            for (int k = 1; k <= cards[static_cast<std::size_t>(slot)]; ++k) {
                path.push_back(slot);
                auto it = index.find(path);
                if (it == index.end()) {
                    DrawNode node;
                    node.Parent = parent;
                    node.Left = static_cast<std::uint16_t>(slot * kMaxDraw + k - 1);
                    node.Cards = static_cast<std::uint16_t>(path.size() - 1);
                    it = index.emplace(path, static_cast<std::uint16_t>(nodes.size())).first;
                    nodes.push_back(node);
                }
                parent = it->second;
            }
        tree.Finished[static_cast<std::size_t>(entry.first)].push_back(
            FinishedHand{parent, static_cast<std::uint16_t>(nodes[parent].Cards + 1), entry.second});
    }
    // Level by level, so that no node waits on the one just before it.
    std::vector<std::uint16_t> order(nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint16_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint16_t a, std::uint16_t b) { return nodes[a].Cards < nodes[b].Cards; });
    std::vector<std::uint16_t> place(nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        place[order[i]] = static_cast<std::uint16_t>(i);
    std::vector<DrawNode> sorted(nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted[i] = nodes[order[i]];
        sorted[i].Parent = place[sorted[i].Parent];
    }
    nodes = std::move(sorted);
    for (auto& list : tree.Finished)
        for (FinishedHand& h : list)
            h.Node = place[h.Node];
    return tree;
}

const DrawTree& TreeFor(int upCard, bool hitSoft17) {
    static const auto trees = [] {
        std::array<std::array<DrawTree, 10>, 2> t;
        for (int rule = 0; rule < 2; ++rule)
            for (int up = 1; up <= 10; ++up) {
                auto& tree = t[static_cast<std::size_t>(rule)][static_cast<std::size_t>(up - 1)];
                tree = BuildTree(up, rule == 1);
                if (tree.Nodes.size() > kMaxNodes) std::abort();  // the buffer of Evaluate is too small
            }
        return t;
    }();
    return trees[hitSoft17 ? 1 : 0][static_cast<std::size_t>(upCard - 1)];
}

// What one composition contributes: Left[slot x kMaxDraw + k] = cards of the value left after k
// of them were drawn; Inverse[c] = 1 / (N (N - 1) .. (N - c + 1)) for the c cards of a hand.
struct Falling {
    std::array<double, 10 * kMaxDraw> Left{};
    std::array<double, kMaxDraw> Inverse{};
};

void FillFalling(const CardCounts& shoe, Falling& f) {
    for (std::size_t slot = 0; slot < 10; ++slot)
        for (int k = 0; k < kMaxDraw; ++k)
            f.Left[slot * kMaxDraw + static_cast<std::size_t>(k)] = std::max(0, shoe[slot] - k);
    const int total = CardTotal(shoe);
    f.Inverse[0] = 1.0;
    for (int c = 1; c < kMaxDraw; ++c) {
        const int left = total - (c - 1);
        f.Inverse[static_cast<std::size_t>(c)] =
            left > 0 ? f.Inverse[static_cast<std::size_t>(c - 1)] / left : 0.0;
    }
}

DealerOdds Evaluate(const Falling& f, const CardCounts& shoe, int upCard, bool hitSoft17) {
    DealerOdds odds;
    const DrawTree& tree = TreeFor(upCard, hitSoft17);
    std::array<double, kMaxNodes> chance;
    chance[0] = 1.0;
    const std::size_t count = tree.Nodes.size();
    for (std::size_t i = 1; i < count; ++i) {
        const DrawNode& n = tree.Nodes[i];
        chance[i] = chance[n.Parent] * f.Left[n.Left];
    }
    std::array<double, 6> sum{};
    for (std::size_t final = 0; final < 6; ++final) {
        double s = 0.0;
        for (const FinishedHand& h : tree.Finished[final])
            s += chance[h.Node] * h.Orders * f.Inverse[h.Cards];
        sum[final] = s;
    }
    const int total = CardTotal(shoe);
    if (total > 0) {
        if (upCard == 1) odds.Blackjack = static_cast<double>(shoe[9]) / total;
        if (upCard == 10) odds.Blackjack = static_cast<double>(shoe[0]) / total;
    }
    double all = 0.0;
    for (double p : sum)
        all += p;
    if (all > 0.0)
        for (std::size_t i = 0; i < 6; ++i)
            odds.Final[i] = sum[i] / all;
    return odds;
}

}  // namespace

DealerOdds DealerFinalProbabilities(const CardCounts& shoe, int upCard, bool hitSoft17) {
    Falling f;
    FillFalling(shoe, f);
    return Evaluate(f, shoe, upCard, hitSoft17);
}

std::array<DealerOdds, 10> DealerProbabilitiesAllUpCards(const CardCounts& shoe, bool hitSoft17) {
    Falling f;
    FillFalling(shoe, f);
    std::array<DealerOdds, 10> all;
    for (int up = 1; up <= 10; ++up)
        all[static_cast<std::size_t>(up - 1)] = Evaluate(f, shoe, up, hitSoft17);
    return all;
}

}  // namespace ovanta
