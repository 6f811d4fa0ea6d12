#pragma once

#include <cstdint>
#include <string>

#include "base/Money.h"
#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// The money of a double down. The flow moves the chips and draws; ApplyDouble writes the table.
struct DoubleRequest {
    int Hand = 0;
    Money DoubleForLess;  // typed in the bet box; 0 for a full double
    bool HumanHand = true;
    bool Tournament = false;
};
struct DoublePlan {
    bool Refused = false;  // "No money left." (title "Error"): nothing changes
    Money Amount;          // the double stake (kind 0)
    Money BankrollDebit;   // taken from Bankroll (the Multiple Action doubles and a doubled tip too)
    bool ChipsFromBankroll = false;
    Money Tip;                 // the hand's tip afterwards
    std::int64_t LogTips = 0;  // HandLogRecord tips under tipping on doubles: the new tip, doubled units
};
inline constexpr const char* kNoMoneyLeft = "No money left.";
DoublePlan PlanDouble(const TableModel& table, const DoubleRequest& request, const OptionFlags& options);
// Writes the stakes, the bankroll and the seat's bankroll of a plan that was not refused.
void ApplyDouble(TableModel& table, int hand, const DoublePlan& plan);
// Where the double's chips land from the bankroll: beside the bet of a seat's own hand, on the
// bet of a split hand, half a chip higher either way.
struct ChipOffset {
    int Dx = 0;
    int Dy = 0;
    friend bool operator==(const ChipOffset&, const ChipOffset&) = default;
};
ChipOffset DoubleChipOffset(int hand, int chipWidth, int chipHeight);
// "S" when either first card is an ace, else "H".
char DoubleLogMark(std::int16_t card1Value, std::int16_t card2Value);
// The double card lies sideways (face down unless the rules deal it up) unless this seat has split.
// A neighbouring seat's split has no say in it.
bool DoubleCardSideways(int seatSplitCount);
// After the double card: the hand ends unless Surrender after Double keeps it open (21 ends it);
// open, it may stand, surrender and, under Hit after Double Down, hit.
struct AfterDouble {
    bool Finish = true;
    bool HitAllowed = false;
};
AfterDouble AfterDoubleCard(int playerTotal, const OptionFlags& options);

// Where a split puts the hands of seat s (splitsBefore 0..2; 3 refuses).
struct SplitSlots {
    bool Refused = false;
    int NewHand = 0;
    int NewFirstPlace = 0;
    bool MovesFirstSplitHand = false;  // 6s + 1 moves to 6s + 2 first
    int CurrentHand = 0;               // the hand being split, after that move
    int SecondCardPlace = 0;           // where the second card lies; the hand's next card goes there
};
SplitSlots PlanSplit(int currentHand, int nextCardSlot, int splitsBefore);
// The money test of a human's split: in a tournament, a bankroll below the stake refuses it with
// this text (title "Error").  Chips dropped on the split place go back to the bankroll first, so the
// split's stake always comes from there.
inline constexpr const char* kNotEnoughMoneyLeft = "Not enough money left.";
bool SplitRefusedForMoney(Money stake, Money bankroll, bool tournament);
// What a human's split takes from Bankroll: the stake the new hand copies (the main bet and the
// Multiple Action bets), and the tip under tipping on splits.
Money SplitBankrollDebit(Money stake, Money tip, const OptionFlags& options);
// Moves the cards and stakes: the earlier split hand a slot on when asked, the second card to the
// new hand (marked seen, so it is not counted again), the stakes copied (the tip too under
// tipping on splits), seat kinds 2 for a human's seat, 4 for a computer's.
void ApplySplitSlots(TableModel& table, const SplitSlots& slots, const OptionFlags& options);
// After the new second card: whether the hand may split again, and the buttons a split ace leaves.
struct AfterSplit {
    bool SplitAgain = false;
    bool DoubleAllowed = false;
    bool HitAllowed = true;
    bool Finish = false;  // a split ace took its one card
};
struct SplitHandState {
    int SplitCount = 0;  // splits made at the seat, this one included
    bool MaySplitCards = false;
    bool MayDoubleCards = false;
    bool FirstCardAce = false;
    bool SecondCardAce = false;
};
AfterSplit AfterSplitCard(const SplitHandState& hand, const OptionFlags& options);

}  // namespace ovanta
