#pragma once

#include <vector>

#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// Insurance is offered with an ace up, option 20 on, not under Seven and 1/2, and under "Insure
// Blackjack only" when one of the user's hands totals 21 (t1..t3, 0 for a seat not played).
bool InsuranceOffered(const OptionFlags& options, int upCard, int t1, int t2, int t3);

// The turn-taking order of the insurance window: seats 3, 4, 5, rotated after the previous first
// bettor under Rotate First Bet; only human seats with a main bet.
std::vector<int> InsuranceTurnOrder(const TableModel& table, bool rotateFirstBet, int previousFirstBettor);

// The dealer peeks: an ace up under option 18; a ten up under option 17 or 63, unless option 19.
bool DealerPeeks(const OptionFlags& options, int upCard);

// UnpeekedHoleCard for the play-out: an ace or ten up that the dealer did not peek at.
bool UnpeekedHoleCard(const OptionFlags& options, int upCard, bool peeked);

// The hand at which a timed-out insurance window is judged: the first of the user's two seats that
// holds cards and no insurance stake; 0 when none.
int InsuranceTimeOutHand(const TableModel& table);

// The status text after a peek without blackjack, empty where the rules show none.
const char* NoBlackjackPeekText(const OptionFlags& options);

}  // namespace ovanta
