/*
 * Converts drill options between the page's values, the packed words and numbers of the player's
 * record, and the text typed under a bar. Loading unpacks the two words and then reads the plain
 * numbers; storing does the reverse, and both directions clamp the numbers. Packing and unpacking
 * share one bit order, so a control added or moved in PackCountOptions must be mirrored in
 * UnpackCountOptions, or the controls popped after it read the wrong bits.
 */
#include "drills/DrillOptions.h"

#include <algorithm>
#include <cmath>

#include "base/NumberParse.h"
#include "base/Rounding.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

constexpr std::array<int, 5> kSideRanksPushed = {9, 8, 7, 2, 1};

// Zero counts as not set and gives the default; other values are clamped. With 184, 4 and 200, a
// stored 0 gives 184, 3 gives 4 and 250 gives 200.
int StoredOr(int stored, int whenZero, int low, int high) {
    return stored == 0 ? whenZero : std::clamp(stored, low, high);
}

// Pops count bits for the buttons first..last of one group (first popped first); a set bit
// chooses the button, so the last set one wins.
void PopGroup(std::int32_t& bits, int& choice, int firstPopped, int step, int count) {
    for (int i = 0; i < count; ++i)
        if (PopOptionBit(bits)) choice = firstPopped + i * step;
}

}  // namespace

// Each radio group takes one bit per button, not a number, so Word1 holds 17 bits and Word2 holds
// 29. The order of the pushes is the storage format: changing it alters the meaning of words
// already saved.
CountOptionWords PackCountOptions(const CountDrillOptions& o) {
    CountOptionWords w;
    // Word 2: side cards, bias, two counts, drills 15 down to 1, cards mode.
    for (int rank : kSideRanksPushed)
        PushOptionBit(w.Word2, o.SideCards[rank]);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w.Word2, o.Bias == i);
    PushOptionBit(w.Word2, o.TwoCounts);
    for (int i = 3; i >= 0; --i)
        PushOptionBit(w.Word2, o.Resolution == i);
    // Pushed from high to low, unlike the bias and cards mode groups, which is why the unpacking
    // counts this group up from 1. Drill 0 has its bit in Word1.
    for (int i = 11; i >= 1; --i)
        PushOptionBit(w.Word2, o.Drill == i);
    for (int i = 0; i < 5; ++i)
        PushOptionBit(w.Word2, o.CardsMode == i);
    // Word 1: quick count, orientation, accuracy, placement, deal until, timer mode.
    PushOptionBit(w.Word1, o.Drill == 0);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w.Word1, o.Orientation == i);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w.Word1, o.Accuracy == i);
    for (int i = 0; i < 4; ++i)
        PushOptionBit(w.Word1, o.Placement == i);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w.Word1, o.DealUntil == i);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w.Word1, o.TimerMode == i);
    return w;
}

// Pops in exact reverse of the pushes: a group pushed 0 to 4 comes back as 4 down to 0. TwoCounts
// and SideCards are just switched on here, so a true in the base options stays true even where the
// bit is clear.
CountDrillOptions UnpackCountOptions(const CountOptionWords& words, CountDrillOptions o) {
    std::int32_t bits = words.Word1;
    PopGroup(bits, o.TimerMode, 2, -1, 3);
    PopGroup(bits, o.DealUntil, 2, -1, 3);
    PopGroup(bits, o.Placement, 3, -1, 4);
    PopGroup(bits, o.Accuracy, 2, -1, 3);
    PopGroup(bits, o.Orientation, 2, -1, 3);
    if (PopOptionBit(bits)) o.Drill = 0;

    bits = words.Word2;
    PopGroup(bits, o.CardsMode, 4, -1, 5);
    // Runs after Word1's drill 0 bit, so a bit set here overrides it; with none set the 0 stands.
    PopGroup(bits, o.Drill, 1, 1, 11);
    PopGroup(bits, o.Resolution, 0, 1, 4);
    if (PopOptionBit(bits)) o.TwoCounts = true;
    PopGroup(bits, o.Bias, 2, -1, 3);
    for (auto it = kSideRanksPushed.rbegin(); it != kSideRanksPushed.rend(); ++it)
        if (PopOptionBit(bits)) o.SideCards[*it] = true;
    return o;
}

