#include "engine/CardNicknames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ovanta {
namespace {

void PutBytes(PlayerRecord& p, int suit, int rank, const std::string& bytes) {
    auto& field = p.Nicknames[PlayerRecord::NicknameIndex(suit, rank)];
    field.bytes.fill(' ');
    std::copy_n(bytes.begin(), std::min(bytes.size(), field.bytes.size()), field.bytes.begin());
}

TEST(CardNicknames, FirstFillPutsTheDefaultTableByRankAndSuit) {
    PlayerRecord p;
    ASSERT_EQ(p.NicknamesFilled, 0);
    EXPECT_TRUE(FillDefaultNicknamesOnce(p));
    EXPECT_EQ(p.NicknamesFilled, -1);
    struct Case {
        int card;
        const char* name;
    };
    // Card codes: suit = (code - 1) / 13 (Spades, Clubs, Hearts, Diamonds), rank = (code - 1) % 13.
    const Case cases[] = {{1, "ass"},  {13, "kiss"},  {14, "a/c"}, {23, "teck"}, {26, "kic"}, {38, "car"},
                          {40, "add"}, {44, "fidel"}, {52, "kid"}, {0, ""},      {53, ""},    {-7, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(NicknameOfCard(p, c.card), c.name) << "card " << c.card;
    // Stored rank by rank, the four suits of a rank together.
    EXPECT_EQ(p.Nicknames[4 * 12 + 0].Trimmed(), "kiss");
    EXPECT_EQ(p.Nicknames[4 * 0 + 3].Trimmed(), "add");
    EXPECT_EQ(p.Nicknames[0].Raw(), "ass         ");
}

TEST(CardNicknames, TheDefaultsAreFilledOnlyOnce) {
    PlayerRecord p;
    FillDefaultNicknamesOnce(p);
    StoreNickname(p, 0, 12, "");
    StoreNickname(p, 2, 0, "Big Red");
    EXPECT_FALSE(FillDefaultNicknamesOnce(p));
    EXPECT_EQ(NicknameOf(p, 0, 12), "");
    EXPECT_EQ(NicknameOf(p, 2, 0), "Big Red");
    // Any value but -1 fills again, as a damaged flag does.
    p.NicknamesFilled = 1;
    EXPECT_TRUE(FillDefaultNicknamesOnce(p));
    EXPECT_EQ(NicknameOf(p, 0, 12), "kiss");
}

TEST(CardNicknames, StoredNamesAreCutToTwelveAndPadded) {
    struct Case {
        const char* typed;
        const char* stored;  // the whole field
        const char* read;
    };
    const Case cases[] = {
        {"abcdefghijklmno", "abcdefghijkl", "abcdefghijkl"},
        {"", "            ", ""},
        {"  x ", "  x         ", "x"},
        {"caf\xC3\xA9", "caf\xC3\xA9        ", "caf\xC3\xA9"},  // one character, one byte in the file
        {"a\nb\tc", "a b c       ", "a b c"},
    };
    for (const Case& c : cases) {
        PlayerRecord p;
        StoreNickname(p, 1, 5, c.typed);
        EXPECT_EQ(p.Nicknames[PlayerRecord::NicknameIndex(1, 5)].Raw(), c.stored) << c.typed;
        EXPECT_EQ(NicknameOf(p, 1, 5), c.read) << c.typed;
    }
    PlayerRecord p;
    StoreNickname(p, 4, 0, "x");  // outside the table: nothing
    StoreNickname(p, 0, 13, "x");
    EXPECT_EQ(p, PlayerRecord{});
}

TEST(CardNicknames, DamagedBytesReadSafely) {
    std::string accents;
    for (int i = 0; i < 12; ++i)
        accents += "\xC3\xA9";
    struct Case {
        std::string bytes;
        std::string read;
    };
    const Case cases[] = {
        {std::string(12, '\0'), ""},       // a never-written record
        {std::string("ab\0cd", 5), "ab"},  // a zero byte ends the name
        {std::string("\x01\x1F"
                     "a\x7F",
                     4),
         "a"},                                             // control bytes read as blanks
        {"\x80\x81\xFF", "\xE2\x82\xAC\xC2\x81\xC3\xBF"},  // high bytes through Windows-1252
        {std::string(12, '\xE9'), accents},                // twelve two-byte characters
    };
    for (const Case& c : cases) {
        PlayerRecord p;
        PutBytes(p, 3, 9, c.bytes);
        EXPECT_EQ(NicknameOf(p, 3, 9), c.read) << ::testing::PrintToString(c.bytes);
    }
}

}  // namespace
}  // namespace ovanta
