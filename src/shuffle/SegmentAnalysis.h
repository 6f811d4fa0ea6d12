#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "shuffle/ShuffleEngine.h"

namespace ovanta {

// Many runs of a shuffle over the numbered stack, tallied by segments of the stack: where each
// segment's cards go (segment maps), or how often a card follows, within N cards, cards that lay
// near it before the shuffle (ace sequences).
enum class AnalysisKind { SegmentMaps = 0, AceSequences = 1 };

inline constexpr int MapRunCount = 4000;
inline constexpr int kAceColumns = 9;  // 8 conditions and the examined count
inline constexpr int kHighlightMin = 1;
inline constexpr int kHighlightMax = 99;
inline constexpr int kRetries = 10;

// Segments of n cards of size s, the last one partial when s does not divide n.
int MapSegmentCount(int n, int segmentSize);

struct SegmentAnalysisRequest {
    AnalysisKind Kind = AnalysisKind::SegmentMaps;
    int Cards = 52;          // n
    int SegmentSize = 13;    // MapSegmentSize
    int PreviousCards = 13;  // N, ace sequences only
    int Runs = MapRunCount;
};

// Counts by row (segment 1..K) and column: segment maps K x K by segment after the shuffle and
// segment before it; ace sequences K x 9 by segment before the shuffle and column.
struct SegmentTally {
    AnalysisKind Kind = AnalysisKind::SegmentMaps;
    int Cards = 0;
    int SegmentSize = 1;
    int SegmentCount = 0;
    int Columns = 0;
    int Runs = 0;
    std::vector<std::int32_t> Counts;

    static SegmentTally For(const SegmentAnalysisRequest& request);
    std::int32_t At(int row, int column) const {
        return Counts[static_cast<std::size_t>((row - 1) * Columns + column - 1)];
    }
    std::int32_t& At(int row, int column) {
        return Counts[static_cast<std::size_t>((row - 1) * Columns + column - 1)];
    }
    int SegmentOf(int position) const { return (position - 1) / SegmentSize + 1; }
};

// One run's final pile (position k at index k, 1..n, a permutation of 1..n) into the tally.
void TallySegmentMap(SegmentTally& tally, std::span<const std::int16_t> finalPile);
void TallyAceSequences(SegmentTally& tally, std::span<const std::int16_t> finalPile, int previousCards);

// One attempt of a run over the piles; true when the final pile holds every card once.
using AnalysisRunFn = std::function<bool(PileModel& piles)>;

enum class AnalysisOutcome { Done, Unstable, Cancelled };
struct SegmentAnalysisResult {
    AnalysisOutcome Outcome = AnalysisOutcome::Done;
    SegmentTally Tally;
    int RunsMade = 0;  // successful runs; the piles hold the last attempt
};

// The runs, each with up to 10 retries; a run that fails 11 times ends the analysis as unstable.
// A stop request ends it before the next run. `progress` hears the runs made after the first and
// every 40th.
SegmentAnalysisResult AnalyzeShuffle(const SegmentAnalysisRequest& request, const AnalysisRunFn& run,
                                     PileModel& piles, std::stop_token stop = {},
                                     const std::function<void(int runsMade)>& progress = {});

// The segment-map grid: per row w the percentages of where segment w went and where segment w
// came from, each 100 x count / (runs x s) rounded half to even.
struct SegmentMapGrid {
    std::vector<std::vector<int>> Goes;
    std::vector<std::vector<int>> ComesFrom;
    int Highest = 0;
};
SegmentMapGrid SegmentMapPercentages(const SegmentTally& tally);
// A list as the grid shows it: "46,54,0".
std::string PercentList(const std::vector<int>& percentages);

struct RowHighlight {
    bool Goes = false;
    bool ComesFrom = false;
};
// A list is marked when any of its percentages is greater than the threshold.
std::vector<RowHighlight> HighlightRows(const SegmentMapGrid& grid, int threshold);
// "(Auto)": the highest percentage less one, when the threshold spin can take it.
int AutoHighlightThreshold(int highest, int current);

// The ace-sequence cells, K rows of 8: integer per cent of the examined cards and "%", empty for
// a segment never examined.
std::vector<std::vector<std::string>> AceSequenceTexts(const SegmentTally& tally);

// The headings of the grid by kind.
std::vector<std::string> AnalysisHeadings(AnalysisKind kind);

}  // namespace ovanta
