#pragma once

#include <array>
#include <cstdint>

#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"

namespace ovanta {

// Action codes shared with the play checker, the drills and the calculators.
enum PlayAction : std::int16_t {
    kActionHit = 0,
    kActionStand = 1,
    kActionDouble = 2,
    kActionSplit = 3,
    kActionSurrender = 4,
    kActionInsure = 5,
    kActionNoInsurance = 7,
};

// The step that decided.
enum DecisionStep : std::int16_t {
    kStepStart = 0,
    kStepSurrender = 1,
    kStepSplit = 2,
    kStepSoftDouble = 3,
    kStepHardDouble = 4,
    kStepSoftStand = 5,
    kStepHardStand = 6,
    kStepBustOut = 7,
    kStepInsurance = 13,
};

// What the last decision looked at. The caller sets TraceUserStep before the call.
struct DecisionTrace {
    std::int16_t TraceStep = 0;
    std::int16_t TraceUserStep = -1;
    std::int16_t TraceUserColumn = -1;
    std::int16_t TraceRow = 0;
    std::int16_t TraceColumn = -1;
    std::int16_t TraceIndex = -9999;  // -9999: no cell read; 1234: a partial question met +-32000
};

// One question about one hand.
struct PlayQuestion {
    std::int16_t Total = 0;      // soft total (one ace as 11 when that does not bust)
    std::int16_t HardTotal = 0;  // every ace as 1; Total != HardTotal marks a soft hand
    std::int16_t UpCard = 0;     // 1 (ace) .. 10
    std::int16_t Card1 = 0;      // values of the first two cards; a soft hand passes 1 and Total - 11
    std::int16_t Card2 = 0;
    bool HardDoubleAllowed = false;
    bool SoftDoubleAllowed = false;
    bool SplitAllowed = false;
    bool SurrenderAllowed = false;
    std::int16_t QuestionKind = 0;  // -1 insurance (or Bust Out), 0 full, 2 and 3 partial
    std::int16_t Count = 0;         // normally PlayCount
    std::int16_t CardCount = 2;     // cards in this hand (a split hand counts only its own cards)
    std::array<std::int16_t, 2> PairCardNumbers{};  // card numbers 1..52 of the first two cards
    bool BustOutAsked = false;
};

// The active strategy's play for the hand at the given count. Switches depth-set members by the
// cards dealt and ends by recomputing the derived counts. Reads no file and allocates nothing.
PlayAction DecidePlay(const PlayQuestion& question, StrategyState& strategy, CountState& count,
                      const CountInputs& table, const PlayerRecord& player, DecisionTrace& trace);

// round(n / 13): the side count expected after n cards.
std::int16_t ExpectedSideCount(int cardsDealt);

}  // namespace ovanta
