/*
 * Converts the stack drills' options to and from a player's record: switches and radio groups
 * share one packed word, and the numbers have a field each. Loading unpacks the word first, since
 * the speed limits depend on its timer mode, and replaces or clamps numbers out of range. Packing
 * and unpacking must keep exactly opposite orders.
 */
#include "drills/StackDrillOptions.h"

#include <algorithm>

#include "engine/Options.h"

namespace ovanta {

namespace {

int OrDefault(int value, int fallback) {
    return value == 0 ? fallback : value;
}

// An outside value gets the fallback, not the nearest limit: 9 decks load as 6, not 8.
int InRangeOr(int value, int low, int high, int fallback) {
    return value < low || value > high ? fallback : value;
}

}  // namespace

std::int32_t PackStackDrillOptions(const StackDrillOptions& o) {
    std::int32_t word = 0;
    // The last flag pushed ends in bit 0, so NoAnimation is bit 0 and RandomLocations bit 15.
    // Standing, Cut Practice, timer mode 0 and no segments, with the other switches off, give 128
    // + 64 + 8 + 8192 = 8392. A new flag in the middle would shift the meaning of stored words.
    const bool flags[16] = {o.RandomLocations,
                            o.Layout == StackLayoutChoice::Random,
                            !o.BySegment,
                            o.BySegment,
                            o.AddOne,
                            o.FromBottom,
                            o.Layout == StackLayoutChoice::FlatVertical,
                            o.Layout == StackLayoutChoice::FlatHorizontal,
                            o.Layout == StackLayoutChoice::Standing,
                            o.Drill == StackDrillKind::CutPractice,
                            o.Drill == StackDrillKind::OtherCut,
                            o.Drill == StackDrillKind::Nicknames,
                            o.TimerMode == 0,
                            o.TimerMode == 1,
                            o.TimerMode == 2,
                            o.NoAnimation};
    for (bool flag : flags)
        PushOptionBit(word, flag);
    return word;
}

StackDrillOptions UnpackStackDrillOptions(std::int32_t word) {
    StackDrillOptions o;
    // Packing sets one of the two BySegment bits in every case, so it cannot produce 0; that value
    // is free to mean that no options were stored.
    if (word == 0) {
        o.Layout = StackLayoutChoice::FlatVertical;
        return o;
    }
    // Popped from bit 0 upwards: a radio button switched on later wins its group.
    if (PopOptionBit(word)) o.NoAnimation = true;
    if (PopOptionBit(word)) o.TimerMode = 2;
    if (PopOptionBit(word)) o.TimerMode = 1;
    if (PopOptionBit(word)) o.TimerMode = 0;
    if (PopOptionBit(word)) o.Drill = StackDrillKind::Nicknames;
    if (PopOptionBit(word)) o.Drill = StackDrillKind::OtherCut;
    if (PopOptionBit(word)) o.Drill = StackDrillKind::CutPractice;
    // With bits 7 and 9 both set, the layout becomes Standing here and ends as FlatVertical two
    // lines down.
    if (PopOptionBit(word)) o.Layout = StackLayoutChoice::Standing;
    if (PopOptionBit(word)) o.Layout = StackLayoutChoice::FlatHorizontal;
    if (PopOptionBit(word)) o.Layout = StackLayoutChoice::FlatVertical;
    if (PopOptionBit(word)) o.FromBottom = true;
    if (PopOptionBit(word)) o.AddOne = true;
    if (PopOptionBit(word)) o.BySegment = true;
    if (PopOptionBit(word)) o.BySegment = false;
    if (PopOptionBit(word)) o.Layout = StackLayoutChoice::Random;
    if (PopOptionBit(word)) o.RandomLocations = true;
    return o;
}

int StackSpeedMinimum(int timerMode) {
    return timerMode == 0 ? 5 : 10;
}

int StackSpeedMaximum(int timerMode) {
    return timerMode == 0 ? 100 : 1000;
}

StackDrillOptions LoadStackDrillOptions(const PlayerRecord& record) {
    StackDrillOptions o = UnpackStackDrillOptions(record.TrackDrillOptions);
    const auto& s = record.DrillSettings;
    o.Decks = InRangeOr(s.Track1, 1, 8, 6);
    // A stored 0 is replaced before clamping, so it gives 50 and not the minimum. A stored 400
    // loads as 100 in timer mode 0 and stays 400 in the other modes.
    o.Speed =
        std::clamp(OrDefault(s.Track2, 50), StackSpeedMinimum(o.TimerMode), StackSpeedMaximum(o.TimerMode));
    o.SegmentSize = std::clamp(OrDefault(s.Track3, 13), 6, 52);
    o.Tolerance = std::clamp(OrDefault(s.Track4, 6), 0, 10);
    o.Rounds = OrDefault(s.Track5, 25);
    o.Thickness = InRangeOr(s.Track6, 1, 25, 11);
    return o;
}

void StoreStackDrillOptions(const StackDrillOptions& o, PlayerRecord& record) {
    record.TrackDrillOptions = PackStackDrillOptions(o);
    auto& s = record.DrillSettings;
    s.Track1 = static_cast<std::int16_t>(std::clamp(o.Decks, 1, 8));
    // The range here ignores the timer mode; the limits of the mode are applied on loading, where
    // a stored 3 becomes 5 or 10.
    s.Track2 = static_cast<std::int16_t>(std::clamp(o.Speed, 1, 1000));
    s.Track3 = static_cast<std::int16_t>(std::clamp(o.SegmentSize, 6, 52));
    s.Track4 = static_cast<std::int16_t>(std::clamp(o.Tolerance, 0, 10));
    // Limited just to what 16 bits hold, so the cast keeps the value: 40000 is stored as 32767.
    s.Track5 = static_cast<std::int16_t>(std::clamp(o.Rounds, -32768, 32767));
    s.Track6 = static_cast<std::int16_t>(std::clamp(o.Thickness, 1, 25));
}

// Tells which options apply to a drill: segments to Cut Practice, the animation switch to the
// other player's cut, and the cut options to both but not to Nicknames.
StackDrillEnabling EnablingFor(StackDrillKind drill) {
    StackDrillEnabling e;
    e.BySegment = drill == StackDrillKind::CutPractice;
    e.CutOptions = drill != StackDrillKind::Nicknames;
    e.NoAnimation = drill == StackDrillKind::OtherCut;
    return e;
}

}  // namespace ovanta
