#include "analysis/DealerProbabilities.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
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

// The finished hands of one up card, final total and number of cards drawn: their nodes and
// valid orders sit at [Begin, End) of the tree's finished arrays.
struct FinishedGroup {
    std::uint8_t Up = 0;  // index into the tree's up cards
    std::uint8_t Final = 0;
    std::uint16_t Cards = 0;
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
};

// The multisets the dealer can draw for one or more up cards, shared between them: a multiset's
// chance does not depend on the up card.
struct DrawTree {
    std::vector<DrawNode> Nodes;
    std::vector<FinishedGroup> Groups;
    std::vector<std::uint16_t> FinishedNode;
    std::vector<double> FinishedOrders;
    // The falling products a composition needs: per slot the cards drawn of it at most, and the
    // cards of the largest hand.
    std::array<int, 10> MostOfSlot{};
    int MostCards = 0;
};

constexpr int kMaxDraw = 32;
constexpr std::size_t kMaxNodes = 8192;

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

DrawTree BuildTree(const std::vector<int>& upCards, bool hitSoft17) {
    DrawTree tree;
    std::vector<DrawNode>& nodes = tree.Nodes;
    nodes.resize(1);  // the root: nothing drawn
    std::map<std::vector<int>, std::uint16_t> index;
    // (up, final, cards) -> (node, orders)
    std::map<std::tuple<int, int, int>, std::vector<std::pair<std::uint16_t, double>>> finished;
    for (std::size_t u = 0; u < upCards.size(); ++u) {
        const int upCard = upCards[u];
        Found found;
        std::array<int, 10> drawn{};
        Enumerate(upCard, hitSoft17, upCard, upCard == 1 ? 1 : 0, drawn, true, found);
        for (const auto& [cards, entry] : found) {
            if (entry.first == kDealerBust) continue;  // the rest of the chance, see Finish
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
                        node.Cards = static_cast<std::uint16_t>(path.size());
                        it = index.emplace(path, static_cast<std::uint16_t>(nodes.size())).first;
                        nodes.push_back(node);
                    }
                    parent = it->second;
                }
            finished[{static_cast<int>(u), entry.first, static_cast<int>(path.size())}].emplace_back(
                parent, entry.second);
        }
    }
    if (nodes.size() > kMaxNodes) std::abort();  // the buffer of Evaluate is too small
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
    for (const auto& [key, list] : finished) {
        FinishedGroup g;
        g.Up = static_cast<std::uint8_t>(std::get<0>(key));
        g.Final = static_cast<std::uint8_t>(std::get<1>(key));
        g.Cards = static_cast<std::uint16_t>(std::get<2>(key));
        g.Begin = static_cast<std::uint32_t>(tree.FinishedNode.size());
        for (const auto& [node, orders] : list) {
            tree.FinishedNode.push_back(place[node]);
            tree.FinishedOrders.push_back(orders);
        }
        g.End = static_cast<std::uint32_t>(tree.FinishedNode.size());
        tree.Groups.push_back(g);
        tree.MostCards = std::max(tree.MostCards, static_cast<int>(g.Cards));
    }
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const std::size_t slot = nodes[i].Left / kMaxDraw;
        tree.MostOfSlot[slot] = std::max(tree.MostOfSlot[slot], nodes[i].Left % kMaxDraw + 1);
    }
    return tree;
}

// [rule][up card - 1]: one up card's tree; [rule][10]: all ten up cards in one tree.
const DrawTree& TreeFor(int upCard, bool hitSoft17) {
    static const auto trees = [] {
        std::array<std::array<DrawTree, 11>, 2> t;
        for (std::size_t rule = 0; rule < 2; ++rule) {
            std::vector<int> all;
            for (int up = 1; up <= 10; ++up) {
                t[rule][static_cast<std::size_t>(up - 1)] = BuildTree({up}, rule == 1);
                all.push_back(up);
            }
            t[rule][10] = BuildTree(all, rule == 1);
        }
        return t;
    }();
    return trees[hitSoft17 ? 1 : 0][static_cast<std::size_t>(upCard == 0 ? 10 : upCard - 1)];
}

