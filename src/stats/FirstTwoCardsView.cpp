/*
 * Draws one chosen measure for each starting hand against each dealer up card, with totals along
 * both edges. SetUpFirstTwoCards sizes and labels the grid and has to run first, because
 * FillFirstTwoCards does nothing on a grid of another size. MeasureDrawing then writes the hand
 * cells while collecting column and row sums, and draws the totals from those sums, so the hands
 * must be drawn before the totals.
 */
#include <cmath>

#include "base/Format.h"
#include "base/Rounding.h"
#include "stats/StatsTableParts.h"

namespace ovanta::statsviews {

namespace {

constexpr int kTotRow = 41;
constexpr int kTotalsColumn = 11;

struct CrossReference {
    int Row;
    const char* Text;
};
// Two cards make these totals only with an ace or as a pair, so their rows point to the soft and
// pair rows and get no figures.
constexpr CrossReference kCrossReferences[] = {
    {2, "See A,A"}, {3, "See A,2"}, {4, "See A,3 and 2,2"}, {20, "See A,9 and X,X"}, {21, "See A,X"},
};

// Figure sums of one column or row: the figures and the two parts of the group's ratio
// (A: unused; B: hands and won/lost; C: numerator and denominator; D: part and base).
struct Sums {
    // Numerator and denominator are summed apart so that a total is a true ratio, not a mean of
    // cells: 1 win in 2 hands and 3 in 4 give 4 / 6, not the average of 0.5 and 0.75.
    double Figure = 0;
    double A = 0;
    double B = 0;
};

enum class Group { Counts, Money, Ratio, Fraction, None };

// A measure outside these lists maps to None, and Draw then leaves the grid untouched.
Group GroupOf(int measure) {
    switch (measure) {
        case 306:
        case 311:
            return Group::Counts;
        case 307:
        case 310:
        case 325:
        case 326:
            return Group::Money;
        case 308:
        case 309:
            return Group::Ratio;
        default:
            return measure >= 200 && measure <= 204 ? Group::Fraction : Group::None;
    }
}

// Zero is painted like a gain.
void PaintBySign(StatsGrid& g, int col, int row, double value) {
    if (value < 0)
        g.Paint(col, row, kRed, kYellow);
    else
        g.Paint(col, row, kGreen);
}

// The cell of a hand: the grid row's family and index.
const FirstTwoCell& HandCell(const StatsAccumulators& acc, int col, int row) {
    // Column 1, the ace, is index 0. Hard rows 5 to 19 use indexes 3 to 17; soft hands and pairs
    // share the other array, so row 22 (A,2) is index 1 and row 40 (X,X) is index 19. Row 20 must
    // not be passed, as its index would wrap below zero.
    const auto up = static_cast<std::size_t>(col - 1);
    if (row <= 19) return acc.FirstTwoHard[up][static_cast<std::size_t>(row - 2)];
    return acc.FirstTwoSoft[up][static_cast<std::size_t>(row - 21)];
}

// Meant for a single Draw: the sums are never cleared, so a second call would add the hands again.
// It holds references to the grid, the accumulators and the settings, which must outlive it.
class MeasureDrawing {
  public:
    MeasureDrawing(StatsGrid& g, int measure, const StatsAccumulators& acc, const StatsGridSpace& space)
        : m_g(g), m_measure(measure), m_group(GroupOf(measure)), m_acc(acc), m_space(space) {}

    void Draw() {
        if (m_group == Group::None) return;
        for (int row = 5; row <= 40; ++row) {
            if (row >= 20 && row <= 21) continue;
            for (int col = 1; col <= 10; ++col)
                DrawHand(col, row, HandCell(m_acc, col, row));
        }
        for (int col = 1; col <= 10; ++col)
            DrawTotal(col, kTotRow, m_columns[static_cast<std::size_t>(col - 1)], false);
        // The loop also reaches the corner cell, whose row sum is still empty. DrawGrand writes
        // the same cell afterwards and so has to come last.
        for (int row = 5; row <= kTotRow; ++row)
            if (row < 20 || row > 21)
                DrawTotal(kTotalsColumn, row, m_rows[static_cast<std::size_t>(row - 1)], true);
        Sums grand;
        // Adding up the columns is enough. Add books each hand in its column and its row, so
        // including the rows would count it twice.
        for (const Sums& s : m_columns) {
            grand.Figure += s.Figure;
            grand.A += s.A;
            grand.B += s.B;
        }
        DrawGrand(grand);
    }

