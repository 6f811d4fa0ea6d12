#pragma once

#include <array>

#include "round/TableModel.h"

namespace ovanta {

// Program start: no round, a step may start, the first deal finds a shuffle due.
void ResetTableModelAtStart(TableModel& model);
// Once the table is shown: no card on any place and none seen.
void ClearTableCards(TableModel& model);
// The table part of every deal step's bookkeeping: the last round's cards leave the places, split
// hands and doubles go, the round is under way.
void ResetHandsForDeal(TableModel& model);
// A forced shuffle forgets the cards of the table, the kept copies included.
void ForgetTableCards(TableModel& model);
// A new table layout: who sits where at it, and the main bets, doubles and winnings cleared
// (insurance, tips and side bets stay).
void TakeLayoutSeats(const SeatAssignment& seats, int seatCount, TableModel& model);
// The seats as the model holds them, for the next layout build.
SeatAssignment SeatsOf(const TableModel& model);

// What a table rebuild leaves lying on the user's tip line and side-bet rings.
struct RebuildKeeps {
    bool Tips = false;      // kind 6
    bool SideBets = false;  // kinds 8 and 9
};
// Before a table rebuild: the stakes a new layout would clear go back to the bankroll they came
// from (the user's by ReturnUserBetsToBankroll but for the tips and side bets `keeps` leaves, a
// computer hand's to its seat's bankroll). Insurance, tips and side bets (kinds 5 to 9) stay on a
// computer hand, as the layout keeps them.
void ReturnBetsBeforeLayout(TableModel& model, RebuildKeeps keeps);
// Every kind of the user's hands except insurance, tip winnings and what `keeps` leaves goes back
// to Bankroll.
void ReturnUserBetsToBankroll(TableModel& model, RebuildKeeps keeps = {});
// After a rebuild that seats the user where they sat before: the user's stakes as `before` held
// them lie on their circles again, taken back from the bankroll that the rebuild gave them to.
void PutBackUserStakes(const BetsTable& before, TableModel& model);
// A new session: Bankroll is the starting money and nothing lies on the user's seats.
void StartSessionMoney(TableModel& model, Money startingMoney);

// The user's stakes in LastBets order; an unplayed seat gives 0.
std::array<Money, 21> LastBetsOf(const BetsTable& bets, const UserSeats& userSpots);

}  // namespace ovanta
