/*
 * Sets the numbering, file names and name fields of user strategy files, working on values and
 * record bytes in memory without touching the disk. For a rename, RenameTargetFor describes the
 * file and its name field, and NameInRecord and WriteNameIntoRecord then use that same target on
 * the bytes the caller supplies.
 */
#include "strategies/UserStrategyFiles.h"

#include <algorithm>

#include "base/Cp1252.h"

namespace ovanta {

std::optional<int> NextUserStrategyNumber(int counter, const std::function<bool(int)>& taken) {
    int number = counter;
    // Counter 0 starts at 1000, and 19999 wraps to 2000, not 1000. The 19001 tries are enough to
    // go once round from any start.
    for (int tries = 0; tries <= kLastNewStrategy - kFirstNewStrategy + 1; ++tries) {
        ++number;
        if (number < kFirstNewStrategy) number = kFirstNewStrategy;
        if (number > kLastNewStrategy) number = kWrappedNewStrategy;
        if (!taken(number)) return number;
    }
    return std::nullopt;
}

std::string ImportFileName(int spinValue) {
    // Values outside 1 to 10 are pulled to the nearer end, so 0 gives "US8.bin".
    return "US" + std::to_string(std::clamp(spinValue, 1, 10) + 7) + ".bin";
}

void ConvertImportedRecord(PlayStrategyRecord& record) {
    constexpr int kSplitKind = 0;
    for (int v = 0; v < PlayStrategyRecord::kVariants; ++v)
        for (int c = 0; c < PlayStrategyRecord::kSide; ++c)
            for (int r = 0; r < PlayStrategyRecord::kSide; ++r) {
                const int value = record.VariantCell(v, kSplitKind, c, r);
                // 31001 becomes -31999 and 31999 becomes -31001. Both fit 16 bits and, being
                // negative, are left alone by a second run.
                if (value > 31000 && value < 32000)
                    record.SetVariantCell(v, kSplitKind, c, r, static_cast<std::int16_t>(value - 63000));
            }
}

std::optional<RenameTarget> RenameTargetFor(RenameKind kind, std::string_view number) {
    // Six characters allow a sign and five digits, and keep stoi well within range.
    if (number.empty() || number.size() > 6) return std::nullopt;
    const bool negative = number.front() == '-';
    const std::string_view digits = negative ? number.substr(1) : number;
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = std::stoi(std::string(digits));
    if (value > 32767) return std::nullopt;
    // Rebuilt from the parsed number, never from the key's text.
    const std::string n = std::to_string(value);
    switch (kind) {
        case RenameKind::BetStrategy:
            if (negative) return std::nullopt;
            return RenameTarget{"dazazu" + n + ".ov", 5007, 12, 26, false};
        case RenameKind::PlayStrategy:
            // The minus here selects a count-by-inference file, "-12" giving "USC12.dat", whereas
            // in the tree it marks a generator strategy.
            if (negative) return RenameTarget{"USC" + n + ".dat", 1002, 562, 40, false};
            return RenameTarget{"USP" + n + ".dat", PlayStrategyRecord::kSize, 0, 30, false};
        case RenameKind::Shuffle:
            if (negative) return std::nullopt;
            return RenameTarget{"USH" + n + ".dat", 6080, 3880, 50, true};
    }
    return std::nullopt;
}

bool WriteNameIntoRecord(std::string& recordBytes, const RenameTarget& target, std::string_view utf8Name) {
    if (recordBytes.size() < target.NameOffset + target.NameWidth) return false;
    // Converted before cutting, so the width counts one byte per character and no UTF-8 sequence
    // is split.
    std::string name = Utf8ToCp1252(utf8Name);
    if (target.Trim) {
        const auto first = name.find_first_not_of(' ');
        name = first == std::string::npos ? std::string()
                                          : name.substr(first, name.find_last_not_of(' ') - first + 1);
    }
    // Always filling the full width overwrites what remains of a longer old name and leaves the
    // record's length unchanged.
    name.resize(target.NameWidth, ' ');
    std::copy(name.begin(), name.end(), recordBytes.begin() + static_cast<std::ptrdiff_t>(target.NameOffset));
    return true;
}

std::string NameInRecord(const std::string& recordBytes, const RenameTarget& target) {
    if (recordBytes.size() < target.NameOffset + target.NameWidth) return {};
    return Cp1252ToUtf8(std::string_view(recordBytes).substr(target.NameOffset, target.NameWidth));
}

}  // namespace ovanta
