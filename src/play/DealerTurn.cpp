#include "play/DealerTurn.h"

#include "engine/OptionNumbers.h"
#include "engine/StatusTexts.h"
#include "layout/TableLayout.h"
#include "play/BustOut.h"
#include "play/DealerRules.h"
#include "play/DealerVoice.h"
#include "play/HandSettlement.h"
#include "round/ActionButtons.h"
#include "round/DealCard.h"
#include "round/DealStep.h"
#include "round/DealerCards.h"
#include "round/HandRules.h"
#include "round/RoundGuards.h"
#include "round/ShoeShuffle.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kCyan = 0xFFFF00;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kYellow = 0x00FFFF;
// Seat 7's split hands 43..47 are left to the table's sweep.
constexpr int kLastSweptHand = 42;

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

HandTotals DealerTotals(const RoundContext& c) {
    return TotalHand(c.Table, 0, TotalFor::Dealer, c.Options);
}

[[nodiscard]] bool Wait(RoundContext& c, double seconds) {
    return WaitOn(c, seconds);
}

// Settles the Bust Out stakes on the dealer's first drawn card (none: the stakes go back).
bool SettleBustOutStakes(RoundContext& c, std::optional<int> firstDrawnValue) {
    TableModel& t = c.Table;
    t.BustOutOffered = false;
    const BustOutSettlement settled = SettleBustOut(t, firstDrawnValue);
    for (const BustOutSpot& spot : settled.Spots) {
        HandLogRecord& record = t.HandLogRecords[At(spot.Hand)];
        record.logsidebet = 'B';
        record.logoverunder += spot.logoverunder;
    }
    ApplyBustOut(t, settled);
    for (const BustOutSpot& spot : settled.Spots) {
        {
            const BatchDrawGuard batch(c.View);
            c.View.DrawHandMoney(t.Bets, spot.Hand, 2);
        }
        if (spot.Paid > Money()) {
            if (!Wait(c, 0.5)) return false;
            c.View.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        }
    }
    return true;
}

void MoveDealerPlaces(RoundContext& c, RoundFlow&, DealerPlaceMove move) {
    c.Host.MoveDealerPlaces(move);
}

// The dealer's row would run out of room: the cards go onto the compact row, sliding there when
// the dealer sits at the top and the cards are animated.
bool RelayDealerCards(RoundContext& c, RoundFlow& flow, int next) {
    const OptionFlags& o = c.Options;
    const TableModel& t = c.Table;
    const bool noHoleCard = o.On(Opt::NoDealerHoleCard) || o.On(Opt::MultipleAction);
    const bool slide = c.Layout.DealerSide == 0 && o.On(Opt::AnimateCards) && !o.On(Opt::MultipleAction) &&
                       !o.On(Opt::NoDealerHoleCard) && !o.On(Opt::DoubleExposure);
    if (!c.SkipDrawing) c.View.ClearHandCards(0);
    MoveDealerPlaces(c, flow,
                     noHoleCard && !slide ? DealerPlaceMove::CompactRowSwapped : DealerPlaceMove::CompactRow);
    if (!c.SkipDrawing) {
        if (slide) {
            // Each card slides from its starting place (ten slots on) to its new one.
            for (int slot : {0, 2, 3}) {
                if (slot == 3 && next != 4) continue;
                if (t.HandCardValues[At(slot)] != 0)
                    c.View.DrawCard(slot, t.HandCardCodes[At(slot)], true, CardAnimation::MoveDealerCard);
            }
        }
        RedrawDealerCards(c, noHoleCard);
    }
    return Wait(c, flow.Delays.Dealer);
}

}  // namespace

