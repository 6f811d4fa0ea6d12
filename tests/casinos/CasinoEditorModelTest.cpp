/*
 * Checks the casino editor's rules without a window. A record is turned into box texts, the texts
 * are checked and corrected into numbers, and the numbers are built back into a record; the tests
 * follow that path and also try the record numbering used for adding and choosing.
 * CheckCasinoBoxes has to succeed before BuildCasinoRecord can run, because the latter takes the
 * numbers the former returns.
 */
#include <gtest/gtest.h>

#include "base/RecordCodec.h"
#include "casinos/CasinoEditorModel.h"
#include "casinos/CasinoFixtures.h"
#include "engine/Options.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

using test::Casino;

TEST(CasinoEditorModel, ShowsClassAndArea) {
    // From 2000 up the area is the thousands part of MapX, below that it is 0: 5123 gives 5, while
    // 1999 still gives 0. Class letters without a choice of their own, here the blank and q, are
    // shown as x.
    const struct {
        char Class;
        std::int16_t MapX;
        char Shown;
        int Area;
    } cases[] = {{'g', 0, 'g', 0},    {'b', 1500, 'b', 0}, {'u', 1999, 'u', 0},
                 {'v', 2000, 'v', 2}, {'1', 5123, '1', 5}, {'m', 8000, 'm', 8},
                 {'x', 3000, 'x', 3}, {' ', 4000, 'x', 4}, {'q', 7000, 'x', 7}};
    for (const auto& c : cases) {
        const CasinoEditorBoxes boxes = ShowCasinoRecord(Casino("A", "B", c.Class, c.MapX));
        EXPECT_EQ(boxes.Penetration, c.Shown) << c.Class;
        EXPECT_EQ(boxes.Area, c.Area) << c.MapX;
    }
    const CasinoEditorBoxes boxes = ShowCasinoRecord(Casino("Golden", "Reno, NV", 'g', 5000, 0, 2, {}, 3));
    // Texts come out at full field width: 6 letters and 24 blanks fill the 30 characters of the
    // name.
    EXPECT_EQ(boxes.Name, "Golden" + std::string(24, ' '));
    EXPECT_EQ(boxes.City.size(), 35U);
    EXPECT_EQ(boxes.Decks, "2");
    EXPECT_EQ(boxes.Tables, "3");
    EXPECT_EQ(boxes.LowerLimit, "5");
    EXPECT_EQ(boxes.UpperLimit, "1000");
}

TEST(CasinoEditorModel, CorrectionsOfTheBoxes) {
    // Decks are held to 1 through 8 and the lower limit to at least 1. An upper limit that is not
    // above the lower one becomes five times the lower: 25 and 25 give 125, and 10.5 is taken as
    // 10 and gives 50. For 10000 the product 50000 does not fit a 16-bit field, so it stops at
    // 32767.
    const struct {
        const char* Decks;
        const char* Lower;
        const char* Upper;
        const char* DecksAfter;
        const char* LowerAfter;
        const char* UpperAfter;
    } cases[] = {
        {"6", "0", "0", "6", "1", "5"},
        {"6", "25", "25", "6", "25", "125"},
        {"12", "5", "500", "8", "5", "500"},
        {"0", "5", "500", "1", "5", "500"},
        {" 2 ", "10.5", "9", "2", "10", "50"},
        {"-3", "-7", "3", "1", "1", "3"},
        {"6", "10000", "100", "6", "10000", "32767"},
    };
    for (const auto& c : cases) {
        CasinoEditorBoxes boxes;
        boxes.Decks = c.Decks;
        boxes.Tables = "4";
        boxes.LowerLimit = c.Lower;
        boxes.UpperLimit = c.Upper;
        EditorBox refused{};
        ASSERT_TRUE(CheckCasinoBoxes(boxes, &refused).has_value()) << c.Lower;
        EXPECT_EQ(boxes.Decks, c.DecksAfter);
        EXPECT_EQ(boxes.LowerLimit, c.LowerAfter);
        EXPECT_EQ(boxes.UpperLimit, c.UpperAfter);
    }
}

TEST(CasinoEditorModel, RefusedBoxesInOrder) {
    // Boxes are checked from decks to upper limit and the first bad one is named: x and y together
    // report Decks. Numbers beyond 16 bits are refused like letters, so -40000 is rejected where
    // -7 would be raised to 1.
    const struct {
        const char* Decks;
        const char* Tables;
        const char* Lower;
        const char* Upper;
        EditorBox Refused;
    } cases[] = {
        {"x", "y", "1", "2", EditorBox::Decks},           {"6", "", "1", "2", EditorBox::Tables},
        {"6", "1", "1e", "z", EditorBox::LowerLimit},     {"6", "1", "1", "40000", EditorBox::UpperLimit},
        {"6", "1", "-40000", "5", EditorBox::LowerLimit},
    };
    for (const auto& c : cases) {
        CasinoEditorBoxes boxes{"n", "c", c.Decks, c.Tables, c.Lower, c.Upper};
        const CasinoEditorBoxes before = boxes;
        EditorBox refused{};
        EXPECT_FALSE(CheckCasinoBoxes(boxes, &refused).has_value());
        EXPECT_EQ(refused, c.Refused) << c.Decks << c.Tables << c.Lower << c.Upper;
        EXPECT_EQ(boxes.Decks, before.Decks);
    }
    EXPECT_EQ(EditorBoxMessage(EditorBox::LowerLimit), "Non-numeric character found in LOWER LIMIT box");
}

