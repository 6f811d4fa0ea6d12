/*
 * Checks how casino records become the rows of the casino grid. The first tests take the helpers
 * for single cells one by one: splitting a location, choosing a flag, and giving the penetration
 * class and the edge a text and a colour. The later ones run whole records through FillCasinoGrid
 * and then reorder the rows with SortCasinoGrid, whose column list gives the priority of the keys.
 */
#include <gtest/gtest.h>

#include "casinos/CasinoFixtures.h"
#include "casinos/CasinoGridModel.h"

namespace ovanta {
namespace {

using test::Casino;

// With two commas or more the split falls at the second one, otherwise at the only one, and the
// place starts two characters later. In "A,B,C,D" that skips the "C" and leaves ",D". Without a
// comma the whole text is the place and the city is empty.
TEST(CasinoGridModel, LocationSplit) {
    const struct {
        const char* Location;
        const char* City;
        const char* Place;
    } cases[] = {
        {"Biloxi, MS, USA", "Biloxi, MS", "USA"},
        {"Reno, NV", "Reno", "NV"},
        {"Reno, NV                           ", "Reno", "NV"},
        {"Monaco", "", "Monaco"},
        {", France", "", "France"},
        {"A,B,C,D", "A,B", ",D"},
        {"Paris,", "Paris", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const LocationSplit split = SplitLocation(c.Location);
        EXPECT_EQ(split.City, c.City) << c.Location;
        EXPECT_EQ(split.StateCountry, c.Place) << c.Location;
    }
}

// The place name matters in region 7 but not for "Germany" in region 3, which gets flag 1 just as
// "NV" does in region 5. Names are compared with case, so "france" gives 0, while the blanks after
// "Luxembourg" are ignored.
TEST(CasinoGridModel, Flags) {
    const struct {
        const char* Place;
        int Region;
        int Flag;
    } cases[] = {
        {"NV", 5, 1},       {"Germany", 3, 1},       {"Puerto Rico", 7, 1},
        {"Canada", 7, 2},   {"England", 8, 3},       {"Guadeloupe", 7, 7},
        {"Aruba", 7, 10},   {"St. Maarten", 7, 10},  {"Dominican Rep.", 7, 21},
        {"Antigua", 7, 23}, {"Luxembourg  ", 7, 22}, {"france", 7, 0},
        {"Monaco", 7, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CasinoFlag(c.Place, c.Region), c.Flag) << c.Place;
}

TEST(CasinoGridModel, WordsAndColours) {
    const struct {
        char Class;
        const char* Word;
        CellColour Back;
    } words[] = {{'g', "Good", CellColour::Green},   {'b', "Bad", CellColour::Red},
                 {'1', "No", CellColour::Red},       {'m', "33%", CellColour::Red},
                 {'u', "Fair", CellColour::Cyan},    {'v', "Varies", CellColour::Yellow},
                 {'x', "No info", CellColour::None}, {'G', "No info", CellColour::None}};
    // Class letters are matched with case: 'G' is not 'g' and falls back to "No info" without a
    // colour, the same as 'x'.
    for (const auto& c : words) {
        EXPECT_EQ(PenetrationCell(c.Class).Text, c.Word);
        EXPECT_EQ(PenetrationCell(c.Class).Back, c.Back) << c.Class;
    }
    const struct {
        float Edge;
        const char* Text;
        CellColour Back;
    } edges[] = {{-0.2F, "-0.2", CellColour::Green},    {-0.35F, "-0.35", CellColour::Cyan},
                 {-0.5F, "-0.5", CellColour::Yellow},   {-0.51F, "-0.51", CellColour::Red},
                 {-0.504F, "-0.5", CellColour::Yellow}, {0.1234F, "0.12", CellColour::Green},
                 {1000.0F, "?", CellColour::Grey}};
    // The bounds belong to the better colour: -0.35 is still cyan and -0.5 still yellow. -0.504 is
    // shown as -0.5 and stays yellow, while -0.51 is red. The value 1000 stands for an unknown
    // edge and shows "?" on grey.
    for (const auto& c : edges) {
        EXPECT_EQ(EdgeCell(c.Edge).Text, c.Text) << c.Edge;
        EXPECT_EQ(EdgeCell(c.Edge).Back, c.Back) << c.Edge;
    }
}

TEST(CasinoGridModel, RowsOfTheFile) {
    CasinoRecord blankFlags = Casino("Flags", "Paris, France", 'x', 7000);
    blankFlags.CasinoRuleFlags.Set(6, ' ');
    // Four records give two rows: a title that starts with a blank and a default record are both
    // left out, and the others keep their file order.
    const std::vector<CasinoRecord> records = {
        Casino("Golden", "Reno, NV", 'g', 5000, 0, 2, {6, 0, 38}, 3),
        Casino(" Deleted", "Reno, NV"),
        CasinoRecord{},
        blankFlags,
    };
    const auto rows = FillCasinoGrid(records);
    ASSERT_EQ(rows.size(), 2U);
    const auto& c = rows[0].Cells;
    EXPECT_EQ(c[0].Text, "NV");
    EXPECT_EQ(c[1].Text, "Reno");
    EXPECT_EQ(c[2].Text, "Golden");
    EXPECT_EQ(c[3].Text, "5");
    EXPECT_EQ(c[4].Text, "1000");
    EXPECT_EQ(c[5].Text, "2");
    EXPECT_EQ(c[6].Text, "3");
    EXPECT_EQ(c[7].Text, "Good");
    EXPECT_EQ(rows[0].Flag, 1);
    // Cells 9 to 17 show nine rule flags in the grid's own order, not by flag number. Flag 6 comes
    // first, in cell 9; flags 0 and 38 fill the other two 'Y' cells, 10 and 17.
    const char* flags[] = {"Y", "Y", "N", "N", "N", "N", "N", "N", "Y"};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(c[static_cast<std::size_t>(9 + k)].Text, flags[k]) << k;
        EXPECT_EQ(c[static_cast<std::size_t>(9 + k)].Back,
                  flags[k][0] == 'Y' ? CellColour::Green : CellColour::Red);
    }
    // A flag that is neither 'Y' nor 'N' is shown as it is stored, but gets the red background of
    // a 'N'.
    EXPECT_EQ(rows[1].Cells[9].Text, " ");
    EXPECT_EQ(rows[1].Cells[9].Back, CellColour::Red);
    EXPECT_EQ(rows[1].Flag, 7);
    EXPECT_EQ(CasinoGridHeader(8), "Adv. %");
}

TEST(CasinoGridModel, SortByColumnOrder) {
    std::vector<CasinoRecord> records = {
        Casino("Zeta", "Reno, NV", 'g', 5000),
        Casino("Alpha", "Reno, NV", 'g', 5000),
        Casino("Mid", "Atlantic City, NJ", 'g', 4000),
        Casino("Beta", "Elko, NV", 'g', 6000),
    };
    records[0].LowLimit = 100;
    records[1].LowLimit = 25;
    records[2].LowLimit = 500;
    records[3].LowLimit = 9;
    auto rows = FillCasinoGrid(records);
    std::vector<int> order(kCasinoGridColumns);
    for (int k = 0; k < kCasinoGridColumns; ++k)
        order[static_cast<std::size_t>(k)] = k;
    SortCasinoGrid(rows, order);
    // The lambda holds rows by reference, so each call reads the order left by the latest sort.
    auto names = [&rows] {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r.Cells[2].Text);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Mid", "Beta", "Alpha", "Zeta"}));
    // Min as the first key compares as numbers: 9 < 25 < 100.
    std::swap(order[0], order[3]);
    SortCasinoGrid(rows, order);
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Alpha", "Zeta", "Mid"}));
    // The list may be shorter than the grid: here only name, place and city are compared, and the
    // names alone already settle the order.
    const std::vector<int> byName = {2, 0, 1};
    SortCasinoGrid(rows, byName);
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Mid", "Zeta"}));
}

}  // namespace
}  // namespace ovanta
