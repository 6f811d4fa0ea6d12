#pragma once

#include "base/Money.h"

namespace ovanta {

struct RoundContext;
struct TableModel;

// A human seat's money on the table: every kind but the tip (6, 7) of the seat's occupied hands.
Money SeatMoneyOnTable(const TableModel& table, int seat);

// The user's money: the bankroll and the stakes on the user's own seats (not in a game of
// several humans, whose bankrolls are the seats').
Money UserMoney(const TableModel& table);

// Redraws one hand's bet stacks (hand -1 every hand, 0 none; mode as the view's) and, for a human
// seat, its money text. Nothing is drawn while the round skips drawing.
void DrawHandMoney(RoundContext& ctx, int hand, int mode);

}  // namespace ovanta
