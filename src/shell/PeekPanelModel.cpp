/*
 * Turns the raw peek data of a table into display text: label and value rows for four grids and
 * the eight lines of the count panel. PeekGridRows picks the row builder for a grid, and the count
 * grid starts with the same MakeCountPeek lines that the count panel shows. Labels come from
 * PeekRowLabels and are joined to the values by position, so a change of order on one side needs
 * the same change on the other. Nothing is kept between calls.
 */
#include "shell/PeekPanelModel.h"

#include <cmath>

#include "base/Format.h"
#include "base/Rounding.h"
#include "shell/AccuracyPanels.h"
#include "shell/TableTexts.h"

namespace ovanta {

namespace {

// Marks a lowest bet or bankroll that has not been recorded yet; SessionRows shows it as "0".
constexpr Money kNoneYet = Money::FromWhole(99999999);

std::string Whole(double value) {
    return FormatNumber(value, "##0");
}

// The resolution decides the form: 0 gives a whole number, 1 and 2 give quarter signs where they
// fit, and other values give one decimal.
std::string RemainingDecksText(const PeekPanelData& d) {
    const double decks = d.RemainingDecks;
    switch (d.Count.ResolutionInForce) {
        case 0:
            return FormatNumber(decks, "0");
        case 1:
        case 2: {
            const double whole = std::trunc(decks);
            const double fraction = decks - whole;
            // Less than a quarter over counts as whole: 3.1 gives "3".
            if (fraction < 0.25) return FormatNumber(decks, "0");
            // Comparing for equality works because quarters have exact binary values.
            if (fraction == 0.25) return FormatNumber(whole, "0") + "\u00bc";
            if (fraction == 0.5) return FormatNumber(whole, "0") + "\u00bd";
            if (fraction == 0.75) return FormatNumber(whole, "0") + "\u00be";
            // Not a quarter: the estimate is shown as it stands.
            return FormatNumber(decks, "0.0");
        }
        default:
            return FormatNumber(decks, "0.0");
    }
}

// "100%" while there were no decisions.
std::string Accuracy(std::int64_t decisions, std::int64_t errors) {
    return AccuracyText(ClampTo32(decisions), ClampTo32(errors)).value_or("100%");
}

// Codes run in blocks of 13 ranks: 14 gives (14 - 1) % 13 + 1 = 1 and 52 gives 13. Codes outside 1
// to 52 give 0.
int RankOf(std::int16_t code) {
    return code >= 1 && code <= 52 ? (code - 1) % 13 + 1 : 0;
}

// Index 0 gathers the codes that are no card, which keeps the indexing in range, and is cleared at
// the end.
std::array<int, 14> RankTally(const std::vector<std::int16_t>& cards) {
    std::array<int, 14> tally{};
    for (std::int16_t code : cards)
        ++tally[static_cast<std::size_t>(RankOf(code))];
    tally[0] = 0;  // no card
    return tally;
}

// Adds 15 rows: one per rank, then the sum of ranks 10 to 13, then the sum of all ranks. The count
// grid uses these labels of grid 0 too, so that list must hold at least 15.
void AddRankRows(const std::array<int, 14>& tally, std::vector<PeekGridRow>& rows) {
    const std::vector<std::string> labels = PeekRowLabels(0);
    int tens = 0;
    int all = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        const int n = tally[static_cast<std::size_t>(rank)];
        rows.push_back({labels[static_cast<std::size_t>(rank - 1)], std::to_string(n)});
        all += n;
        if (rank >= 10) tens += n;
    }
    rows.push_back({labels[13], std::to_string(tens)});
    rows.push_back({labels[14], std::to_string(all)});
}

// Scales tenths to Money's raw unit in whole numbers: 15 tenths read "1.5".
std::string Tenths(std::int64_t tenths) {
    return GeneralNumber(Money::FromRaw(tenths * (Money::kScale / 10)));
}

std::vector<PeekGridRow> ShoeRows(const PeekPanelData& d) {
    std::vector<PeekGridRow> rows;
    AddRankRows(RankTally(d.ShoeCards), rows);
    // After a tracked shuffle: one row per segment of the new shoe, the first one labelled.
    if (!d.ShoeSegmentTenths) return rows;
    // A tracked shoe without segments still gets its label, with an empty value.
    if (d.ShoeSegmentTenths->empty()) rows.push_back({"Segment Counts", ""});
    for (std::size_t k = 0; k < d.ShoeSegmentTenths->size(); ++k)
        rows.push_back({k == 0 ? "Segment Counts" : "", Tenths((*d.ShoeSegmentTenths)[k])});
    return rows;
}

// Average per round as a whole number, ties going to the even one: 25 over 2 rounds gives "12" and
// 27 over 2 gives "14". No rounds give "0" instead of a division by zero.
std::string Average(Money sum, std::int32_t rounds) {
    if (rounds <= 0) return "0";
    return std::to_string(DivideRoundHalfEven(sum.Raw(), Money::kScale * static_cast<std::int64_t>(rounds)));
}

std::vector<PeekGridRow> SessionRows(const PeekPanelData& d) {
    const auto& e = d.SessionExtremes;
    std::string last;
    for (Money bet : d.LastBets) {
        // Bets of zero or less are left out: 10, 0 and 25 read "10,25".
        if (bet <= Money()) continue;
        if (!last.empty()) last += ",";
        last += GeneralNumber(bet);
    }
    if (last.empty()) last = "0";
    // Kept in the order of PeekRowLabels(1). The loop below runs over the labels, so each label
    // needs a value here.
    const std::vector<std::string> values = {
        std::to_string(e.Rounds),
        GeneralNumber(e.BetSum),
        e.LowBet == kNoneYet ? "0" : GeneralNumber(e.LowBet),
        GeneralNumber(e.TopBet),
        last,
        Average(e.BetSum, e.Rounds),
        e.BankrollLow == kNoneYet ? "0" : GeneralNumber(e.BankrollLow),
        GeneralNumber(e.BankrollHigh),
        Average(e.BankrollSum, e.Rounds),
    };
    const std::vector<std::string> labels = PeekRowLabels(1);
    std::vector<PeekGridRow> rows;
    for (std::size_t i = 0; i < labels.size(); ++i)
        rows.push_back({labels[i], values[i]});
    return rows;
}

std::vector<PeekGridRow> AccuracyRows(const PeekPanelData& d) {
    const auto& t = d.Tallies;
    const auto& tally = t.SessionTallies;
    // The errors of categories 10, 11 and 12 are added up and set against the decisions of
    // category 10. Widening the first term makes the whole sum 64-bit.
    const std::int64_t overUnderErrors =
        static_cast<std::int64_t>(tally[10][1]) + tally[11][1] + tally[12][1];
    std::vector<std::string> values = {
        Accuracy(t.SessionTotals[0], t.SessionTotals[1]),
        Accuracy(t.SessionTotals[2], t.SessionTotals[3]),
        Accuracy(tally[10][0], overUnderErrors),
        std::to_string(t.SessionTotals[1]),
        std::to_string(t.SessionTotals[3]),
    };
    // After the five summary values come the errors of categories 1 to 14, which makes 19 values
    // to match the labels.
    for (std::size_t category = 1; category <= 14; ++category)
        values.push_back(std::to_string(tally[category][1]));
    const std::vector<std::string> labels = PeekRowLabels(2);
    std::vector<PeekGridRow> rows;
    for (std::size_t i = 0; i < labels.size(); ++i)
        rows.push_back({labels[i], values[i]});
    return rows;
}

void AddSegmentRows(const PeekPanelData& d, std::vector<PeekGridRow>& rows) {
    // A segment size of 0 would divide by zero: no segments to show.
    if (d.SegmentSize <= 0) return;
    const int size = d.SegmentSize;
    // An upper bound for the number of segments: 6 decks in segments of 52 give 363 / 52, about
    // 6.98, so 7, although 312 cards fill only 6. The break below ends the loop once the discards
    // run out.
    const auto segments = RoundHalfEven(static_cast<double>(size + 52 * d.DecksInPlay - 1) / size);
    const std::size_t discards = d.DiscardTagTenths.size();
    for (std::int64_t k = 0; k < segments; ++k) {
        const std::size_t first = static_cast<std::size_t>(k) * static_cast<std::size_t>(size);
        if (first >= discards) break;
        std::int64_t sum = 0;
        for (std::size_t i = first; i < first + static_cast<std::size_t>(size) && i < discards; ++i) {
            // Burn cards that are not shown add nothing to the sum but keep their places, so the
            // segment borders stay the same either way.
            const bool burnCard = static_cast<std::int64_t>(i) < d.BurnCards;
            if (!burnCard || d.BurnCardsShown) sum += d.DiscardTagTenths[i];
        }
        rows.push_back({k == 0 ? "Segment Counts" : "", Tenths(sum)});
    }
}

std::vector<PeekGridRow> CountRows(const PeekPanelData& d) {
    std::vector<PeekGridRow> rows;
    const CountPeek peek = MakeCountPeek(d);
    for (const std::string& line : peek.Lines) {
        // Split at the first colon: "Running Count: 5" gives the label "Running Count" and the
        // value " 5", blank included.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            rows.push_back({line, " "});
        else
            rows.push_back({line.substr(0, colon), line.substr(colon + 1)});
    }
    std::array<int, 14> seen{};
    const std::array<int, 14> inShoe = RankTally(d.ShoeCards);
    const std::array<int, 14> onTable = RankTally(d.TableCards);
    // What is neither in the shoe nor on the table has been seen: with 6 decks, 24 of a rank less
    // 10 in the shoe and 2 on the table leave 12.
    for (std::size_t rank = 1; rank <= 13; ++rank)
        seen[rank] = 4 * d.DecksInPlay - inShoe[rank] - onTable[rank];
    AddRankRows(seen, rows);
    if (d.SegmentRowHidden) {
        rows.push_back({"Segment Counts ", ""});
        return rows;
    }
    AddSegmentRows(d, rows);
    return rows;
}

}  // namespace

