/*
 * Checks the single-run shuffle analysis from stored settings to clipboard text. A PlayerRecord is
 * loaded into a SingleRunState, with values out of range corrected, and stored back; AnalysisRun
 * plays a parsed script into a PileModel. SingleRunRange picks what to draw, BandOf gives the
 * colour band, SingleRunLines pairs the places before and after the shuffle, and SingleRunGrids
 * sorts those pairs into two tables. The drawing stages are tested on hand-made numbers and rows,
 * without running the engine first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shuffle/ShuffleScript.h"
#include "shuffle/SingleRunAnalysis.h"

namespace ovanta {
namespace {

namespace S = SingleRunSetting;

// A script that does not parse fails the test with the parser's message but does not stop it, as
// EXPECT_TRUE is not fatal; value_or then hands back a zeroed record instead of reading an empty
// optional.
ShuffleRecord Script(const char* text) {
    auto parsed = ParseShuffleScript(text);
    EXPECT_TRUE(parsed.Shuffle) << parsed.Error;
    return parsed.Shuffle.value_or(ShuffleRecord{});
}

// A zeroed record counts as never used. Loading also writes first-use values into the record
// itself, which is why p is checked after the load; a flag that is on is stored as -1.
TEST(SingleRunSettings, NewPlayerGetsTheFirstUseValues) {
    PlayerRecord p{};
    const SingleRunState s = LoadSingleRunSettings(p, 6);
    EXPECT_EQ(s.SegmentSize, 26);
    EXPECT_EQ(s.SegmentNumber, 1);
    EXPECT_EQ(s.FromCard, 1);
    EXPECT_EQ(s.ToCard, 26);
    EXPECT_EQ(s.Colors, BandMode::QuarterDeck);
    EXPECT_TRUE(s.ExtendLines);
    EXPECT_EQ(s.BandSize, 20);
    EXPECT_EQ(p.ShuffleAnalysisSetting, 26);
    EXPECT_EQ(p.AnalysisSettings[S::AnalysisExtendLines], -1);
}

// The first six numbers are the input, the want values the result. wantMax has no stored
// counterpart: it follows from the decks and the corrected segment size.
struct LoadCase {
    const char* name;
    int decks;
    std::int16_t segmentSize;
    std::int16_t segmentNumber;
    std::int16_t bandSize;
    std::int16_t colorMode;
    std::int16_t precision;
    int wantSize, wantMax, wantNumber, wantBand, wantColor, wantPrecision;
};

class SingleRunLoad : public ::testing::TestWithParam<LoadCase> {};

// The last check reads the record and not the state: a corrected segment size must also replace
// the stored one.
TEST_P(SingleRunLoad, BringsStoredValuesIntoTheSpinsRanges) {
    const LoadCase& c = GetParam();
    PlayerRecord p{};
    p.ShuffleAnalysisSetting = c.segmentSize;
    p.AnalysisSettings[S::AnalysisSegmentNumber] = c.segmentNumber;
    p.AnalysisSettings[S::AnalysisBandSize] = c.bandSize;
    p.AnalysisSettings[S::AnalysisColorMode] = c.colorMode;
    p.AnalysisSettings[S::PrecisionMode] = c.precision;
    const SingleRunState s = LoadSingleRunSettings(p, c.decks);
    EXPECT_EQ(s.SegmentSize, c.wantSize);
    EXPECT_EQ(s.SegmentNumberMax, c.wantMax);
    EXPECT_EQ(s.SegmentNumber, c.wantNumber);
    EXPECT_EQ(s.BandSize, c.wantBand);
    EXPECT_EQ(static_cast<int>(s.Colors), c.wantColor);
    EXPECT_EQ(s.Precision, c.wantPrecision);
    EXPECT_EQ(p.ShuffleAnalysisSetting, c.wantSize);
}

// One deck allows a segment of 26, so 40 becomes 26, the maximum is 52 / 26 = 2 and segment 5
// drops to 2. Six decks in twenties give 312 / 20 = 15.6, taken as 16. A band size of 0 counts as
// unset and becomes 20, while 2 is raised to 6 and 500 cut to 208. Colour mode 9 falls back to 1,
// and precisions 7 and -1 both become 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleRunLoad,
    ::testing::Values(LoadCase{"OneDeckSegmentLoweredToHalf", 1, 40, 5, 20, 2, 2, 26, 2, 2, 20, 2, 2},
                      LoadCase{"SixDecksTwentyRoundsTheMaximum", 6, 20, 17, 20, 3, 1, 20, 16, 16, 20, 3, 1},
                      LoadCase{"NegativeSizeBecomesOne", 2, -3, 0, 0, 9, 7, 1, 104, 1, 20, 1, 0},
                      LoadCase{"BandSizeAboveTheSpin", 8, 26, 3, 500, 5, -1, 26, 16, 3, 208, 5, 0},
                      LoadCase{"BandSizeBelowTheSpin", 8, 26, 3, 2, 0, 0, 26, 16, 3, 6, 0, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// Enums are stored by their number and flags as -1 or 0. Size 13 gives four decks 208 / 13 = 16
// segments, so segment 4 is within the limits that the second load applies.
TEST(SingleRunSettings, StoreWritesTheControlsBack) {
    PlayerRecord p{};
    SingleRunState s = LoadSingleRunSettings(p, 4);
    s.SegmentSize = 13;
    s.SegmentNumber = 4;
    s.Origin = LineOrigin::ToStack;
    s.Segments = SegmentMode::ShowAll;
    s.ExtendLines = false;
    s.ShowNumbers = true;
    s.PostPlug = true;
    StoreSingleRunSettings(s, p);
    EXPECT_EQ(p.ShuffleAnalysisSetting, 13);
    EXPECT_EQ(p.AnalysisSettings[S::AnalysisSegmentNumber], 4);
    EXPECT_EQ(p.AnalysisSettings[S::AnalysisLineOrigin], 1);
    EXPECT_EQ(p.AnalysisSettings[S::AnalysisSegmentMode], 2);
    EXPECT_EQ(p.AnalysisSettings[S::AnalysisExtendLines], 0);
    EXPECT_EQ(p.AnalysisSettings[S::AnalysisShowNumbers], -1);
    EXPECT_EQ(p.AnalysisSettings[S::AnalysisPostPlug], -1);
    const SingleRunState again = LoadSingleRunSettings(p, 4);
    EXPECT_EQ(again.Origin, LineOrigin::ToStack);
    EXPECT_TRUE(again.PostPlug);
}

// The limits are not symmetric around zero: -5 percent comes out as 10 cards, but exactly 0
// percent gives none, so the lower limit must not be applied to it.
TEST(AnalysisPlayedCards, RoundsAndLimits) {
    EXPECT_EQ(AnalysisPlayedCards(312, 75), 234);
    EXPECT_EQ(AnalysisPlayedCards(52, 50), 26);
    EXPECT_EQ(AnalysisPlayedCards(52, 150), 42);  // above the stack: n - 10
    EXPECT_EQ(AnalysisPlayedCards(52, -5), 10);
    EXPECT_EQ(AnalysisPlayedCards(104, 0), 0);
}

TEST(AnalysisRun, FirstRunAboveAHundredPercentStaysInTheStack) {
    ShuffleRecord sh = Script("start decks=1 penetration=150 pm=0\ntop from=1 to=2\n");
    auto piles = std::make_unique<PileModel>();
    RandomEngine random(3);
    ShuffleEngine engine(random);
    ASSERT_TRUE(AnalysisRun(engine, sh, *piles, {.DecksInPlay = 1}, false));
    // 42 played cards, numbered 11..52 after the 10 unplayed, went on top of pile 2.
    EXPECT_EQ(piles->Token(2, 1), 11);
    // Position 43 is the first below the 42 played cards, so the unplayed ones begin there with
    // token 1.
    EXPECT_EQ(piles->Token(2, 43), 1);
}

// The script is valid with one deck, so the refusal comes from DecksInPlay in the settings.
// AnalysisDecksOf reads the count from the script and reports nine decks as 0, a count that
// AnalysisRun refuses in turn.
TEST(AnalysisRun, RefusesDeckCountsOutsideOneToEight) {
    ShuffleRecord sh = Script("start decks=1 penetration=50 pm=0\ntop from=1 to=2\n");
    auto piles = std::make_unique<PileModel>();
    RandomEngine random(3);
    ShuffleEngine engine(random);
    EXPECT_FALSE(AnalysisRun(engine, sh, *piles, {.DecksInPlay = 0}, true));
    EXPECT_FALSE(AnalysisRun(engine, sh, *piles, {.DecksInPlay = 9}, true));
    EXPECT_EQ(AnalysisDecksOf(Script("start decks=9 penetration=50\n")), 0);
    EXPECT_EQ(AnalysisDecksOf(sh), 1);
}

TEST(AnalysisRun, PostPlugRenumbersWhereThePlugGathersTheStack) {
    // Top puts all cards on pile 2, which then holds the whole stack: renumbered 1..n.
    ShuffleRecord sh = Script("start decks=1 penetration=50 pm=0\ntop from=1 to=2\n");
    auto piles = std::make_unique<PileModel>();
    RandomEngine random(3);
    ShuffleEngine engine(random);
    ASSERT_TRUE(AnalysisRun(engine, sh, *piles, {.DecksInPlay = 1, .PostPlugFlag = true}, false));
    EXPECT_EQ(piles->Token(2, 1), 1);
    // The same piles are used again, so a run must not depend on what the last one left. Half of
    // 52 leaves tokens 1..26 unplayed; the played cards start at 27 and, without renumbering, keep
    // that token on top.
    ASSERT_TRUE(AnalysisRun(engine, sh, *piles, {.DecksInPlay = 1, .PostPlugFlag = false}, false));
    EXPECT_EQ(piles->Token(2, 1), 27);
}

// size and number count in SizeAndNumber mode, from and to in FromToCard mode. The rows fill in
// the other values too, to show that they are ignored: ShowAll with 5 and 9 still gives 1..416.
struct RangeCase {
    SegmentMode mode;
    int n, size, number, from, to;
    int first, last;
};

// A segment runs from (number - 1) * size + 1 to number * size, cut at n: segment 7 of 50 starts
// at 301 and would end at 350, so it ends at 312.
TEST(SingleRunRange, CoversSegmentsCardsAndAll) {
    const RangeCase cases[] = {
        {SegmentMode::SizeAndNumber, 312, 50, 7, 0, 0, 301, 312},  // partial last segment
        {SegmentMode::SizeAndNumber, 312, 52, 6, 0, 0, 261, 312},
        {SegmentMode::SizeAndNumber, 104, 104, 1, 0, 0, 1, 104},
        {SegmentMode::FromToCard, 312, 26, 1, 40, 40, 40, 40},
        {SegmentMode::FromToCard, 312, 26, 1, 60, 20, 20, 60},  // exchanged
        {SegmentMode::ShowAll, 416, 26, 1, 5, 9, 1, 416},
    };
    for (const RangeCase& c : cases) {
        const DrawRange r = SingleRunRange(c.mode, c.n, c.size, c.number, c.from, c.to);
        EXPECT_EQ(r.First, c.first) << c.n << " " << c.size;
        EXPECT_EQ(r.Last, c.last) << c.n << " " << c.size;
    }
    // The count rounds up to take in a partial segment, 312 / 50 = 6.24 to 7, and a size of 0
    // gives 0 instead of a division by zero.
    EXPECT_EQ(SegmentCount(312, 50), 7);
    EXPECT_EQ(SegmentCount(312, 52), 6);
    EXPECT_EQ(SegmentCount(312, 312), 1);
    EXPECT_EQ(SegmentCount(312, 0), 0);
}

// Bands count from 0 and cards from 1, so one is taken off before dividing: card 416 in half decks
// is 415 / 26, band 15. Otherwise the last card of a band would fall into the next. BySize does
// the same with the size given, 415 / 6 = 69.
TEST(SingleRunBands, FollowTheColourChoice) {
    EXPECT_EQ(BandOf(BandMode::AllRed, 300, 20), 2);
    EXPECT_EQ(xQBColor(2), 0xFF0000u);
    EXPECT_EQ(BandOf(BandMode::OneDeck, 416, 20), 7);
    EXPECT_EQ(BandOf(BandMode::HalfDeck, 416, 20), 15);
    EXPECT_EQ(BandOf(BandMode::QuarterDeck, 416, 20), 31);
    for (const int p : {1, 14, 27, 40})
        EXPECT_EQ(BandOf(BandMode::ByCard, p, 20), 0) << p;
    EXPECT_EQ(BandOf(BandMode::ByCard, 13, 20), 12);
    EXPECT_EQ(BandOf(BandMode::BySize, 416, 6), 69);
    EXPECT_EQ(xQBColor(69), BandColors[5]);  // repeats every 32 bands
    EXPECT_EQ(xQBColor(33), BandColors[1]);
    EXPECT_EQ(xQBColor(31), 0x0060C0u);
    EXPECT_EQ(BandTextColor(14), 0xFFFF00u);  // black band: yellow text
    EXPECT_EQ(BandTextColor(15), 0x000000u);
    // Two bands of the table share a colour, so a colour alone does not tell which band it came
    // from.
    EXPECT_EQ(BandColors[17], BandColors[25]);
}

// A final pile of 5 cards with a stale token past it and token 4 missing.
std::array<std::int16_t, PileModel::kPositions> SmallPile() {
    // Positions count from 1, so the first 0 is filler. Token 2 lies twice, at 4 and 5, which
    // tests that the first match wins.
    std::array<std::int16_t, PileModel::kPositions> row{};
    const std::int16_t tokens[] = {0, 3, 5, 1, 2, 2, 0, 4};  // 4 only stale, at 7
    std::copy(std::begin(tokens), std::end(tokens), row.begin());
    return row;
}

// FromStack takes the range as tokens and searches the row for them; ToStack takes it as positions
// and reads the token lying there. A missing partner, such as token 6 or the 0 at position 6,
// becomes 417, one past the 416 cards of eight decks.
TEST(SingleRunLines, FindPartnersBothWays) {
    const auto row = SmallPile();
    const auto from = SingleRunLines(row, {1, 6}, LineOrigin::FromStack, BandMode::ByCard, 20);
    ASSERT_EQ(from.size(), 6u);
    EXPECT_EQ(from[0].After, 3);  // token 1 at position 3
    EXPECT_EQ(from[1].After, 4);  // token 2 first at 4
    EXPECT_EQ(from[3].After, 7);  // a stale token is found too
    EXPECT_EQ(from[5].After, 417);
    EXPECT_EQ(from[2].Band, 2);
    const auto to = SingleRunLines(row, {1, 3}, LineOrigin::ToStack, BandMode::ByCard, 20);
    EXPECT_EQ(to[0].Before, 3);
    EXPECT_EQ(to[0].After, 1);
    EXPECT_EQ(to[1].Before, 5);
    const auto none = SingleRunLines(row, {6, 6}, LineOrigin::ToStack, BandMode::ByCard, 20);
    EXPECT_EQ(none[0].Before, 417);
}

// Positions 1..5 give the before/after pairs 3/1, 5/2, 1/3, 2/4 and 2/5. Sorted by the before
// value, 1/3 comes first and 5/2 last. Column 0 holds the after value for ToStack and the before
// value for FromStack, in both grids.
TEST(SingleRunGrids, LeftInBeforeOrderRightInAfterOrder) {
    const auto row = SmallPile();
    const auto to = SingleRunLines(row, {1, 5}, LineOrigin::ToStack, BandMode::AllRed, 20);
    const RunGrids g = SingleRunGrids(to, LineOrigin::ToStack);
    ASSERT_EQ(g.Left.size(), 5u);
    // Right: after positions in column 0; left: sorted by the before positions in column 1.
    EXPECT_EQ(g.Right[0].Column0, 1);
    EXPECT_EQ(g.Right[0].Column1, 3);
    EXPECT_EQ(g.Left[0].Column1, 1);
    EXPECT_EQ(g.Left[0].Column0, 3);
    EXPECT_EQ(g.Left[4].Column1, 5);
    const auto from = SingleRunLines(row, {1, 3}, LineOrigin::FromStack, BandMode::AllRed, 20);
    const RunGrids f = SingleRunGrids(from, LineOrigin::FromStack);
    EXPECT_EQ(f.Left[0].Column0, 1);
    EXPECT_EQ(f.Right[0].Column0, 3);  // token 3 lies first, at 1
    EXPECT_EQ(f.Right[0].Column1, 1);
}

// The last cell has its tab too, and a row ends in a bare carriage return without a line feed.
TEST(GridClipboardText, EveryCellTabbedEveryRowCarriageReturned) {
    EXPECT_EQ(GridClipboardText({{"1", "4"}, {"2", "9"}, {"3", "417"}}), "1\t4\t\r2\t9\t\r3\t417\t\r");
    EXPECT_EQ(GridClipboardText({}), "");
}

}  // namespace
}  // namespace ovanta