bool RunDealerTurn(RoundContext& c, RoundFlow& flow) {
    TableModel& t = c.Table;
    t.Phase = RoundPhase::Dealer;
    c.View.ShowTurnMarker(0);
    if (!Wait(c, flow.Delays.Dealer / 3)) return false;
    t.SetCurrentHand(0);
    // The dealer's first two cards take the wide places, side by side: the hole card is re-laid there
    // as it turns (until then it lies where it was dealt, under the up card). Under Double Exposure
    // both lie face up at their own places already; Multiple Action moves them its own way.
    if (DealerCardsTakeWidePlaces(c.Options)) MoveDealerPlaces(c, flow, DealerPlaceMove::AfterDeal);
    if (c.Options.On(Opt::NoDealerHoleCard) && !c.Options.On(Opt::MultipleAction) &&
        t.HandCardValues[1] == 0 && NoHoleCardSecondCardDue(t, t.SeatSurrendered, c.Options)) {
        if (DealShoeCard(c, 1, 1, flow.Delays.Dealer).MovedOn) return false;
    }
    RepositionDealerCards(c, c.Layout.DealerSide == 0);
    if (!Wait(c, flow.Delays.Dealer)) return false;
    if (BustOutOfferDue(DealerTotals(c), c.Options)) {
        c.View.ShowStatus(" Bust Out? ", kWhite);
        t.InsuranceOfferOpen = true;
        SetInsureTool(c);
        t.BustOutOffered = true;
        const RoundEpochCheck epoch(t);
        if (!c.Round->WaitForBustOut(flow.Delays.BetInsure) || epoch.MovedOn()) return false;
        t.InsuranceOfferOpen = false;
        SetInsureTool(c);
        c.View.ShowStatus("", kWhite);
    }
    // The last human to act gives the table back: the settlement pays each seat its own money.
    c.Host.ParkHumanBankroll();
    const int hands = DealerHandCount(c.Options);
    for (int d = 1; d <= hands; ++d) {
        if (!PlayDealerHand(c, flow, d)) return false;
        // No card came to settle the Bust Out stakes on: they go back before the hands are settled,
        // so none is taken as an insurance stake.
        if (t.BustOutOffered && !SettleBustOutStakes(c, std::nullopt)) return false;
        if (!SettleDealerHand(c, flow)) return false;
        if (d < hands) {
            // Multiple Action: every hand stays for the next dealer hand; the results go.
            c.View.ClearResults();
        }
    }
    return EndRound(c, flow);
}

bool PlayDealerHand(RoundContext& c, RoundFlow& flow, int d) {
    TableModel& t = c.Table;
    const OptionFlags& o = c.Options;
    t.DealerHandNumber = static_cast<std::int16_t>(d);
    int next = FirstDealerDrawPlace(o);
    const int kind = DealerHandKindOf(d);
    t.SettleKindBase = static_cast<std::int16_t>(kind);
    if (d > 1) {
        t.DealerHasBlackjack = false;
        if (t.UserSpots.First > 0) {
            HandLogRecord& first = t.HandLogRecords[At(t.UserSpots.First)];
            first.logins = first.logbj = 'N';
        }
        int moved = 0;
        for (int s = 1; s < 10; ++s) {
            if (t.HandCardValues[At(s)] > 0) ++moved;
            t.HandCardValues[At(s)] = 0;
            t.HandCardCodes[At(s)] = 0;
            t.HandCardCopy[At(s)] = 0;
            t.HandCardSeen[At(s)] = 'N';
        }
        t.TrayCards = static_cast<std::int16_t>(t.TrayCards + moved);
        if (!Wait(c, flow.Delays.Dealer)) return false;
        c.View.ClearHandCards(0);
        c.View.DrawCard(0, t.HandCardCodes[0], true, CardAnimation::None);
    }
    if (DealerHandCount(o) > 1) {
        static const char* const names[] = {"Dealer's 1st Hand", "Dealer's 2nd Hand", "Dealer's 3rd Hand"};
        static const std::uint32_t colors[] = {kCyan, kGreen, kYellow};
        c.View.ShowStatus(names[d - 1], colors[d - 1]);
        if (!Wait(c, flow.Delays.Dealer)) return false;
    }
    if (!AnyHandLive(t, kind, t.SeatSurrendered, t.DealerMayHaveBlackjack, o)) return true;

    HandTotals dealer = DealerTotals(c);
    if (next == 1 && DealerTakesSecondCard(next, dealer.Best, o)) {
        if (!o.On(Opt::DealerCardsLeftToRight)) {
            // Back to the starting row before the second card comes.
            if (!c.SkipDrawing) c.View.ClearHandCards(0);
            MoveDealerPlaces(c, flow, DealerPlaceMove::StartingRow);
            if (!c.SkipDrawing) RedrawDealerCards(c, true);
        }
        if (DealShoeCard(c, 1, 1, flow.Delays.Dealer).MovedOn) return false;
        dealer = DealerTotals(c);
        next = 2;
    }
    SpeakHandTotal(c, 0);
    const int up = t.HandCardValues[0];
    if (t.HandCardValues[2] == 0 && DealerBlackjack(dealer.Best, up, o)) {
        t.DealerHasBlackjack = t.DealerBlackjackCopy = true;
        c.View.ShowStatus(" Dealer has Blackjack ", kWhite);
    }
    for (;;) {
        const DealerAction action = DealerDrawDecision(dealer, o);
        if (action == DealerAction::Bust) return SettleHandResult(c, flow.Settle, " Bust ", 0, true);
        if (action == DealerAction::Stand || next >= 10) return true;
        const bool headOn = o.On(Opt::HeadOn);
        const bool relay = headOn ? next == 3 : next == 4 && !o.On(Opt::DealerCardsLeftToRight);
        if (relay && !RelayDealerCards(c, flow, next)) return false;
        const CardDeal dealt = DealShoeCard(c, next, 1, flow.Delays.Dealer);
        if (dealt.MovedOn) return false;
        if (!dealt.Dealt) return true;  // not a card left even in a new shoe: every card is on the table
        if (t.BustOutOffered && !SettleBustOutStakes(c, t.HandCardValues[At(next)])) return false;
        dealer = DealerTotals(c);
        int held = 0;
        for (int s = 0; s < 10; ++s)
            held += t.HandCardValues[At(s)] > 0 ? 1 : 0;
        if (DrawnDealerBlackjack(next, held, dealer.Best, up, o)) {
            t.DealerHasBlackjack = t.DealerBlackjackCopy = true;
            c.View.ShowStatus(" Dealer has Blackjack ", kWhite);
            return true;
        }
        ++next;
        SpeakHandTotal(c, 0);
    }
}

