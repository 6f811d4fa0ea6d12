/*
 * Runs a shuffle many times, counts where the cards end up by segment, and turns the counts into
 * percentages and text for a grid. AnalyzeShuffle sizes a tally from the request, calls the run
 * function, and hands the final pile of a successful run to one of two tally functions, chosen by
 * the kind. Counts add up in that one tally across the runs. SegmentMapPercentages or
 * AceSequenceTexts divides them afterwards, and the highlighting works on the finished
 * percentages.
 */
#include "shuffle/SegmentAnalysis.h"

#include <algorithm>
#include <array>

#include "base/Rounding.h"

namespace ovanta {

namespace {
constexpr int kProgressEvery = 40;
}  // namespace

// Rounds up: 52 cards in segments of 10 give (52 + 9) / 10 = 6, the last segment holding 2 cards.
int MapSegmentCount(int n, int segmentSize) {
    if (n < 1 || segmentSize < 1) return 0;
    return (n + segmentSize - 1) / segmentSize;
}

SegmentTally SegmentTally::For(const SegmentAnalysisRequest& request) {
    SegmentTally t;
    t.Kind = request.Kind;
    t.Cards = std::clamp(request.Cards, 0, PileModel::kPositions - 1);
    // A size of at least 1 keeps SegmentOf from dividing by zero.
    t.SegmentSize = std::max(request.SegmentSize, 1);
    t.SegmentCount = MapSegmentCount(t.Cards, t.SegmentSize);
    t.Columns = request.Kind == AnalysisKind::SegmentMaps ? t.SegmentCount : kAceColumns;
    t.Counts.assign(static_cast<std::size_t>(t.SegmentCount * t.Columns), 0);
    return t;
}

void TallySegmentMap(SegmentTally& tally, std::span<const std::int16_t> pile) {
    const int n = std::min(tally.Cards, static_cast<int>(pile.size()) - 1);
    for (int a = 1; a <= n; ++a) {
        const int t = pile[static_cast<std::size_t>(a)];
        // A token outside the stack would lead At beyond the end of Counts.
        if (t < 1 || t > tally.Cards) continue;
        // A token's number is its position before the shuffle. With segments of 13, token 20 found
        // at position 5 counts in row 1, column 2.
        ++tally.At(tally.SegmentOf(a), tally.SegmentOf(t));
    }
}

void TallyAceSequences(SegmentTally& tally, std::span<const std::int16_t> pile, int previousCards) {
    const int n = std::min(tally.Cards, static_cast<int>(pile.size()) - 1);
    const int N = std::max(previousCards, 0);
    // Where each token lies: the cards just before position d that lay near t before the
    // shuffle are the neighbours of t whose place is d - N .. d - 1.
    std::array<int, PileModel::kPositions + 8> where{};
    for (int k = 1; k <= n; ++k) {
        const int t = pile[static_cast<std::size_t>(k)];
        if (t >= 1 && t <= n) where[static_cast<std::size_t>(t)] = k;
    }
    // Gives 1 when u lies in the N places before d. A token that was not found has place 0, which
    // is below the window because d - N is at least 1.
    const auto before = [&](int u, int d) {
        if (u < 1 || u > n) return 0;
        const int k = where[static_cast<std::size_t>(u)];
        return k >= d - N && k <= d - 1 ? 1 : 0;
    };
    // Starts at N + 1 so that a full window of N cards lies before the card examined.
    for (int d = N + 1; d <= n; ++d) {
        const int t = pile[static_cast<std::size_t>(d)];
        if (t < 1 || t > n) continue;
        // c[b] is a running count of the neighbours up to b places away on either side, so it can
        // reach 2 * b.
        std::array<int, 5> c{};
        for (int b = 1; b <= 4; ++b)
            c[static_cast<std::size_t>(b)] =
                c[static_cast<std::size_t>(b - 1)] + before(t - b, d) + before(t + b, d);
        const int g = tally.SegmentOf(t);
        // One card can meet several conditions. If t is 20 and just 19 and 22 lie in the window,
        // c[1] = 1 and c[2] to c[4] = 2, which counts in columns 1, 2, 3, 4, 6 and 9. The last
        // entry counts the card as examined.
        const bool columns[kAceColumns] = {c[1] == 1, c[2] >= 1, c[2] == 2, c[3] >= 2, c[3] == 3,
                                           c[4] >= 2, c[4] >= 3, c[4] == 4, true};
        for (int i = 0; i < kAceColumns; ++i)
            if (columns[i]) ++tally.At(g, i + 1);
    }
}

SegmentAnalysisResult AnalyzeShuffle(const SegmentAnalysisRequest& request, const AnalysisRunFn& run,
                                     PileModel& piles, std::stop_token stop,
                                     const std::function<void(int)>& progress) {
    SegmentAnalysisResult result;
    result.Tally = SegmentTally::For(request);
    result.Tally.Runs = request.Runs;
    for (int r = 0; r < request.Runs; ++r) {
        if (stop.stop_requested()) {
            result.Outcome = AnalysisOutcome::Cancelled;
            return result;
        }
        bool ok = false;
        // The piles are not reset here between attempts; run gets them as the attempt before left
        // them. LastPile is checked because it picks the row read below.
        for (int tries = 0; tries <= kRetries && !ok; ++tries)
            ok = run(piles) && PileModel::ValidPile(piles.LastPile);
        if (!ok) {
            result.Outcome = AnalysisOutcome::Unstable;
            return result;
        }
        const auto& row = piles.Piles[static_cast<std::size_t>(piles.LastPile + 1)];
        const std::span<const std::int16_t> pile(row.data(), row.size());
        if (request.Kind == AnalysisKind::SegmentMaps)
            TallySegmentMap(result.Tally, pile);
        else
            TallyAceSequences(result.Tally, pile, request.PreviousCards);
        ++result.RunsMade;
        if (progress && (result.RunsMade == 1 || result.RunsMade % kProgressEvery == 0))
            progress(result.RunsMade);
    }
    return result;
}

SegmentMapGrid SegmentMapPercentages(const SegmentTally& tally) {
    SegmentMapGrid g;
    const int k = tally.SegmentCount;
    // The divisor uses the full segment size even for a partial last segment. With 52 cards in
    // tens, the 2 cards of segment 6 add up to about 20 per cent, not 100.
    const std::int64_t whole = static_cast<std::int64_t>(tally.Runs) * tally.SegmentSize;
    const auto percent = [&](int after, int before) {
        const int p = static_cast<int>(DivideRoundHalfEven(100LL * tally.At(after, before), whole));
        g.Highest = std::max(g.Highest, p);
        return p;
    };
    g.Goes.resize(static_cast<std::size_t>(k));
    g.ComesFrom.resize(static_cast<std::size_t>(k));
    for (int w = 1; w <= k; ++w)
        for (int v = 1; v <= k; ++v) {
            // Goes holds the old segment w fixed and walks the new ones; ComesFrom does the
            // reverse. Both calls also raise Highest.
            g.Goes[static_cast<std::size_t>(w - 1)].push_back(percent(v, w));
            g.ComesFrom[static_cast<std::size_t>(w - 1)].push_back(percent(w, v));
        }
    return g;
}

std::string PercentList(const std::vector<int>& percentages) {
    std::string text;
    for (std::size_t i = 0; i < percentages.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(percentages[i]);
    }
    return text;
}

std::vector<RowHighlight> HighlightRows(const SegmentMapGrid& grid, int threshold) {
    const auto above = [&](const std::vector<int>& list) {
        return std::any_of(list.begin(), list.end(), [&](int p) { return p > threshold; });
    };
    std::vector<RowHighlight> rows(grid.Goes.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r] = {above(grid.Goes[r]), above(grid.ComesFrom[r])};
    return rows;
}

// HighlightRows marks values above the threshold, so one less than the highest marks at least that
// one: 46 gives 45. A highest of 1 would give 0, below the minimum, so the current value stays.
int AutoHighlightThreshold(int highest, int current) {
    const int wanted = highest - 1;
    return wanted >= kHighlightMin && wanted <= kHighlightMax ? wanted : current;
}

std::vector<std::vector<std::string>> AceSequenceTexts(const SegmentTally& tally) {
    std::vector<std::vector<std::string>> rows;
    for (int j = 1; j <= tally.SegmentCount; ++j) {
        std::vector<std::string> cells(kAceColumns - 1);
        // Column 9 is the divisor. The division truncates, so 2 of 3 reads "66%".
        const std::int64_t examined = tally.At(j, kAceColumns);
        if (examined > 0)
            for (int i = 1; i < kAceColumns; ++i)
                cells[static_cast<std::size_t>(i - 1)] =
                    std::to_string(100LL * tally.At(j, i) / examined) + "%";
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<std::string> AnalysisHeadings(AnalysisKind kind) {
    if (kind == AnalysisKind::SegmentMaps) return {"Seg", "Where seg. Goes", "Where Seg. Comes From"};
    // The eight headings after "Seg" must keep the order of the conditions in TallyAceSequences.
    return {"Seg", "1-1", "1-2", "2-2", "2-3", "3-3", "2-4", "3-4", "4-4"};
}

}  // namespace ovanta
