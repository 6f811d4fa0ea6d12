#pragma once

#include <cstdint>
#include <string_view>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The discard tray drills' sub-drills, by the index of their buttons (also the statistics row).
enum class DepthDrill : int {
    DecksLeft = 0,
    HalfDecksLeft = 1,
    AcesLeftNorm = 2,
    AcesDealtNorm = 3,
    AcePlayDelta = 4,
    AceBetDelta = 5,
    AceInsureDelta = 6,
    AceInsureTwin = 7,  // hidden, asks like "Ace Insure Delta"
    QuarterDecksLeft = 8,
};
inline constexpr int kDepthDrillCount = 9;

bool IsAceDelta(int subDrill);

enum class DepthResolution : int { FullDeck = 0, HalfDeck = 1, Quarter = 2 };
// Units per deck: 1, 2 or 4.
int UnitsPerDeck(int resolution);

// The option page as values.
struct DepthDrillOptions {
    int SubDrill = 0;     // DepthDrill
    int Accuracy = 0;     // 0 "Exact", 1 one step either side, 2 two steps
    int Resolution = 0;   // DepthResolution
    int ShowAces = 0;     // 0 "Dealt", 1 "Remaining"
    int TimerMode = 0;    // 0 "Auto", 1 "Count Down", 2 "Count Up"
    int Position = 0;     // 0 "Frozen", 1 "Random"
    int Decks = 4;        // 1..8
    int Speed = 10;       // tenths of a second per question in Auto (5..100), else alarm seconds (10..400)
    int AutoRounds = 50;  // questions of an Auto run

    bool operator==(const DepthDrillOptions&) const = default;
};

// The 22-bit option word: "Dealt" in bit 21 down to "Random" in bit 0.
std::int32_t PackDepthOptions(const DepthDrillOptions& options);
// A set bit chooses its button, the higher bit of a group wins, a group without bits keeps base.
DepthDrillOptions UnpackDepthOptions(std::int32_t word, DepthDrillOptions base = {});

// The speed bar's range for a timer mode.
int SpeedMinimum(int timerMode);
int SpeedMaximum(int timerMode);

// Which ace sub-drills a counting system offers, from its tags in tenths.
struct AceDrillsOffered {
    bool Play = true;
    bool Bet = true;
    bool Insure = true;
    bool Offers(int subDrill) const;
};
AceDrillsOffered OfferedAceDrills(int aceTag, int tenTag);

// The page from the record, each value within its control; a sub-drill that is not offered gives
// way to "Decks Left", and the decks rules have run.
DepthDrillOptions LoadDepthOptions(const PlayerRecord& record, const AceDrillsOffered& offered);
void StoreDepthOptions(const DepthDrillOptions& options, PlayerRecord& record);

// The page's rules between the decks and the other choices.
// "Exact" needs two decks; "Full Deck" three and "Half Deck" two.
void ChooseAccuracy(DepthDrillOptions& options, int accuracy);
void ChooseResolution(DepthDrillOptions& options, int resolution);
// The decks bar: 2 decks with "Full Deck" takes "Half Deck"; 1 deck with "Full Deck" or
// "Half Deck" takes "Quarter".
void SetDepthDecks(DepthDrillOptions& options, int decks);
// The timer mode brings the speed into its bar's range.
void ChooseTimerMode(DepthDrillOptions& options, int mode);

// The Auto box read at Start: empty is 50; none when it holds no number. A number is rounded
// and kept to 1..32767.
struct AutoBoxReading {
    bool Numeric = false;
    int Rounds = 50;
};
AutoBoxReading ReadAutoBox(std::string_view text);

}  // namespace ovanta
