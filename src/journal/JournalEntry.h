#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlayerRecord.h"
#include "journal/JournalDates.h"
#include "platform/JournalRow.h"

namespace ovanta {

// The entry dialog's cells as text: standard fields 0..16 (the flag fields use the checks), the
// ten custom values and the notes.
struct JournalEntryCells {
    std::array<std::string, 17> Field;
    bool Internet = false;
    bool Withdrawn = false;
    bool Paid = false;
    std::array<std::string, kJournalCustomFields> Custom;
    std::string Notes;
    friend bool operator==(const JournalEntryCells&, const JournalEntryCells&) = default;
};

// The replacements made before the checks: an empty date or "today" (any case) becomes today's
// short date, empty texts a blank, empty numbers "0".
void FillEmptyEntryCells(JournalEntryCells& cells, const JournalDate& today);
// The first failing check among the kept fields, in the dialog's order; nullopt when all pass.
std::optional<std::string> CheckJournalEntry(const JournalEntryCells& cells, const PlayerRecord& record);
// The row the checked cells store (idn 0). An empty notes text becomes a blank; empty custom
// values stay empty.
JournalRow EntryToRow(const JournalEntryCells& cells);
// The cells of a stored row; empty values give empty cells.
JournalEntryCells RowToEntry(const JournalRow& row);
// What an edit writes: the kept fields and the notes. Hidden fields keep their stored values.
JournalColumnMask EntryWriteMask(const PlayerRecord& record);

// The drop-down lists: distinct trimmed non-blank values in key order, compared without case,
// the first form met kept.
struct JournalKnownValues {
    std::vector<std::string> Players, Casinos, Software;
};
JournalKnownValues BuildKnownValues(const std::vector<JournalRow>& rows);

}  // namespace ovanta
