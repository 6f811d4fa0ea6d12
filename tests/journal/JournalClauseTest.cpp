/*
 * A selection passes through two stages here: dates, field and value are built into a clause as
 * text, and the parser turns such a clause into fixed SQL with question marks and a separate list
 * of values. The tests hold both stages to each other, so a change in how the builder quotes must
 * be matched in the parser. The rest covers what is refused and with which message, how a stored
 * clause is read back, and which fields can be searched.
 */
#include <gtest/gtest.h>

#include "journal/JournalClause.h"

namespace ovanta {
namespace {

TEST(JournalClause, SimpleSelectBuildsTheStoredText) {
    struct Case {
        const char *start, *end, *field, *op, *value;
        std::string clause;
        std::string error;
    };
    // Start and End leave their side of the range open, and the dates are copied into the clause
    // as typed. A date must exist in the calendar, so 2/30/2005 gives an error and no clause.
    const Case cases[] = {
        {"1/1/2005", "End", "", "=", "", "date >= #1/1/2005#", ""},
        {"Start", "End", "", "=", "", "", ""},
        {"START", "", "", "=", "", "", ""},
        {"Start", "End", "Casino", "=", "Main St", "Casino=\"Main St\"", ""},
        {"start", "12/31/2005", "Won", ">", "100", "date <= #12/31/2005# AND Won>100", ""},
        {"1/1/2005", "2005-12-31", "", "=", "", "date >= #1/1/2005# and date <= #2005-12-31#", ""},
        {"Start", "End", "Won", ">", "-40", "Won>-40", ""},
        {"soon", "End", "Won", ">", "1", "", "Start date is not a date."},
        {"Start", "2/30/2005", "", "=", "", "", "End date is not a date."},
        // A quote in the value stays inside the text it was typed in.
        {"Start", "End", "Player", "=", "x\" or player like \"*", "Player=\"x\"\" or player like \"\"*\"",
         ""},
    };
    for (const Case& c : cases) {
        const SimpleSelect select = BuildSimpleSelect(c.start, c.end, c.field, c.op, c.value);
        EXPECT_EQ(select.Clause, c.clause) << c.start << " " << c.field;
        EXPECT_EQ(select.Error, c.error) << c.start << " " << c.field;
        // A clause the builder makes must also be one the parser accepts.
        if (!select.Clause.empty()) {
            EXPECT_TRUE(ParseJournalClause(select.Clause).Ok) << select.Clause;
        }
    }
}

TEST(JournalClause, QuotesAndDepthCannotWidenOrBreakASelection) {
    // The builder doubles the quotes and the parser halves them again, so the words after the
    // inner quote stay part of the player's name.
    const ParsedClause quoted =
        ParseJournalClause(BuildSimpleSelect("", "", "Player", "=", "x\" or player like \"*").Clause);
    ASSERT_TRUE(quoted.Ok) << quoted.Error;
    EXPECT_EQ(quoted.Condition.Values, (std::vector<JournalValue>{std::string("x\" or player like \"*")}));

    // The depth limit must stop the long row of brackets with its own message, while 50 levels
    // still have to parse.
    const ParsedClause deep =
        ParseJournalClause(std::string(100000, '(') + "won > 1" + std::string(100000, ')'));
    EXPECT_FALSE(deep.Ok);
    EXPECT_EQ(deep.Error, "The selection is nested too deeply.");
    EXPECT_TRUE(ParseJournalClause(std::string(50, '(') + "won > 1" + std::string(50, ')')).Ok);
}

TEST(JournalClause, BetNamesAreReplaced) {
    EXPECT_EQ(ReplaceBetNames("Max Bet > 25"), "maxbet > 25");
    EXPECT_EQ(ReplaceBetNames("MAX BET > 25 and min bet<5 or Total Bet=0"),
              "maxbet > 25 and minbet<5 or totalbet=0");
}

TEST(JournalClause, ParsesToFixedSqlWithBoundValues) {
    struct Case {
        const char* clause;
        std::string sql;
        std::vector<JournalValue> values;
    };
    // Amounts are bound as whole ten-thousandths, so -40 becomes -400000 and 25.5 becomes 255000.
    // Yes/no columns are first brought to 0 or 1, with null as 0, which is why -1 is bound as 1.
    // In a LIKE pattern * and ? become % and _, and a typed % is escaped. A user column compared
    // with a number is cast only if its text looks like one; otherwise the CASE gives null and the
    // row does not match.
    const Case cases[] = {
        {"Won>-40", "won > ?", {std::int64_t{-400000}}},
        {"Casino=\"Main St\"", "casino COLLATE NOCASE = ?", {std::string("Main St")}},
        {"casino = 'O''Hara'", "casino COLLATE NOCASE = ?", {std::string("O'Hara")}},
        {"date >= #1/1/2005# and date <= #2005-12-31#",
         "(\"Date\" >= ? AND \"Date\" <= ?)",
         {std::string("2005-01-01"), std::string("2005-12-31")}},
        {"NOT (decks = 6 OR decks=8) AND Internet = yes",
         "((NOT (decks = ? OR decks = ?)) AND (COALESCE(Internet, 0) <> 0) = ?)",
         {6.0, 8.0, std::int64_t{1}}},
        {"paid <> -1", "(COALESCE(paid, 0) <> 0) <> ?", {std::int64_t{1}}},
        {"Notes like '*50%*'", "Notes LIKE ? ESCAPE '\\'", {std::string("%50\\%%")}},
        {"player LIKE \"B?b\"", "player LIKE ? ESCAPE '\\'", {std::string("B_b")}},
        {"Max Bet >= 25.5", "maxbet >= ?", {std::int64_t{255000}}},
        {"user3 > 10",
         "(CASE WHEN TRIM(user3) <> '' AND TRIM(user3) NOT GLOB '*[^0-9.+-]*' THEN CAST(TRIM(user3) AS REAL) "
         "END) > ?",
         {10.0}},
        {"USER3 = 'gold'", "user3 COLLATE NOCASE = ?", {std::string("gold")}},
    };
    for (const Case& c : cases) {
        const ParsedClause parsed = ParseJournalClause(c.clause);
        ASSERT_TRUE(parsed.Ok) << c.clause << ": " << parsed.Error;
        EXPECT_EQ(parsed.Condition.Sql, c.sql) << c.clause;
        EXPECT_EQ(parsed.Condition.Values, c.values) << c.clause;
    }
}

// Text typed into a clause never becomes SQL: it is refused, or it is one bound value.
TEST(JournalClause, InjectionAttemptsAreRefusedOrPlainValues) {
    const char* refused[] = {
        "casino = 'x' OR 1=1",
        "casino = \"x\"; DROP TABLE Data",
        "won > 5 -- comment",
        "won > 5 --",
        "password = 'x'",
        "casino = \"x\" OR sqlite_master = 1",
        "casino = 'unterminated",
        "(won > 5",
        "won > 5)",
        "won >",
        "won 5",
        "date >= #yesterday#",
        "",
    };
    for (const char* clause : refused) {
        const ParsedClause parsed = ParseJournalClause(clause);
        // The blank clause is the exception in this list: it parses, and its empty SQL stands for
        // no condition.
        if (std::string(clause).empty()) {
            EXPECT_TRUE(parsed.Ok);
            EXPECT_TRUE(parsed.Condition.Sql.empty());
            continue;
        }
        EXPECT_FALSE(parsed.Ok) << clause;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the message.
        EXPECT_EQ(parsed.Error.rfind("Invalid search terms.", 0), 0u) << clause;
    }
    const ParsedClause plain = ParseJournalClause("casino = \"x' OR '1'='1\"");
    ASSERT_TRUE(plain.Ok);
    EXPECT_EQ(plain.Condition.Values, std::vector<JournalValue>{std::string("x' OR '1'='1")});
    const ParsedClause drop = ParseJournalClause("Notes = '; DROP TABLE Data; --'");
    ASSERT_TRUE(drop.Ok);
    EXPECT_EQ(drop.Condition.Sql, "Notes COLLATE NOCASE = ?");
}

TEST(JournalClause, ValueOfTheWrongKindNamesTheColumn) {
    // The message spells the column in the parser's own way, whatever was typed: Decks is reported
    // as decks, date as Date. The last amount is a number, but times 10000 it no longer fits in 64
    // bits.
    const std::pair<const char*, const char*> cases[] = {
        {"Decks = \"abc\"", "Invalid search terms. decks needs a number."},
        {"won = 'lots'", "Invalid search terms. won needs an amount."},
        {"Internet = 'maybe'", "Invalid search terms. Internet needs True or False."},
        {"date = 'x'", "Invalid search terms. Date needs a date."},
        {"won = 99999999999999999", "Invalid search terms. won needs an amount."},
    };
    for (const auto& [clause, message] : cases)
        EXPECT_EQ(ParseJournalClause(clause).Error, message) << clause;
}

TEST(JournalClause, StoredClauseWithNulCountsAsBlank) {
    PlayerRecord record;
    record.JournalSelectionClause.Assign("  won > 5 ");
    EXPECT_EQ(StoredJournalClause(record), "won > 5");
    // The length of 8 is needed because a plain literal would end at the leading NUL and store
    // nothing.
    record.JournalSelectionClause.Assign(std::string("\0won > 5", 8));
    EXPECT_EQ(StoredJournalClause(record), "");
}

TEST(JournalClause, FindFieldsFollowKeepFlags) {
    PlayerRecord record;
    // A kept field is marked -1. Indexes 0 and 30 are kept as well but give no name in the result.
    for (int index : {0, 3, 9, 17, 30})
        record.JournalFieldFlags.Keep[static_cast<std::size_t>(index)] = -1;
    EXPECT_EQ(JournalFindFields(record), (std::vector<std::string>{"Casino", "Minbet", "Notes"}));
}

}  // namespace
}  // namespace ovanta
