#include "engine/Options.h"

namespace ovanta {

namespace {

// The flag text and index of option n, or nullptr when n is outside the model.
// Record is PlayerRecord or const PlayerRecord.
template <typename Record>
auto* FlagsOf(Record& record, int n, std::size_t& index) {
    using Flags = decltype(&record.RuleFlags);
    if (n < 0 || n > kLastOption) return static_cast<Flags>(nullptr);
    if (n < 100) {
        index = static_cast<std::size_t>(n);
        return &record.RuleFlags;
    }
    index = static_cast<std::size_t>(n - 100);
    return &record.EnvFlags;
}

}  // namespace

bool GetOption(const PlayerRecord& record, int n) {
    std::size_t index = 0;
    const FixedText<201>* flags = FlagsOf(record, n, index);
    return flags != nullptr && flags->At(index) == 'Y';
}

void SetOption(PlayerRecord& record, int n, bool on) {
    std::size_t index = 0;
    FixedText<201>* flags = FlagsOf(record, n, index);
    if (flags != nullptr) flags->Set(index, on ? 'Y' : 'N');
}

void SetOptionValue(PlayerRecord& record, int n, int value) {
    SetOption(record, n, value == -1);
}

void PushOptionBit(std::int32_t& word, bool flag) {
    // Unsigned arithmetic: doubling a word that already uses 31 bits must not be undefined.
    const auto shifted = (static_cast<std::uint32_t>(word) << 1U) | (flag ? 1U : 0U);
    word = static_cast<std::int32_t>(shifted);
}

bool PopOptionBit(std::int32_t& optionBits) {
    const bool bit = optionBits % 2 != 0;
    optionBits /= 2;
    return bit;
}

}  // namespace ovanta
