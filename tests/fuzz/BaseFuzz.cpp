// libFuzzer entry: the record decoder and the typed-number reader on any input.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/Format.h"
#include "base/NumberParse.h"
#include "base/RecordCodec.h"
#include "base/SampleRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto record = DecodeRecord<testing::SampleRecord>(bytes);
    if (size >= testing::SampleRecord::kSize) {
        const auto encoded = EncodeRecord(record);
        for (std::size_t i = 0; i < encoded.size(); ++i)
            if (encoded[i] != data[i]) __builtin_trap();  // decoding must keep every byte
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseNumber<std::int16_t>(text);
    ParseNumber<std::int32_t>(text);
    ParseNumber<double>(text);
    if (const auto money = ParseNumber<Money>(text)) {
        if (ParseNumber<Money>(FormatNumber(*money, "$#,##0.0000")) != money) __builtin_trap();
    }
    FormatNumber(record.Amount, text.substr(0, 32));  // the first bytes as a pattern too
    return 0;
}
