/*
 * Prepares the data behind the picture and the grids of one numbered shuffle. Settings are loaded
 * from the player into a SingleRunState and stored back later; loading also repairs the player's
 * own values. AnalysisRun fills and shuffles the caller's piles, and the resulting final pile goes
 * with a DrawRange into SingleRunLines, which pairs places before and after. SingleRunGrids turns
 * those lines into two differently ordered tables. Positions and card tokens count from 1, and 417
 * stands for a card that was not found.
 */
#include "shuffle/SingleRunAnalysis.h"

#include <algorithm>

#include "base/Rounding.h"

namespace ovanta {

namespace {
using R = ShuffleRecord;
namespace S = SingleRunSetting;
// One past the last position, so unfound cards sort behind all real ones.
constexpr int kNotFound = 417;
constexpr int kStackPositions = 416;

// std::clamp is undefined when lo exceeds hi; raising hi to lo makes such a range collapse to lo.
int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, std::max(lo, hi));
}
}  // namespace

// Entries 0..15 are the text-mode palette from light yellow down to black, then white; 16..31
// are fixed mixtures (17 and 25 are the same colour).
const std::array<std::uint32_t, 32> BandColors{
    0xFFFF00, 0xFF00FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0x0000FF, 0x808080, 0xC0C0C0,
    0x808000, 0x800080, 0x800000, 0x008080, 0x008000, 0x000080, 0x000000, 0xFFFFFF,
    0xC04000, 0x4080C0, 0xC040C0, 0x4040C0, 0xC08080, 0x40FFC0, 0x00C0C0, 0x8000C0,
    0x004040, 0x4080C0, 0x00C0FF, 0x8060C0, 0x008040, 0xFF60C0, 0x804000, 0x0060C0};

// Filled once during static initialisation. The listed bands have bright backgrounds and get black
// text; band 0 is itself 0xFFFF00, so the default text colour would vanish on it.
const std::array<std::uint32_t, 32> BandTextColors = [] {
    std::array<std::uint32_t, 32> colors{};
    colors.fill(0xFFFF00);
    for (const int light : {0, 3, 4, 7, 15, 20, 21, 22})
        colors[static_cast<std::size_t>(light)] = 0x000000;
    return colors;
}();

int AnalysisDecksOf(const ShuffleRecord& shuffle) {
    const int decks = R::At(shuffle.Amount, 1);
    return decks >= 1 && decks <= 8 ? decks : 0;
}

// Changes the player as well as returning the state: a stored AnalysisToCard of 300 becomes 52
// when the window opens for one deck. A deck count of 0, as AnalysisDecksOf gives for an unusable
// shuffle, is taken as 1.
SingleRunState LoadSingleRunSettings(PlayerRecord& player, int decks) {
    auto& a = player.AnalysisSettings;
    const auto get = [&](std::size_t i) { return static_cast<int>(a[i]); };
    const auto set = [&](std::size_t i, int v) { a[i] = static_cast<std::int16_t>(v); };
    SingleRunState s;
    s.Decks = std::clamp(decks, 1, 8);
    const int n = s.Cards();

    // Tested apart from the first-use block, because the clamp further down would turn a 0 into
    // kBandSizeMin instead of 20.
    if (get(S::AnalysisBandSize) == 0) set(S::AnalysisBandSize, 20);
    // A segment size of 0 marks settings that were not used yet, so the whole group gets its first
    // values together. Flags are stored as -1 for true.
    if (player.ShuffleAnalysisSetting == 0) {
        player.ShuffleAnalysisSetting = 26;
        set(S::AnalysisToCard, 26);
        set(S::AnalysisFromCard, 1);
        set(S::AnalysisSegmentNumber, 1);
        set(S::AnalysisColorMode, 1);
        set(S::AnalysisExtendLines, -1);
    }
    // Stored values outside the spins' ranges come into them before anything divides by them.
    player.ShuffleAnalysisSetting = static_cast<std::int16_t>(Clamp(player.ShuffleAnalysisSetting, 1, n / 2));
    s.SegmentSize = player.ShuffleAnalysisSetting;
    // The quotient is rounded, not rounded up: 52 cards give 3 segments at size 20 (2.6) but 2 at
    // size 24 (2.17). The size must already be clamped here, as it is the divisor.
    s.SegmentNumberMax = std::max(1, RoundToInt(static_cast<double>(n) / s.SegmentSize));
    set(S::AnalysisSegmentNumber, Clamp(get(S::AnalysisSegmentNumber), 1, s.SegmentNumberMax));
    set(S::AnalysisFromCard, Clamp(get(S::AnalysisFromCard), 1, n));
    set(S::AnalysisToCard, Clamp(get(S::AnalysisToCard), 1, n));
    set(S::AnalysisBandSize, Clamp(get(S::AnalysisBandSize), kBandSizeMin, kBandSizeMax));
    // Choices fall back to a fixed option instead of the nearest bound. This has to precede the
    // enum casts below, which accept any number.
    if (get(S::AnalysisLineOrigin) < 0 || get(S::AnalysisLineOrigin) > 1) set(S::AnalysisLineOrigin, 0);
    if (get(S::AnalysisColorMode) < 0 || get(S::AnalysisColorMode) > 5) set(S::AnalysisColorMode, 1);
    if (get(S::AnalysisSegmentMode) < 0 || get(S::AnalysisSegmentMode) > 2) set(S::AnalysisSegmentMode, 0);
    // The engine reads an unknown precision as "as defined"; the buttons show what it runs.
    if (get(S::PrecisionMode) < 0 || get(S::PrecisionMode) > 2) set(S::PrecisionMode, 0);

    s.SegmentNumber = get(S::AnalysisSegmentNumber);
    s.FromCard = get(S::AnalysisFromCard);
    s.ToCard = get(S::AnalysisToCard);
    s.BandSize = get(S::AnalysisBandSize);
    s.Origin = static_cast<LineOrigin>(get(S::AnalysisLineOrigin));
    s.Colors = static_cast<BandMode>(get(S::AnalysisColorMode));
    s.Segments = static_cast<SegmentMode>(get(S::AnalysisSegmentMode));
    s.ExtendLines = get(S::AnalysisExtendLines) != 0;
    s.ShowNumbers = get(S::AnalysisShowNumbers) != 0;
    s.PostPlug = get(S::AnalysisPostPlug) != 0;
    s.Precision = get(S::PrecisionMode);
    return s;
}

