#pragma once

#include <array>
#include <cstdint>

#include "round/HandRules.h"
#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// BetsTable kind offset of dealer hand 1..3: 0, 10, 14.
int DealerHandKindOf(int dealerHandNumber);
// 21, or 15 (half points) under Seven and 1/2.
int BustLimitFor(const OptionFlags& options);

// " Bust Out? " is offered on a hard 12..16 of the dealer under option 54; never on a soft total.
bool BustOutOfferDue(HandTotals dealer, const OptionFlags& options);

// Without a hole card the dealer takes a second card only when some hand still needs it: a seat
// that has not surrendered with a main bet and no blackjack bonus paid, or an insurance stake.
// seatSurrendered is indexed seat - 1.
bool NoHoleCardSecondCardDue(const TableModel& table, const std::array<bool, 7>& seatSurrendered,
                             const OptionFlags& options);

// Whether any hand at the table still needs the dealer hand with kind offset `kind`.
bool AnyHandLive(const TableModel& table, int kind, const std::array<bool, 7>& seatSurrendered,
                 bool dealerMayHaveBlackjack, const OptionFlags& options);

// The dealer's first card place to draw into: 1 when the dealer holds only the up card (Multiple
// Action, Seven and 1/2), else 2.
int FirstDealerDrawPlace(const OptionFlags& options);
// A dealer holding only the up card takes the second card, except under Seven and 1/2 with 5
// points or more up.
bool DealerTakesSecondCard(int nextPlace, int dealerTotal, const OptionFlags& options);

// The dealer's two cards make a blackjack that is announced and settled as one.
bool DealerBlackjack(int dealerTotal, int upCardValue, const OptionFlags& options);
// The check after a drawn card without a hole card: a two-card 21 made by the drawn second card.
bool DrawnDealerBlackjack(int placeDrawn, int dealerCards, int dealerTotal, int upCardValue,
                          const OptionFlags& options);

enum class DealerAction { Hit, Stand, Bust };
// The drawing rule: bust above the limit; stand on a hard 17 or more, on 18 or more, on a soft 17
// unless "Dealer hits soft 17"; under Seven and 1/2 stand on five points or more.
DealerAction DealerDrawDecision(HandTotals dealer, const OptionFlags& options);

}  // namespace ovanta
