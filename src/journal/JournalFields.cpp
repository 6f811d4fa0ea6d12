/*
 * Holds the table that describes the journal's fields and answers lookups on it. The table is
 * built once on first use and then shared, and the entry and grid code reach it through
 * FindJournalField by index. The same index selects a field's Keep and Display flags in the
 * player's record, so the numbers cannot be changed freely.
 */
#include "journal/JournalFields.h"

#include <algorithm>

namespace ovanta {

namespace {

std::vector<JournalField> MakeCatalogue() {
    using C = JournalColumn;
    using K = JournalKind;
    using A = JournalAlign;
    using T = JournalTotalRule;
    // BuildJournalGrid chooses cells and totals by its own switches on these indexes and treats
    // the remaining ones as custom, so a field added here needs its cases there too.
    std::vector<JournalField> fields{
        {0, "Date", C::Date, K::Date, A::Centre, T::None, "Invalid Date."},
        {1, "Internet", C::Internet, K::Flag, A::Centre, T::Count, {}},
        {2, "Player", C::player, K::Text, A::Left, T::None, {}},
        {3, "Casino", C::casino, K::Text, A::Left, T::None, "Casino is required."},
        {4, "Software", C::software, K::Text, A::Left, T::None, {}},
        {5, "Decks", C::decks, K::Number, A::Centre, T::None, "Decks is not numeric."},
        {6, "Rules", C::Rules, K::Text, A::Left, T::None, {}},
        {7, "Minutes", C::minutes, K::Number, A::Centre, T::SumOneDecimal, "Minutes is not numeric."},
        {8, "Hands", C::hands, K::Number, A::Centre, T::SumDigits, "Hands is not numeric."},
        {9, "Min Bet", C::minbet, K::Amount, A::Centre, T::MinNonZero, "Min Bet is not numeric."},
        {10, "Max Bet", C::maxbet, K::Amount, A::Centre, T::MaxAboveZero, "Max Bet is not numeric."},
        {11, "Total Bet", C::totalbet, K::Amount, A::Centre, T::Sum, "Total Bet is not numeric."},
        {12, "Won", C::won, K::Amount, A::Centre, T::Sum, "Won is not numeric."},
        {13, "Bonus", C::bonus, K::Amount, A::Centre, T::Sum, "Bonus is not numeric."},
        {14, "Withdrawn", C::Withdrawn, K::Flag, A::Left, T::Count, {}},
        {15, "Paid", C::paid, K::Flag, A::Left, T::Count, {}},
        {16, "Expenses", C::expenses, K::Amount, A::Centre, T::Sum, "Expenses is not numeric."},
        {17, "Notes", C::Notes, K::Notes, A::Left, T::None, {}},
    };
    for (int j = 1; j <= kJournalCustomFields; ++j)
        fields.push_back({29 + j, {}, CustomColumn(j), K::Custom, A::Centre, T::Custom, {}});
    // Calculated fields have no column, so Column must be tested before it is used for them.
    fields.push_back({50, "Cum. Win", std::nullopt, K::Calculated, A::Centre, T::None, {}});
    fields.push_back({51, "Advantage", std::nullopt, K::Calculated, A::Centre, T::Ratio, {}});
    fields.push_back({52, "Win Rate", std::nullopt, K::Calculated, A::Centre, T::Ratio, {}});
    fields.push_back({53, "Win-Exp", std::nullopt, K::Calculated, A::Centre, T::None, {}});
    return fields;
}

}  // namespace

const std::vector<JournalField>& JournalFieldCatalogue() {
    // The vector does not change after it is built, so pointers from FindJournalField stay valid
    // for the life of the program.
    static const std::vector<JournalField> catalogue = MakeCatalogue();
    return catalogue;
}

const JournalField* FindJournalField(int index) {
    const auto& all = JournalFieldCatalogue();
    // Searches because the indexes have gaps and do not match positions: index 30 sits at position
    // 18.
    const auto it =
        std::find_if(all.begin(), all.end(), [index](const JournalField& f) { return f.Index == index; });
    return it == all.end() ? nullptr : &*it;
}

const std::vector<int>& JournalDisplayOrder() {
    static const std::vector<int> order = [] {
        std::vector<int> o;
        for (int i = 0; i <= 16; ++i)
            o.push_back(i);
        for (int i = 30; i <= 39; ++i)
            o.push_back(i);
        for (int i = 50; i <= 53; ++i)
            o.push_back(i);
        o.push_back(17);
        return o;
    }();
    return order;
}

bool JournalKeep(const PlayerRecord& record, int index) {
    // The range test comes first, so an index outside the flags reads as off instead of reading
    // past the array.
    return index >= 0 && index < kJournalFlagCount &&
           FlagOn(record.JournalFieldFlags.Keep[static_cast<std::size_t>(index)]);
}

bool JournalDisplay(const PlayerRecord& record, int index) {
    return index >= 0 && index < kJournalFlagCount &&
           FlagOn(record.JournalFieldFlags.Display[static_cast<std::size_t>(index)]);
}

std::string SCL(int code) {
    if (code < 0 || code >= static_cast<int>(kSummaryTexts.size())) return {};
    return std::string(kSummaryTexts[static_cast<std::size_t>(code)]);
}

std::int16_t SCL2(std::string_view text) {
    // Starts at 1 because 0 is also the answer for an unknown text: "Average" gives 3, while
    // "Text" and "average" both give 0.
    for (std::size_t i = 1; i < kSummaryTexts.size(); ++i)
        if (text == kSummaryTexts[i]) return static_cast<std::int16_t>(i);
    return 0;
}

}  // namespace ovanta