  private:
    std::string Dfd(double v) const { return dfd(v, m_space.WideWindow, m_space.StatsNumberStyle); }

    void Add(int col, int row, double figure, double a, double b) {
        for (Sums* s :
             {&m_columns[static_cast<std::size_t>(col - 1)], &m_rows[static_cast<std::size_t>(row - 1)]}) {
            s->Figure += figure;
            s->A += a;
            s->B += b;
        }
    }

    void DrawHand(int col, int row, const FirstTwoCell& c) {
        const auto h = static_cast<double>(c.Hands);
        const auto w = static_cast<double>(c.Wins);
        const auto p = static_cast<double>(c.Pushes);
        const double bet = c.Bet;
        const double won = c.Won;
        switch (m_group) {
            case Group::Counts: {
                double figure = h;
                if (m_measure == 311)
                    figure = m_acc.HandsDealt >= 1 ? h / static_cast<double>(m_acc.HandsDealt) : 0;
                m_g.Set(col, row, m_measure == 306 ? Dfd(figure) : FormatNumber(figure, "#.000%"));
                PaintBySign(m_g, col, row, figure);
                Add(col, row, figure, 0, 0);
                break;
            }
            case Group::Money: {
                double figure = 0;
                // Measures 307 and 325 share this figure and differ only in the format MoneyText
                // gives them.
                if (m_measure == 307 || m_measure == 325) figure = won / 10;
                if (m_measure == 310) figure = bet;
                if (m_measure == 326) figure = h != 0 ? won / 10 / h : 0;
                m_g.Set(col, row, MoneyText(figure));
                PaintBySign(m_g, col, row, figure);
                Add(col, row, figure, h, won);
                break;
            }
            case Group::Ratio: {
                // The outer factor 10 cancels the division for measure 309, leaving bet per hand:
                // a bet of 100 over 4 hands is 10 * 10 / 4 = 25. For 308 the factor stays, giving
                // ten times won over bet.
                const double num = m_measure == 308 ? won : bet / 10;
                const double den = m_measure == 308 ? bet : h;
                const double figure = den != 0 ? 10 * num / den : 0;
                m_g.Set(col, row, den != 0 ? FormatNumber(figure, "##0.00") : "-");
                PaintBySign(m_g, col, row, figure);
                Add(col, row, figure, num, den);
                break;
            }
            case Group::Fraction: {
                const auto [part, base] = Fraction(h, w, p);
                // Without a base the cell's text is left as it was, but it is still painted and
                // adds zeros to the sums.
                if (base != 0) m_g.Set(col, row, FormatNumber(part / base, "#0.000"));
                m_g.Paint(col, row, kGreen);
                Add(col, row, 0, part, base);
                break;
            }
            case Group::None:
                break;
        }
    }

    // Losses are not stored but are the hands less wins and pushes. Measures 203 and 204 also take
    // pushes out of the base: with 10 hands, 4 wins and 1 push, 201 gives 5 / 10 and 204 gives 5 /
    // 9.
    std::pair<double, double> Fraction(double h, double w, double p) const {
        switch (m_measure) {
            case 200:
                return {w, h};
            case 201:
                return {h - w - p, h};
            case 202:
                return {p, h};
            case 203:
                return {w, h - p};
            default:
                return {h - w - p, h - p};
        }
    }

    std::string MoneyText(double figure) const {
        if (m_measure == 307) return Dfd(figure);
        if (m_measure == 326) return FormatNumber(figure, "##0.00");
        return FormatNumber(figure, "$###0.00");
    }

    // A cell of the totals column or row and the grand total differ only in their formats.
    struct SumFormats {
        const char* CountPercent;
        const char* PerUnit;
        const char* Fraction;
        bool DashWithoutBase;  // a ratio without a base shows "-", else the bare count
    };
    static constexpr SumFormats kCellFormats{"#.000%", "##0.00", "#0.000", true};
    static constexpr SumFormats kTotalsColumnFormats{"#.000%", "##0.00", "##0.000", true};
    static constexpr SumFormats kGrandFormats{"#.0%", "##0.000", "##0.000", false};

    void DrawTotal(int col, int row, const Sums& s, bool totalsColumn) {
        DrawSums(col, row, s, totalsColumn ? kTotalsColumnFormats : kCellFormats);
    }

    void DrawGrand(const Sums& s) { DrawSums(kTotalsColumn, kTotRow, s, kGrandFormats); }

