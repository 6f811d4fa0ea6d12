#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "base/Money.h"
#include "graphics/ChipSplit.h"
#include "layout/TableLayout.h"
#include "round/OptionFlags.h"
#include "round/TableModel.h"

namespace ovanta {

// Where the chips in hand came from.
namespace HeldSource {
inline constexpr int Nothing = -1;
inline constexpr int Stake = -2;       // bankroll money taken for a double, split, insurance or Bust Out
inline constexpr int LiftedBet = 999;  // chips lifted off a bet place
// 0..6: bankroll stack g, which holds chips of ChipValue 6 - g.
}  // namespace HeldSource

// The chips the user carries with the mouse. While HeldFrom is Nothing the amounts are zero; the
// money in hand is never in the bankroll or on the table at the same time.
struct HeldChipsState {
    int HeldFrom = HeldSource::Nothing;
    Money HeldChips;   // the lifted bet, or the first stake
    Money HeldChips2;  // the tip, or the second Multiple Action bet
    Money HeldChips3;  // the third Multiple Action bet
    int HeldCount = 0;
    int HeldCount2 = 0;
    int HeldCount3 = 0;
    Money HeldValue;  // everything in hand
    Point16 GrabOffset;
    Point16 PressPoint;                        // where a bet was last lifted off the table
    std::array<Money, 3> InsureAmounts{};      // the stake each user spot would put up
    std::array<std::int16_t, 4> GestureBox{};  // left, right, top, bottom; left 0 = no gesture
};

// What a press or a release reads besides the table model: the table's geometry, the chips, the
// options in force and the state of the action buttons.
struct ChipInputContext {
    const TableLayout& Layout;
    const OptionFlags& Options;
    const ChipValues& ChipValue;
    bool TwoFiftyChips = false;
    std::span<int, 7> BankChipCounts;  // chips in each bankroll stack
    bool InputBlocked = false;
    bool HitEnabled = false;
    bool StandEnabled = false;
    bool DoubleEnabled = false;
    bool SplitEnabled = false;
    bool SurrenderEnabled = false;
    int TurnSeat = 0;               // with two or more humans, the seat whose turn it is
    bool BustOutOfferOpen = false;  // the decision window is " Bust Out? ", not " Insurance? "
    bool Tournament = false;        // tournament play (TournamentMode not 2)
    // The y of the top of the drawn chip stack of a hand's place (1 main, 2 and 3 the Multiple
    // Action places), as the hand money drawing left it.
    std::function<int(int hand, int place)> StackTop = {};
};

// What a left press did.
struct PressResult {
    enum class Kind { Ignored, Gesture, LiftedBet, TookStake, TookBankChips } What = Kind::Ignored;
    int Hand = 0;       // the hand whose bet was lifted
    int BetKind = 0;    // its kind
    int Stack = -1;     // the bankroll stack chips came off
    std::string Error;  // a tournament's refusal ("No money left.", "Not enough money left.")
};

// A left press on the table: starts a gesture, lifts a bet, takes a stake or takes chips off a
// bankroll stack; the money taken goes into the held state.
PressResult LeftPress(const ChipInputContext& in, TableModel& table, HeldChipsState& held, double x,
                      double y);

// Where a release lands.
struct DropTarget {
    enum class Kind {
        None,
        Insurance,
        Tip,
        SideB,
        SideA,
        MainBet,
        DoubleOrSplit,
        Surrender,
        EarlySurrender,
    } What = Kind::None;
    int Hand = 0;
    int BetKind = 2;  // for MainBet: 2, or a Multiple Action place's kind
};

// The drop zone under (x, y) for chips from the saved source, scanning the user's hands in order.
DropTarget FindDropTarget(const ChipInputContext& in, const TableModel& table, int savedSource, double x,
                          double y);

// Chips put down: a main bet, a tip, a side bet (with its limits) or an insurance stake. Returns
// an error text when the bet is refused; the chips then go back where they came from.
std::string PlaceHeldChips(const ChipInputContext& in, TableModel& table, HeldChipsState& held,
                           int savedSource, const DropTarget& target);

// The bankroll stack chips fly back to: their own stack, else by the amount in hand.
int ReturnStackFor(int savedSource, Money heldValue);

// The chips in hand go back to the bankroll (and to their stack's count when they came off one).
void ReturnHeldChips(const ChipInputContext& in, TableModel& table, HeldChipsState& held, int savedSource);

// The bankroll stack (0..6) a press at (x, y) reaches, or -1.
int BankStackUnder(const TableLayout& layout, double x, double y);
// The chips a press at height y lifts off a stack of `count` chips: from the pressed chip up,
// at least one, never more than the stack.
int PickUpCount(const TableLayout& layout, int stack, int count, double y);
// The chip rack's region, where the pointer is an arrow and the pick-up count shows.
bool OverChipRack(const TableLayout& layout, double x, double y);

// Chips from the split hands and the winnings of each user spot become one main bet when a side
// bet is placed.
void GatherSeatBets(TableModel& table);

}  // namespace ovanta
