/*
 * Turns the option page of the full-table drills into one bit word and four small numbers in the
 * player's record, and back. Packing pushes one bit per button; unpacking has to pop the groups in
 * exactly the reverse order, so a change on one side needs the same change on the other. In the
 * numbers zero marks a value that was not stored, and loading puts a default in its place.
 */
#include "drills/FullDrillOptions.h"

#include <algorithm>

#include "engine/Options.h"

namespace ovanta {

namespace {

// The "Drills" buttons in push order; the load pops them the other way round.
constexpr std::array<int, 8> kDrillsPushed = {11, 10, 9, 8, 7, 3, 2, 1};

int StoredOr(int stored, int whenZero, int low, int high) {
    return stored == 0 ? whenZero : std::clamp(stored, low, high);
}

// A clear bit leaves choice alone, and the last set bit popped wins. TimerMode 1 is pushed as 0,
// 1, 0; popping from 2 with step -1 meets the set bit at i = 1 and gives 2 - 1 = 1.
void PopGroup(std::int32_t& bits, int& choice, int firstPopped, int step, int count) {
    for (int i = 0; i < count; ++i)
        if (PopOptionBit(bits)) choice = firstPopped + i * step;
}

}  // namespace

std::int32_t PackFullOptions(const FullDrillOptions& o) {
    std::int32_t w = 0;
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w, o.Hands == i);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w, o.Bias == i);
    PushOptionBit(w, o.TwoCounts);
    // A Drill outside this list sets no bit, so it loads as the default drill.
    for (int d : kDrillsPushed)
        PushOptionBit(w, o.Drill == d);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w, o.Accuracy == i);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w, o.DealUntil == i);
    for (int i = 0; i < 3; ++i)
        PushOptionBit(w, o.TimerMode == i);
    return w;
}

FullDrillOptions UnpackFullOptions(std::int32_t bits, FullDrillOptions o) {
    PopGroup(bits, o.TimerMode, 2, -1, 3);
    PopGroup(bits, o.DealUntil, 2, -1, 3);
    PopGroup(bits, o.Accuracy, 2, -1, 3);
    for (auto it = kDrillsPushed.rbegin(); it != kDrillsPushed.rend(); ++it)
        if (PopOptionBit(bits)) o.Drill = *it;
    if (PopOptionBit(bits)) o.TwoCounts = true;
    PopGroup(bits, o.Bias, 2, -1, 3);
    PopGroup(bits, o.Hands, 2, -1, 3);
    return o;
}

FullDrillOptions LoadFullOptions(const PlayerRecord& record) {
    FullDrillOptions o = UnpackFullOptions(record.FullOptions);
    o.FlashSpeed = StoredOr(record.DrillSettings.Full1, 50, 1, 400);
    o.Decks = StoredOr(record.DrillSettings.Full2, 4, 1, 8);
    o.TestSpeed = StoredOr(record.DrillSettings.Full3, 60, 5, 400);
    o.ScatterCount = StoredOr(record.DrillSettings.Full4, 10, 5, 20);
    return o;
}

void StoreFullOptions(const FullDrillOptions& o, PlayerRecord& record) {
    record.FullOptions = PackFullOptions(o);
    // The lower bounds are above zero, so a value written here can't be taken for an unset one.
    record.DrillSettings.Full1 = static_cast<std::int16_t>(std::clamp(o.FlashSpeed, 1, 400));
    record.DrillSettings.Full2 = static_cast<std::int16_t>(std::clamp(o.Decks, 1, 8));
    record.DrillSettings.Full3 = static_cast<std::int16_t>(std::clamp(o.TestSpeed, 5, 400));
    record.DrillSettings.Full4 = static_cast<std::int16_t>(std::clamp(o.ScatterCount, 5, 20));
}

}  // namespace ovanta
