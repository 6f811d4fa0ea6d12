/*
 * Turns the order of a shoe before and after a cut into numbers that a painter can use: bar
 * heights, range labels and card line colours. BuildCutGraph settles the count rules once and
 * applies them to both halves, yet each half is scaled by its own largest value. Cards become
 * points in tenths, points become sums per position, and sums become heights from -51 to 51. The
 * strip colours are worked out separately from the cards and marks, so they also exist when no
 * graph is wanted.
 */
#include "shuffle/CutGraph.h"

#include <algorithm>
#include <cstdlib>

#include "base/Rounding.h"
#include "shuffle/DiscardTracking.h"

namespace ovanta {

namespace {

constexpr std::int16_t kColourTag = 10000;
constexpr int kBarReach = 51;

std::int64_t Magnitude(std::int64_t v) {
    return v < 0 ? -v : v;
}

// One graph over one deck order: values per position and the scale of the plotted quantity.
struct Plot {
    // Tenths by shoe position, index 0 being the first card; empty where nothing is plotted.
    std::vector<std::optional<std::int64_t>> Values;
    // The magnitude that a bar of full length stands for. Both builders start it above 0 because
    // Half divides by it.
    std::int64_t Scale = 0;
    std::vector<CutSegmentLabel> Labels;
};

// S is the imbalance per deck in tenths and D the number of decks. F takes the expected imbalance
// out of the count, T divides by the cards still behind, and P is the percentage of the shoe that
// the divided count covers.
struct GraphRules {
    std::array<std::int16_t, 11> CountValues{};
    std::int64_t S = 0;
    std::int64_t D = 6;
    bool F = false;
    bool T = false;
    int P = 75;
};

std::vector<std::int64_t> PointsOf(std::span<const std::int16_t> cards, const GraphRules& r) {
    std::vector<std::int64_t> points(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i)
        points[i] = CutCardPoints(cards[i], r.CountValues);
    return points;
}

// Sums the points from the first card on and plots the sum after each card, with i counting from
// 1. Positions after last stay empty: 312 cards at 75 per cent stop the T graph at position 234.
Plot RunningTotal(std::span<const std::int16_t> cards, const GraphRules& r) {
    const auto n = static_cast<std::int64_t>(cards.size());
    const std::vector<std::int64_t> points = PointsOf(cards, r);
    // The true count divides by the cards behind the position: never past the last card.
    const std::int64_t last = r.T ? std::clamp<std::int64_t>(n * r.P / 100, 0, n - 1) : n;
    Plot plot;
    plot.Values.assign(cards.size(), std::nullopt);
    // Half a point is the least scale, so a flat shoe never gives a divisor of 0 and tiny counts
    // do not fill the graph.
    std::int64_t a = 5, b = 5, c = 5;
    std::int64_t running = 0;
    for (std::int64_t i = 1; i <= last; ++i) {
        running += points[static_cast<std::size_t>(i - 1)];
        const std::int64_t behind = n - i;
        std::int64_t value = running;
        a = std::max(a, Magnitude(running));
        if (r.T) {
            // Points per 26 cards left: a running total of 40 with 104 cards behind gives 26 x 40
            // / 104 = 10.
            value = DivideRoundHalfEven(26 * running, behind);
            c = std::max(c, Magnitude(value));
        }
        if (r.F) {
            // running - S x (D - behind / 52), per half deck behind when T
            const std::int64_t scaled = 52 * running - r.S * (52 * r.D - behind);
            // scaled carries a factor of 52 so that rounding happens once, here. With S = 20, D =
            // 6 and 260 of 312 cards behind, a running total of 20 gives 52 x 20 - 20 x 52 = 0: a
            // shoe on its expected course plots flat.
            value = r.T ? DivideRoundHalfEven(scaled, 2 * behind) : DivideRoundHalfEven(scaled, 52);
            b = std::max(b, Magnitude(value));
        }
        plot.Values[static_cast<std::size_t>(i - 1)] = value;
    }
    // The scale must be the maximum of the quantity that was plotted, or bars could pass their
    // limit.
    plot.Scale = r.F ? b : (r.T ? c : a);
    return plot;
}

// Moving Average (forward windows) and By Segment share their sums and balancing.
Plot Windows(std::span<const std::int16_t> cards, const GraphRules& r, int w, bool segments) {
    const auto n = static_cast<std::int64_t>(cards.size());
    const std::vector<std::int64_t> points = PointsOf(cards, r);
    // Takes out the imbalance expected in w cards: with S = 20 and w = 26 the sum drops by 10.
    const auto balanced = [&](std::int64_t sum) { return DivideRoundHalfEven(52 * sum - r.S * w, 52); };
    Plot plot;
    plot.Values.assign(cards.size(), std::nullopt);
    std::int64_t a = 3, b = 3;
    const std::int64_t step = segments ? w : 1;
    for (std::int64_t s = 1; s <= n; s += step) {
        // A window that would run past the shoe ends at its last card, so it can be shorter than
        // w.
        const std::int64_t e = std::min(s + w - 1, n);
        std::int64_t sum = 0;
        for (std::int64_t i = s; i <= e; ++i) {
            sum += points[static_cast<std::size_t>(i - 1)];
            // Partial sums count too, so the balanced scale can exceed every finished value, but
            // it can never fall below one.
            b = std::max(b, Magnitude(balanced(sum)));
        }
        // Segments plot their sum and moving windows their mean, taken over the cards really in
        // the window.
        const std::int64_t plain = segments ? sum : DivideRoundHalfEven(sum, e - s + 1);
        a = std::max(a, Magnitude(plain));
        const std::int64_t value = r.F ? balanced(sum) : plain;
        if (segments) {
            for (std::int64_t i = s; i <= e; ++i)
                plot.Values[static_cast<std::size_t>(i - 1)] = value;
            // Only full segments of 20 cards or more get a label: 312 cards in segments of 50 give
            // six labels and none for the last 12 cards. The text is the plain sum in whole
            // points, even when the bar shows the balanced one.
            if (w > 19 && (e - s + 1 == w || n % w == 0))
                plot.Labels.push_back({.LastPosition = static_cast<int>(e),
                                       .Length = w,
                                       .Text = std::to_string(DivideRoundHalfEven(sum, 10))});
        } else {
            plot.Values[static_cast<std::size_t>(s - 1)] = value;
        }
    }
    plot.Scale = r.F ? b : a;
    return plot;
}

// Computes one half. Without bars it still gives the scale and range labels, but leaves the bars,
// values and segment labels empty.
CutGraphHalf Half(std::span<const std::int16_t> cards, const GraphRules& r, const CutSettings& s, int sigma,
                  bool bars) {
    // Widths below 1 are raised to 1, because a segment step of 0 would keep the loop in Windows
    // from ever ending.
    Plot plot;
    if (s.GraphType == kRunningTotal)
        plot = RunningTotal(cards, r);
    else
        plot = Windows(cards, r,
                       s.GraphType == kBySegment ? std::max(s.SegmentSize, 1) : std::max(s.AverageCards, 1),
                       s.GraphType == kBySegment);
    CutGraphHalf half;
    half.Scale = plot.Scale;
    // Negative bars go upward, so the top label is the negative end unless the graph is inverted:
    // a scale of 25 reads -2.5 above and 2.5 below.
    half.TopLabel = CutRangeText(-sigma * plot.Scale);
    half.BottomLabel = CutRangeText(sigma * plot.Scale);
    half.Bars.assign(cards.size(), std::nullopt);
    if (bars) {
        half.Labels = std::move(plot.Labels);
        for (std::size_t i = 0; i < plot.Values.size(); ++i) {
            if (!plot.Values[i]) continue;
            // |x| never exceeds the scale, so h stays within -51..51.
            const auto h = static_cast<int>(DivideRoundHalfEven(kBarReach * *plot.Values[i], plot.Scale));
            // Inverting turns the bar over but leaves the sign in Values alone.
            half.Bars[i] = s.InvertGraph ? -h : h;
        }
    }
    // Moved only now, since the loop above still reads plot.Values.
    half.Values = std::move(plot.Values);
    if (!bars) half.Values.assign(cards.size(), std::nullopt);
    return half;
}

// Later tests overwrite earlier ones, so a mark of 1 or 2 wins over a ten or an ace. Any other
// mark leaves the line as it was, and marks may be shorter than cards.
std::vector<std::uint32_t> StripLines(std::span<const std::int16_t> cards,
                                      std::span<const std::int16_t> marks, const CutGraphInput& in) {
    const CutSettings& s = in.Settings;
    std::vector<std::uint32_t> lines(cards.size(), kNoStripColor);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int code = cards[i];
        const bool card = code >= 1 && code <= 52;
        if (s.ShowTens && card && TrackCardValue(-1, code, in.NinesAsTens) == 10) lines[i] = in.TenColor;
        if (s.ShowAces && card && TrackCardValue(0, code, false) == 1)
            lines[i] = s.SameColor ? in.TenColor : in.AceColor;
        if (s.ShowMarked && i < marks.size()) {
            if (marks[i] == 1) lines[i] = in.AceColor;
            if (marks[i] == 2) lines[i] = in.TenColor;
        }
    }
    return lines;
}

}  // namespace

