/*
 * Carries a round from its first cards to the play-out: it offers insurance when a human seat
 * holds cards, then acts on the dealer's peek. The offer is a phase of its own, in which held
 * cards are turned up, the players are waited for and the cards are turned down again. A blackjack
 * found by the peek marks the users' log records; otherwise their insurance stakes go to the rack.
 * A false from a wait or card step ends the function at once, because the round it served is no
 * longer on.
 */
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "round/BetChecks.h"
#include "round/DealOrder.h"
#include "round/HandRules.h"
#include "round/InsuranceRules.h"
#include "round/RoundEngine.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// A user's seat hand's total, 0 for a seat not played or without cards.
int UserTotal(const TableModel& t, int hand, const OptionFlags& o) {
    if (hand <= 0 || !t.HandHasCards(hand)) return 0;
    return TotalHand(t, FirstCardSlotOf(hand), TotalFor::Player, o).Best;
}

}  // namespace

bool RoundEngine::InsuranceAndPeek() {
    TableModel& t = m_c.Table;
    TableView& view = m_c.View;
    const OptionFlags& o = m_c.Options;
    const bool draw = !m_c.SkipDrawing;
    const int up = t.DealerUpCard;
    // Totalled once, before the insurance window; the peek below compares this same value with 21.
    const HandTotals dealer = TotalHand(t, 0, TotalFor::Dealer, o);
    const UserSeats& u = t.UserSpots;
    const int userHands[3] = {u.First, u.Second, u.Third};

    // A round the user sat out asks the user nothing.
    bool userHolds = false;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; hand += 6)
        userHolds = userHolds || (t.SeatKinds[At(hand)] == SeatKind::Human && t.HandHasCards(hand));
    if (userHolds && InsuranceOffered(o, up, UserTotal(t, u.First, o), UserTotal(t, u.Second, o),
                                      UserTotal(t, u.Third, o))) {
        MoveRoundTo(t, RoundPhase::Insurance);
        // Taken after MoveRoundTo, which raises the epoch itself; a check made before it would
        // report this very move as the round moving on.
        const RoundEpochCheck epoch(t);
        // Run on each way out of the window, early or normal, so that neither the open flag nor
        // the tool outlives the offer.
        const auto closeOffer = [&] {
            t.InsuranceOfferOpen = false;
            if (draw) view.SetInsureTool(false);
        };
        if (draw) view.ShowStatus(" Insurance? ", StatusColour::White);
        t.InsuranceOfferOpen = true;
        if (draw) view.SetInsureTool(true);
        for (int hand = 6; hand <= 42; hand += 6) {
            if (t.SeatKinds[At(hand)] == SeatKind::Human &&
                !m_c.Round->ExposeHeldCards(FirstCardSlotOf(hand), HeldCards::TurnUp)) {
                closeOffer();
                return false;
            }
        }
        if (o.On(Opt::EarlySurrender) && draw) view.SetActionButton(ActionButton::Surrender, true);
        // Fewer than two humans share one window of BetInsureTime seconds; more of them get up to
        // 120 seconds each, seat by seat.
        if (t.HumanPlayers < 2) {
            if (!WaitForPlayers(m_settings.BetInsureTime)) {
                closeOffer();
                return false;
            }
        } else {
            for (int seat : InsuranceTurnOrder(t, m_settings.RotateFirstBet, t.PreviousFirstBettor)) {
                // Seat 3 gives marker slot 185 and seat 4 gives 247, the one seat with the larger
                // offset.
                ShowTurnMarker(seat * 60 + (seat == 4 ? 7 : 5));
                m_c.Host.HandOverTurn(seat, " Insurance");
                // Cleared for each seat, so a request left from the seat before does not carry
                // over into this turn.
                t.ContinueRequested = false;
                t.PendingBetTurn = 1;
                if (draw) view.FocusDealControl();
                const bool stillOn = WaitForPlayers(120);
                // Parked before the result is looked at, so the bankroll is handed back even when
                // the wait was cut short.
                m_c.Host.ParkHumanBankroll();
                // Leaves the loop rather than the function: the turn marker and the offer are
                // still cleared before the check below returns false.
                if (!stillOn || epoch.MovedOn()) break;
                t.DragState = DragStates::Idle;
            }
            ShowTurnMarker(0);
        }
        closeOffer();
        if (epoch.MovedOn() || t.TableClosed) return false;
        if (draw) view.ShowStatus("", StatusColour::White);
        // This hand stays face up; the loop turns the other human seats' held cards down again.
        const int keptUp = FirstHandFaceUp(t, o);
        for (int hand = 6; hand <= 42; hand += 6)
            if (t.SeatKinds[At(hand)] == SeatKind::Human && hand != keptUp &&
                !m_c.Round->ExposeHeldCards(FirstCardSlotOf(hand), HeldCards::TurnDown))
                return false;
    }

    const bool peeked = DealerPeeks(o, up);
    // A 21 counts only when the dealer peeked and slot 1 holds a card. Without a peek neither
    // branch runs, and UnpeekedHoleCard below decides what the play-out is told.
    if (peeked && dealer.Best == 21 && t.HandCardValues[1] > 0) {
        t.DealerBlackjack = true;
        if (!o.On(Opt::UltraReal) && draw) view.ShowStatus(" Dealer has Blackjack ", StatusColour::White);
        for (int i = 0; i < 3; ++i) {
            const int hand = userHands[i];
            if (hand <= 0 || (i > 0 && t.SeatKinds[At(hand)] == SeatKind::Empty)) continue;
            HandLogRecord& log = t.HandLogRecords[At(hand)];
            // Only the log record is marked here; the stake stays in row 5, while the branch
            // without a blackjack empties that row.
            if (t.Bets(5, hand) > Money()) log.logins = 'W';
            log.tips = DoubledMoney(t.Bets(6, hand));
            log.logbet = DoubledMoney(t.Bets(2, hand));
        }
    } else if (peeked) {
        const std::string text = NoBlackjackPeekText(o);
        if (!text.empty() && draw) view.ShowStatus(text, StatusColour::White);
        if (!Wait(2 * m_c.Shoe.PlayerDelay)) return false;
        for (int i = 0; i < 3; ++i) {
            const int hand = userHands[i];
            if (hand <= 0 || t.Bets(5, hand) <= Money()) continue;
            t.HandLogRecords[At(hand)].logins = 'L';
            // Lost insurance goes to the dealer.
            const Money stake = t.Bets(5, hand);
            // The stake was copied first, because the chip move below needs the amount after the
            // row is emptied.
            t.Bets(5, hand) = Money();
            t.SetCurrentHand(hand);
            if (draw) {
                view.DrawHandMoney(t.Bets, hand, 5);
                view.MoveChips(ChipPlace::Insurance, ChipPlace::Rack, stake, 0, 0);
            }
            if ((i == 0 || i == 2) && !Wait(0.25)) return false;
        }
        if (draw) view.ShowStatus("", 0);
    }
    t.DealerMayHaveBlackjack = UnpeekedHoleCard(o, up, peeked);
    // The hand-over: the play-out reads its own flag for the peek's finding.
    t.DealerHasBlackjack = t.DealerBlackjack;

    // Set one below the first hand to act: a FirstToAct[1] of 6 makes hand 5 current.
    t.SetCurrentHand(t.FirstToAct[1] - 1);
    t.LastHandToPlay = kLastSeatHand;
    t.RotationWrapped = false;
    // The play-out's fields are set before this move, which also tells any flow still waiting on
    // an older epoch to stop.
    MoveRoundTo(t, RoundPhase::Players);
    return m_c.Round->PlayOutRound();
}

}  // namespace ovanta
