/*
 * Decodes the two shuffle layouts into one ShuffleRecord and words its steps for display.
 * ReadShuffleBytes tells the layouts apart by length alone and sends the older one through
 * ConvertOldShuffle, so later code meets just the 200-slot form. DescribeStep reads a slot
 * together with the KeepGrab flag of the slot before it, because a kept grab takes the place of a
 * pile in the next step's text.
 */
#include "engine/ShuffleRecord.h"

#include <cstdlib>

namespace ovanta {

static_assert(ShuffleRecord::kSize == 6080);
// 5 columns of 200 steps at 2 bytes each, which fills the record from offset 3930 to 5930.
static_assert(codec::EncodedSizeOf<decltype(ShuffleRecord::RiffleDrop)>::value == 2000);

std::string DescribeStep(const ShuffleRecord& r, int s) {
    if (s < 1 || s > ShuffleRecord::kSlots) return {};
    using R = ShuffleRecord;
    const std::string unit = R::At(r.ByCards, s) != 0 ? " cards" : "%";
    const bool previousKept = s > 1 && R::At(r.KeepGrab, s - 1) == -1;
    // A riffle heeds a kept grab from slot 1 on, but top, bottom and plug need the step to be at
    // least 3. With KeepGrab -1 in slot 1, an 'R' in slot 2 reads "RIFFLE grab and pile", while a
    // 'T' there still names both piles.
    const bool laterKept = s >= 3 && previousKept;
    const auto n = [](int v) { return std::to_string(v); };
    const std::string from = n(R::At(r.FromPile, s));
    const std::string to = n(R::At(r.ToPile, s));
    const std::string amount = n(R::At(r.Amount, s));
    switch (r.Type(s)) {
        case 'G':
            if (R::At(r.KeepGrab, s) == -1) return "GRAB " + amount + unit + " from pile " + from;
            return "GRAB " + amount + unit + " from pile " + from + " to " + to;
        case 'R':
            if (previousKept) return "RIFFLE grab and pile " + to;
            return "RIFFLE pile " + from + " and pile " + to;
        case '&':
            return "RIFFLE & RESTACK " + n(R::At(r.GrabPairs, s)) + " Grabs ";
        case 'L':
            // The stored count may be negative for this type; only its size is shown.
            return "STEPLADDER " + n(std::abs(R::At(r.GrabPairs, s))) + " Grabs ";
        case 'T':
            if (laterKept) return "TOP grab on pile " + to;
            return "TOP pile " + from + " on pile " + to;
        case 'B':
            if (laterKept) return "BOTTOM grab under pile " + to;
            return "BOTTOM pile " + from + " under pile " + to;
        case 'P':
            if (laterKept) return "PLUG grab " + amount + unit + " into pile " + to;
            return "PLUG pile " + from + " " + amount + unit + " into " + to;
        case 'S':
            return "STRIP  pile " + from;
        case 'Z':
            return "START ";
        case 'M':
            return "MOVE pile " + from;
        default:
            return {};
    }
}

ShuffleRecord ConvertOldShuffle(const ShuffleRecordOld& old) {
    ShuffleRecord r{};
    r.LegacyText = old.LegacyText;
    const auto copy = [](const ShuffleRecordOld::Steps& from, ShuffleRecord::Steps& to) {
        for (std::size_t i = 0; i < from.size(); ++i)
            to[i] = from[i];
    };
    copy(old.FromPile, r.FromPile);
    copy(old.ToPile, r.ToPile);
    copy(old.ByCards, r.ByCards);
    copy(old.Amount, r.Amount);
    copy(old.GrabPlusMinus, r.GrabPlusMinus);
    copy(old.GrabPairs, r.GrabPairs);
    copy(old.PlusMinus, r.PlusMinus);
    copy(old.Amount2, r.Amount2);
    copy(old.KeepGrab, r.KeepGrab);
    for (std::size_t i = 0; i < ShuffleRecordOld::kSlots; ++i)
        r.StepType.bytes[i] = old.StepType.bytes[i];
    r.ShuffleName = old.ShuffleName;
    // Goes column by column because a column grew from 80 to 200 steps. Copied as one block, the
    // old column 1 would land in slots 81 to 160 of column 0.
    for (std::size_t c = 0; c < 5; ++c)
        copy(old.RiffleDrop[c], r.RiffleDrop[c]);
    return r;
}

std::optional<ShuffleRecord> ReadShuffleBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() == ShuffleRecord::kSize) return DecodeRecord<ShuffleRecord>(bytes);
    if (bytes.size() == ShuffleRecordOld::kSize)
        return ConvertOldShuffle(DecodeRecord<ShuffleRecordOld>(bytes));
    return std::nullopt;
}

}  // namespace ovanta