// What one composition contributes: Left[slot x kMaxDraw + k] = cards of the value left after k
// of them were drawn; Inverse[c] = 1 / (N (N - 1) .. (N - c + 1)) for the c cards of a hand.
// Left uninitialised: FillFalling writes every entry the tree reads.
struct Falling {
    std::array<double, 10 * kMaxDraw> Left;
    std::array<double, kMaxDraw> Inverse;
};

// Only the entries the tree reads are filled: this runs once per composition of the analysis.
void FillFalling(const CardCounts& shoe, const DrawTree& tree, Falling& f) {
    for (std::size_t slot = 0; slot < 10; ++slot)
        for (int k = 0; k < tree.MostOfSlot[slot]; ++k)
            f.Left[slot * kMaxDraw + static_cast<std::size_t>(k)] = std::max(0, shoe[slot] - k);
    const int total = CardTotal(shoe);
    f.Inverse[0] = 1.0;
    for (int c = 1; c <= tree.MostCards; ++c) {
        const int left = total - (c - 1);
        f.Inverse[static_cast<std::size_t>(c)] =
            left > 0 ? f.Inverse[static_cast<std::size_t>(c - 1)] / left : 0.0;
    }
}

// Final-total chances of every up card of the tree, before the blackjacks are taken out.
template <typename Out>
void Accumulate(const DrawTree& tree, const Falling& f, Out& sums) {
    std::array<double, kMaxNodes> chance;
    chance[0] = 1.0;
    const std::size_t count = tree.Nodes.size();
    for (std::size_t i = 1; i < count; ++i) {
        const DrawNode& n = tree.Nodes[i];
        chance[i] = chance[n.Parent] * f.Left[n.Left];
    }
    for (const FinishedGroup& g : tree.Groups) {
        double s = 0.0;
        for (std::uint32_t k = g.Begin; k < g.End; ++k)
            s += chance[tree.FinishedNode[k]] * tree.FinishedOrders[k];
        sums[g.Up][g.Final] += s * f.Inverse[g.Cards];
    }
}

// Every hand without a blackjack ends in a total or a bust, so the busts are what the totals
// leave of the chance of no blackjack (a shoe too short to finish a hand counts that as a bust).
DealerOdds Finish(const std::array<double, 6>& sum, const CardCounts& shoe, int upCard) {
    DealerOdds odds;
    const int total = CardTotal(shoe);
    if (total == 0) return odds;
    if (upCard == 1) odds.Blackjack = static_cast<double>(shoe[9]) / total;
    if (upCard == 10) odds.Blackjack = static_cast<double>(shoe[0]) / total;
    const double noBlackjack = 1.0 - odds.Blackjack;
    if (noBlackjack <= 0.0) return odds;
    double made = 0.0;
    for (std::size_t i = 0; i < kDealerBust; ++i) {
        odds.Final[i] = sum[i] / noBlackjack;
        made += odds.Final[i];
    }
    odds.Final[kDealerBust] = std::max(0.0, 1.0 - made);
    return odds;
}

}  // namespace

DealerOdds DealerFinalProbabilities(const CardCounts& shoe, int upCard, bool hitSoft17) {
    const DrawTree& tree = TreeFor(upCard, hitSoft17);
    Falling f;
    FillFalling(shoe, tree, f);
    std::array<std::array<double, 6>, 1> sums{};
    Accumulate(tree, f, sums);
    return Finish(sums[0], shoe, upCard);
}

std::array<DealerOdds, 10> DealerProbabilitiesAllUpCards(const CardCounts& shoe, bool hitSoft17) {
    const DrawTree& tree = TreeFor(0, hitSoft17);
    Falling f;
    FillFalling(shoe, tree, f);
    std::array<std::array<double, 6>, 10> sums{};
    Accumulate(tree, f, sums);
    std::array<DealerOdds, 10> all;
    for (int up = 1; up <= 10; ++up)
        all[static_cast<std::size_t>(up - 1)] = Finish(sums[static_cast<std::size_t>(up - 1)], shoe, up);
    return all;
}

}  // namespace ovanta
