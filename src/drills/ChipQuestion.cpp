/*
 * Supplies the chip drill's data work as free functions that keep no state between calls. Options
 * travel between a packed word plus five record fields and ChipDrillOptions, with loading filling
 * in defaults and limits. DrawChipQuestion turns the options and picture size into placed chips
 * and their running total, and JudgeChipAnswer later compares typed text with that total. Packing
 * and unpacking must change together, since the word has meaning only through the order of its
 * bits.
 */
#include "drills/ChipQuestion.h"

#include <algorithm>
#include <cmath>

#include "base/NumberParse.h"
#include "base/Rounding.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

int Round(double x) {
    return static_cast<int>(RoundHalfEven(x));
}

}  // namespace

bool ChipDrillOptions::AnySize() const {
    // Slot 0 is skipped because it stands for no chip size.
    return std::any_of(Sizes.begin() + 1, Sizes.end(), [](bool b) { return b; });
}

// The first bit pushed ends up highest. Sizes $1 and $5 with TimerMode 0, Testing 0 and no mixing
// give 110000 100 100 0, which is 0x1848.
std::int32_t PackChipOptions(const ChipDrillOptions& o) {
    std::int32_t w = 0;
    for (int i = 1; i <= 6; ++i)
        PushOptionBit(w, o.Sizes[static_cast<std::size_t>(i)]);
    for (int i = 0; i <= 2; ++i)
        PushOptionBit(w, o.TimerMode == i);
    for (int i = 0; i <= 2; ++i)
        PushOptionBit(w, o.Testing == i);
    PushOptionBit(w, o.Mixed);
    return w;
}

ChipDrillOptions UnpackChipOptions(std::int32_t word) {
    ChipDrillOptions o;
    // Higher bits are dropped before the zero test, so 0x2000 also yields the new player's page,
    // with $1 to $500 checked and $1,000 clear.
    word &= 0x1FFF;
    if (word == 0) {
        for (int i = 1; i <= 5; ++i)
            o.Sizes[static_cast<std::size_t>(i)] = true;
        return o;
    }
    std::int32_t bits = word;
    // Bits come off in the reverse of the packing order. If a group has several bits set, the
    // lowest index wins because it is assigned last.
    if (PopOptionBit(bits)) o.Mixed = true;
    for (int i = 2; i >= 0; --i)
        if (PopOptionBit(bits)) o.Testing = i;
    for (int i = 2; i >= 0; --i)
        if (PopOptionBit(bits)) o.TimerMode = i;
    for (int i = 6; i >= 1; --i)
        if (PopOptionBit(bits)) o.Sizes[static_cast<std::size_t>(i)] = true;
    return o;
}

int ChipSpeedInRange(int speed, int timerMode) {
    return timerMode == 0 ? std::clamp(speed, 5, 200) : std::clamp(speed, 10, 1000);
}

ChipDrillOptions LoadChipOptions(const PlayerRecord& record) {
    ChipDrillOptions o = UnpackChipOptions(record.ChipOptions);
    const auto& s = record.DrillSettings;
    o.TestCount = s.Chips1 < 2 ? 50 : s.Chips1;
    // "Auto" keeps the bar's first range (1 to 200) until a timer button is clicked.
    const int speed = s.Chips2 == 0 ? 50 : s.Chips2;
    // A stored Auto speed of 3 therefore loads as 3, while ChipSpeedInRange, used when the run
    // starts, raises it to 5.
    o.Speed = o.TimerMode == 0 ? std::clamp(speed, 1, 200) : ChipSpeedInRange(speed, o.TimerMode);
    o.TopEnd = s.Chips3;
    o.Tolerance = s.Chips4;
    o.MaxHeight = s.Chips5 == 0 ? 12 : std::clamp<int>(s.Chips5, 1, kChipMaxHeightLimit);
    return o;
}

void StoreChipOptions(const ChipDrillOptions& o, PlayerRecord& record) {
    record.ChipOptions = PackChipOptions(o);
    auto& s = record.DrillSettings;
    s.Chips1 = ClampTo16(o.TestCount);
    s.Chips2 = ClampTo16(o.Speed);
    s.Chips3 = o.TopEnd;
    s.Chips4 = o.Tolerance;
    // The lower limit of 1 matters on reload, where a stored 0 would be read as the default of 12.
    s.Chips5 = static_cast<std::int16_t>(std::clamp(o.MaxHeight, 1, kChipMaxHeightLimit));
}

