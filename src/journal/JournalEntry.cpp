/*
 * Moves a session between the entry dialog's text cells and a stored row. For saving, the steps
 * depend on their order: FillEmptyEntryCells replaces empty cells, CheckJournalEntry tests the
 * result, and EntryToRow converts it without reporting errors of its own. RowToEntry goes the
 * other way for a stored row, and EntryWriteMask names the columns an edit may touch. Cells are
 * addressed by the field indexes of the journal catalogue.
 */
#include "journal/JournalEntry.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/NumberParse.h"
#include "journal/JournalFields.h"
#include "journal/JournalGrid.h"

namespace ovanta {

namespace {

// Fields 0, 1, 14 and 15 are in neither list: the date has its own rule and the flags are kept as
// bools.
constexpr int kTextFields[] = {2, 3, 4, 6};
constexpr int kNumberFields[] = {5, 7, 8, 9, 10, 11, 12, 13, 16};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The result always holds a value, so an empty text cell is stored as text and not as a missing
// value.
std::optional<std::string> Text(const std::string& cell) {
    return cell;
}

std::optional<double> Number(const std::string& cell) {
    return ParseNumber<double>(cell);
}

std::optional<Money> Amount(const std::string& cell) {
    return ParseNumber<Money>(cell);
}

void AddKnown(std::vector<std::string>& list, const std::optional<std::string>& value) {
    if (!value) return;
    const std::string_view trimmed = Trim(*value);
    if (trimmed.empty()) return;
    // The whole list is searched without case, so "Lucky" followed by " lucky " leaves one entry,
    // "Lucky".
    if (std::none_of(list.begin(), list.end(),
                     [&](const std::string& s) { return EqualsNoCaseAscii(s, trimmed); }))
        list.emplace_back(trimmed);
}

}  // namespace

void FillEmptyEntryCells(JournalEntryCells& cells, const JournalDate& today) {
    std::string& date = cells.Field[0];
    // Only the comparison with "today" trims; a date cell of blanks stays as it is and later fails
    // the check.
    if (date.empty() || EqualsNoCaseAscii(Trim(date), "today")) date = JournalShortDate(today);
    for (int i : kTextFields)
        if (cells.Field[static_cast<std::size_t>(i)].empty()) cells.Field[static_cast<std::size_t>(i)] = " ";
    for (int i : kNumberFields)
        if (cells.Field[static_cast<std::size_t>(i)].empty()) cells.Field[static_cast<std::size_t>(i)] = "0";
}

std::optional<std::string> CheckJournalEntry(const JournalEntryCells& cells, const PlayerRecord& record) {
    static constexpr int kOrder[] = {0, 3, 5, 7, 8, 9, 10, 11, 12, 13, 16};
    for (int index : kOrder) {
        // A field that is not kept cannot block the entry, whatever its cell holds; EntryWriteMask
        // leaves its column out as well.
        if (!JournalKeep(record, index)) continue;
        const std::string& cell = cells.Field[static_cast<std::size_t>(index)];
        // Safe to dereference because the indexes in kOrder are all in the catalogue.
        const JournalField& field = *FindJournalField(index);
        bool ok = true;
        if (index == 0)
            ok = ParseJournalDate(cell).has_value();
        else if (index == 3)
            ok = cell != " ";
        else if (field.Kind == JournalKind::Amount)
            ok = Amount(cell).has_value();
        else
            ok = Number(cell).has_value();
        if (!ok) return std::string(field.CheckMessage);
    }
    return std::nullopt;
}

JournalRow EntryToRow(const JournalEntryCells& c) {
    JournalRow row;
    // An unreadable date leaves the column without a value, which is why the cells should have
    // passed the check before.
    if (const auto date = ParseJournalDate(c.Field[0])) row.Date = JournalDateIso(*date);
    row.Internet = c.Internet;
    row.player = Text(c.Field[2]);
    row.casino = Text(c.Field[3]);
    row.software = Text(c.Field[4]);
    row.decks = Number(c.Field[5]);
    row.Rules = Text(c.Field[6]);
    row.minutes = Number(c.Field[7]);
    row.hands = Number(c.Field[8]);
    row.minbet = Amount(c.Field[9]);
    row.maxbet = Amount(c.Field[10]);
    row.totalbet = Amount(c.Field[11]);
    row.won = Amount(c.Field[12]);
    row.bonus = Amount(c.Field[13]);
    row.Withdrawn = c.Withdrawn;
    row.paid = c.Paid;
    row.expenses = Amount(c.Field[16]);
    for (std::size_t j = 0; j < c.Custom.size(); ++j)
        if (!c.Custom[j].empty()) row.user[j] = c.Custom[j];
    row.Notes = c.Notes.empty() ? std::string(" ") : c.Notes;
    return row;
}

JournalEntryCells RowToEntry(const JournalRow& row) {
    const JournalFormatter format;
    JournalEntryCells c;
    if (row.Date) {
        const auto date = ParseJournalDate(*row.Date);
        // A stored date that cannot be read is shown unchanged, so the user sees it and the check
        // asks for a valid one.
        c.Field[0] = date ? JournalShortDate(*date) : *row.Date;
    }
    c.Internet = row.Internet.value_or(false);
    c.Field[2] = row.player.value_or("");
    c.Field[3] = row.casino.value_or("");
    c.Field[4] = row.software.value_or("");
    // A missing number leaves its cell empty instead of showing 0, though FillEmptyEntryCells
    // turns it into "0" when the entry is saved.
    if (row.decks) c.Field[5] = format.Number(*row.decks);
    c.Field[6] = row.Rules.value_or("");
    if (row.minutes) c.Field[7] = format.Number(*row.minutes);
    if (row.hands) c.Field[8] = format.Number(*row.hands);
    const std::pair<int, const std::optional<Money>*> amounts[] = {{9, &row.minbet},    {10, &row.maxbet},
                                                                   {11, &row.totalbet}, {12, &row.won},
                                                                   {13, &row.bonus},    {16, &row.expenses}};
    for (const auto& [index, value] : amounts)
        if (*value) c.Field[static_cast<std::size_t>(index)] = format.Amount(**value);
    c.Withdrawn = row.Withdrawn.value_or(false);
    c.Paid = row.paid.value_or(false);
    for (std::size_t j = 0; j < c.Custom.size(); ++j)
        c.Custom[j] = row.user[j].value_or("");
    c.Notes = row.Notes.value_or("");
    return c;
}

JournalColumnMask EntryWriteMask(const PlayerRecord& record) {
    JournalColumnMask mask{};
    // Fields 0..16 all have a column, so the dereference holds. The mask is indexed by column
    // while the Keep flags are indexed by field.
    for (int index = 0; index <= 16; ++index)
        mask[static_cast<std::size_t>(*FindJournalField(index)->Column)] = JournalKeep(record, index);
    for (int j = 1; j <= kJournalCustomFields; ++j)
        mask[static_cast<std::size_t>(CustomColumn(j))] = JournalKeep(record, 29 + j);
    // Notes are written whatever their Keep flag says.
    mask[static_cast<std::size_t>(JournalColumn::Notes)] = true;
    return mask;
}

JournalKnownValues BuildKnownValues(const std::vector<JournalRow>& rows) {
    JournalKnownValues known;
    for (const JournalRow& row : rows) {
        AddKnown(known.Players, row.player);
        AddKnown(known.Casinos, row.casino);
        AddKnown(known.Software, row.software);
    }
    return known;
}

}  // namespace ovanta
