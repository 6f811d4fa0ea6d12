/*
 * Checks a fixed-width text field that stores one Windows-1252 byte per character but takes and
 * returns UTF-8, through cutting, padding, trimming and access by index.
 */
#include <gtest/gtest.h>

#include "base/FixedText.h"

namespace ovanta {
namespace {

TEST(FixedText, AssignCutsByCharactersAndPadsWithBlanks) {
    FixedText<5> t;
    t.Assign("Zoë");
    EXPECT_EQ(std::string(t.bytes.data(), 5), "Zo\xEB  ");
    EXPECT_EQ(t.Raw(), "Zoë  ");
    t.Assign("€€€€€€€");  // seven characters, three UTF-8 bytes each
    EXPECT_EQ(std::string(t.bytes.data(), 5), std::string(5, '\x80'));
    EXPECT_EQ(t.Trimmed(), "€€€€€");
    t.Assign("");
    EXPECT_TRUE(t.IsBlank());
    EXPECT_EQ(t.Raw(), "     ");
}

TEST(FixedText, TrimmedDropsOuterBlanksAndZeroBytes) {
    FixedText<8> t;
    EXPECT_TRUE(t.IsBlank());
    EXPECT_EQ(t.Trimmed(), "");
    // The blank between A and B must stay; only what lies outside them goes.
    t.bytes = {' ', 'A', ' ', 'B', ' ', '\0', '\0', ' '};
    EXPECT_EQ(t.Trimmed(), "A B");
    EXPECT_FALSE(t.IsBlank());
}

TEST(FixedText, FlagsOutsideTheFieldAreIgnored) {
    FixedText<3> t;
    t.Assign("YNY");
    // Indexes count from 0, so 1 is the N in the middle.
    t.Set(1, 'Y');
    t.Set(3, 'N');  // past the end: nothing happens
    EXPECT_EQ(t.At(1), 'Y');
    EXPECT_EQ(t.At(3), '\0');
    EXPECT_EQ(t.Raw(), "YYY");
}

}  // namespace
}  // namespace ovanta