std::optional<std::int16_t> TypedSetting16(std::string_view text) {
    const std::optional<double> v = ParseNumber<double>(text);
    if (!v) return std::nullopt;
    // The first clamp bounds huge input before it is rounded and narrowed. For example, 2.5
    // becomes 2 and 70000 becomes 32767.
    return ClampTo16(RoundHalfEven(std::clamp(*v, -1e15, 1e15)));
}

std::optional<std::int32_t> TypedSetting32(std::string_view text) {
    const std::optional<double> v = ParseNumber<double>(text);
    if (!v) return std::nullopt;
    return ClampTo32(RoundHalfEven(std::clamp(*v, -1e15, 1e15)));
}

ChipQuestion DrawChipQuestion(const ChipDrillOptions& o, const ChipPicture& p, RandomEngine& random) {
    ChipQuestion q;
    if (!o.AnySize()) {
        q.Impossible = true;
        return q;
    }
    const int maxHeight = std::clamp(o.MaxHeight, 1, kChipMaxHeightLimit);
    const int chipH = p.ChipHeight;
    const int step = std::max(1, p.ChipStep);
    int passes = 0;
    // The count is tested between whole passes over the sizes, so a question can hold well over 10
    // chips.
    while (q.Chips.size() < 10) {
        int base = Round(p.Height / 4.0 - 7 - chipH);
        for (int d = 1; d <= 6; ++d) {
            if (!o.Sizes[static_cast<std::size_t>(d)]) continue;
            int stacks = 1;
            // Three draws, each adding a stack about half the time, give 1 to 4 stacks.
            for (int i = 0; i < 3; ++i)
                if (random.Rnd() > 0.5) ++stacks;
            for (int s = 0; s < stacks; ++s) {
                const int x = Round(random.Rnd() * (p.Width - 20 - p.ChipWidth) + 10);
                // The base line moves down by 0.7 of a chip for each stack and carries on across
                // sizes within a pass. At height 400 and chip height 50 it starts at 43, so the
                // first stack gets 78.
                base = Round(base + 0.7 * chipH);
                int h = Round(maxHeight * random.Rnd() + 1);
                // About half of the tall stacks are halved: with maxHeight 12, a 9 becomes 4, as
                // 4.5 rounds to even.
                if (random.Rnd() > 0.5 && h > maxHeight / 2.0) h = Round(h / 2.0);
                // Every chip counted lies in the picture: a stack that would leave it sits on the
                // nearest base line inside.
                const int lowest = h * step;
                const int highest = p.Height - chipH + step;
                // For 5 chips, step 6, height 400 and chip height 50, the base is kept within 30
                // to 356, so the top chip starts no higher than 0 and the bottom one no lower than
                // 350. The clamp is skipped when the limits cross, because std::clamp needs them
                // in order.
                const int stackBase = lowest <= highest ? std::clamp(base, lowest, highest) : lowest;
                for (int j = 1; j <= h; ++j) {
                    // The top chip shows layer 0; below it, a draw of 0.9 rounds to 3 and is held
                    // to 2.
                    const int layer = j == h ? 0 : std::min(2, Round(3 * random.Rnd()));
                    int face = d;
                    if (o.Mixed) {
                        // Redraws until a checked size comes up. The early AnySize return
                        // guarantees there is one; without it this loop could not end.
                        do {
                            face = std::min(6, Round(6 * random.Rnd() + 1));
                        } while (!o.Sizes[static_cast<std::size_t>(face)]);
                    }
                    q.Chips.push_back({x, stackBase - j * step, face, layer});
                    q.Total += kChipValues[static_cast<std::size_t>(face)];
                }
            }
        }
        // With maxHeight 1 a halved stack rounds to 0 chips, so a pass may add nothing; the pass
        // limit bounds such a run of draws.
        if (++passes > 200 && q.Chips.size() < 10) {
            q.Impossible = true;
            return q;
        }
    }
    return q;
}

ChipVerdict JudgeChipAnswer(std::string_view text, std::int64_t total, std::int32_t tolerance) {
    const std::optional<double> typed = ParseNumber<double>(text);
    if (!typed || std::fabs(*typed) > 2147483647.0) return ChipVerdict::Wrong;
    if (RoundHalfEven(*typed) == total) return ChipVerdict::Right;
    const double a = static_cast<float>(*typed);
    const double t = tolerance;
    const auto T = static_cast<double>(total);
    // The band is taken around the typed number, not the total. For a total of 100 and 10 percent,
    // 91 passes (100.1 and 81.9) but 90 fails, since 99 is not above 100. A tolerance of 0 can
    // never give Near.
    if (a * (1 + t / 100) > T && a * (1 - t / 100) < T) return ChipVerdict::Near;
    return ChipVerdict::Wrong;
}

}  // namespace ovanta
