#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Money.h"

namespace ovanta {

// The columns of the journal's Data table that a session fills, in the order they are assigned.
enum class JournalColumn {
    Date,
    Internet,
    player,
    casino,
    software,
    decks,
    Rules,
    minutes,
    hands,
    minbet,
    maxbet,
    totalbet,
    won,
    bonus,
    Withdrawn,
    paid,
    expenses,
    user1,
    user10 = user1 + 9,
    Notes,
    Count
};
inline constexpr int kJournalColumnCount = static_cast<int>(JournalColumn::Count);
inline constexpr int kJournalCustomFields = 10;

// One session of the journal. Any value but idn may be empty; Date is ISO text
// ("yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss"), or whatever text another program stored there.
struct JournalRow {
    std::int64_t idn = 0;
    bool Deleted = false;
    std::optional<std::string> Date;
    std::optional<bool> Internet;
    std::optional<std::string> player;
    std::optional<std::string> casino;
    std::optional<std::string> software;
    std::optional<double> decks;
    std::optional<std::string> Rules;
    std::optional<double> minutes;
    std::optional<double> hands;
    std::optional<Money> minbet;
    std::optional<Money> maxbet;
    std::optional<Money> totalbet;
    std::optional<Money> won;
    std::optional<Money> bonus;
    std::optional<bool> Withdrawn;
    std::optional<bool> paid;
    std::optional<Money> expenses;
    std::array<std::optional<std::string>, kJournalCustomFields> user;
    std::optional<std::string> Notes;

    friend bool operator==(const JournalRow&, const JournalRow&) = default;
};

// The first Version row: the custom fields' names and summary codes.
struct JournalVersionRow {
    std::array<std::string, kJournalCustomFields> Names;
    std::array<std::int16_t, kJournalCustomFields> Types{};
    friend bool operator==(const JournalVersionRow&, const JournalVersionRow&) = default;
};

// A selection condition: SQL made of fixed fragments with "?" marks, and the values bound to them
// in order. Nothing a user typed is ever part of Sql.
using JournalValue = std::variant<std::monostate, std::int64_t, double, std::string>;
struct JournalCondition {
    std::string Sql;
    std::vector<JournalValue> Values;
};

// Which columns an update writes; the others keep their stored values.
using JournalColumnMask = std::array<bool, kJournalColumnCount>;

}  // namespace ovanta
