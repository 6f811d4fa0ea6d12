#include <gtest/gtest.h>

#include <string>

#include "base/Cp1252.h"

namespace ovanta {
namespace {

TEST(Cp1252, EveryByteOf0x80To0x9FMapsAndComesBack) {
    // The characters of 0x80..0x9F; U+0081 and friends stand for the five undefined bytes.
    const char32_t expected[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int b = 0x80; b <= 0x9F; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp1252ToUtf8(byte);
        const char32_t cp = expected[b - 0x80];
        std::string want;
        if (cp < 0x800) {
            want = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        } else {
            want = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (cp & 0x3F))};
        }
        EXPECT_EQ(utf8, want) << std::hex << b;
        EXPECT_EQ(Utf8ToCp1252(utf8), byte) << std::hex << b;
    }
}

TEST(Cp1252, AllBytesRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, LatinTextConverts) {
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80"), "Café €");
    EXPECT_EQ(Utf8ToCp1252("Café €5 – “ok”"),
              "Caf\xE9 \x80"
              "5 \x96 \x93ok\x94");
}

TEST(Cp1252, UnmappableAndInvalidUtf8BecomeQuestionMarks) {
    const struct {
        std::string utf8, expected;
    } cases[] = {
        {"\xE4\xB8\xAD", "?"},      // a character with no Windows-1252 form
        {"\xF0\x9F\x82\xA1", "?"},  // four-byte character
        {"\xC2\x80", "?"},          // U+0080 is not the euro sign's byte
        {"a\xFF"
         "b",
         "a?b"},                       // a byte that never starts a character
        {"a\xC3", "a?"},               // cut short at the end
        {"\xC3(", "?("},               // continuation missing
        {"\xC0\xAF", "??"},            // overlong "/"
        {"\xE0\x80\xAF", "???"},       // overlong "/" in three bytes
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
        {"\x80", "?"},                 // a lone continuation byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.expected) << c.utf8;
}

}  // namespace
}  // namespace ovanta