bool SettleDealerHand(RoundContext& c, RoundFlow& flow) {
    TableModel& t = c.Table;
    t.Phase = RoundPhase::Settling;
    DealerHandFacts facts;
    facts.DealerHandNumber = t.DealerHandNumber;
    facts.DealerTotal = DealerTotals(c).Best;
    facts.UpCardValue = t.HandCardValues[0];
    facts.DealerHasBlackjack = t.DealerHasBlackjack;
    facts.DealerBlackjackCopy = t.DealerBlackjackCopy;
    facts.DealerMayHaveBlackjack = t.DealerMayHaveBlackjack;
    facts.ActionBetAmounts = t.ActionBetAmounts;
    facts.SeatSurrendered = t.SeatSurrendered;
    for (int s = 0; s < 8; ++s)
        facts.SeatSplitCount[At(s)] = t.SeatSplitCount[At(s)];
    facts.DealerErrorRate = flow.DealerErrorRate;
    for (int hand : SettlementOrder()) {
        // A hand without cards, insurance or tip has nothing to settle.
        if (!t.HandHasCards(hand) && t.Bets(5, hand) == Money() && t.Bets(6, hand) == Money() &&
            !c.Options.On(Opt::MultipleAction))
            continue;
        facts.ErrorPending = flow.Settle.PendingError.Pending();
        const HandSettlement settled = SettleHand(t, hand, facts, c.Options, c.Random);
        if (!settled.Settled && settled.Changes.empty() && settled.BankrollChange == Money()) continue;
        t.SetCurrentHand(hand);
        if (settled.Settled) {
            // A hand never played (the dealer's blackjack at the peek) still settles its side bet.
            if (!c.Round->SettleSpecialSevens(hand)) return false;
            // The hand shows what it holds before its result: a face-down double card turns up.
            if (!c.Round->ExposeHeldCards(FirstCardSlotOf(hand), HeldCards::Toss)) return false;
            // Whatever the hand still holds face down (a split hand's double) shows before it is paid.
            for (int slot = FirstCardSlotOf(hand); slot < FirstCardSlotOf(hand) + 10; ++slot)
                if (t.HandCardValues[At(slot)] != 0 && t.CardFaceUp[At(slot)] == 0)
                    TurnCard(c, slot, 1, CardAnimation::None);
            // The hand lies there a moment before its result: the table settles at the players' pace.
            if (!WaitOn(c, PlayerPause(c, flow.Delays.Player))) return false;
        }
        t.HandMainBet = t.Bets(t.SettleKindBase + 2, hand);
        ApplyHandSettlement(t, settled);
        HandLogRecord& record = t.HandLogRecords[At(hand)];
        if (settled.logbj) record.logbj = *settled.logbj;
        if (settled.logins) record.logins = *settled.logins;
        if (settled.NewError) flow.Settle.PendingError = *settled.NewError;
        if (settled.PayoutChips > Money() || settled.InsuranceChips > Money()) {
            FlySettlementChips(c.View, settled);
            c.View.DrawHandMoney(t.Bets, hand, 1);
        }
        if (settled.RunSurrender && !c.Round->SettleSurrender(hand)) return false;
        if (!settled.ResultText.empty() && !SettleHandResult(c, flow.Settle, settled.ResultText, hand, true))
            return false;
        if (settled.RedrawMoney) c.View.DrawHandMoney(t.Bets, SeatOfHand(hand) * 6, 1);
    }
    return true;
}

