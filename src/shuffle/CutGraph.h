#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shuffle/CutShoe.h"

namespace ovanta {

// Everything the cut analysis picture is computed from.
struct CutGraphInput {
    const CutShoe* Shoe = nullptr;
    CutSettings Settings{};  // a GraphType outside 0..2: no graph, only the strip
    bool ForceBalanced = false;
    std::array<std::int16_t, 11> CountTags{};          // [1..10], tenths
    std::array<std::int16_t, 10> CustomCountValues{};  // [v - 1], tenths
    int ShoeImbalance = 1;                             // the strategy's pivot; 1 none
    int ShuffleDecks = 6;                              // D of the shuffle's Start step
    int Penetration = 75;                              // P of the Start step, per cent
    bool NinesAsTens = false;
    std::uint32_t TenColor = 0x008000;  // red + 256 x green + 65536 x blue
    std::uint32_t AceColor = 0x0000ff;
};

struct CutSegmentLabel {
    int LastPosition = 0;  // e, the segment's last shoe position
    int Length = 0;        // W
    std::string Text;
    friend bool operator==(const CutSegmentLabel&, const CutSegmentLabel&) = default;
};

// One graph: per shoe position the plotted quantity and its bar (nothing where the column stays
// empty), the scale and the two range labels.
struct CutGraphHalf {
    std::vector<std::optional<std::int64_t>> Values;
    std::vector<std::optional<int>> Bars;  // h, -51..51; below 0 drawn upward
    std::int64_t Scale = 0;
    std::string TopLabel, BottomLabel;
    std::vector<CutSegmentLabel> Labels;
};

inline constexpr std::uint32_t kNoStripColor = 0xffffffffU;

struct CutGraph {
    std::array<std::int16_t, 11> CountValues{};  // CutCountValues
    int Sigma = 1;
    std::int64_t S = 0;
    bool F = false;
    bool T = false;
    bool StripWhite = false;  // a colouring option is on
    // Card line colours of the strip halves by position; kNoStripColor: left as the strip shows.
    std::vector<std::uint32_t> UpperLines, LowerLines;
    bool HasGraphs = false;
    CutGraphHalf Upper, Lower;  // Lower has no bars before a cut
};

// CutCountValues of a count calculation; tags that are all 0 read as Hi-Lo.
std::array<std::int16_t, 11> CutCountValues(int countMethod, std::span<const std::int16_t, 11> countTags,
                                            std::span<const std::int16_t, 10> customValues);
// The point value of one card: a tag of 10000 counts 10 tenths for cards 27 to 52, as the table's
// count does; codes outside 1..52 count nothing.
int CutCardPoints(int code, const std::array<std::int16_t, 11>& countValues);
// "-0.5", "2.3", "12": a scale in tenths as the range labels show it.
std::string CutRangeText(std::int64_t tenths);

CutGraph BuildCutGraph(const CutGraphInput& input);

}  // namespace ovanta