// Writes no PrecisionMode. Decks and SegmentNumberMax are left out too, since loading derives them
// again from the shuffle and the segment size.
void StoreSingleRunSettings(const SingleRunState& s, PlayerRecord& player) {
    auto& a = player.AnalysisSettings;
    const auto set = [&](std::size_t i, int v) { a[i] = ClampTo16(v); };
    const auto flag = [](bool b) { return b ? -1 : 0; };
    player.ShuffleAnalysisSetting = ClampTo16(s.SegmentSize);
    set(S::AnalysisSegmentNumber, s.SegmentNumber);
    set(S::AnalysisFromCard, s.FromCard);
    set(S::AnalysisToCard, s.ToCard);
    set(S::AnalysisBandSize, s.BandSize);
    set(S::AnalysisLineOrigin, static_cast<int>(s.Origin));
    set(S::AnalysisColorMode, static_cast<int>(s.Colors));
    set(S::AnalysisSegmentMode, static_cast<int>(s.Segments));
    set(S::AnalysisExtendLines, flag(s.ExtendLines));
    set(S::AnalysisShowNumbers, flag(s.ShowNumbers));
    set(S::AnalysisPostPlug, flag(s.PostPlug));
}

// For 52 cards, 75 per cent gives 39 played cards and 120 per cent gives 62, which becomes 42. The
// last clamp keeps the substitutes 10 and n - 10 inside 0..n for very small n.
int AnalysisPlayedCards(int n, double penetration) {
    int p = RoundToInt(n * penetration / 100.0);
    if (p < 0) p = 10;
    if (p > n) p = n - 10;
    return std::clamp(p, 0, n);
}

// False can mean a deck count outside 1..8, start piles that could not be filled, or a failed
// engine run; in the first case the piles are left untouched.
bool AnalysisRun(ShuffleEngine& engine, ShuffleRecord& shuffle, PileModel& piles, const AnalysisRunArgs& args,
                 bool vary) {
    if (args.DecksInPlay < 1 || args.DecksInPlay > 8) return false;
    ShuffleSettings settings{.DecksInPlay = args.DecksInPlay,
                             .PrecisionMode = args.PrecisionMode,
                             .MatchUnevenGrabs = args.MatchUnevenGrabs,
                             .TableShuffleActive = false,
                             .PostPlugFlag = args.PostPlugFlag};
    const int n = args.DecksInPlay * 52;
    // The caller's piles may still hold the previous run, so they are emptied before the start
    // piles are filled.
    piles.ClearSizes();
    const double average = R::At(shuffle.Amount2, 1);
    const double pen = vary ? engine.VaryAmount(static_cast<float>(average),
                                                static_cast<float>(R::At(shuffle.PlusMinus, 1)), settings)
                            : average;
    if (!piles.FillStartPiles(n, AnalysisPlayedCards(n, pen))) return false;
    return engine.RunShuffle(shuffle, piles, settings);
}

// 52 cards in segments of 20 give 2 full ones and a partial third, so 3. Sizes or counts below 1
// give 0, which also avoids the division by zero.
int SegmentCount(int n, int segmentSize) {
    if (segmentSize < 1 || n < 1) return 0;
    return n / segmentSize + (n % segmentSize == 0 ? 0 : 1);
}

