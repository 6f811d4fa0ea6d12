/*
 * Decides when the dealer makes a payout mistake, prices it and settles it later. MakeDealerError
 * stores the mistake in a PendingDealerError owned by the caller, which holds one at a time.
 * ClaimDealerError pays it into the bets, or ReportMissedDealerError only reports it; both then
 * reset the record, so whichever runs first ends the mistake.
 */
#include "play/DealerErrors.h"

#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/TableModel.h"

namespace ovanta {

std::string DealerErrorDescription(DealerErrorKind kind) {
    switch (kind) {
        case DealerErrorKind::BustedGoodHand:
            return "Busted a good hand";
        case DealerErrorKind::WinningHandNotPaid:
            return "Winning hand not paid";
        case DealerErrorKind::BlackjackMispaid:
            return "BJ Mispaid";
        case DealerErrorKind::InsuranceMispaid:
            return "Insurance Mispaid";
        case DealerErrorKind::None:
            break;
    }
    return "";
}

double DealerErrorRate(int settingsValue) {
    return settingsValue * 0.006;
}

// The four kinds share one rate but not one chance. A setting of 50 gives a rate of 0.3, so r must
// lie below 0.15 for a busted good hand, 0.6 for an unpaid win, 0.45 for a blackjack and 0.2 for
// insurance.
bool DealerErrorDrawn(DealerErrorKind kind, double rate, double r) {
    switch (kind) {
        case DealerErrorKind::BustedGoodHand:
            return r < rate / 2;
        case DealerErrorKind::WinningHandNotPaid:
            return r < 2 * rate;
        case DealerErrorKind::BlackjackMispaid:
            return r < 1.5 * rate;
        case DealerErrorKind::InsuranceMispaid:
            return r < rate / 1.5;
        case DealerErrorKind::None:
            break;
    }
    return false;
}

Money BustedGoodHandShortfall(Money mainBet, int dealerTotal) {
    if (dealerTotal < 20) return RoundToHalfDollar(mainBet * 2);
    if (dealerTotal == 20) return RoundToHalfDollar(mainBet);
    return Money();
}

Money WinningHandNotPaidShortfall(Money mainBet) {
    return RoundToHalfDollar(mainBet);
}

Money BlackjackMispaidShortfall(Money mainBet) {
    return TrimToHalf(mainBet.MulDiv(1, 2));
}

Money InsuranceMispaidShortfall(Money insuranceStake) {
    return RoundToHalfDollar(insuranceStake);
}

bool BustedGoodHandDue(const BustedGoodHandInputs& hand, const OptionFlags& options, double rate, double r) {
    return options.On(Opt::BustOn21OrLess) && hand.SeatKind == SeatKind::Human && !hand.ErrorPending &&
           DealerErrorDrawn(DealerErrorKind::BustedGoodHand, rate, r) && !hand.DoubleCardSideways &&
           hand.PlayerTotal == 20;
}

bool MakeDealerError(PendingDealerError& pending, DealerErrorKind kind, int hand, Money shortfall) {
    // Hand 0 is refused because ReportMissedDealerError returns it to mean that nothing was
    // pending.
    if (pending.Pending() || kind == DealerErrorKind::None || hand <= 0) return false;
    pending = PendingDealerError{static_cast<std::int16_t>(hand), kind, shortfall, 0};
    return true;
}

FoulClaimResult ClaimDealerError(PendingDealerError& pending, BetsTable& bets) {
    FoulClaimResult result;
    if (!pending.Pending()) return result;
    result.Caught = true;
    result.Hand = pending.Hand;
    result.Message = "You caught a dealer error: " + DealerErrorDescription(pending.Kind);
    const int kind = pending.Kind == DealerErrorKind::BlackjackMispaid ? 4 : 3;
    // The shortfall is added to what this bet kind already holds, so 10 with 10 missing becomes
    // 20.
    SetBet(bets, kind, pending.Hand, bets(kind, pending.Hand) + pending.Shortfall);
    result.Log.RowId = pending.LogRowId;
    result.Log.Increase = DoubledMoney(pending.Shortfall);
    // The reset comes last because the lines above still read the record.
    pending = PendingDealerError{};
    return result;
}

// No bet changes here, so a mistake that was not claimed stays unpaid.
MissedDealerError ReportMissedDealerError(PendingDealerError& pending) {
    MissedDealerError missed;
    if (!pending.Pending()) return missed;
    missed.Hand = pending.Hand;
    missed.Message = "You missed a dealer error: " + DealerErrorDescription(pending.Kind);
    missed.LogRowId = pending.LogRowId;
    pending = PendingDealerError{};
    return missed;
}

}  // namespace ovanta