// Index 1 is the ace, 10 the ten-valued cards, and index 0 ends as 0 in every branch. The fixed
// sets sum to 0 over a 52-card deck: for kTenCount, 36 x 4 - 16 x 9 = 0.
std::array<std::int16_t, 11> CutCountValues(int countMethod, std::span<const std::int16_t, 11> countTags,
                                            std::span<const std::int16_t, 10> customValues) {
    std::array<std::int16_t, 11> v{};
    const auto fill = [&v](std::int16_t ace, std::int16_t middle, std::int16_t ten) {
        v[1] = ace;
        for (int i = 2; i <= 9; ++i)
            v[static_cast<std::size_t>(i)] = middle;
        v[10] = ten;
    };
    switch (countMethod) {
        case kCustomCountTC:
        case kCustomCountRC:
            for (int i = 1; i <= 10; ++i)
                v[static_cast<std::size_t>(i)] = customValues[static_cast<std::size_t>(i - 1)];
            break;
        case kTenCount:
            fill(4, 4, -9);
            break;
        case kAceTenCount:
            fill(-8, 5, -8);
            break;
        case kAceCount:
            fill(-12, 1, 1);
            break;
        default: {
            // Absolute values are added because the tags of a balanced count could cancel out and
            // look like no tags at all.
            int magnitude = 0;
            for (int i = 1; i <= 10; ++i)
                magnitude += std::abs(countTags[static_cast<std::size_t>(i)]);
            if (magnitude == 0) {
                fill(-10, 0, -10);
                for (int i = 2; i <= 6; ++i)
                    v[static_cast<std::size_t>(i)] = 10;
            } else {
                std::copy(countTags.begin(), countTags.end(), v.begin());
                v[0] = 0;
            }
        }
    }
    return v;
}

