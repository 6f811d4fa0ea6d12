#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlayerRecord.h"
#include "platform/JournalRow.h"

namespace ovanta {

// How a field's value is kept and shown.
enum class JournalKind { Date, Flag, Text, Number, Amount, Custom, Notes, Calculated };
enum class JournalAlign { Left, Centre };
// What the totals row shows for a field.
enum class JournalTotalRule {
    None,
    Count,
    SumOneDecimal,
    SumDigits,
    MinNonZero,
    MaxAboveZero,
    Sum,
    Custom,
    Ratio
};

// One field of the journal by its index (0..17 standard, 30..39 custom, 50..53 calculated).
struct JournalField {
    int Index = 0;
    std::string_view Caption;  // grid header and entry caption; empty for custom fields
    std::optional<JournalColumn> Column;
    JournalKind Kind = JournalKind::Text;
    JournalAlign Align = JournalAlign::Centre;
    JournalTotalRule Total = JournalTotalRule::None;
    // The entry dialog's message when the field is kept and its text fails the check; empty: none.
    std::string_view CheckMessage;
};

inline constexpr int kJournalFlagCount = 60;
inline constexpr int kJournalCustomFirst = 30;  // custom field j is 29 + j
inline constexpr int kJournalCalcFirst = 50;

// Every field, standard ones first in index order, then custom 30..39, then calculated 50..53.
const std::vector<JournalField>& JournalFieldCatalogue();
// The field of an index, or nullptr when the index names none.
const JournalField* FindJournalField(int index);
// The grid's column order: 0..16, 30..39, 50..53, then 17 (Notes).
const std::vector<int>& JournalDisplayOrder();

// A stored flag reads as on when it is not 0; a change writes -1 or 0.
inline bool FlagOn(std::int16_t flag) {
    return flag != 0;
}
inline std::int16_t FlagValue(bool on) {
    return on ? std::int16_t{-1} : std::int16_t{0};
}
bool JournalKeep(const PlayerRecord& record, int index);
bool JournalDisplay(const PlayerRecord& record, int index);

// The summary types of custom fields: their texts and back.
std::string SCL(int code);
std::int16_t SCL2(std::string_view text);
inline constexpr std::array<std::string_view, 6> kSummaryTexts{"Text",    "Blank",   "Sum",
                                                               "Average", "Minimum", "Maximum"};

// The column of custom field j (1..10).
inline JournalColumn CustomColumn(int j) {
    return static_cast<JournalColumn>(static_cast<int>(JournalColumn::user1) + j - 1);
}

}  // namespace ovanta
