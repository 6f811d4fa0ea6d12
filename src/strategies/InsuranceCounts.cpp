/*
 * Turns the counting part of a strategy record into display strings and lists the condition codes
 * that fit a table kind. FillStartCounts is the one function here that changes a record; it has to
 * run before MakeInsuranceCounts, which copies the stored starting counts without looking at the
 * filled mark. Tags and insurance values are held in tenths: tags keep their decimal, while
 * insurance values are rounded to whole numbers.
 */
#include "strategies/InsuranceCounts.h"

#include <algorithm>
#include <cstdlib>

#include "base/Rounding.h"
#include "engine/IndexCodes.h"

namespace ovanta {

namespace {

std::string Tenths(std::int16_t value) {
    return std::to_string(DivideRoundHalfEven(value, 10));
}

}  // namespace

std::string TagText(std::int16_t tenths) {
    if (tenths == kColourRuleTag) return "*";
    // Widening to int lets -32768 be negated. The sign is written apart because -5 / 10 is 0 and
    // would lose it; the result is "-0.5".
    const int magnitude = std::abs(static_cast<int>(tenths));
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text;
}

bool FillStartCounts(PlayStrategyRecord& record) {
    // Entry i belongs to i + 1 decks: with a one-deck count of 0 and a step of -4, entry 7 (eight
    // decks) is -28. Once the mark is set, later calls leave the stored counts alone.
    if (record.StartCountsFilled != 0) return false;
    record.StartCountsFilled = 1;
    for (int i = 0; i < 8; ++i)
        record.StartCounts[static_cast<std::size_t>(i)] =
            ClampTo16(std::int64_t{record.StartCountOneDeck} + std::int64_t{i} * record.StartCountStep);
    return true;
}

InsuranceCountsView MakeInsuranceCounts(const PlayStrategyRecord& record) {
    InsuranceCountsView view;
    view.TwoTagTables = record.SeparateColourTags != 0;
    for (int rank = 1; rank <= 10; ++rank) {
        const auto i = static_cast<std::size_t>(rank - 1);
        view.Ranks[i] = rank == 1 ? "A" : std::to_string(rank);
        const std::int16_t tag = record.TagValues[static_cast<std::size_t>(rank)];
        view.Tags[i] = TagText(tag);
        // A colour-dependent tag shows once, as "*" in the first row.
        if (view.TwoTagTables && tag != kColourRuleTag)
            view.SecondTags[i] = TagText(record.SecondTagValues[static_cast<std::size_t>(rank)]);
    }
    for (std::size_t d = 0; d < 8; ++d)
        view.StartCounts[d] = std::to_string(record.StartCounts[d]);
    const std::int16_t rule = record.InsuranceRule;
    // Under the red seven rule, and for values from kNeverInsure up, the decks row stays as empty
    // strings; the hand row below is filled under every rule.
    if (rule != kRedSevenRule && rule < kNeverInsure)
        for (std::size_t d = 0; d < 8; ++d)
            view.InsuranceByDecks[d] = Tenths(record.InsuranceByDecks[d]);
    for (std::size_t h = 0; h < 10; ++h)
        view.InsuranceByHand[h] = Tenths(record.InsuranceByHand[h]);
    view.InsuranceRuleOption = rule == kNeverInsure           ? 0
                               : rule == kRedSevenRule        ? 1
                               : rule == kInsuranceByHandRule ? 3
                                                              : 2;
    return view;
}

std::vector<std::int16_t> SpecialConditionCodes(int kind, std::int16_t countConversion) {
    std::vector<std::int16_t> codes = {1015, 1016, 1017, 1018};
    auto add = [&](std::initializer_list<int> list) {
        for (int code : list)
            if (std::find(codes.begin(), codes.end(), code) == codes.end())
                codes.push_back(static_cast<std::int16_t>(code));
    };
    // Surrender with a conversion of 2 gets 13 codes, not 14, because 1042 is in both lists and
    // add skips a code already present.
    if (countConversion == 2) add({1010, 1011, 1042});
    switch (kind) {
        case kSurrenderKind:
            add({1001, 1002, 1029, 1030, 1031, 1032, 1042});
            break;
        case kHardStandKind:
            add({1003, 1004, 1006, 1007, 1009, 1012, 1014, 1019, 1021, 1022, 1023, 1024, 1033, 1034, 1035,
                 1036, 1037, 1039, 1042});
            break;
        case kHardDoubleKind:
            add({1005, 1020, 1025, 1026, 1027, 1028, 1039, 1042});
            break;
        case kSoftDoubleKind:
            add({1025, 1026, 1027, 1028});
            break;
        case kSplitKind:
            add({1038});
            break;
        case kSoftStandKind:
            add({1008, 1021, 1022, 1023, 1024});
            break;
        default:
            break;
    }
    return codes;
}

}  // namespace ovanta