// Segment 3 of size 20 covers 41..60 and is cut to 41..52 for 52 cards. Segment 4 would start at
// 61, so First ends up above Last and Count() returns 0. From and to cards may come in either
// order.
DrawRange SingleRunRange(SegmentMode mode, int n, int segmentSize, int segmentNumber, int fromCard,
                         int toCard) {
    DrawRange r;
    switch (mode) {
        case SegmentMode::SizeAndNumber: {
            const int s = std::max(segmentSize, 1);
            const int g = std::max(segmentNumber, 1);
            r.First = (g - 1) * s + 1;
            r.Last = g * s;
            break;
        }
        case SegmentMode::FromToCard:
            r.First = std::min(fromCard, toCard);
            r.Last = std::max(fromCard, toCard);
            break;
        case SegmentMode::ShowAll:
            r.First = 1;
            r.Last = n;
            break;
    }
    r.First = std::max(r.First, 1);
    r.Last = std::min(r.Last, n);
    return r;
}

// Subtracting 1 makes a band start right after a full group: under OneDeck, position 52 is band 0
// and 53 is band 1. Bands can pass 31, as position 416 with band size 6 gives 69; the colour
// lookups wrap that to entry 5.
int BandOf(BandMode mode, int p, int bandSize) {
    switch (mode) {
        case BandMode::AllRed:
            return 2;
        case BandMode::OneDeck:
            return (p - 1) / 52;
        case BandMode::HalfDeck:
            return (p - 1) / 26;
        case BandMode::QuarterDeck:
            return (p - 1) / 13;
        case BandMode::ByCard:
            return (p - 1) % 13;
        case BandMode::BySize:
            return (p - 1) / std::max(bandSize, 1);
    }
    return 2;
}

// FromStack walks the places before the shuffle and looks up where each card went; ToStack walks
// the final pile and reads which card lies there. With a final pile of 3, 1, 2, FromStack pairs 1
// with 2, 2 with 3 and 3 with 1.
std::vector<RunLine> SingleRunLines(std::span<const std::int16_t> finalPile, DrawRange range,
                                    LineOrigin origin, BandMode colors, int bandSize) {
    // Index 0 is unused, hence the 1 taken off. An empty span gives -1, so the loop is skipped and
    // all cards count as not found.
    const int positions = std::min(static_cast<int>(finalPile.size()) - 1, kStackPositions);
    // The first position holding each token: stale tokens past the pile's size count too, as the
    // search over all 416 positions finds them.
    std::array<std::int16_t, kNotFound + 1> firstAt{};
    // Walking downwards lets the lowest position overwrite higher ones when a token occurs twice.
    for (int k = positions; k >= 1; --k) {
        const int t = finalPile[static_cast<std::size_t>(k)];
        if (t >= 1 && t <= kStackPositions)
            firstAt[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(k);
    }
    std::vector<RunLine> lines;
    lines.reserve(static_cast<std::size_t>(range.Count()));
    for (int q = range.First; q <= range.Last; ++q) {
        RunLine line{.Q = q, .Band = BandOf(colors, q, bandSize)};
        if (origin == LineOrigin::FromStack) {
            line.Before = q;
            // A 0 in firstAt means the token was not met, because real positions start at 1.
            const int k = q <= kStackPositions ? firstAt[static_cast<std::size_t>(q)] : 0;
            line.After = k == 0 ? kNotFound : k;
        } else {
            line.After = q;
            const int t = q <= positions ? finalPile[static_cast<std::size_t>(q)] : 0;
            line.Before = t >= 1 && t <= kStackPositions ? t : kNotFound;
        }
        lines.push_back(line);
    }
    return lines;
}

// Column0 holds the walked position and Column1 its partner, so one grid is already in order and
// the other needs sorting by Column1. Lines (1,2), (2,3), (3,1) walked from the stack give a right
// grid of (3,1), (1,2), (2,3).
RunGrids SingleRunGrids(std::span<const RunLine> lines, LineOrigin origin) {
    RunGrids g;
    const bool from = origin == LineOrigin::FromStack;
    for (const RunLine& l : lines)
        g.Left.push_back({l.Q, from ? l.After : l.Before, l.Band});
    g.Right = g.Left;
    // One grid is put in the other stack's order by its partner column.
    auto& sorted = from ? g.Right : g.Left;
    // The stable sort keeps rows with equal partners, such as several 417s, in walked order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RunGridRow& x, const RunGridRow& y) { return x.Column1 < y.Column1; });
    return g;
}

// The tab also follows a row's last cell: a row of 1 and 2 becomes 1, tab, 2, tab, carriage
// return.
std::string GridClipboardText(const std::vector<std::vector<std::string>>& cells) {
    std::string text;
    for (const auto& row : cells) {
        for (const auto& cell : row) {
            text += cell;
            text += '\t';
        }
        text += '\r';
    }
    return text;
}

}  // namespace ovanta
