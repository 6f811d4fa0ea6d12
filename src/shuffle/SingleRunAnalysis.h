#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/PlayerRecord.h"
#include "shuffle/ShuffleEngine.h"
#include "shuffle/ShuffleRecord.h"

namespace ovanta {

// The elements of PlayerRecord::AnalysisSettings, the single-run analysis' settings.
namespace SingleRunSetting {
inline constexpr std::size_t AnalysisLineOrigin = 0;
inline constexpr std::size_t AnalysisColorMode = 1;
inline constexpr std::size_t AnalysisSegmentMode = 2;
inline constexpr std::size_t AnalysisSegmentNumber = 3;
inline constexpr std::size_t AnalysisBandSize = 4;
inline constexpr std::size_t AnalysisFromCard = 5;
inline constexpr std::size_t AnalysisToCard = 6;
inline constexpr std::size_t AnalysisExtendLines = 7;
inline constexpr std::size_t AnalysisShowNumbers = 8;
inline constexpr std::size_t PrecisionMode = 9;
inline constexpr std::size_t AnalysisPostPlug = 10;
}  // namespace SingleRunSetting

enum class LineOrigin { FromStack = 0, ToStack = 1 };
enum class SegmentMode { SizeAndNumber = 0, FromToCard = 1, ShowAll = 2 };
// Option indexes of the colour choice, as the window numbers its buttons.
enum class BandMode { AllRed = 0, QuarterDeck = 1, ByCard = 2, BySize = 3, HalfDeck = 4, OneDeck = 5 };

inline constexpr int kBandSizeMin = 6;
inline constexpr int kBandSizeMax = 208;

// The 32 line colours (0xRRGGBB) and the text colour of a grid cell on each of them.
extern const std::array<std::uint32_t, 32> BandColors;
extern const std::array<std::uint32_t, 32> BandTextColors;
inline std::uint32_t xQBColor(int band) {
    return BandColors[static_cast<std::size_t>(band & 31)];
}
inline std::uint32_t BandTextColor(int band) {
    return BandTextColors[static_cast<std::size_t>(band & 31)];
}

// What the single-run window shows, restored from the player and brought into the spins' ranges.
struct SingleRunState {
    int Decks = 1;  // AnalysisDecks
    int SegmentSize = 26;
    int SegmentNumber = 1;
    int SegmentNumberMax = 2;  // the maximum of the segment spin at load
    int FromCard = 1;
    int ToCard = 26;
    int BandSize = 20;
    LineOrigin Origin = LineOrigin::FromStack;
    BandMode Colors = BandMode::QuarterDeck;
    SegmentMode Segments = SegmentMode::SizeAndNumber;
    bool ExtendLines = true;
    bool ShowNumbers = false;
    bool PostPlug = false;
    int Precision = 2;

    int Cards() const { return Decks * 52; }
};

// The analysis deck count of a shuffle (its Start step); 0 when outside 1..8.
int AnalysisDecksOf(const ShuffleRecord& shuffle);

// The load: first-use values and out-of-range values are written into the player first (a stored
// segment size of 0 or less would divide by zero), then the window's state is read from it.
SingleRunState LoadSingleRunSettings(PlayerRecord& player, int decks);
// The unload: what the window keeps at close (the precision is stored at each click instead).
void StoreSingleRunSettings(const SingleRunState& state, PlayerRecord& player);

// Played cards of a run of n cards at `penetration` per cent: rounded, 10 when negative, n - 10
// when above n. The first run at the average penetration is limited the same way.
int AnalysisPlayedCards(int n, double penetration);

// What a run reads besides the shuffle: deck count, precision and the post-plug renumbering.
struct AnalysisRunArgs {
    int DecksInPlay = 1;
    int PrecisionMode = 2;
    bool PostPlugFlag = false;
    bool MatchUnevenGrabs = false;
};

// One analysis run over numbered piles: all piles emptied, the played cards numbered after the
// unplayed ones, the shuffle run. `vary` draws the penetration by the precision (a reshuffle);
// without it the Start step's average is used (the window's first run). True when the final pile
// holds every card once.
bool AnalysisRun(ShuffleEngine& engine, ShuffleRecord& shuffle, PileModel& piles, const AnalysisRunArgs& args,
                 bool vary);

// Segments of n cards of size s: n div s, plus one for a partial last one.
int SegmentCount(int n, int segmentSize);

struct DrawRange {
    int First = 1;
    int Last = 0;  // already limited to n
    int Count() const { return Last >= First ? Last - First + 1 : 0; }
};
DrawRange SingleRunRange(SegmentMode mode, int n, int segmentSize, int segmentNumber, int fromCard,
                         int toCard);

// Band of position p (1 based) under a colour choice; bandSize is the "By SS:" value.
int BandOf(BandMode mode, int p, int bandSize);

// One drawn card: before and after positions (417 when the final pile does not hold it), the
// position walked (q) and its band.
struct RunLine {
    int Q = 0;
    int Before = 0;
    int After = 0;
    int Band = 0;
};
// The lines of a drawing, in the order drawn. `finalPile` is the final pile's row, position k at
// index k (1..416); index 0 is unused.
std::vector<RunLine> SingleRunLines(std::span<const std::int16_t> finalPile, DrawRange range,
                                    LineOrigin origin, BandMode colors, int bandSize);

// A grid row: the walked position, its partner and the band that colours the cells.
struct RunGridRow {
    int Column0 = 0;
    int Column1 = 0;
    int Band = 0;
};
struct RunGrids {
    std::vector<RunGridRow> Left;   // in the order of the stack before the shuffle
    std::vector<RunGridRow> Right;  // in the order after it
};
RunGrids SingleRunGrids(std::span<const RunLine> lines, LineOrigin origin);

// A grid as clipboard text: each cell followed by a tab, each row ended by a carriage return.
std::string GridClipboardText(const std::vector<std::vector<std::string>>& cells);

}  // namespace ovanta
