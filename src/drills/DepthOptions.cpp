/*
 * Converts the option page's values to and from the player record and keeps them consistent with
 * one another. kBits fixes the layout of the option word: packing walks it forwards and unpacking
 * backwards, so both depend on its order. Loading unpacks the word first, then bounds each value
 * and ends in SetDepthDecks, which may refine the resolution. ChooseAccuracy and ChooseResolution
 * settle a conflict by adding decks, SetDepthDecks by refining the resolution.
 */
#include "drills/DepthOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/NumberParse.h"
#include "base/Rounding.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

// The buttons of the option word, first pushed (bit 21) first: group and value chosen.
enum Group { kShowAces, kResolution, kAccuracy, kDrill, kTimer, kPosition };
struct Bit {
    Group G;
    int Value;
};
// The order is the stored format: entry k, counted from 0, sits in bit 21 - k, so moving or
// inserting an entry changes the meaning of saved words. The default options set bits 21, 19, 16,
// 13, 4 and 1.
constexpr std::array<Bit, 22> kBits = {{
    {kShowAces, 0}, {kShowAces, 1}, {kResolution, 0}, {kResolution, 1}, {kResolution, 2}, {kAccuracy, 0},
    {kAccuracy, 1}, {kAccuracy, 2}, {kDrill, 0},      {kDrill, 1},      {kDrill, 2},      {kDrill, 3},
    {kDrill, 4},    {kDrill, 5},    {kDrill, 6},      {kDrill, 7},      {kDrill, 8},      {kTimer, 0},
    {kTimer, 1},    {kTimer, 2},    {kPosition, 0},   {kPosition, 1},
}};

int& Field(DepthDrillOptions& o, Group g) {
    switch (g) {
        case kShowAces:
            return o.ShowAces;
        case kResolution:
            return o.Resolution;
        case kAccuracy:
            return o.Accuracy;
        case kDrill:
            return o.SubDrill;
        case kTimer:
            return o.TimerMode;
        case kPosition:
            break;
    }
    return o.Position;
}

}  // namespace

bool IsAceDelta(int subDrill) {
    return subDrill >= static_cast<int>(DepthDrill::AcePlayDelta) &&
           subDrill <= static_cast<int>(DepthDrill::AceInsureTwin);
}

int UnitsPerDeck(int resolution) {
    switch (resolution) {
        case 1:
            return 2;
        case 2:
            return 4;
        default:
            return 1;
    }
}

std::int32_t PackDepthOptions(const DepthDrillOptions& options) {
    // A copy, because Field returns a writable reference. A value outside its group's entries
    // pushes only zeros, so unpacking leaves that group at its base.
    DepthDrillOptions o = options;
    std::int32_t word = 0;
    for (const Bit& b : kBits)
        PushOptionBit(word, Field(o, b.G) == b.Value);
    return word;
}

DepthDrillOptions UnpackDepthOptions(std::int32_t word, DepthDrillOptions base) {
    // Walks from bit 0 upwards, so within a group the entry with the higher bit is written last
    // and stays.
    for (auto it = kBits.rbegin(); it != kBits.rend(); ++it)
        if (PopOptionBit(word)) Field(base, it->G) = it->Value;
    return base;
}

int SpeedMinimum(int timerMode) {
    return timerMode == 0 ? 5 : 10;
}

int SpeedMaximum(int timerMode) {
    return timerMode == 0 ? 100 : 400;
}

bool AceDrillsOffered::Offers(int subDrill) const {
    switch (static_cast<DepthDrill>(subDrill)) {
        case DepthDrill::AcePlayDelta:
            return Play;
        case DepthDrill::AceBetDelta:
            return Bet;
        case DepthDrill::AceInsureDelta:
        case DepthDrill::AceInsureTwin:
            return Insure;
        default:
            return true;
    }
}

