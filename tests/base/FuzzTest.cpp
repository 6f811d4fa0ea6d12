#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/Format.h"
#include "base/NumberParse.h"
#include "base/RecordCodec.h"
#include "base/SampleRecord.h"

namespace ovanta {
namespace {

// Random bytes through the decoder and the number reader: nothing may crash (the test build runs
// under the sanitizers), and whatever decodes must encode back to the same bytes.
TEST(Fuzz, DecodeRecordTakesAnyBytes) {
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::uint8_t> bytes(random() % (2 * testing::SampleRecord::kSize));
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        const auto record = DecodeRecord<testing::SampleRecord>(bytes);
        if (bytes.size() < testing::SampleRecord::kSize) continue;
        const auto encoded = EncodeRecord(record);
        ASSERT_TRUE(std::equal(encoded.begin(), encoded.end(), bytes.begin())) << "iteration " << i;
        FormatNumber(record.Amount, "$##,##0.00");
        FormatNumber(static_cast<double>(record.Ratio), "#0.000");
    }
}

TEST(Fuzz, ParseNumberTakesAnyText) {
    std::mt19937_64 random(42);
    // Mostly characters that a number may hold, so that many texts get deep into the reader.
    const std::string alphabet = "0123456789,.$+- \t9e%";
    for (int i = 0; i < 5000; ++i) {
        std::string text(random() % 30, ' ');
        for (auto& c : text)
            c = random() % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        const auto money = ParseNumber<Money>(text);
        const auto whole = ParseNumber<std::int32_t>(text);
        const auto real = ParseNumber<double>(text);
        ParseNumber<std::int16_t>(text);
        FormatNumber(Money::FromRaw(static_cast<std::int64_t>(random())), text);  // the text as a pattern
        if (!IsNumeric(text)) {
            EXPECT_FALSE(money.has_value() || real.has_value()) << text;
        }
        if (whole) {
            EXPECT_TRUE(money.has_value()) << text;
        }
        if (money) {
            ASSERT_TRUE(real.has_value()) << text;
            // The text as Money shown plainly reads back as the same amount.
            EXPECT_EQ(ParseNumber<Money>(FormatNumber(*money, "")), money) << text;
            EXPECT_EQ(ParseNumber<Money>(FormatNumber(*money, "$#,##0.0000")), money) << text;
        }
    }
}

}  // namespace
}  // namespace ovanta
