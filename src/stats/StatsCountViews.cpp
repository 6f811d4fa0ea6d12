/*
 * Writes the count and depth tallies into statistics grids as formatted text and colours. The
 * set-up functions give a grid its size, captions and column widths; the fill functions then write
 * one row per slot and share FillMoneyColumns for the last three columns. Set-up has to come
 * first, because writing a cell outside the grid throws.
 */
#include "base/Format.h"
#include "base/Rounding.h"
#include "stats/StatsTableParts.h"

namespace ovanta::statsviews {

namespace {

// Hands, bet and money of one row after its counts: columns 6 to 8 of the count views and the
// depth view, the money red when the row lost.
void FillMoneyColumns(StatsGrid& g, int row, int firstColumn, const ResultTally& t) {
    // Amounts are in quarter units: 4 hands with a Bet of 160 average 160 / 4 / 4 = $10. Without
    // hands or bets the average or the rate would divide by zero, so that cell is left as it was.
    const std::int64_t n = t.Hands();
    if (n != 0)
        g.Set(firstColumn, row,
              FormatNumber(static_cast<double>(t.Bet) / 4.0 / static_cast<double>(n), "$#####,##0"));
    g.Set(firstColumn + 1, row, FormatQuarters(t.Won, "$#####,##0"));
    if (t.Bet != 0)
        g.Set(firstColumn + 2, row, Percent(static_cast<double>(t.Won), static_cast<double>(t.Bet)));
    // Overrides the green the callers paint, so they must paint the row before calling.
    if (t.Won < 0) {
        g.Paint(firstColumn + 1, row, kRed, kWhite);
        g.Paint(firstColumn + 2, row, kRed, kWhite);
    }
}

}  // namespace

void SetUpCounts(StatsGrid& g, int gridWidth) {
    g.Resize(52, 9);
    static constexpr const char* kHeads[] = {"Hands",     "Won",      "Lost",      "Tied",
                                             "Avg. BJ's", "Avg. Bet", "$Won/Lost", "Win Rate"};
    for (int c = 1; c <= 8; ++c)
        g.Set(c, 0, kHeads[c - 1]);
    g.Set(0, 1, ">24");
    for (int r = 2; r <= 50; ++r)
        g.Set(0, r, std::to_string(26 - r));
    g.Set(0, 51, "<-24");
    g.Centred[0] = g.Centred[8] = true;
    // One unit for the captions and two for each other column make 17. The pixel corrections add
    // up to -2, so a width of 850 gives columns totalling 848.
    const double unit = gridWidth / 17.0;
    g.ColumnWidths[0] = RoundToInt(unit);
    for (int c = 1; c <= 4; ++c)
        g.ColumnWidths[static_cast<std::size_t>(c)] = RoundToInt(2 * unit - 10);
    for (int c = 5; c <= 7; ++c)
        g.ColumnWidths[static_cast<std::size_t>(c)] = RoundToInt(2 * unit + 7);
    g.ColumnWidths[8] = RoundToInt(2 * unit + 17);
}

void FillCounts(StatsGrid& g, const std::array<ResultTally, kCountSlots>& slots) {
    for (int r = 1; r <= 51; ++r) {
        // The highest count stands on top: row 1 shows slot 50, row 26 slot 25 (count 0) and row
        // 51 slot 0.
        const ResultTally& t = slots[static_cast<std::size_t>(51 - r)];
        for (int c = 1; c <= 8; ++c)
            g.Paint(c, r, kGreen);
        const std::int64_t n = t.Hands();
        g.Set(1, r, std::to_string(n));
        g.Set(2, r, std::to_string(t.Wins));
        g.Set(3, r, std::to_string(t.Losses));
        g.Set(4, r, std::to_string(t.Pushes));
        // Hands per blackjack: 42 hands with 2 blackjacks give 21.
        if (t.Blackjacks != 0)
            g.Set(5, r, FormatNumber(static_cast<double>(n) / static_cast<double>(t.Blackjacks), "#####.0"));
        FillMoneyColumns(g, r, 6, t);
    }
    // Row 20 is count 6, so the view opens near count 0 instead of at the top.
    g.TopRow = 20;
}

void SetUpDepth(StatsGrid& g, int gridWidth) {
    g.Resize(71, 9);
    static constexpr const char* kHeads[] = {"Depth", "Cards",    "Deck%",     "Wins",    "Losses",
                                             "Ties",  "Avg. Bet", "$Won/Lost", "Win Rate"};
    for (int c = 0; c <= 8; ++c)
        g.Set(c, 0, kHeads[c]);
    for (int r = 1; r <= 70; ++r)
        g.Set(0, r, std::to_string(r));
    g.Centred[0] = g.Centred[8] = true;
    // The corrections cancel out (-60, +30, +30), so the nine columns fill the width up to
    // rounding.
    const double base = gridWidth / 9.0;
    for (int c = 0; c <= 5; ++c)
        g.ColumnWidths[static_cast<std::size_t>(c)] = RoundToInt(base - 10);
    g.ColumnWidths[6] = g.ColumnWidths[7] = RoundToInt(base + 15);
    g.ColumnWidths[8] = RoundToInt(base + 30);
    g.TopRow = 1;
}

// Row r shows slot r directly; slot 0 and the slots above 70 have no row.
void FillDepth(StatsGrid& g, const StatsAccumulators& acc) {
    for (int r = 1; r <= 70; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        const ResultTally& t = acc.Depth[ri];
        for (int c = 1; c <= 8; ++c)
            g.Paint(c, r, kGreen);
        const std::int64_t n = t.Hands();
        const auto cards = static_cast<double>(acc.DepthCardsSum[ri]);
        g.Set(1, r, n < 1 ? "0" : FormatNumber(cards / static_cast<double>(n), "###.#0"));
        // Share of the cards in play: two hands at 26 cards in a single deck give 52 / (2 * 52),
        // one half.
        g.Set(2, r,
              n < 1 || acc.DepthDecksSum[ri] < 1
                  ? "0"
                  : Percent(cards, static_cast<double>(acc.DepthDecksSum[ri]) * 52.0));
        g.Set(3, r, std::to_string(t.Wins));
        g.Set(4, r, std::to_string(t.Losses));
        g.Set(5, r, std::to_string(t.Pushes));
        FillMoneyColumns(g, r, 6, t);
    }
    g.TopRow = 1;
}

}  // namespace ovanta::statsviews
