#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Money.h"
#include "engine/BetPlan.h"
#include "engine/PlayCheckTallies.h"
#include "round/BetCheckState.h"

namespace ovanta {

struct RoundContext;

// CardsDealt while a shuffle is pending: the next card dealt shuffles first.
inline constexpr int kShufflePendingCards = 10000;

// What the bet check reads of the last round and the count, taken at the deal.
struct BetSituation {
    Money PreviousBets;     // LastBets slots 0, 1 and 20
    Money MoneyAfterHands;  // SeatMoneyAfterHand of the three user seats
    std::int64_t BetUnit = 1;
    double RunningCount = 0;
    std::int16_t TrueCount = 0;
    std::int16_t BetCount = 0;
    bool AceSideCount = false;  // the bet count is BetCount, else TrueCount
    std::int16_t CountPivot = 1;
    int CardsDealt = 0;
    int HandsCounted = 0;  // rounds since the shuffle, for the "Hand #" sit-out rules
};

// The situation's values the strategy tables are read with; all 64-bit, so three seats at a high
// limit cannot wrap.
struct BetSituationValues {
    std::int64_t Previous = 0;  // p: the previous total, whole money
    std::int64_t Net = 0;       // the previous round's result in units
    std::int64_t PreviousUnits = 1;
    int Column = 1;  // previous units, 1..50
    std::int64_t RunningCount = 0;
    std::int64_t BetCount = 0;
    std::int64_t Count = 0;  // the count the bet ramp is read by
    int Position = 1;        // card position 1..500
    int Sub = 0;             // the set's entry in force
};

BetSituationValues ComputeSituation(const BetPlan& plan, const BetSituation& situation);

// The back-counting state after this deal (only when the plan has sit-out rules).
std::int16_t NextSitOutState(const BetPlan& plan, const BetSituationValues& values, std::int16_t state,
                             int handsCounted);

// A bet cell decoded: hands (0..3) of units each.
struct CorrectBet {
    std::int64_t Units = 0;
    int Hands = 0;
};
CorrectBet DecodeBetCell(std::int64_t cell);

// Row of the bet table for count c: 0 below the range start, 21 above its end.
int BetTableRow(std::int64_t count, std::int64_t rangeStart);

// The bet the strategy wants now; sitting out (state not 0) wants none.
CorrectBet CorrectBetFor(const BetPlan& plan, const BetSituationValues& values, bool shuffled,
                         std::int16_t sitOutState, std::int16_t countPivot);

enum class BetDirection { Right, TooHigh, TooLow };

struct BetVerdict {
    bool Wrong = false;
    BetDirection Direction = BetDirection::Right;  // TooHigh or TooLow when hands were wanted
    std::int64_t AmountPerHand = 0;                // money per wanted hand
    bool ForceShuffle = false;
};

// Compares the user's main bets (three seats) with the wanted bet: units times the unit, at least
// the table minimum.
BetVerdict CompareBets(const CorrectBet& correct, std::int64_t betUnit, const std::array<Money, 3>& seatBets,
                       bool forceShuffleOnRaise, std::int64_t tableMinimum = 0);

// "You should have bet ..." and the advice panel's "$..", "2x$..", "3x$..".
std::string BetAdviceText(int hands, std::int64_t amount);
std::string BetPanelText(int hands, std::int64_t amount);

// What the check needs beyond the round: the player's betting settings.
struct BetCheckSettings {
    std::int64_t BetUnit = 1;
    bool ForceShuffleOnRaise = false;
    bool AceSideCount = false;
    std::int16_t CountPivot = 1;
    // The advice goes to PnlErrB instead of pnlerr (realistic table, dealer at the top, not Head-On).
    bool AdviceOnPanelB = false;
    std::uint32_t PanelBack = 0x000000;
    std::uint32_t PanelFore = 0xFFFFFF;
    // The panel captions before the advice, put back with "Display error rate".
    std::string PanelCaption;
};

// MovedOn: the round moved on (or the table was closed) inside the advice's pause.
enum class BetCheckEnd : int { Continue, EndDealStep, MovedOn };

class OptionFlags;
// Whether the deal step runs the check: no tournament, no camouflage bet, "Warning on Betting
// Error" on and "Multiple Action" off.
bool BetStrategyCheckRuns(const OptionFlags& options, bool tournament, bool camouflageBet);

// The betting-strategy check of the deal step: counts, advises through the table view, may stop
// the deal for correction (option 140) or force a shuffle.
BetCheckEnd RunBetStrategyCheck(RoundContext& round, BetPlan& plan, PlayCheckTallies& tallies,
                                BetCheckState& state, const BetCheckSettings& hooks);

// The deal step around the check, with the table's BetCheck state: counts the deal (and a
// camouflage bet), restarts back-counting after a shuffle, runs the check when it applies, then
// drops the camouflage and after-shuffle marks. A bet correction ends the step with the camouflage
// mark kept, so the corrected deal passes unchecked.
BetCheckEnd RunDealBetCheck(RoundContext& round, BetPlan& plan, PlayCheckTallies& tallies,
                            const BetCheckSettings& hooks, bool tournament);

}  // namespace ovanta
