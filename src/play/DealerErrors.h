#pragma once

#include <cstdint>
#include <string>

#include "base/Money.h"
#include "round/BetsTable.h"
#include "round/OptionFlags.h"
#include "round/PendingDealerError.h"

namespace ovanta {

// "Busted a good hand", "Winning hand not paid", "BJ Mispaid", "Insurance Mispaid"; "" for None.
std::string DealerErrorDescription(DealerErrorKind kind);

// The Settings value "Dealer Errors" (0..100) as the chance scale of every error.
double DealerErrorRate(int settingsValue);
// r in [0, 1) makes the error when it lies below the kind's share of the rate.
bool DealerErrorDrawn(DealerErrorKind kind, double rate, double r);

// What the player should have had more, per kind: twice the main bet (a winning 20 declared bust:
// the stake and its win), the main bet at a dealer 20 (a push), nothing above; the main bet (a win
// paid as a push); the blackjack bonus; the insurance stake (paid even money, not 2 to 1). Every
// amount keeps to half dollars.
Money BustedGoodHandShortfall(Money mainBet, int dealerTotal);
Money WinningHandNotPaidShortfall(Money mainBet);
Money BlackjackMispaidShortfall(Money mainBet);  // the 3 to 2 bonus
Money InsuranceMispaidShortfall(Money insuranceStake);

// The card step's error: a human seat's own undoubled hand that reached exactly 20 is called bust.
struct BustedGoodHandInputs {
    std::int16_t SeatKind = 1;
    bool ErrorPending = false;
    bool DoubleCardSideways = false;
    int PlayerTotal = 0;
};
bool BustedGoodHandDue(const BustedGoodHandInputs& hand, const OptionFlags& options, double rate, double r);

// Makes the error pending unless one is already.
bool MakeDealerError(PendingDealerError& pending, DealerErrorKind kind, int hand, Money shortfall);

// The Log's part of a claim: the hand's row and every later row gain Increase in the Log's
// doubled money units; the hand's row also gets logerror "C" and logstat "W".
struct FoulLogCorrection {
    std::int64_t RowId = 0;  // 0: no row to correct
    std::int64_t Increase = 0;
};

struct FoulClaimResult {
    bool Caught = false;
    int Hand = 0;
    std::string Message;  // "You caught a dealer error: ..." or empty
    FoulLogCorrection Log;
};

// The Foul claim: pays the shortfall once onto the hand's winnings (kind 3; the blackjack bonus,
// kind 4, for "BJ Mispaid"), plans the Log correction and clears the pending error. With nothing
// pending it changes nothing and the table shows " No dealer errors ".
FoulClaimResult ClaimDealerError(PendingDealerError& pending, BetsTable& bets);

// The next deal's report of an error not claimed ("You missed a dealer error: ..."; the row gets
// logerror "M"); clears it. Hand 0 when nothing was pending.
struct MissedDealerError {
    int Hand = 0;
    std::string Message;
    std::int64_t LogRowId = 0;
};
MissedDealerError ReportMissedDealerError(PendingDealerError& pending);

}  // namespace ovanta