CountDrillOptions LoadCountOptions(const PlayerRecord& record) {
    CountDrillOptions o = UnpackCountOptions({record.CountOptions1, record.CountOptions2});
    // The record's counters do not follow the page's order: Count3 holds the decks and Count2 the
    // test speed. StoreCountOptions uses the same crossing.
    o.DealSpeed = StoredOr(record.DrillSettings.Count1, 184, 4, 200);
    o.Decks = StoredOr(record.DrillSettings.Count3, 4, 1, 8);
    o.TestSpeed = StoredOr(record.DrillSettings.Count2, 10, 5, 400);
    return o;
}

void StoreCountOptions(const CountDrillOptions& o, PlayerRecord& record) {
    const CountOptionWords w = PackCountOptions(o);
    record.CountOptions1 = w.Word1;
    record.CountOptions2 = w.Word2;
    record.DrillSettings.Count1 = static_cast<std::int16_t>(std::clamp(o.DealSpeed, 4, 200));
    record.DrillSettings.Count3 = static_cast<std::int16_t>(std::clamp(o.Decks, 1, 8));
    record.DrillSettings.Count2 = static_cast<std::int16_t>(std::clamp(o.TestSpeed, 5, 400));
}

// A higher value means a longer wait: 4 gives 0.1 seconds, 184 gives 1 and 200 gives 5.
double DealIntervalSeconds(int dealSpeed) {
    return 20.0 / (204 - std::clamp(dealSpeed, 4, 200));
}

std::optional<int> TypedBarValue(std::string_view text, DrillBarUnit unit, int low, int high) {
    const std::optional<double> typed = ParseNumber<double>(text);
    if (!typed || !std::isfinite(*typed)) return std::nullopt;
    double value = *typed;
    switch (unit) {
        case DrillBarUnit::DealInterval:
            // No interval is 0 or below; a long one reads as the slowest speed.
            if (value <= 0) return std::nullopt;
            // Inverse of DealIntervalSeconds: 2 seconds gives 204 - 10 = 194. A tiny interval goes
            // far below zero and is caught by the clamp.
            value = 204.0 - 20.0 / value;
            break;
        case DrillBarUnit::Tenths:
            value *= 10.0;
            break;
        case DrillBarUnit::Whole:
            break;
    }
    // Clamping comes before the conversion to int, since a double outside int's range has no
    // defined result there.
    return static_cast<int>(
        RoundHalfEven(std::clamp(value, static_cast<double>(low), static_cast<double>(high))));
}

GeneralDrillOptions LoadGeneralDrillOptions(const PlayerRecord& record) {
    GeneralDrillOptions g;
    g.InputMode = std::clamp<int>(record.DrillInputMode, 0, 3);
    // The key count alone treats 0 as not set; for the other three fields 0 is a valid choice, so
    // they are just clamped.
    g.KeyCount = StoredOr(record.DrillKeyCount, 5, 3, 6);
    g.Countdown = std::clamp<std::int32_t>(record.DrillCountdown, 0, 5);
    g.RatingBalance = std::clamp<int>(record.RatingBalance, 0, 4);
    return g;
}

void StoreGeneralDrillOptions(const GeneralDrillOptions& g, PlayerRecord& record) {
    record.DrillInputMode = static_cast<std::int16_t>(std::clamp(g.InputMode, 0, 3));
    record.DrillKeyCount = static_cast<std::int16_t>(std::clamp(g.KeyCount, 3, 6));
    record.DrillCountdown = std::clamp(g.Countdown, 0, 5);
    record.RatingBalance = static_cast<std::int16_t>(std::clamp(g.RatingBalance, 0, 4));
}

}  // namespace ovanta
