/*
 * Supplies the fixed words of the table window: its caption and, for statistics grids 0 to 3, the
 * row labels and headings. The label views point at string literals, so they stay valid after the
 * call; the caption is a new string.
 */
#include "shell/TableTexts.h"

#include <array>

namespace ovanta {

namespace {

constexpr std::array<std::string_view, 16> kCardRows = {
    "Aces", "2's",  "3's",   "4's",    "5's",   "6's",     "7's",   "8's",
    "9's",  "Tens", "Jacks", "Queens", "Kings", "T/J/Q/K", "Cards", "Segment Counts "};

constexpr std::array<std::string_view, 9> kBetRows = {
    "Rounds Played", "Total Initial Bets", "Low Bet",       "Top Bet",         "Last Bet",
    "Average Bet",   "Bankroll Low",       "Bankroll High", "Bankroll Average"};

constexpr std::array<std::string_view, 19> kAccuracyRows = {
    "Play Correct",     "Bet Correct",     "O/U Correct",      "Play Errors",    "Bet Errors",
    "Surrender Errors", "Split Errors",    "Soft DD Errors",   "Hard DD Errors", "Soft H/S Errors",
    "Hard H/S Errors",  "Bust Out Errors", "Bet too High",     "Bet too Low",    "Should be Over",
    "Should be Under",  "Should be No OU", "Insurance Errors", "Camouflage Bets"};

// Strips blanks only, not tabs, and returns a view into the caller's text; a text of nothing but
// blanks comes back empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

template <std::size_t N>
std::vector<std::string_view> Rows(std::size_t rowCount, std::size_t firstRow,
                                   const std::array<std::string_view, N>& labels) {
    // Rows start as empty views, so those the labels do not reach stay blank. rowCount must be at
    // least firstRow + N.
    std::vector<std::string_view> rows(rowCount);
    for (std::size_t i = 0; i < N; ++i)
        rows[firstRow + i] = labels[i];
    return rows;
}

}  // namespace

std::string TableCaption(std::string_view casinoName, std::string_view playStrategyName,
                         std::string_view betStrategyName) {
    std::string caption = "Casino Ovanta BJ, Casino: ";
    caption += casinoName;
    caption += ", Playing Strategy: ";
    caption += playStrategyName;
    caption += ", Betting Strategy: ";
    caption += Trim(betStrategyName);
    return caption;
}

std::vector<std::string_view> StatGridLabels(int grid) {
    switch (grid) {
        case 0:
            return Rows(17, 1, kCardRows);
        case 1:
            return Rows(10, 1, kBetRows);
        case 2:
            return Rows(20, 1, kAccuracyRows);
        case 3:
            // The same 16 labels as grid 0, placed lower: 9 + 16 = 25, so they fill rows 9 to 24
            // and rows 0 to 8 stay empty.
            return Rows(25, 9, kCardRows);
        default:
            return {};
    }
}

std::string_view StatGridHeading(int grid) {
    static constexpr std::array<std::string_view, 4> kHeadings = {"Shoe", "Bankroll", "Errors", "Tray"};
    // The range test comes before the cast: -1 would otherwise turn into a huge index.
    return grid >= 0 && grid < 4 ? kHeadings[static_cast<std::size_t>(grid)] : std::string_view();
}

}  // namespace ovanta
