/*
 * Checks the list from which a player picks one of several rule sets of a casino. A record becomes
 * a row of display texts, and its edge is rounded before it is put into a colour band or printed.
 * The row keeps the record's number, so that a choice leads back to its record.
 */
#include <gtest/gtest.h>

#include "casinos/CasinoFixtures.h"
#include "casinos/TableSelection.h"

namespace ovanta {
namespace {

using test::Casino;

TEST(TableSelection, CellsOfARow) {
    const SelectRow row = MakeSelectRow(Casino("A", "B, C", 'm', 3000, 0, 6, {1, 3, 22, 24}, 4), 7);
    EXPECT_EQ(row.RecordNumber, 7);
    EXPECT_EQ(row.Decks, "6");
    EXPECT_EQ(row.Penetration, "33%");
    EXPECT_EQ(row.Tables, "4 ");
    EXPECT_EQ(row.Adv, "-0.54");
    EXPECT_EQ(row.Band, EdgeBand::Red);
    EXPECT_EQ(row.Special, "");

    const SelectRow odd = MakeSelectRow(Casino("A", "B, C", 'q', 3000, 0, 0, {14, 11}), 1);
    EXPECT_EQ(odd.Decks, "??");
    EXPECT_EQ(odd.Penetration, "No info");
    EXPECT_EQ(odd.Adv, "?");
    EXPECT_EQ(odd.Band, EdgeBand::Unknown);
    EXPECT_EQ(odd.Special, "Over/Under 13");
    EXPECT_EQ(MakeSelectRow(Casino("A", "B, C", '1', 3000, 0, 6, {38}), 1).Special, "");
    EXPECT_EQ(MakeSelectRow(Casino("A", "B, C", '1'), 1).Penetration, "No");
}

TEST(TableSelection, BandsAtTheirEdges) {
    // A bound belongs to the better band, so -0.50 is still Yellow and -0.51 is Red. Rounding
    // comes first because -0.20F is stored slightly below -0.2. An edge of 1000 counts as unknown.
    const struct {
        float Edge;
        EdgeBand Band;
    } cases[] = {
        {-0.20F, EdgeBand::Green}, {-0.35F, EdgeBand::Cyan}, {-0.50F, EdgeBand::Yellow},
        {-0.51F, EdgeBand::Red},   {0.3F, EdgeBand::Green},  {1000.0F, EdgeBand::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EdgeBandOf(RoundedEdge(c.Edge)), c.Band) << c.Edge;
    // Red is the high byte; in the reverse order this value would be yellow.
    EXPECT_EQ(BandRgb(EdgeBand::Cyan), 0x00FFFFu);
    EXPECT_EQ(BandRgb(EdgeBand::Unknown), 0xC0C0C0u);
}

TEST(TableSelection, ShortEdgeTexts) {
    EXPECT_EQ(ShortEdgeText(RoundedEdge(-0.349F)), "-0.35");
    EXPECT_EQ(ShortEdgeText(RoundedEdge(0.1F)), "0.1");
    EXPECT_EQ(ShortEdgeText(RoundedEdge(-1.0F)), "-1");
    // Rounding to zero must not leave a minus sign behind.
    EXPECT_EQ(ShortEdgeText(RoundedEdge(-0.001F)), "0");
}

TEST(TableSelection, CountWords) {
    EXPECT_EQ(CountWord(2), "two");
    EXPECT_EQ(CountWord(9), "nine");
    EXPECT_EQ(CountWord(10), "10");
    EXPECT_EQ(
        TableSelectionText("Gold Dust", 2),
        "Gold Dust provides the two different blackjack variations listed below. Select one of the games "
        "and press RULES to see the full set of rules or SELECT to use the rules.");
    EXPECT_EQ(TableSelectionTitle("Gold Dust"), "    Select a table at Gold Dust");
}

TEST(TableSelection, ListsEveryLaterRuleSetOfTheNameInAnyRegion) {
    // Record numbers count from 1, so Gold Dust is records 2, 4, 5 and 6. Only the name decides;
    // town and region may differ.
    const std::vector<CasinoRecord> records = {
        Casino("Other", "X, Iowa"),
        Casino("Gold Dust", "Joliet, Illinois", 'g', 3100),
        Casino("Other", "X, Iowa"),
        Casino("Gold Dust", "Joliet, Illinois", 'b', 3100),
        Casino("Gold Dust", "Tunica, Mississippi", 'b', 3100),
        Casino("Gold Dust", "Las Vegas, Nevada", 'u', 1100),
    };
    const auto all = TableSelectionRows(records, 2);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3].RecordNumber, 6);
    // From a later rule set on: the earlier ones are not listed.
    const auto fromFourth = TableSelectionRows(records, 4);
    ASSERT_EQ(fromFourth.size(), 3u);
    EXPECT_EQ(fromFourth[0].RecordNumber, 4);
    // Starting numbers outside 1 to 6 give an empty list.
    EXPECT_TRUE(TableSelectionRows(records, 0).empty());
    EXPECT_TRUE(TableSelectionRows(records, 7).empty());
}

}  // namespace
}  // namespace ovanta