AceDrillsOffered OfferedAceDrills(int aceTag, int tenTag) {
    AceDrillsOffered o;
    // A counted ace rules out the bet drill, an uncounted one the play and insurance drills. A ten
    // tag of 0 rules out all three, as their labels are multiples of that tag.
    if (aceTag != 0)
        o.Bet = false;
    else
        o.Play = o.Insure = false;
    if (tenTag == 0) o.Play = o.Bet = o.Insure = false;
    return o;
}

DepthDrillOptions LoadDepthOptions(const PlayerRecord& record, const AceDrillsOffered& offered) {
    DepthDrillOptions o = UnpackDepthOptions(record.DepthOptions);
    o.SubDrill = std::clamp(o.SubDrill, 0, kDepthDrillCount - 1);
    if (!offered.Offers(o.SubDrill)) o.SubDrill = static_cast<int>(DepthDrill::DecksLeft);
    const int decks = record.DrillSettings.Depth1;
    // Zero gives the default instead of the nearest limit: 0 decks becomes 4, not 1.
    o.Decks = decks == 0 ? 4 : std::clamp<int>(decks, 1, 8);
    const int speed = record.DrillSettings.Depth2;
    // Depends on o.TimerMode, so the word must be unpacked first: a stored 300 stays in a count
    // mode but becomes 100 in Auto.
    o.Speed = speed == 0 ? 10 : std::clamp(speed, SpeedMinimum(o.TimerMode), SpeedMaximum(o.TimerMode));
    const int rounds = record.DrillSettings.Depth3;
    o.AutoRounds = rounds <= 0 ? 50 : rounds;
    // The decks bar's change runs at load, so the resolution always allows three answers.
    SetDepthDecks(o, o.Decks);
    return o;
}

void StoreDepthOptions(const DepthDrillOptions& options, PlayerRecord& record) {
    record.DepthOptions = PackDepthOptions(options);
    record.DrillSettings.Depth1 = static_cast<std::int16_t>(std::clamp(options.Decks, 1, 8));
    // 5..400 spans both speed ranges; the mode's narrower range is applied on loading.
    record.DrillSettings.Depth2 = static_cast<std::int16_t>(std::clamp(options.Speed, 5, 400));
    record.DrillSettings.Depth3 = static_cast<std::int16_t>(std::clamp(options.AutoRounds, 1, 32767));
}

void ChooseAccuracy(DepthDrillOptions& options, int accuracy) {
    options.Accuracy = std::clamp(accuracy, 0, 2);
    if (options.Accuracy == 0 && options.Decks == 1) SetDepthDecks(options, 2);
}

void ChooseResolution(DepthDrillOptions& options, int resolution) {
    options.Resolution = std::clamp(resolution, 0, 2);
    // Three decks is the fewest that SetDepthDecks leaves at resolution 0; with two it would
    // switch straight back to 1.
    if (options.Resolution == 0 && options.Decks <= 2) SetDepthDecks(options, 3);
    if (options.Resolution == 1 && options.Decks == 1) SetDepthDecks(options, 2);
}

void SetDepthDecks(DepthDrillOptions& options, int decks) {
    options.Decks = std::clamp(decks, 1, 8);
    if (options.Decks == 2 && options.Resolution == 0) options.Resolution = 1;
    if (options.Decks == 1 && options.Resolution != 2) options.Resolution = 2;
}

void ChooseTimerMode(DepthDrillOptions& options, int mode) {
    options.TimerMode = std::clamp(mode, 0, 2);
    options.Speed =
        std::clamp(options.Speed, SpeedMinimum(options.TimerMode), SpeedMaximum(options.TimerMode));
}

AutoBoxReading ReadAutoBox(std::string_view text) {
    AutoBoxReading r;
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        r.Numeric = true;
        return r;
    }
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value || !std::isfinite(*value)) return r;
    r.Numeric = true;
    // Clamped before the conversion to int, which a double such as 1e20 would not fit; 0.2 gives
    // 1.
    r.Rounds = static_cast<int>(RoundHalfEven(std::clamp(*value, 1.0, 32767.0)));
    return r;
}

}  // namespace ovanta