// The pattern can leave a bare point after a whole value, as in "12.", and that point is cut off;
// "12.5" stays.
std::string GeneralNumber(Money value) {
    std::string text = FormatNumber(value, "0.####");
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

CountPeek MakeCountPeek(const PeekPanelData& d) {
    CountPeek p;
    p.Lines[0] = "Remaining Decks: " + RemainingDecksText(d);
    p.Enabled[0] = true;
    const double running = d.Count.RunningCount;
    p.Lines[1] = "Running Count: " + FormatNumber(running, running == std::trunc(running) ? "##0" : "##0.#");
    p.Enabled[1] = true;
    p.Lines[2] = "True count: ";
    if (d.CountConversion != 2) {
        p.Lines[2] += Whole(d.Count.TrueCount);
        p.Enabled[2] = true;
        p.PeekLineFlags[0] = true;
    }
    p.Lines[3] = "Ace count: ";
    p.Lines[4] = "Bet count: ";
    if (d.AceSideCount) {
        // Four aces a deck are expected: with 6 decks in play, 4 remaining and an ace count of 5,
        // the surplus is 2 * 4 - 5 = 3 and the line shows "5, 3".
        const double surplus =
            (d.DecksInPlay - static_cast<double>(d.RemainingDecks)) * 52.0 / 13.0 - d.Count.AceCount;
        p.Lines[3] += Whole(d.Count.AceCount) + ", " + Whole(surplus);
        p.Enabled[3] = p.PeekLineFlags[1] = true;
        p.Lines[4] =
            d.AceTagged ? "Play count: " + Whole(d.Count.PlayCount) : "Bet count: " + Whole(d.Count.BetCount);
        p.Enabled[4] = p.PeekLineFlags[2] = true;
    }
    p.Lines[5] = "Betting SC: " + Whole(d.Count.BettingSideCount);
    p.Enabled[5] = p.PeekLineFlags[3] = true;
    p.Lines[6] = "Ten count: ";
    if (d.TenSideCount) {
        p.Lines[6] += Whole(d.Count.TenCount);
        p.Enabled[6] = p.PeekLineFlags[4] = true;
    }
    p.Lines[7] = "O/U count: ";
    if (d.OverUnderCounted) {
        p.Lines[7] += Whole(d.Count.OverUnderTrueCount);
        p.Enabled[7] = p.PeekLineFlags[5] = true;
    }
    return p;
}

std::vector<std::string> PeekRowLabels(int grid) {
    std::vector<std::string> labels;
    const std::vector<std::string_view> rows = StatGridLabels(grid);
    // Row 0 is skipped, so the label at index 0 belongs to grid row 1.
    for (std::size_t r = 1; r < rows.size(); ++r)
        labels.emplace_back(rows[r]);
    // The cards-left panel ends with its total; its grid has no segment rows.
    if (grid == 0 && labels.size() > 15) labels.resize(15);
    return labels;
}

std::vector<PeekGridRow> PeekGridRows(int grid, const PeekPanelData& data) {
    switch (grid) {
        case 0:
            return ShoeRows(data);
        case 1:
            return SessionRows(data);
        case 2:
            return AccuracyRows(data);
        case 3:
            return CountRows(data);
        default:
            return {};
    }
}

}  // namespace ovanta