    void DrawSums(int col, int row, const Sums& s, const SumFormats& f) {
        switch (m_group) {
            case Group::Counts:
                m_g.Set(col, row, m_measure == 306 ? Dfd(s.Figure) : FormatNumber(s.Figure, f.CountPercent));
                PaintBySign(m_g, col, row, s.Figure);
                break;
            case Group::Money:
                m_g.Paint(col, row, kGreen);
                if (m_measure == 326) {
                    // The per-hand total is recomputed from summed money and hands. Won values of
                    // 50 over 4 hands and 150 over 6 show 1.25 and 2.50 in their cells, and 200 /
                    // 10 / 10 = 2.00 in the total.
                    if (s.A != 0) {
                        m_g.Set(col, row, FormatNumber(s.B / s.A / 10, f.PerUnit));
                        PaintBySign(m_g, col, row, s.B);
                    } else {
                        m_g.Set(col, row, Dfd(s.Figure));
                    }
                } else {
                    m_g.Set(col, row, MoneyText(s.Figure));
                    PaintBySign(m_g, col, row, s.Figure);
                }
                break;
            case Group::Ratio:
                if (s.B == 0 && f.DashWithoutBase) {
                    m_g.Set(col, row, "-");
                } else {
                    m_g.Set(col, row, FormatNumber(s.B != 0 ? 10 * s.A / s.B : s.A, "##0.00"));
                }
                // The colour follows the numerator, which is what gives the ratio its sign.
                PaintBySign(m_g, col, row, s.A);
                break;
            case Group::Fraction:
                m_g.Set(col, row, s.B != 0 ? FormatNumber(s.A / s.B, f.Fraction) : "");
                m_g.Paint(col, row, kGreen);
                break;
            case Group::None:
                break;
        }
    }

    StatsGrid& m_g;
    int m_measure;
    Group m_group;
    const StatsAccumulators& m_acc;
    const StatsGridSpace& m_space;
    std::array<Sums, 10> m_columns{};
    std::array<Sums, 42> m_rows{};
};

}  // namespace

void SetUpFirstTwoCards(StatsGrid& g, int gridWidth) {
    g.Resize(42, 12);
    g.FixedRows = 2;
    g.TopRow = 2;
    for (int c = 1; c <= 11; ++c)
        for (int r = 2; r <= 41; ++r)
            g.Paint(c, r, kWhite);
    for (int c = 2; c <= 10; ++c)
        g.Set(c, 1, std::to_string(c));
    g.Set(1, 1, "Ace");
    g.Set(11, 1, "Totals");
    g.Set(0, 1, "");
    for (const CrossReference& x : kCrossReferences)
        for (int c = 1; c <= 11; ++c)
            g.Set(c, x.Row, x.Text);
    for (int c = 1; c <= 11; ++c)
        g.Set(c, 0, "Dealer Up Card");
    for (int r = 2; r <= 21; ++r)
        g.Set(0, r, std::to_string(r));
    // HandCell relies on this row order: A,2 to A,X in rows 22 to 30, then the pairs from A,A to
    // X,X in rows 31 to 40.
    for (int r = 22; r <= 29; ++r)
        g.Set(0, r, "A," + std::to_string(r - 20));
    g.Set(0, 30, "A,X");
    g.Set(0, 31, "A,A");
    for (int r = 32; r <= 39; ++r)
        g.Set(0, r, std::to_string(r - 30) + "," + std::to_string(r - 30));
    g.Set(0, 40, "X,X");
    g.Set(0, 41, "Tot");
    // In these rows columns 1 to 11 all hold the same text.
    g.MergedRows = {0, 2, 3, 4, 20, 21};
    const double wide = gridWidth / 11.5;
    // A width of 1150 gives 49 for the label column, 98 for columns 3 to 6 and 99 for the others.
    g.ColumnWidths[0] = RoundToInt(gridWidth / 23.0 - 1);
    for (int c = 1; c <= 11; ++c)
        g.ColumnWidths[static_cast<std::size_t>(c)] = RoundToInt(wide - ((c >= 3 && c <= 6) ? 2 : 1));
    for (int c = 7; c <= 11; ++c)
        g.Centred[static_cast<std::size_t>(c)] = true;
}

void FillFirstTwoCards(StatsGrid& g, int measure, const StatsAccumulators& acc, const StatsGridSpace& space) {
    // Figures are placed by fixed row and column numbers, so a grid that does not have the set-up
    // size is left alone.
    if (g.Rows != 42 || g.Cols != 12) return;
    MeasureDrawing(g, measure, acc, space).Draw();
}

}  // namespace ovanta::statsviews
