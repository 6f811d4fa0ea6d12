#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/CountState.h"

namespace ovanta {

// The counting drills' kinds, in the order of the option page's list (the SubDrill).
enum class CountDrill {
    QuickCount = 0,
    AcesLeft = 1,
    AcesDealt = 2,
    RunningCount = 3,
    TrueCount = 4,
    AceBetCount = 5,
    AcePlayCount = 6,
    AceInsureDelta = 7,
    TenSideCount = 8,
    OtherSideDealt = 9,
    OverUnderCount = 10,
    OtherSideDelta = 11,
};

// What the drill's own true count needs: it divides by the exact cards left, not by the
// player's true-count settings.
struct DrillCountInputs {
    int Decks = 1;
    int CardsLeft = 52;
    int Conversion = 0;       // 0 per half deck, 1 per deck, 2 running count, 3 per quarter deck
    std::int16_t AceTag = 0;  // tenths
    std::int16_t TenTag = 0;  // tenths
    // The full-table drills count the decks left in whole decks.
    bool WholeDecks = false;
};

// The count of a drill's new shoe of `decks` decks: the strategy's starting count for those decks
// and the over/under strategy's own starting count.
CountState DrillShoeStartCount(const std::array<std::int16_t, 8>& startCounts,
                               const OverUnderCountRule& overUnder, int decks);

// Recomputes TrueCount, BetCount, PlayCount and InsuranceCount for the drill's shoe.
void UpdateDrillCounts(CountState& count, const DrillCountInputs& in);

// The number a question asks, as pad cells, and the exact answer where the cell's label is not it.
struct DrillQuestionValue {
    double PadUnits = 0;
    std::optional<float> Exact;
};

struct DrillQuestionInputs {
    CountDrill Kind = CountDrill::RunningCount;
    bool HalfPointTags = false;
    bool TwoCountsFirst = false;       // the first question of "Two Counts" asks the true count
    std::array<bool, 11> SideRanks{};  // "Other Side Cards" by rank 1, 2, 7, 8, 9
    float RemainingDecks = 1;          // for "Other SC Delta", by the player's settings
    std::int16_t OverUnderAnswer = 0;  // for "Over/Under Count", as the peek panel computes it
};

DrillQuestionValue ExpectedDrillAnswer(const CountState& count, const DrillCountInputs& shoe,
                                       const DrillQuestionInputs& question);

// "Aces Left" and "Aces Dealt" ask nothing once every ace of the shoe is out.
bool QuestionsEnded(CountDrill kind, const CountState& count, int decks);

}  // namespace ovanta
