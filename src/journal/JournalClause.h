#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/PlayerRecord.h"
#include "platform/JournalRow.h"

namespace ovanta {

inline constexpr std::size_t kJournalClauseLimit = 300;

// A selection clause turned into SQL of fixed fragments and bound values. The grammar:
// comparisons of a Data column with a value (=, <>, <, >, <=, >=, LIKE with * and ?), joined by
// AND, OR, NOT in any case and parentheses; values are signed numbers, quoted texts (a doubled
// quote stands for one), #dates# and True/False/Yes/No.
struct ParsedClause {
    bool Ok = false;
    std::string Error;  // "Invalid search terms." and, for a value of the wrong kind, the column
    JournalCondition Condition;
};
ParsedClause ParseJournalClause(std::string_view clause);

// "max bet", "min bet" and "total bet" in any case become the column names.
std::string ReplaceBetNames(std::string_view text);

// The simple select: a date range (boxes holding "start"/"end" in any case count as empty) and
// one field condition, as text. Error is the message for a bad date; clause empty means all.
struct SimpleSelect {
    std::string Error;
    std::string Clause;
};
SimpleSelect BuildSimpleSelect(std::string_view start, std::string_view end, std::string_view field,
                               std::string_view op, std::string_view value);

// The fields the simple select offers, by the Keep flags.
std::vector<std::string> JournalFindFields(const PlayerRecord& record);

// The stored clause as it runs: trimmed; one that begins with NUL counts as blank.
std::string StoredJournalClause(const PlayerRecord& record);

}  // namespace ovanta
