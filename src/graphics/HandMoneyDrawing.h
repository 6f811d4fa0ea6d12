#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "base/Money.h"
#include "round/BetsTable.h"

namespace ovanta {

struct TableSurfaces;
struct ChipTable;
struct TableLayout;

// What the hand-money drawing keeps of what is on the screen, per hand slot 0..48.
struct HandMoneyState {
    // Twice the amount last drawn per bet kind and hand; a stack is redrawn when it differs.
    std::array<std::array<std::int32_t, BetsTable::kKinds>, BetsTable::kHands> BetsDrawn{};
    std::array<std::int16_t, BetsTable::kHands> StackTop{};  // highest chip drawn; 0 none yet
    bool MultipleAction = false;                             // option 38
    // Insurance and side-bet columns erased since the caller last looked: cards under them are
    // drawn again by the caller.
    std::vector<QRect> Uncovered;
};

// The round's facts that lay a marker chip on a seat's bet, by seat 1..7.
struct HandMoneyMarks {
    std::array<bool, 8> SecretBet{};         // a tournament player's secret bet: a cover, no chips
    std::array<bool, 8> SurrenderPending{};  // surrendered, not yet settled
};

// Draws the chip stacks of one hand (hand -1 every hand, 0 none) at their places by bet kind.
// mode 0 erases the hand's chip area first and shows it, 2 collects the shown area for a batched
// show, 3 leaves it on the back buffer, 5, 8 and 9 only the insurance or that side bet.
void DrawHandMoney(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, HandMoneyState& state,
                   const BetsTable& bets, const HandMoneyMarks& marks, int hand, int mode);

// A seat's money text under its first circle ("$##,##0", with cents when it has a fraction).
void DrawSeatMoney(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, int seat,
                   Money amount);

// Takes a seat's money text off: the felt under its box comes back.
void EraseSeatMoney(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, int seat);

// A side-bet ring's result ("Win" or "Lose") written straight onto the visible table below the
// ring's centre, in the table's text colour: the next show of that area takes it away. Returns the
// area written, empty when the hand has no ring.
QRect DrawSideBetResult(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, int hand,
                        int kind, const QString& text);

// Between rounds: the felt under every seat box comes back, the stacks are redrawn on the back
// buffer and each box is shown and emptied.
void RestoreDirtyAreas(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout,
                       HandMoneyState& state, const BetsTable& bets, const HandMoneyMarks& marks);

}  // namespace ovanta
