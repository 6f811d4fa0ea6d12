/*
 * Builds the statistics window's two grids, the main table and the bankroll and bets table, from
 * accumulated totals. BuildStatsTables first completes the sums, then lets StatsView choose the
 * layout and ViewCode the content, with the set-up step always ahead of the fill. The hand-type
 * view is drawn here and the other views by their own functions. Amounts stay in quarter dollars
 * until FormatQuarters turns them into text.
 */
#include "stats/StatsTables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "base/Money.h"
#include "base/Rounding.h"
#include "stats/StatsTableParts.h"

namespace ovanta {

namespace {

// The twips of one pixel the widths of the grid columns were laid out in.
constexpr double kTwipsPerPixel = 15.0;

// The hand types that make up "All" in views 1 to 3.
constexpr int kHandTypeColumns[] = {kNormal, kHardDD, kSoftDD, kBJ, kSurr};

// The result is still in quarters; no hands gives 0 instead of a division by zero.
std::int64_t AverageQuarters(std::int64_t sumQuarters, std::int64_t hands) {
    if (hands < 1) return 0;
    return DivideRoundHalfEven(sumQuarters, hands);
}

std::string ClassLabel(std::int64_t doubled) {
    // Whole dollars as "$5", half dollars with their cents ("$2.50") so two classes never share one.
    if (doubled % 2 == 0) return "$" + std::to_string(doubled / 2);
    // The value is twice the dollars, so times 50 gives cents: 5 becomes 250.
    return FormatNumber(Money::FromCents(doubled * 50), "$0.00");
}

}  // namespace

std::string FormatQuarters(std::int64_t quarters, std::string_view pattern) {
    constexpr std::int64_t kRawPerQuarter = Money::kScale / 4;
    // The limits are divided, not the amount multiplied, because the product could overflow, which
    // is undefined for signed integers. Amounts beyond them are formatted as a double, which can
    // lose the lowest digits.
    if (quarters > std::numeric_limits<std::int64_t>::max() / kRawPerQuarter ||
        quarters < std::numeric_limits<std::int64_t>::min() / kRawPerQuarter)
        return FormatNumber(static_cast<double>(quarters) / 4.0, pattern);
    return FormatNumber(Money::FromRaw(quarters * kRawPerQuarter), pattern);
}

namespace statsviews {

// whole must not be 0; the summary and streak views test for that before they call.
std::string Percent(double part, double whole) {
    return FormatNumber(part / whole, "percent");
}

void SetUpHandTypes(StatsGrid& g, int gridWidth) {
    g.Resize(13, 9);
    // FillHandTypes puts hand type h in column h + 1, so these headings must keep the order of the
    // hand-type indices.
    static constexpr const char* kHeads[] = {"Normal", "Hard DD",   "Soft DD", "Insure",
                                             "BJ",     "Side Bets", "Surr.",   "All"};
    for (int c = 1; c <= 8; ++c)
        g.Set(c, 0, kHeads[c - 1]);
    g.Centred[8] = true;
    // The label column gives up 250 twips; seven columns take 30 each and the last 40, so the
    // widths add up to gridWidth before rounding.
    const double base = gridWidth / 9.0;
    g.ColumnWidths[0] = RoundToInt(base - 250 / kTwipsPerPixel);
    for (int c = 1; c <= 7; ++c)
        g.ColumnWidths[static_cast<std::size_t>(c)] = RoundToInt(base + 30 / kTwipsPerPixel);
    g.ColumnWidths[8] = RoundToInt(base + 40 / kTwipsPerPixel);
}

// View code 0 shows money, 1 the number of hands, and 2 and 3 two kinds of win rate.
void FillHandTypes(StatsGrid& g, int viewCode, const HandTypeGrid<std::int64_t>& money,
                   const HandTypeGrid<std::int64_t>& decided, const HandTypeGrid<std::int64_t>& pushes,
                   const HandTypeGrid<std::int64_t>& losses) {
    for (int h = 0; h <= kAll; ++h) {
        for (int j = 0; j < kTableColumns; ++j) {
            const auto hi = static_cast<std::size_t>(h);
            const auto ji = static_cast<std::size_t>(j);
            const int col = h + 1;
            const int row = j + 1;
            const bool total = row == 12;
            const bool all = h == kAll;
            std::string text;
            GridColour back = kGreen;
            GridColour fore = kDefaultColour;
            const std::int64_t hands = decided[hi][ji] + pushes[hi][ji];
            switch (viewCode) {
                case 0:
                    text = FormatQuarters(money[hi][ji], "$####,##0");
                    // A loss stays red even in a total; yellow marks only totals that are not
                    // negative.
                    if (money[hi][ji] < 0) {
                        back = kRed;
                        fore = kWhite;
                    } else if (total || all) {
                        back = kYellow;
                    }
                    break;
                case 1:
                    text = std::to_string(hands);
                    break;
                case 2:
                case 3: {
                    // Code 2 counts pushes as hands that were not won, while code 3 leaves them
                    // out. With 8 decided, 3 lost and 2 pushed, code 2 gives 1 - 5/10 = 50% and
                    // code 3 gives 1 - 3/8 = 62.5%.
                    const std::int64_t base = viewCode == 2 ? hands : decided[hi][ji];
                    const std::int64_t lost =
                        viewCode == 2 ? losses[hi][ji] + pushes[hi][ji] : losses[hi][ji];
                    // Decides what a cell without a base shows: a blank when losses (code 2) or
                    // money (code 3) are zero, otherwise "0.00%".
                    const bool blankTest = viewCode == 2 ? losses[hi][ji] == 0 : money[hi][ji] == 0;
                    if (base >= 1) {
                        const double won = 1.0 - static_cast<double>(lost) / static_cast<double>(base);
                        // The ratio is first rounded to ten-thousandths, so 0.625 goes in as 6250;
                        // Percent formats its quotient without this step.
                        text = FormatNumber(Money::FromRaw(RoundHalfEven(won * 10000.0)), "percent");
                    } else {
                        text = blankTest ? " " : "0.00%";
                    }
                    break;
                }
                // Leaves at the first cell, before anything is written.
                default:
                    return;
            }
            if (viewCode != 0 && (total || all)) back = kYellow;
            g.Set(col, row, std::move(text));
            g.Paint(col, row, back, fore);
        }
    }
}

}  // namespace statsviews

StatsTables BuildStatsTables(const StatsAccumulators& acc, const StatsViewState& view,
                             const StatsGridSpace& space) {
    using namespace statsviews;
    StatsTables t;
    StatsGrid& g = t.G1;
    // This size remains when StatsView matches no layout below, which is why later steps check the
    // row and column counts.
    g.Resize(8, 9);
    g.ColumnWidths.assign(9, space.GridWidth / 9);

    // Row totals and the "All" row; views 1 to 3 leave insurance and side bets out of "All".
    HandTypeGrid<std::int64_t> money = acc.HandTypeMoney;
    // These are copies because acc is const and the totals are written into them.
    HandTypeGrid<std::int64_t> decided = acc.HandTypeDecided;
    HandTypeGrid<std::int64_t> pushes = acc.HandTypePushes;
    HandTypeGrid<std::int64_t> losses = acc.HandTypeLosses;
    for (auto* table : {&money, &decided, &pushes, &losses}) {
        for (int h = 0; h < kAll; ++h) {
            auto& row = (*table)[static_cast<std::size_t>(h)];
            // Reset before summing slots 0 to 10, so a value already there is not counted twice.
            // The row totals must be complete before the "All" loop, which adds up slot 11 like
            // any other.
            row[11] = 0;
            for (int j = 0; j <= 10; ++j)
                row[11] += row[static_cast<std::size_t>(j)];
        }
        auto& all = (*table)[kAll];
        const bool handsOnly = view.StatsView >= 1 && view.StatsView <= 3;
        for (int j = 0; j < kTableColumns; ++j) {
            const auto ji = static_cast<std::size_t>(j);
            all[ji] = 0;
            if (handsOnly) {
                for (const int h : kHandTypeColumns)
                    all[ji] += (*table)[static_cast<std::size_t>(h)][ji];
            } else {
                for (int h = 0; h < kAll; ++h)
                    all[ji] += (*table)[static_cast<std::size_t>(h)][ji];
            }
        }
    }

    // Bankroll and bets.
    const std::int64_t seatHands =
        acc.SeatHandCounts[static_cast<std::size_t>(std::clamp<int>(acc.StatsSeat, 0, 5))];
    // Both averages divide by the hands of the seat in StatsSeat, clamped to slots 0 to 5.
    t.BetAverage = AverageQuarters(acc.Carry.BetSum, seatHands);
    t.BankrollAverage = AverageQuarters(acc.BankrollSum, seatHands);
    std::array<std::int64_t, 5> bankroll = acc.BankrollStats;
    std::array<std::int64_t, 5> bets = acc.BetStats;
    // The carried bankroll is in half dollars and the table in quarters: $100 is carried as 200
    // and becomes 400.
    bankroll[kEnd] = 2 * acc.Carry.LastBankroll;
    bankroll[kAverage] = t.BankrollAverage;
    bets[kAverage] = t.BetAverage;
    StatsGrid& gs = t.GS;
    gs.Resize(3, 6);
    gs.TopRow = 1;
    // The headings follow the index order of the bankroll and bets arrays, because column c shows
    // element c - 1 of each.
    static constexpr const char* kGsHeads[] = {"Start", "Minimum", "Maximum", "End", "Average"};
    for (int c = 1; c <= 5; ++c) {
        gs.Set(c, 0, kGsHeads[c - 1]);
        gs.Centred[static_cast<std::size_t>(c)] = true;
    }
    gs.Set(0, 1, "Bankroll");
    gs.Set(0, 2, "Bets");
    gs.ColumnWidths.assign(6, space.GridWidth / 6);
    for (int c = 1; c <= 5; ++c) {
        const auto ci = static_cast<std::size_t>(c - 1);
        for (const auto& [row, value] : {std::pair{1, bankroll[ci]}, std::pair{2, bets[ci]}}) {
            gs.Set(c, row, FormatQuarters(value, "$####,##0"));
            gs.Paint(c, row, value < 0 ? kRed : kGreen);
        }
    }

    t.pnlTable =
        view.StatsView == kFirstTwoCardsView ? "First Two Cards: " + view.ViewCaption : view.ViewCaption;

    switch (view.StatsView) {
        case 0:
        case 1:
        case 2:
        case 3:
            SetUpHandTypes(g, space.GridWidth);
            break;
        case 4:
            SetUpSummary(g, space.GridWidth);
            break;
        case 5:
            SetUpStreaks(g, space.GridWidth);
            break;
        case 6:
        case 9:
            SetUpCounts(g, space.GridWidth);
            break;
        case 7:
            SetUpDepth(g, space.GridWidth);
            break;
        case kFirstTwoCardsView:
            SetUpFirstTwoCards(g, space.GridWidth);
            break;
        default:
            break;
    }

    // Views 0 to 4 share the bet-class labels in column 0. The row check keeps the label for row
    // 12 inside the grid.
    if (view.StatsView >= 0 && view.StatsView < 5 && g.Rows >= 13) {
        g.Set(0, 0, "");
        g.Set(0, 12, "Totals");
        // Class k labels row k + 1, and a class of 0 or less gets no label. Row 11 is for bets
        // above the last class: a stored 200 gives "$100" in row 10 and ">$100" in row 11.
        for (int k = 0; k <= 9; ++k)
            if (acc.BetClasses[static_cast<std::size_t>(k)] > 0)
                g.Set(0, k + 1, ClassLabel(acc.BetClasses[static_cast<std::size_t>(k)]));
        if (acc.BetClasses[9] > 0) g.Set(0, 11, ">" + ClassLabel(acc.BetClasses[9]));
    }

    // ViewCode is separate from StatsView, so each case checks that the grid set up above suits
    // what it writes.
    switch (view.ViewCode) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (g.Rows >= 13 && g.Cols >= 9) FillHandTypes(g, view.ViewCode, money, decided, pushes, losses);
            break;
        case 4:
            if (view.StatsView == 4) FillSummary(g, acc);
            break;
        case 5:
            if (view.StatsView == 5) FillStreaks(g, acc);
            break;
        // StatsView 6 and 9 share one layout; the view code alone picks the true count (6) or the
        // running count (9).
        case 6:
            if (view.StatsView == 6 || view.StatsView == 9) FillCounts(g, acc.TrueCount);
            break;
        case 9:
            if (view.StatsView == 6 || view.StatsView == 9) FillCounts(g, acc.RunningCount);
            break;
        case 7:
            if (view.StatsView == 7) FillDepth(g, acc);
            break;
        // For the first two cards the view code is passed on as the measure, so a measure must lie
        // outside the codes handled above to arrive here.
        default:
            if (view.StatsView == kFirstTwoCardsView) FillFirstTwoCards(g, view.ViewCode, acc, space);
            break;
    }
    g.Centred[0] = true;
    return t;
}

}  // namespace ovanta
