/*
 * The cells of the entry form are filled, checked and turned into a journal row here, and a row is
 * turned back into cells. Filling comes before checking and converting, because blank cells get
 * their default there. The player's keep flags decide which fields are checked and which columns
 * an edit writes. Cells are addressed by field number, such as 0 for the date, 3 for the casino
 * and 12 for the amount won.
 */
#include <gtest/gtest.h>

#include "journal/JournalEntry.h"
#include "journal/JournalFields.h"

namespace ovanta {
namespace {

// The given fields are marked -1, as a kept field is stored; the others keep the record's default.
PlayerRecord Keeping(std::initializer_list<int> kept) {
    PlayerRecord record;
    for (int index : kept)
        record.JournalFieldFlags.Keep[static_cast<std::size_t>(index)] = -1;
    return record;
}

// A fixed day keeps the results independent of the clock.
const JournalDate kToday{2026, 3, 4, 0, 0, 0, false};

// Only the date and the casino are set, the least that passes once the empty cells are filled.
JournalEntryCells Valid() {
    JournalEntryCells cells;
    cells.Field[0] = "1/2/2005";
    cells.Field[3] = "Main St";
    return cells;
}

TEST(JournalEntry, ChecksRunInOrderOnKeptFieldsOnly) {
    const PlayerRecord all = Keeping({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    struct Case {
        const char* what;
        std::function<void(JournalEntryCells&)> change;
        std::optional<std::string> message;
    };
    // A casino of one blank counts as missing, since that is what an empty cell is filled with,
    // while two blanks pass. With both decks and won wrong, only the first in order is reported.
    // The large expense is numeric but does not fit in money, which is held in ten-thousandths.
    const Case cases[] = {
        {"valid", [](JournalEntryCells&) {}, std::nullopt},
        {"31 February", [](JournalEntryCells& c) { c.Field[0] = "2/31/2005"; }, "Invalid Date."},
        {"ISO date", [](JournalEntryCells& c) { c.Field[0] = "2005-02-28"; }, std::nullopt},
        {"casino one blank", [](JournalEntryCells& c) { c.Field[3] = " "; }, "Casino is required."},
        {"casino two blanks", [](JournalEntryCells& c) { c.Field[3] = "  "; }, std::nullopt},
        {"decks word", [](JournalEntryCells& c) { c.Field[5] = "six"; }, "Decks is not numeric."},
        {"decks before won", [](JournalEntryCells& c) { c.Field[5] = "six", c.Field[12] = "lots"; },
         "Decks is not numeric."},
        {"won", [](JournalEntryCells& c) { c.Field[12] = "lots"; }, "Won is not numeric."},
        {"money beyond the type", [](JournalEntryCells& c) { c.Field[16] = "99999999999999999"; },
         "Expenses is not numeric."},
        {"money as typed", [](JournalEntryCells& c) { c.Field[11] = "$1,250.50"; }, std::nullopt},
        {"minutes", [](JournalEntryCells& c) { c.Field[7] = "1:30"; }, "Minutes is not numeric."},
    };
    for (const Case& c : cases) {
        JournalEntryCells cells = Valid();
        // Filling comes before the change, so the check sees exactly the cell each case sets.
        FillEmptyEntryCells(cells, kToday);
        c.change(cells);
        EXPECT_EQ(CheckJournalEntry(cells, all), c.message) << c.what;
    }
    // A field that is not kept is not checked.
    JournalEntryCells cells = Valid();
    // Both cells would fail if checked, but only fields 3 and 12 are kept.
    cells.Field[5] = "six";
    cells.Field[0] = "never";
    FillEmptyEntryCells(cells, kToday);
    EXPECT_EQ(CheckJournalEntry(cells, Keeping({3, 12})), std::nullopt);
}

TEST(JournalEntry, EmptyCellsAndTodayAreFilled) {
    for (const char* date : {"", "today", "TODAY", "ToDay"}) {
        JournalEntryCells cells;
        cells.Field[0] = date;
        FillEmptyEntryCells(cells, kToday);
        EXPECT_EQ(cells.Field[0], "3/4/2026") << date;
        // Empty text cells become one blank and empty number cells become 0.
        EXPECT_EQ(cells.Field[2], " ");
        EXPECT_EQ(cells.Field[5], "0");
        EXPECT_EQ(cells.Field[16], "0");
    }
    JournalEntryCells cells;
    FillEmptyEntryCells(cells, kToday);
    const JournalRow row = EntryToRow(cells);
    EXPECT_EQ(row.Date, "2026-03-04");
    EXPECT_EQ(row.casino, " ");
    EXPECT_EQ(row.won, Money{});
    EXPECT_EQ(row.Notes, " ");
    // An unused user field stays unset in the row, unlike the other texts, which hold a blank.
    EXPECT_EQ(row.user[0], std::nullopt);
    EXPECT_EQ(row.Internet, false);
}

TEST(JournalEntry, RowRoundTripsThroughCells) {
    JournalRow row;
    row.Date = "2005-01-02 13:05:00";
    row.Internet = true;
    row.player = "Ann";
    row.casino = "Main St";
    row.software = " ";
    row.decks = 6;
    row.Rules = "H17 DAS";
    row.minutes = 90;
    row.hands = 120;
    row.minbet = Money::FromWhole(5);
    row.maxbet = Money::FromWhole(200);
    row.totalbet = Money::FromCents(123450);
    row.won = Money::FromRaw(-15);
    row.bonus = Money::FromWhole(0);
    row.Withdrawn = false;
    row.paid = true;
    row.expenses = Money::FromWhole(12);
    row.user[0] = "15";
    row.user[9] = "x";
    row.Notes = "a\r\nb";
    const JournalEntryCells cells = RowToEntry(row);
    EXPECT_EQ(cells.Field[0], "1/2/2005 13:05:00");
    // Four decimals are written, so -15 ten-thousandths survive the way through text.
    EXPECT_EQ(cells.Field[12], "-0.0015");
    JournalRow back = EntryToRow(cells);
    // The unset user fields between the first and the last are copied over, so the comparison says
    // nothing about how they come back.
    for (std::size_t j = 1; j < 9; ++j)
        back.user[j] = row.user[j];
    EXPECT_EQ(back, row);
}

TEST(JournalEntry, EditWritesKeptFieldsAndNotes) {
    // Field 31 stands for the second user column, so the first must stay unmarked. Notes are
    // written although their field, 17, is not kept.
    const JournalColumnMask mask = EntryWriteMask(Keeping({0, 12, 31}));
    EXPECT_TRUE(mask[static_cast<std::size_t>(JournalColumn::Date)]);
    EXPECT_TRUE(mask[static_cast<std::size_t>(JournalColumn::won)]);
    EXPECT_TRUE(mask[static_cast<std::size_t>(JournalColumn::user1) + 1]);
    EXPECT_TRUE(mask[static_cast<std::size_t>(JournalColumn::Notes)]);
    EXPECT_FALSE(mask[static_cast<std::size_t>(JournalColumn::minbet)]);
    EXPECT_FALSE(mask[static_cast<std::size_t>(JournalColumn::user1)]);
}

TEST(JournalEntry, KnownValuesDropCaseAndBlankRepeats) {
    std::vector<JournalRow> rows(4);
    rows[0].player = "Bob";
    rows[1].player = "bob ";
    rows[2].player = "Ann";
    rows[3].player = " ";
    rows[0].casino = "  Main St ";
    rows[2].software = "Deal";
    const JournalKnownValues known = BuildKnownValues(rows);
    // Names are trimmed and compared without case. The first spelling seen is kept, in the order
    // of the rows, and blank names are dropped.
    EXPECT_EQ(known.Players, (std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(known.Casinos, std::vector<std::string>{"Main St"});
    EXPECT_EQ(known.Software, std::vector<std::string>{"Deal"});
    EXPECT_TRUE(BuildKnownValues({}).Players.empty());
}

}  // namespace
}  // namespace ovanta
