#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "casinos/CasinoTexts.h"
#include "engine/CasinoRecord.h"

namespace ovanta {

// The grid's word for a PenetrationClass letter.
std::string GridPenetrationWord(char penetrationClass);

// One row of the table selection's grid: a rule set of the casino.
struct SelectRow {
    std::int16_t RecordNumber = 0;
    std::string Decks;        // "??" for 0 decks
    std::string Penetration;  // GridPenetrationWord
    std::string Tables;       // the count and one blank
    std::string Adv;          // "?" for an unknown edge
    std::string Special;      // the side game, or empty
    float Edge = 0.0F;        // rounded to two decimals; 1000 unknown
    EdgeBand Band = EdgeBand::Unknown;
};

SelectRow MakeSelectRow(const CasinoRecord& casino, std::int16_t recordNumber);

// The rule sets of the casino whose first rule set is record `first`, in file order: it and every
// later record of the same trimmed name, whatever its region.
std::vector<SelectRow> TableSelectionRows(const std::vector<CasinoRecord>& records, std::int16_t first);

// "two" to "nine"; other counts in digits.
std::string CountWord(int count);

// The instruction text and the title strip of the dialog.
std::string TableSelectionText(const std::string& casinoName, int rows);
std::string TableSelectionTitle(const std::string& casinoName);

}  // namespace ovanta