int CutCardPoints(int code, const std::array<std::int16_t, 11>& countValues) {
    if (code < 1 || code > 52) return 0;
    const std::int16_t value = countValues[static_cast<std::size_t>(TrackCardValue(0, code, false))];
    if (value == kColourTag) return code >= 27 ? 10 : 0;
    return value;
}

std::string CutRangeText(std::int64_t tenths) {
    // The sign is put back at the end, since -5 / 10 is 0 in integer division and -0.5 would lose
    // its minus.
    const std::int64_t m = Magnitude(tenths);
    std::string text = std::to_string(m / 10);
    if (m % 10 != 0) text += "." + std::to_string(m % 10);
    return tenths < 0 ? "-" + text : text;
}

CutGraph BuildCutGraph(const CutGraphInput& in) {
    CutGraph g;
    if (in.Shoe == nullptr) return g;
    const CutShoe& shoe = *in.Shoe;
    const CutSettings& s = in.Settings;
    const int method = s.CountMethod;
    g.Sigma = s.InvertGraph ? -1 : 1;
    // A shuffle whose deck count is out of range reads as the shoe's.
    const int d =
        in.ShuffleDecks >= 1 && in.ShuffleDecks <= 8 ? in.ShuffleDecks : std::max(shoe.Size / 52, 1);
    // Tenths per deck: an imbalance of -12 over 6 decks gives S = -20.
    g.S = in.ShoeImbalance == 1 ? 0 : RoundHalfEven(in.ShoeImbalance * 10.0 / d);
    // Custom and fixed values are never balanced.
    g.F = in.ForceBalanced && (method == kTrueCount || method == kRunningCount);
    g.T = (method == kTrueCount || method == kCustomCountTC) && s.GraphType == kRunningTotal;
    g.CountValues = CutCountValues(method, in.CountTags, in.CustomCountValues);

    g.StripWhite = s.ShowTens || s.ShowAces || s.ShowMarked;
    g.UpperLines = StripLines(shoe.Before, shoe.MarksBefore, in);
    // Before a cut the lower half stays uncoloured and without bars, although After already holds
    // cards.
    g.LowerLines = shoe.CutDone ? StripLines(shoe.After, shoe.MarksAfter, in)
                                : std::vector<std::uint32_t>(shoe.After.size(), kNoStripColor);

    if (s.GraphType < kRunningTotal || s.GraphType > kMovingAverage) return g;
    g.HasGraphs = true;
    const GraphRules rules{.CountValues = g.CountValues,
                           .S = g.S,
                           .D = d,
                           .F = g.F,
                           .T = g.T,
                           .P = std::clamp(in.Penetration, 0, 100)};
    g.Upper = Half(shoe.Before, rules, s, g.Sigma, true);
    g.Lower = Half(shoe.After, rules, s, g.Sigma, shoe.CutDone);
    return g;
}

}  // namespace ovanta