bool EndRound(RoundContext& c, RoundFlow& flow) {
    TableModel& t = c.Table;
    if (t.BustOutOffered) SettleBustOutStakes(c, std::nullopt);
    // Hands kept on the table leave it now, seat 1 upward; with "Cards in Seat 1 discarded last"
    // they left at their settlement and the sweep reports whatever is left in its own order.
    if (!flow.Settle.Seat1DiscardedLast)
        for (int hand = kFirstSeatHand; hand <= kLastSweptHand; ++hand)
            if (t.HandCardValues[At(FirstCardSlotOf(hand))] > 0) SweepHand(c, hand);
    // On the realistic table the dealer gathers his cards and carries them off before the sweep.
    if (!c.SkipDrawing && c.Options.On(Opt::UltraReal) && c.Options.On(Opt::AnimateCards))
        c.View.GatherDealerCards(c.Options.On(Opt::NoDealerHoleCard));
    // The dealer keeps the user's tips and what they won: nothing of them rides into the next bet.
    for (const int spot : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third}) {
        if (spot <= 0) continue;
        for (int hand = spot; hand < spot + 6; ++hand) {
            if (t.Bets(6, hand) == Money() && t.Bets(7, hand) == Money()) continue;
            t.Bets(6, hand) = Money();
            t.Bets(7, hand) = Money();
            if (!c.SkipDrawing) c.View.DrawHandMoney(t.Bets, hand, 0);
        }
    }
    SweepTable(c);
    // The empty table rests a moment before the next round's business.
    if (!WaitOn(c, PlayerPause(c, flow.Delays.Player))) return false;
    c.View.ShowStatus("", kWhite);
    // The tray's count panel after the round: always, or only before the shuffle the cut card asks for.
    if (!flow.Tournament && (c.Options.On(Opt::AlwaysPeekAtCount) ||
                             (c.Options.On(Opt::PeekAtCountBeforeShuffle) && t.CutCardOut)))
        c.View.ShowPeekPanel(13);
    t.DealerHandNumber = 0;
    t.SettleKindBase = 0;
    // A shuffle the round asked for comes now, so the next bets are made on the new shoe's count. A
    // table closed inside it starts no next round.
    if (!ShuffleAtRoundEnd(c)) return false;
    // Ordinary play takes bets next: the call goes up (the count panel stands in for it when it is
    // always shown) and the Hit and Stand tools deal and rebet again.
    if (!flow.Tournament && !c.SkipDrawing) {
        if (!c.Options.On(Opt::AlwaysPeekAtCount)) c.View.ShowStatus(kPlaceYourBets, kWhite);
        c.View.SetDealTools(true);
    }
    if (!c.SkipDrawing) c.View.SetMenuTool(true);
    t.HandInProgress = false;
    MoveRoundTo(t, RoundPhase::Idle);
    return c.Round->RoundEnded();
}

}  // namespace ovanta