TEST(CasinoEditorModel, BuildKeepsWhatTheEditorDoesNotShow) {
    CasinoRecord buffer = Casino("Old", "Las Vegas, NV", 'g', 1234, 56);
    std::vector<std::uint8_t> raw = EncodeRecord(buffer);
    // Fills the two stretches the editor has no box for with recognizable bytes, so that a blanked
    // or shifted copy would fail the comparison below.
    for (std::size_t i = 30; i < 60; ++i)
        raw[i] = static_cast<std::uint8_t>('a' + i % 26);
    for (std::size_t i = 308; i < 356; ++i)
        raw[i] = static_cast<std::uint8_t>(i);
    buffer = DecodeRecord<CasinoRecord>(raw);
    PlayerRecord player;
    for (int n = 0; n < 100; ++n)
        SetOption(player, n, n == 6 || n == 99);
    CasinoEditorBoxes boxes = ShowCasinoRecord(buffer);
    boxes.Name = "  New Name";
    boxes.Penetration = 'u';
    const auto numbers = CheckCasinoBoxes(boxes, nullptr);
    ASSERT_TRUE(numbers);

    CasinoRecord kept = buffer;
    // The flag tells an update from an add. An update whose area still matches keeps the exact
    // position 1234, 56; a changed area 4 moves it to 4000, 0, and an add with area 0 starts at 0,
    // 0.
    BuildCasinoRecord(boxes, *numbers, player, true, kept);
    const auto out = EncodeRecord(kept);
    EXPECT_TRUE(std::equal(raw.begin() + 30, raw.begin() + 60, out.begin() + 30));
    EXPECT_TRUE(std::equal(raw.begin() + 308, raw.end(), out.begin() + 308));
    EXPECT_EQ(kept.CasinoTitle.Raw(), "New Name" + std::string(22, ' '));
    EXPECT_EQ(kept.PenetrationClass.At(0), 'u');
    EXPECT_EQ(kept.CasinoRuleFlags.At(6), 'Y');
    EXPECT_EQ(kept.CasinoRuleFlags.At(99), 'Y');
    EXPECT_EQ(kept.CasinoRuleFlags.At(5), 'N');
    EXPECT_EQ(kept.MapX, 1234);  // a Strip casino stays on its map
    EXPECT_EQ(kept.MapY, 56);

    boxes.Area = 4;
    CasinoRecord moved = buffer;
    BuildCasinoRecord(boxes, *numbers, player, true, moved);
    EXPECT_EQ(moved.MapX, 4000);
    EXPECT_EQ(moved.MapY, 0);
    boxes.Area = 0;
    CasinoRecord added = buffer;
    BuildCasinoRecord(boxes, *numbers, player, false, added);
    EXPECT_EQ(added.MapX, 0);
    EXPECT_EQ(added.MapY, 0);
}

TEST(CasinoEditorModel, RecordNumbers) {
    // A record takes 356 bytes and numbers start at 1. Three whole records, with or without 100
    // stray bytes, make the next one 4; after 32767 records a 16-bit number has no room left.
    EXPECT_EQ(RecordNumberForAdd(0), 1);
    EXPECT_EQ(RecordNumberForAdd(356 * 3), 4);
    EXPECT_EQ(RecordNumberForAdd(356 * 3 + 100), 4);
    EXPECT_EQ(RecordNumberForAdd(356ULL * 32766), 32767);
    EXPECT_FALSE(RecordNumberForAdd(356ULL * 32767).has_value());
    EXPECT_TRUE(NamesCasinoRecord(3, 356 * 3));
    // 355 extra bytes are one short of a fourth record, so number 4 names nothing.
    EXPECT_FALSE(NamesCasinoRecord(4, 356 * 3 + 355));
    EXPECT_FALSE(NamesCasinoRecord(9999, 356 * 3));
    EXPECT_FALSE(NamesCasinoRecord(-1, 356 * 3));
    EXPECT_FALSE(NamesCasinoRecord(0, 356 * 3));
    EXPECT_FALSE(NameChanged("Golden  ", "Golden"));
    EXPECT_TRUE(NameChanged("Golden Nugget", "Golden"));
}

}  // namespace
}  // namespace ovanta
