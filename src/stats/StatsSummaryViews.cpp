/*
 * Lays out and fills two statistics grids: results per bet class with a totals row, and winning
 * and losing streaks by length. Each SetUp function sizes its grid and writes the headings, and
 * must run before the matching Fill function, which writes and colours the cells. Money arrives in
 * quarter dollars and goes through FormatQuarters.
 */
#include "base/Format.h"
#include "base/Rounding.h"
#include "stats/StatsTableParts.h"

namespace ovanta::statsviews {

namespace {
constexpr double kTwipsPerPixel = 15.0;
}

void SetUpSummary(StatsGrid& g, int gridWidth) {
    // One heading row, eleven bet classes and a totals row; one label column and seven values.
    g.Resize(13, 8);
    static constexpr const char* kHeads[] = {"#Bets", "Won%",      "Lost%",   "Tied%",
                                             "$Bet",  "$Won/Lost", "Win Rate"};
    for (int c = 1; c <= 7; ++c)
        g.Set(c, 0, kHeads[c - 1]);
    // The label column gives up 14 pixels and the other seven gain 2 each, so the sum stays
    // gridWidth before rounding: 400 gives 36 + 7 * 52.
    const double base = gridWidth / 8.0;
    g.ColumnWidths[0] = RoundToInt(base - 210 / kTwipsPerPixel);
    for (int c = 1; c <= 7; ++c)
        g.ColumnWidths[static_cast<std::size_t>(c)] = RoundToInt(base + 30 / kTwipsPerPixel);
}

void FillSummary(StatsGrid& g, const StatsAccumulators& acc) {
    // Slots 0 to 10 copy the bet classes and slot 11 sums them; slot i is shown in row i + 1.
    std::array<ResultTally, 12> slots{};
    for (std::size_t i = 0; i <= 10; ++i) {
        slots[i] = acc.BetClass[i];
        slots[11].Wins += acc.BetClass[i].Wins;
        slots[11].Losses += acc.BetClass[i].Losses;
        slots[11].Pushes += acc.BetClass[i].Pushes;
        slots[11].Bet += acc.BetClass[i].Bet;
        slots[11].Won += acc.BetClass[i].Won;
    }
    for (int i = 0; i <= 11; ++i) {
        const ResultTally& s = slots[static_cast<std::size_t>(i)];
        const int row = i + 1;
        const std::int64_t n = s.Hands();
        g.Set(1, row, std::to_string(n));
        // Without hands the percentages would divide by zero, so their cells are not written.
        if (n >= 1) {
            const auto dn = static_cast<double>(n);
            g.Set(2, row, Percent(static_cast<double>(s.Wins), dn));
            g.Set(3, row, Percent(static_cast<double>(s.Losses), dn));
            g.Set(4, row, Percent(static_cast<double>(s.Pushes), dn));
        }
        g.Set(5, row, FormatQuarters(s.Bet, "$#####0"));
        g.Set(6, row, FormatQuarters(s.Won, "$#####0"));
        // Won and Bet are both in quarters, so their ratio needs no conversion: -10 against 400
        // gives -0.025.
        if (s.Bet > 0) g.Set(7, row, Percent(static_cast<double>(s.Won), static_cast<double>(s.Bet)));
        for (int c = 1; c <= 7; ++c) {
            // The colour follows a minus sign in the finished text, so one test serves counts,
            // money and percentages. It has to come after the cells are set.
            if (g.At(c, row).Text.find('-') != std::string::npos)
                g.Paint(c, row, kRed, kWhite);
            else
                g.Paint(c, row, row == 12 ? kYellow : kGreen);
        }
    }
}

void SetUpStreaks(StatsGrid& g, int gridWidth) {
    g.Resize(21, 9);
    static constexpr const char* kHeads[] = {"+Streaks", "$Won",  "Won %",  "Cumm. %",
                                             "-Streaks", "$Lost", "Lost %", "Cumm. %"};
    for (int c = 1; c <= 8; ++c)
        g.Set(c, 0, kHeads[c - 1]);
    for (int r = 1; r <= 19; ++r)
        g.Set(0, r, std::to_string(r));
    g.Set(0, 20, ">19");
    g.Centred[0] = g.Centred[8] = true;
    // Seventeen units: one for the label and two for each of eight columns. Seven columns lose 2
    // pixels and the last gains those 14, so 340 gives 20 + 7 * 38 + 54.
    const double unit = gridWidth / 17.0;
    g.ColumnWidths[0] = RoundToInt(unit);
    for (int c = 1; c <= 7; ++c)
        g.ColumnWidths[static_cast<std::size_t>(c)] = RoundToInt(2 * unit - 2);
    g.ColumnWidths[8] = RoundToInt(2 * unit + 14);
}

void FillStreaks(StatsGrid& g, const StatsAccumulators& acc) {
    std::array<std::int64_t, kStreakSlots> cumWin{};
    std::array<std::int64_t, kStreakSlots> cumLoss{};
    // Slot 0 stays 0 as the base of the running sums, and slot 20 ends up as the total. Counts 6,
    // 3 and 1 for lengths 1 to 3 accumulate to 6, 9 and 10, so row 2 shows 30% and 90%.
    for (std::size_t a = 1; a < kStreakSlots; ++a) {
        cumWin[a] = cumWin[a - 1] + acc.WinStreakCounts[a];
        cumLoss[a] = cumLoss[a - 1] + acc.LossStreakCounts[a];
    }
    const auto allWins = static_cast<double>(cumWin[20]);
    const auto allLosses = static_cast<double>(cumLoss[20]);
    for (int r = 1; r <= 20; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        for (int c = 1; c <= 8; ++c)
            g.Paint(c, r, kGreen);
        g.Set(1, r, std::to_string(acc.WinStreakCounts[ri]));
        g.Set(2, r, FormatQuarters(acc.WinStreakTotals[ri], "$#####,##0"));
        // Without a winning streak the total is 0, so the percentages are skipped; losses are
        // tested separately below.
        if (cumWin[20] != 0) {
            g.Set(3, r, Percent(static_cast<double>(acc.WinStreakCounts[ri]), allWins));
            g.Set(4, r, Percent(static_cast<double>(cumWin[ri]), allWins));
        }
        g.Set(5, r, std::to_string(acc.LossStreakCounts[ri]));
        g.Set(6, r, FormatQuarters(acc.LossStreakTotals[ri], "$#####,##0"));
        if (cumLoss[20] != 0) {
            g.Set(7, r, Percent(static_cast<double>(acc.LossStreakCounts[ri]), allLosses));
            g.Set(8, r, Percent(static_cast<double>(cumLoss[ri]), allLosses));
        }
    }
}

}  // namespace ovanta::statsviews
