/*
 * Checks the path from a playing strategy record to the text shown on the definition pages and
 * back. FillPageValues turns stored numbers into text and SavePageValues parses the text into the
 * record, rounding or limiting it and in some fields keeping the old element when the text is no
 * number. Separate checks cover single cells as they are typed and the table status that follows
 * from the options. The last test sends the included strategies through both steps and expects the
 * same bytes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/RecordCodec.h"
#include "engine/StrategyCatalogue.h"
#include "engine/StrategyFiles.h"
#include "strategies/DefinePages.h"
#include "support/StarterData.h"

namespace ovanta {
namespace {

struct Saved {
    PlayStrategyRecord Record;
    DefinePageValues Pages;
};

// Fills the pages from a record, lets the test change them, and saves them back.
template <typename Edit>
Saved FillEditSave(PlayStrategyRecord record, Edit edit) {
    // The status filled in here has to be handed on to the save, so one variable serves both
    // calls. The record is a copy, which leaves the caller's own unchanged. The pages are returned
    // as well because saving rewrites some of their text, for example a typed 80 into 67.
    TableStatus status{};
    DefinePageValues pages = FillPageValues(record, status);
    edit(pages);
    SavePageValues(pages, status, record);
    return {record, pages};
}

TEST(DefinePagesTest, RedTagsAreRoundedToTenthsAndClamped) {
    struct Case {
        std::string Typed;
        std::int16_t Stored;
        std::string Shown;
    };
    // Tags are stored in tenths, and halves go to the even neighbour: 0.25 gives 2.5 and is stored
    // as 2, while 0.75 gives 7.5 and is stored as 8. The text keeps what was typed unless it was
    // limited to 67 or was not a number.
    const Case cases[] = {
        {"80", 670, "67"},     {"-100", -670, "-67"}, {"", 0, "0"},        {"abc", 0, "0"},
        {"0.5", 5, "0.5"},     {"0.25", 2, "0.25"},   {"0.75", 8, "0.75"}, {"0.35", 4, "0.35"},
        {"-1.5", -15, "-1.5"}, {"*", 10000, "*"},     {"67", 670, "67"},
    };
    for (const Case& c : cases) {
        const Saved s =
            FillEditSave(PlayStrategyRecord{}, [&](DefinePageValues& p) { p.RedTags[3] = c.Typed; });
        // Page ranks start at 0 and the record's at 1, so the page's index 3 is element 4 here.
        EXPECT_EQ(s.Record.TagValues[4], c.Stored) << c.Typed;
        EXPECT_EQ(s.Pages.RedTags[3], c.Shown) << c.Typed;
    }
}

TEST(DefinePagesTest, ColourTagKeepsItsBlackValueAndShowsAgain) {
    PlayStrategyRecord record;
    // Flags in the record use -1 for true.
    record.SeparateColourTags = -1;
    record.TagValues[7] = 10;
    record.SecondTagValues[7] = 25;
    record.SecondTagValues[1] = 33;
    const Saved s = FillEditSave(record, [](DefinePageValues& p) {
        EXPECT_EQ(p.BlackTags[6], "2.5");
        p.RedTags[0] = "*";
        p.BlackTags[0] = "9";  // not read for a colour rank
        p.BlackTags[6] = "-0.5";
        p.BlackTags[5] = "";  // cannot be stored: keeps the element
    });
    EXPECT_EQ(s.Record.TagValues[1], kColourTag);
    // The second value of a colour rank is left alone, so 33 stays and the typed 9 is ignored.
    EXPECT_EQ(s.Record.SecondTagValues[1], 33);
    EXPECT_EQ(s.Record.SecondTagValues[7], -5);
    EXPECT_EQ(s.Record.SecondTagValues[6], 0);
    TableStatus status{};
    PlayStrategyRecord again = s.Record;
    EXPECT_EQ(FillPageValues(again, status).RedTags[0], "*");
}

TEST(DefinePagesTest, TypedCellsAreChecked) {
    struct Case {
        int Grid;  // 0 tags without halves, 1 tags with halves, 2 starting counts, 3 insurance
        std::string Typed;
        bool Accepted;
        std::string Shown;
    };
    // Tags without halves are cut towards zero, so 2.7 becomes 2 and -1.5 becomes -1. Insurance
    // values are rounded instead, with halves going to the even number: 2.5 becomes 2 and 3.5
    // becomes 4. A refused entry keeps its text and brings a message, and the notation 1e3 is
    // refused too.
    const Case cases[] = {
        {0, "1.5", true, "1"},        {0, "-1.5", true, "-1"},    {0, "2.7", true, "2"},
        {0, "*", true, "*"},          {0, "", true, ""},          {0, "x1", false, "x1"},
        {1, "1.5", true, "1.5"},      {1, "4000", false, "4000"}, {2, "-2.5", true, "-2.5"},
        {2, "40000", false, "40000"}, {2, "two", false, "two"},   {3, "2.5", true, "2"},
        {3, "3.5", true, "4"},        {3, "", true, ""},          {3, "4000", false, "4000"},
        {3, "1e3", false, "1e3"},
    };
    for (const Case& c : cases) {
        const CellCheck check = c.Grid <= 1   ? CheckTagCell(c.Typed, c.Grid == 1)
                                : c.Grid == 2 ? CheckStartCountCell(c.Typed)
                                              : CheckInsuranceCell(c.Typed);
        EXPECT_EQ(check.Accepted, c.Accepted) << c.Grid << " " << c.Typed;
        EXPECT_EQ(check.Text, c.Shown) << c.Grid << " " << c.Typed;
        EXPECT_EQ(check.Message.empty(), c.Accepted) << c.Grid << " " << c.Typed;
    }
    EXPECT_EQ(CheckTagCell("x1", false).Message, kNonNumericText);
}

TEST(DefinePagesTest, DroppingFractionsSparesColourRanks) {
    DefinePageValues pages;
    pages.RedTags = {"*", "1.5", "-0.5", "2", "", "", "", "", "", ""};
    pages.SeparateColours = true;
    pages.BlackTags[0] = "-2.5";
    DropFractions(pages);
    EXPECT_EQ(pages.RedTags[0], "*");
    EXPECT_EQ(pages.RedTags[1], "1");
    // Cutting -0.5 must give a plain 0 and not "-0".
    EXPECT_EQ(pages.RedTags[2], "0");
    EXPECT_EQ(pages.RedTags[4], "");
    // Only the star of a colour rank is spared; the black value beside it loses its fraction like
    // the rest.
    EXPECT_EQ(pages.BlackTags[0], "-2");
}

TEST(DefinePagesTest, StartingCountsComeFromBaseAndStep) {
    PlayStrategyRecord record;
    record.StartCountOneDeck = -4;
    record.StartCountStep = -4;
    TableStatus status{};
    const DefinePageValues pages = FillPageValues(record, status);
    // Filling the pages also writes to the record: it computes the counts as base plus index times
    // step, here -4 + 7 * -4 = -32 for the last, and marks them as filled.
    EXPECT_EQ(record.StartCountsFilled, 1);
    EXPECT_EQ(pages.StartCounts[0], "-4");
    EXPECT_EQ(pages.StartCounts[7], "-32");

    const Saved s = FillEditSave(record, [](DefinePageValues& p) {
        p.StartCounts[0] = "-2";
        p.StartCounts[1] = "-6";
        p.StartCounts[2] = "";  // keeps -12
    });
    EXPECT_EQ(s.Record.StartCountOneDeck, -2);
    EXPECT_EQ(s.Record.StartCountStep, -4);
    // A blank cell keeps the count from the earlier fill. Recomputing it from the new base would
    // give -2 + 2 * -4 = -10.
    EXPECT_EQ(s.Record.StartCounts[2], -12);
}

TEST(DefinePagesTest, InsuranceRuleAndTables) {
    struct Case {
        std::int16_t Rule;
        InsuranceChoice Choice;
        std::string FirstDeckShown;
    };
    // Three values of the rule have a meaning of their own, and the other two tried here, 0 and
    // 31, select the table by decks. With the first two rules that table shows 0 although 25 is
    // stored; otherwise 2.5 is shown as 2.
    const Case cases[] = {
        {9999, InsuranceChoice::Never, "0"},     {-9999, InsuranceChoice::RedSeven, "0"},
        {9998, InsuranceChoice::HandTable, "2"}, {0, InsuranceChoice::DecksTable, "2"},
        {31, InsuranceChoice::DecksTable, "2"},
    };
    for (const Case& c : cases) {
        PlayStrategyRecord record;
        record.InsuranceRule = c.Rule;
        record.InsuranceByDecks[0] = 25;
        TableStatus status{};
        const DefinePageValues pages = FillPageValues(record, status);
        EXPECT_EQ(pages.Insurance, c.Choice) << c.Rule;
        EXPECT_EQ(pages.InsuranceDecks[0], c.FirstDeckShown) << c.Rule;
    }
    PlayStrategyRecord record;
    record.InsuranceByDecks[0] = 25;
    record.InsuranceByDecks[1] = 40;
    const Saved s = FillEditSave(record, [](DefinePageValues& p) {
        p.InsuranceDecks[1] = "";
        p.InsuranceHands[9] = "-3";
        p.Insurance = InsuranceChoice::HandTable;
    });
    // The page showed the stored 25 as "2", so saving writes back 20 even though this cell was not
    // edited. The blank cell beside it keeps its 40.
    EXPECT_EQ(s.Record.InsuranceByDecks[0], 20);
    EXPECT_EQ(s.Record.InsuranceByDecks[1], 40);
    EXPECT_EQ(s.Record.InsuranceByHand[9], -30);
    EXPECT_EQ(s.Record.InsuranceRule, kInsureByHand);
}

TEST(DefinePagesTest, ChoicesGroupsAndSideCardsReachTheRecord) {
    const Saved s = FillEditSave(PlayStrategyRecord{}, [](DefinePageValues& p) {
        p.Divisor = 3;
        p.HalfPoints = true;
        p.Affecting.HitSoft17 = true;
        p.SideCards[0] = true;
        p.Groups[2 * 8 + 3] = "5.5";  // group III, 4 decks
        p.Groups[0] = "x";            // keeps 0
    });
    EXPECT_EQ(s.Record.ConversionUnit, 3);
    EXPECT_EQ(s.Record.HalfPointSupport, -1);
    EXPECT_EQ(s.Record.VariantPresent[2], -1);
    EXPECT_EQ(s.Record.SideCountCards[0], -1);
    // Eight deck columns to a group put group III with 4 decks at 2 * 8 + 3 = 19, and 5.5 is
    // rounded to 6.
    EXPECT_EQ(s.Record.GroupIndexTable[19], 6);
    EXPECT_EQ(s.Record.GroupIndexTable[0], 0);
}

TEST(DefinePagesTest, TableStatusFollowsTheAffectingOptions) {
    struct Case {
        AffectingOptions Options;
        std::vector<int> Variants2;  // variants with 2 in rows 0..5
        std::vector<int> Variants3;  // variants with 3 in row 6
    };
    const Case cases[] = {
        {{}, {0}, {}},
        {{false, true, true, false}, {0, 1, 2, 3}, {1, 2, 3}},
        {{false, false, true, false}, {0, 2}, {2}},
        {{false, false, false, true}, {0, 6}, {}},
    };
    for (const Case& c : cases) {
        TableStatus status;
        // Filled with a value the rebuild does not use, so the checks show that variants 0 to 6
        // are overwritten, absent tables included, and that variant 7 is not touched.
        status.fill(9);
        RebuildTableStatus(c.Options, status);
        for (int v = 0; v <= 6; ++v) {
            const bool has = std::count(c.Variants2.begin(), c.Variants2.end(), v) > 0;
            const bool copy = std::count(c.Variants3.begin(), c.Variants3.end(), v) > 0;
            for (int r = 0; r <= 5; ++r)
                EXPECT_EQ(status[TableStatusIndex(v, r)], has ? kTablePresent : kTableAbsent)
                    << v << "," << r;
            EXPECT_EQ(status[TableStatusIndex(v, 6)], copy ? kVariantCopyable : kTableAbsent) << v;
        }
        EXPECT_EQ(status[TableStatusIndex(7, 0)], 9);
    }
    TableStatus status{};
    RebuildTableStatus({true, true, false, false}, status);
    EXPECT_EQ(status[TableStatusIndex(4, 4)], kTablePresent);
    EXPECT_EQ(status[TableStatusIndex(5, 4)], kTablePresent);
    EXPECT_EQ(status[TableStatusIndex(4, 3)], kTableAbsent);
}

TEST(DefinePagesTest, IncludedStrategiesSurviveFillAndSaveUnchanged) {
    for (const CatalogueStrategy& s : StrategyCatalogue()) {
        PlayStrategyRecord record;
        std::string error;
        ASSERT_TRUE(ReadPlayStrategy(test::StarterDataFolder(), s.Number, record, error)) << error;
        // Copied before the fill, because filling can change the record as well. Comparing the
        // encoded bytes catches a change in any stored field, such as a value lost to rounding.
        const PlayStrategyRecord original = record;
        TableStatus status{};
        DefinePageValues pages = FillPageValues(record, status);
        SavePageValues(pages, status, record);
        EXPECT_EQ(EncodeRecord(record), EncodeRecord(original)) << s.Number;
    }
}

}  // namespace
}  // namespace ovanta
