/*
 * Checks the rules beneath the cut window without opening one: cutting a shoe, turning a pointer
 * position into a cut, filling a random shoe, and reading and storing the player's settings. A
 * CutShoe keeps the order before and after the cut side by side, and a cut builds the second from
 * the first. The settings tests send values through a PlayerRecord and back. The cell tests pair a
 * function that accepts or refuses typed text with one that turns the text into the stored number.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "base/Random.h"
#include "shuffle/CutShoe.h"

namespace ovanta {
namespace {

// Numbers the cards from 1 without repeating per deck, so a card's value tells where it lay before
// the cut. Marks 1 and 2 sit on the first two cards.
CutShoe NumberedShoe(int decks) {
    std::vector<std::int16_t> cards(static_cast<std::size_t>(decks * 52));
    std::iota(cards.begin(), cards.end(), std::int16_t{1});
    std::vector<std::int16_t> marks(cards.size(), 0);
    marks[0] = 1;
    marks[1] = 2;
    return LoadCutShoe(cards, marks, decks);
}

TEST(CutShoe, ACutMovesTheFirstCardsInOrderToTheBack) {
    struct Case {
        int Cut;
        std::int16_t First, Last;
    };
    for (const Case& c : {Case{1, 2, 1}, Case{10, 11, 10}, Case{51, 52, 51}}) {
        CutShoe shoe = NumberedShoe(1);
        ASSERT_TRUE(CutTheShoe(shoe, c.Cut));
        EXPECT_EQ(shoe.After.front(), c.First) << c.Cut;
        EXPECT_EQ(shoe.After.back(), c.Last) << c.Cut;
        EXPECT_TRUE(shoe.CutDone);
        // The marks travel with their cards.
        EXPECT_EQ(shoe.MarksAfter[static_cast<std::size_t>(52 - c.Cut)], 1) << c.Cut;
    }
}

TEST(CutShoe, EveryCutStartsFromTheUncutShoe) {
    CutShoe shoe = NumberedShoe(2);
    CutTheShoe(shoe, 10);
    CutTheShoe(shoe, 20);
    // Had the second cut worked on the result of the first, the front card would be 31.
    EXPECT_EQ(shoe.After.front(), 21);
    EXPECT_EQ(shoe.Before.front(), 1);
}

TEST(CutShoe, CutsOutsideTheShoeAndBadInputChangeNothing) {
    CutShoe shoe = NumberedShoe(1);
    // A cut must leave at least one card on either side, so 51 is the largest for one deck and 52
    // is refused.
    for (int c : {0, -5, 52, 400})
        EXPECT_FALSE(CutTheShoe(shoe, c)) << c;
    EXPECT_FALSE(shoe.CutDone);
    EXPECT_EQ(shoe.After, shoe.Before);
    // Decks 0 or 9 read as 1 or 8; missing places, odd codes and odd marks are carried as they are.
    const std::vector<std::int16_t> odd{99, -3, 0};
    const std::vector<std::int16_t> marks{7, -1};
    // Three cards are filled up to a full deck with zeros, which stand for empty places.
    EXPECT_EQ(LoadCutShoe(odd, marks, 0).Size, 52);
    CutShoe big = LoadCutShoe(odd, marks, 9);
    EXPECT_EQ(big.Size, 416);
    EXPECT_EQ(big.Before[0], 99);
    EXPECT_EQ(big.Before[415], 0);
    // A loaded shoe with odd codes can still be cut: code 99 and its mark 7 move together from the
    // front to the last place.
    ASSERT_TRUE(CutTheShoe(big, 1));
    EXPECT_EQ(big.After[415], 99);
    EXPECT_EQ(big.MarksAfter[415], 7);
}

TEST(CutShoe, CutMessageCountsDecksOf52) {
    // 78 / 52 = 1.5. The text gives one decimal.
    EXPECT_EQ(CutMessage(78), "Cut 78 cards or 1.5 decks");
    EXPECT_EQ(CutMessage(26), "Cut 26 cards or 0.5 decks");
    EXPECT_EQ(CutMessage(130), "Cut 130 cards or 2.5 decks");
}

TEST(CutShoe, TheOtherPlayerCutsTenCardsFromEitherEnd) {
    struct Case {
        int Size;
        double R;
        int Cut;
    };
    // The expected cuts equal 10 plus the whole part of R x (Size - 19). For 52 cards and 0.99
    // that is 10 + 32 = 42, the last cut that leaves ten cards behind.
    for (const Case& c : {Case{52, 0.0, 10}, Case{52, 0.99, 42}, Case{312, 0.0, 10}, Case{312, 0.999, 302},
                          Case{312, 0.5, 156}})
        EXPECT_EQ(OtherPlayerCut(c.Size, c.R), c.Cut) << c.Size << " " << c.R;
}

TEST(CutShoe, ThePointerCutsTheCardsBeforeIt) {
    const int top = CutStripTopFor(403);
    EXPECT_EQ(top, 100);
    struct Case {
        int X, Y;
        std::optional<int> Cut;
    };
    // Card 1 is on column 80, so the cut is X - 80. Rows 100 and 302 are already outside, while
    // 301 still counts. A column past the last card is pulled back to the largest cut, 51.
    for (const Case& c : {Case{81, 150, 1},                         // the second card cuts one
                          Case{80 + 51, 150, 51},                   // the last card becomes the first
                          Case{80, 150, std::nullopt},              // the first card
                          Case{40, 150, std::nullopt},              // the margin
                          Case{100, 100, std::nullopt},             // above
                          Case{100, 302, std::nullopt},             // below
                          Case{100, 301, 20}, Case{300, 150, 51}})  // beyond the last card of a narrower shoe
        EXPECT_EQ(PointerCutPoint(c.X, c.Y, top, 52), c.Cut) << c.X << "," << c.Y;
}

TEST(CutShoe, TheRandomShoeHoldsEveryCardOfTheTablesDecks) {
    RandomEngine random(5);
    CutShoe shoe = NumberedShoe(2);
    RandomizeCutShoe(shoe, false, random);
    // One slot per code from 1 to 52; slot 0 would catch empty places.
    std::vector<int> seen(53, 0);
    for (std::int16_t c : shoe.Before)
        ++seen[static_cast<std::size_t>(c)];
    for (int c = 1; c <= 52; ++c)
        EXPECT_EQ(seen[static_cast<std::size_t>(c)], 2) << c;
    EXPECT_EQ(shoe.MarksBefore[0], 1);  // the marks stay the table's

    // Seven and a half: 40 cards a deck, no eights, nines or tens, empty places at the back.
    RandomizeCutShoe(shoe, true, random);
    // Two decks of 40 fill 80 of the 104 places and leave 24 empty.
    EXPECT_EQ(std::count(shoe.Before.begin(), shoe.Before.end(), 0), 24);
    EXPECT_TRUE(std::all_of(shoe.Before.begin(), shoe.Before.begin() + 80, [](std::int16_t c) {
        const int rank = (c - 1) % 13 + 1;
        return c > 0 && (rank < 8 || rank > 10);
    }));
}

TEST(CutSettings, StoredValuesOutOfRangeReadAsDefaults) {
    PlayerRecord p{};
    // A zeroed record holds sizes that are out of range, so the defaults 26 and 13 appear.
    EXPECT_EQ(CutSettingsFrom(p).SegmentSize, 26);
    EXPECT_EQ(CutSettingsFrom(p).AverageCards, 13);
    CutSettings chosen{.GraphType = 2,
                       .CountMethod = 6,
                       .ShowTens = true,
                       .SameColor = true,
                       .InvertGraph = true,
                       .SegmentSize = 20,
                       .AverageCards = 5};
    StoreCutSettings(p, chosen);
    EXPECT_EQ(p.SegmentSettings[6], 20);
    EXPECT_EQ(CutSettingsFrom(p), chosen);
    // 99 is out of range for each of the nine slots, so the whole struct must come back as its
    // defaults.
    for (std::size_t i = 0; i < 9; ++i)
        p.SegmentSettings[i] = 99;
    const CutSettings bad = CutSettingsFrom(p);
    EXPECT_EQ(bad, CutSettings{});
}

TEST(PlayZone, ZeroStartCardBringsBackTheDefaults) {
    PlayerRecord p{};
    EXPECT_EQ(PlayZoneFrom(p), kPlayZoneDefaults);
    // Another cell is filled while the start card is still 0, and the stored 40 is ignored along
    // with the rest.
    p.PlayZone[PlayerRecord::PlayZoneIndex(1, 0)] = 40;
    EXPECT_EQ(PlayZoneFrom(p), kPlayZoneDefaults);
    StorePlayZone(p, {5, 60, 3, 30}, true);
    EXPECT_EQ(PlayZoneFrom(p), (PlayZoneValues{5, 60, 3, 30}));
    EXPECT_EQ(p.PlayZoneOn, 1);
    p.PlayZoneOn = -1;  // older records store -1
    EXPECT_TRUE(PlayZoneIsOn(p));
}

TEST(PlayZone, CellsTakeTheWholePartOrAreRefused) {
    struct Case {
        const char* Text;
        std::optional<std::string> Accepted;
        std::int32_t Stored;
    };
    // Fractions are cut toward zero, so -2.5 becomes -2, and numbers too large for 32 bits stop at
    // the nearest limit. An empty cell is accepted as 0.
    for (const Case& c :
         {Case{"", "0", 0}, Case{"26.9", "26", 26}, Case{"-2.5", "-2", -2}, Case{"12.7", "12", 12},
          Case{"abc", std::nullopt, 0}, Case{"99999999999", "2147483647", 2147483647},
          Case{"-99999999999", "-2147483648", std::numeric_limits<std::int32_t>::min()}}) {
        EXPECT_EQ(AcceptZoneCell(c.Text), c.Accepted) << c.Text;
        // Refused text goes to the conversion unchanged and must yield 0.
        EXPECT_EQ(ZoneCellValue(c.Accepted.value_or(c.Text)), c.Stored) << c.Text;
    }
}

TEST(CustomCount, CellsShowTenthsAndStoreLimitedWholePoints) {
    for (const auto& [tenths, text] : std::vector<std::pair<std::int16_t, std::string>>{
             {0, "0"}, {10, "1"}, {-15, "-1.5"}, {5, "0.5"}, {-670, "-67"}, {-5, "-0.5"}})
        EXPECT_EQ(CustomValueText(tenths), text) << tenths;
    struct Case {
        const char* Text;
        std::optional<std::string> Accepted;
        std::int16_t Stored;
    };
    // Whole points are stored in tenths and limited to 67 points either way: 100 stays as typed
    // but is stored as 670. Unlike a zone cell, an empty cell stays empty and counts as 0.
    for (const Case& c : {Case{"", "", 0}, Case{"1.9", "1", 10}, Case{"-1.5", "-1", -10},
                          Case{"100", "100", 670}, Case{"-80", "-80", -670}, Case{"x1", std::nullopt, 0}}) {
        EXPECT_EQ(AcceptCustomCell(c.Text), c.Accepted) << c.Text;
        EXPECT_EQ(CustomCellValue(c.Accepted.value_or(c.Text)), c.Stored) << c.Text;
    }
    // A value this window cannot make survives a close unedited.
    EXPECT_EQ(CustomCellValue(CustomValueText(5)), 5);
}

}  // namespace
}  // namespace ovanta
