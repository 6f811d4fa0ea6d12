/*
 * Carries out the user's decisions on a blackjack hand and settles what follows from them. A hand
 * is first made current, which sets its totals, next card slot and buttons; a press then passes
 * the button test, the correction gate and the checker before cards or bets change. Hits run
 * through a shared card step that may itself settle a bust or finish the hand, after which control
 * returns to the play-out. Waits and questions can let the round move on, so a false result from a
 * step means the caller must stop. A turn counter shows whether a hand closed meanwhile.
 */
#include "play/HandPlay.h"

#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "layout/TableLayout.h"
#include "play/DealerVoice.h"
#include "play/TurnHandOver.h"
#include "round/BetAmounts.h"
#include "round/DealCard.h"
#include "round/HandRules.h"
#include "round/RoundGuards.h"
#include "round/SettleResult.h"
#include "round/ShoeShuffle.h"
#include "round/TableView.h"

namespace ovanta {

namespace {
constexpr std::int16_t kSoundStupid = 33;
}  // namespace

// The records struct is copied, but its references still point at the caller's tallies, tables and
// state, which must outlive this object. Its plain settings are this object's own and change only
// through Records().
HandPlay::HandPlay(RoundContext& round, RoundSteps& steps, HandPlayState& state,
                   PendingDealerError& dealerError, PlayCheckRecords records)
    : c(round), m_round(steps), m_state(state), m_dealerError(dealerError), m_records(records) {}

std::int16_t HandPlay::SeatKindOf(int hand) const {
    return c.Table.SeatKinds.at(static_cast<std::size_t>(hand));
}

// Looks at the kind of the seat's first hand, not of the current one, so a hand made by a split
// still counts as the human seat's turn.
bool HandPlay::HumanSeatTurn() const {
    const int seat = c.Table.CurrentSeat;
    return seat >= 1 && seat <= 7 && SeatKindOf(FirstHandOfSeat(seat)) == SeatKind::Human;
}

void HandPlay::ForgetDoubleForLess() {
    if (HumanSeatTurn()) m_state.DoubleForLessAmount = Money();
}

// Disabling goes through for any seat, while enabling is ignored unless a human seat is playing.
// The stored flag and the drawn button change together, because the actions test the flag.
void HandPlay::SetButton(ActionButton button, bool enabled) {
    if (enabled && !HumanSeatTurn()) return;
    // A typed double-for-less amount belongs to the decision it was typed for.
    if (enabled) ForgetDoubleForLess();
    ActionButtons& b = m_state.Buttons;
    switch (button) {
        case ActionButton::Hit:
            b.Hit = enabled;
            break;
        case ActionButton::Stand:
            b.Stand = enabled;
            break;
        case ActionButton::Double:
            b.Double = enabled;
            break;
        case ActionButton::Split:
            b.Split = enabled;
            break;
        case ActionButton::Surrender:
            b.Surrender = enabled;
            break;
    }
    c.View.SetActionButton(button, enabled);
}

// The dealer's cards start at slot 0. Call this after the current hand or its cards change, since
// the odd-play tests and the follow-up of a hit read these stored totals.
void HandPlay::RefreshTotals() {
    const HandTotals dealer = TotalHand(c.Table, 0, TotalFor::Dealer, c.Options);
    const HandTotals player =
        TotalHand(c.Table, FirstCardSlotOf(c.Table.CurrentHand), TotalFor::Player, c.Options);
    m_state.DealerTotal = dealer.Best;
    m_state.PlayerTotal = player.Best;
    m_state.PlayerHardTotal = player.Hard;
}

void HandPlay::BeginUserHand(int hand) {
    const int cards = StartHand(hand);
    const int first = FirstCardSlotOf(hand);
    const int seat = c.Table.CurrentSeat;
    const bool twoCards = cards == 2;
    // StartHand has just refreshed PlayerTotal, so it must run before this test.
    SetButton(ActionButton::Hit, !IsBust(m_state.PlayerTotal, c.Options));
    SetButton(ActionButton::Stand, true);
    SetButton(ActionButton::Double, twoCards && MayDouble(c.Table, first, c.Options));
    // With three splits already made no further one is offered; Split() refuses at the same count.
    SetButton(ActionButton::Split,
              twoCards && c.Table.CurrentSplitCount < 3 && MaySplit(c.Table, first, c.Options));
    const bool surrenderRule = c.Options.On(Opt::LateSurrender) || c.Options.On(Opt::EarlySurrender);
    // Surrender needs one of the two rules, an untouched two-card hand and a seat that has not
    // split.
    SetButton(ActionButton::Surrender,
              surrenderRule && twoCards && c.Table.SeatSplitCount.at(static_cast<std::size_t>(seat)) == 0);
    if (!c.SkipDrawing) c.View.ShowTurnMarker(c.Table.NextCardSlot);
}

void HandPlay::BeginUserHand(int hand, const ActionButtons& buttons) {
    StartHand(hand);
    // The play-out has shown these; the hand only keeps them.
    m_state.Buttons = buttons;
    // The flags were assigned without SetButton, so the typed double-for-less amount has to be
    // dropped here as SetButton would have done.
    if (buttons.Hit || buttons.Stand || buttons.Double || buttons.Split || buttons.Surrender)
        ForgetDoubleForLess();
    if (!c.SkipDrawing) c.View.ShowTurnMarker(c.Table.NextCardSlot);
}

// Counts cards up to the first empty slot, at most ten. A hand starting at slot 60 with two cards
// gives NextCardSlot 62, from which HandCards() reads 2.
int HandPlay::StartHand(int hand) {
    c.Table.SetCurrentHand(hand);
    const int first = FirstCardSlotOf(hand);
    int cards = 0;
    while (cards < 10 && c.Table.HandCardValues.at(static_cast<std::size_t>(first + cards)) > 0)
        ++cards;
    c.Table.NextCardSlot = first + cards;
    RefreshTotals();
    // Any action still holding the earlier count now knows that its hand is no longer the one in
    // play.
    ++m_handTurn;
    return cards;
}

// Returns true only when no correction is pending at the end. The flag is held by reference, so a
// change made to it during CheckPlay is seen by the last line.
bool HandPlay::GatePlayCorrection(std::int16_t action) {
    bool& pending = m_records.State.PlayCorrectionPending;
    // The namespace is spelled out because the member of the same name hides the free function.
    if (ovanta::GatePlayCorrection(c.Options, pending) == GateStep::CheckFirst &&
        !CheckPlay(action, kCountCorrection))
        return false;
    return !pending;
}

// Returns true only for a yes given while the round still stands, so callers treat a moved-on
// round like a no and leave the hand alone.
bool HandPlay::ConfirmOddPlay(const std::string& text) {
    c.Host.PlaySoundEffect(kSoundStupid);
    const std::string question = OddPlayQuestion(text);
    c.Host.HelperSay(question);
    bool yes = false;
    // The question's nested loop may move the round on: then the play is not made.
    if (!AskOn(c, [&] { yes = c.Host.AskYesNo(question, kOddPlayTitle); })) return false;
    return yes;
}

void HandPlay::RunUserAction(ActionButton button) {
    if (m_state.ActionBusy) return;
    m_state.ActionBusy = true;
    // The destructor clears the flag on each way out, exceptions included; a flag left set would
    // block all later presses.
    struct Release {
        bool& Busy;
        ~Release() { Busy = false; }
    } release{m_state.ActionBusy};
    switch (button) {
        case ActionButton::Hit:
            Hit();
            break;
        case ActionButton::Stand:
            Stand();
            break;
        case ActionButton::Double:
            Double();
            break;
        case ActionButton::Split:
            Split();
            break;
        case ActionButton::Surrender:
            Surrender();
            break;
    }
}

void HandPlay::CloseHand() {
    ++m_handTurn;
}

// Each automatic hit is a full new HitStep, so the button, the checker and the odd-play question
// apply to it again.
void HandPlay::Hit() {
    while (HitStep()) {
    }
}

bool HandPlay::HitStep() {
    c.View.FocusDealControl();
    if (m_state.ShufflingInDeal || !m_state.Buttons.Hit) return false;
    if (!GatePlayCorrection(kActionHit)) return false;
    if (!CheckPlay(kActionHit, kCountDecision)) return false;
    // Judged on the hard total, whereas Stand() uses the best total.
    if (HitIsOddPlay(m_state.PlayerHardTotal, c.Options, c.Table.EndGamePhase) && !ConfirmOddPlay("Hit"))
        return false;
    if (!c.SkipDrawing) c.View.ShowTurnMarker(c.Table.NextCardSlot);
    // Taken before the card step so that a hand closed inside it can be recognised afterwards.
    const std::uint32_t turn = m_handTurn;
    if (!TakePlayerCard()) return false;

    const int first = FirstCardSlotOf(c.Table.CurrentHand);
    HitState hand;
    hand.PlayerTotal = m_state.PlayerTotal;
    hand.PlayerHardTotal = m_state.PlayerHardTotal;
    hand.Cards = HandCards();
    hand.FirstTwoNines = c.Table.HandCardValues.at(static_cast<std::size_t>(first)) == 9 &&
                         c.Table.HandCardValues.at(static_cast<std::size_t>(first + 1)) == 9;
    // With two cards, NextCardSlot - 2 is the hand's first slot: 62 leads back to 60.
    hand.MaySplitNow = hand.Cards == 2 && MaySplit(c.Table, c.Table.NextCardSlot - 2, c.Options);
    hand.EndGamePhase = c.Table.EndGamePhase;
    // The card step may have finished the hand itself (a full hand): never finish it twice.
    hand.HandClosedByCardStep = turn != m_handTurn;
    const HitFollowUp next = AfterHit(hand, c.Options);
    if (next.EnableSplit) SetButton(ActionButton::Split, true);
    switch (next.Next) {
        case HitNext::HandClosed:
        case HitNext::Wait:
            return false;
        case HitNext::Busted:
            // The card step has already dealt with the bust, so the hand is only closed here;
            // FinishHand would settle the Special 7's again.
            CloseHand();
            static_cast<void>(m_round.ContinuePlayOut());  // no automatic hit follows a bust, on or not
            return false;
        case HitNext::Finish:
            static_cast<void>(FinishHand());  // the hand is finished: no hit follows, on or not
            return false;
        case HitNext::HitAgain:
            return true;
    }
    return false;
}

// Deals by the face the rules ask for. True means the round still stands, not that a card came, so
// the caller must also look at the slot's value.
bool HandPlay::DealPlayerCard(int slot) {
    const int hand = c.Table.CurrentHand;
    const bool sideways = c.Table.DoubleCardSideways.at(static_cast<std::size_t>(hand)) == 1;
    switch (PlayerCardFace(sideways, SeatKindOf(hand), c.Options)) {
        case CardFace::FaceUp:
            return !DealShoeCard(c, slot, 1, 0).MovedOn;
        case CardFace::PeekThenFaceDown: {
            const CardDeal dealt = DealShoeCard(c, slot, 1, 0);
            if (dealt.MovedOn) return false;
            // With no card dealt there is nothing to show or turn over; the caller finds the empty
            // slot.
            if (!dealt.Dealt) return true;
            if (!WaitOn(c, 0.5)) return false;
            // The user saw the double card for a moment; it lies face down until the settlement.
            c.Table.CardFaceUp.at(static_cast<std::size_t>(slot)) = 0;
            if (!c.SkipDrawing) c.View.DrawCard(slot, dealt.Card, false, CardAnimation::None);
            return true;
        }
        case CardFace::FaceDown:
            return !DealShoeCard(c, slot, c.Options.On(Opt::DoubleDownDealtFaceUp) ? 1 : 0, 0).MovedOn;
    }
    return true;
}

// Order matters here: deal, pause, refresh totals, advance the slot, settle side bet and bust,
// then perhaps finish the hand. A nested call returns false at once, and each early exit must
// clear CardStepBusy.
bool HandPlay::TakePlayerCard() {
    if (m_state.CardStepBusy) return false;
    m_state.CardStepBusy = true;
    const int hand = c.Table.CurrentHand;
    const int seat = c.Table.CurrentSeat;
    // Counted before the deal, because the double rule is asked about the hand as it stood.
    const int cardsBefore = HandCards();
    if (c.Options.On(Opt::SevenAndAHalf) || !DoubleAllowedAfterCard(cardsBefore, c.Options))
        SetButton(ActionButton::Double, false);
    SetButton(ActionButton::Surrender, false);
    SetButton(ActionButton::Split, false);

    const int slot = c.Table.NextCardSlot;
    const bool batch = c.Table.CurrentSplitCount > 1 && !c.SkipDrawing;
    {
        // The guard's scope ends before the PlayerDelay pause below, so batched drawing is not
        // held through it.
        const BatchDrawGuard batchGuard(c.View, batch);
        if (!DealPlayerCard(slot) || c.Table.HandCardValues.at(static_cast<std::size_t>(slot)) == 0) {
            // No card came (every card lies on the table), or the round moved on: the hand stays.
            m_state.CardStepBusy = false;
            return false;
        }
        if (batch) {
            // Split hands overlap: the seat's later cards go back on top.
            for (int s = slot + 1; s < FirstCardSlotOf(FirstHandOfSeat(seat)) + 60 && s < kCardSlots; ++s) {
                const auto at = static_cast<std::size_t>(s);
                if (c.Table.HandCardValues[at] > 0)
                    c.View.DrawCard(s, c.Table.HandCardCodes[at], true, CardAnimation::None);
            }
            if (c.Options.On(Opt::MultipleAction) && c.Table.HandCardValues[0] > 0)
                c.View.DrawCard(0, c.Table.HandCardCodes[0], true, CardAnimation::None);
        }
    }
    if (!WaitOn(c, m_state.PlayerDelay)) {
        m_state.CardStepBusy = false;
        return false;
    }
    SpeakHandTotal(c, FirstCardSlotOf(hand));
    RefreshTotals();
    // From here HandCards() includes the new card: slot 62 becomes 63, so the count goes from 2 to
    // 3. A round that moved on during the pause never reaches this, so its slot is left alone.
    ++c.Table.NextCardSlot;
    const auto movedOn = [&] {
        m_state.CardStepBusy = false;
        return false;
    };
    if (!m_round.SettleSpecialSevens(hand)) return movedOn();

    const bool sideways = c.Table.DoubleCardSideways.at(static_cast<std::size_t>(hand)) == 1;
    if (IsBust(m_state.PlayerTotal, c.Options)) {
        // When the bust is not settled at once, the hand keeps its stakes and the step carries on
        // with the busted total.
        if (BustSettledAtOnce(sideways, c.Options) && !SettleBust()) return movedOn();
    } else {
        // One random number is used for each card that does not bust, even if the dealer error
        // turns out not to be possible.
        const double r = c.Random.Rnd();
        BustedGoodHandInputs good{SeatKindOf(hand), m_dealerError.Pending(), sideways, m_state.PlayerTotal};
        if (BustedGoodHandDue(good, c.Options, DealerErrorRate(m_state.DealerErrorSetting), r)) {
            // The shortfall is worked out before SettleBust, which may take the stake it is based
            // on.
            MakeDealerError(m_dealerError, DealerErrorKind::BustedGoodHand, hand,
                            BustedGoodHandShortfall(c.Table.Bets(2, hand), m_state.DealerTotal));
            if (!SettleBust()) return movedOn();
            m_state.PlayerTotal = 30;  // the caller sees a bust
        }
    }
    if (SurrenderAllowedAfterCard(m_state.PlayerTotal, HandCards(), c.Options))
        SetButton(ActionButton::Surrender, true);
    // Cleared before FinishHand, whose play-out may need a card step of its own; a flag still set
    // would turn that step away.
    m_state.CardStepBusy = false;
    if (CardStepFinishesHand(HandCards(), c.Layout.HandRoom.at(static_cast<std::size_t>(hand)),
                             SeatKindOf(hand)))
        return FinishHand();
    if (!MayDouble(c.Table, FirstCardSlotOf(hand), c.Options)) SetButton(ActionButton::Double, false);
    return true;
}

// Darkens the buttons, takes the stakes if the rules say so and turns up held cards. The result is
// settled only when the stakes were taken.
bool HandPlay::SettleBust() {
    const int hand = c.Table.CurrentHand;
    SetButton(ActionButton::Hit, false);
    SetButton(ActionButton::Split, false);
    SetButton(ActionButton::Stand, false);
    // Decided before TakeBustStakes changes the bets it reads.
    const bool takeStakes = BustTakesStakes(c.Table.Bets(5, hand), c.Options);
    TakeBustStakes(c.Table.Bets, hand, takeStakes);
    if (!ExposeHeldCards(FirstCardSlotOf(hand), HeldCards::TurnUp)) return false;
    if (!takeStakes) return true;  // the busted hand stays until the settlement
    if (!c.SkipDrawing) c.View.ShowTurnMarker(0);
    if ((c.Options.On(Opt::CardsDealtFaceDown) || c.Options.On(Opt::MultipleAction)) &&
        !WaitOn(c, m_state.PlayerDelay))
        return false;
    return m_round.SettleHandResult(" Bust ", hand);
}

void HandPlay::Stand() {
    c.View.FocusDealControl();
    if (!m_state.Buttons.Stand) return;
    if (!GatePlayCorrection(kActionStand)) return;
    if (!CheckPlay(kActionStand, kCountDecision)) return;
    if (StandIsOddPlay(m_state.PlayerTotal, c.Options) && !ConfirmOddPlay("Stand")) return;
    static_cast<void>(FinishHand());  // the stand's last step: nothing follows, on or not
}

// Settles the side bet, turns held cards down where needed and darkens the buttons, then closes
// the hand before the play-out resumes. Callers should not touch the old hand afterwards, as
// another may be current.
bool HandPlay::FinishHand() {
    const int hand = c.Table.CurrentHand;
    const int seat = c.Table.CurrentSeat;
    if (!m_round.SettleSpecialSevens(hand)) return false;
    if (HideHeldCardsAtFinish(c.Table.SeatSplitCount.at(static_cast<std::size_t>(seat)),
                              c.Table.DoubleCardSideways.at(static_cast<std::size_t>(hand)) == 1) &&
        !ExposeHeldCards(FirstCardSlotOf(hand), HeldCards::TurnDown))
        return false;
    for (const ActionButton b : {ActionButton::Double, ActionButton::Surrender, ActionButton::Split,
                                 ActionButton::Hit, ActionButton::Stand})
        SetButton(b, false);
    CloseHand();
    // A round moved on inside the play-out has no hand of this one left to hold.
    if (!m_round.ContinuePlayOut()) return false;
    // The play-out may have changed NextCardSlot, so the hand is derived from it afresh: slot 74
    // gives 7, whose first card is at slot 70. Zero would be the dealer's own cards and is
    // excluded.
    const int holder = c.Table.NextCardSlot / 10;
    const bool aceFirst = holder > 0 && c.Table.HandCardValues.at(static_cast<std::size_t>(holder * 10)) == 1;
    if (SplitAceTakesOneCard(aceFirst, c.Table.CurrentSplitCount, c.Options)) {
        SetButton(ActionButton::Hit, false);
        SetButton(ActionButton::Double, false);
    }
    return true;
}

void HandPlay::Surrender() {
    c.View.FocusDealControl();
    if (!m_state.Buttons.Surrender) return;
    if (!GatePlayCorrection(kActionSurrender)) return;
    if (!CheckPlay(kActionSurrender, kCountDecision)) return;
    const int hand = c.Table.CurrentHand;
    c.Table.HandLogRecords.at(static_cast<std::size_t>(hand)).logstat = 'S';
    // The surrender's result waits: a round moved on meanwhile is played out no further.
    if (!SettleSurrender(hand)) return;
    CloseHand();
    static_cast<void>(m_round.ContinuePlayOut());  // the surrender's last step: nothing follows, on or not
}

// Either marks the surrender for later or halves the stakes now. It serves both play and the
// dealer's settling, and during settling handles just the dealer hand whose turn it is.
bool HandPlay::SettleSurrender(int hand) {
    // The side bet is decided on the hand's cards before they leave the table.
    if (!m_round.SettleSpecialSevens(hand)) return false;
    // Hands are numbered six to a seat from 6 on, so hand 13 gives index 1, the second seat.
    const auto s = static_cast<std::size_t>(hand / 6 - 1);
    const int k = c.Table.DealerHandNumber;
    BetsTable& bets = c.Table.Bets;
    auto& pending = c.Table.SurrenderPending;
    const bool settling = c.Table.Phase == RoundPhase::Settling;
    // Captured before SeatSurrendered is set below, so the rule sees the seat's earlier state.
    SurrenderState now{c.Table.SeatSurrendered.at(s), bets(5, hand), c.Table.DealerMayHaveBlackjack,
                       settling};
    if (SurrenderDeferred(now, c.Options)) {
        // Settled per dealer hand once the dealer's hand is known.
        c.Table.SeatSurrendered.at(s) = true;
        for (int d = 1; d <= 3; ++d)
            pending.at(static_cast<std::size_t>(d)).at(s) = true;
        if (!c.SkipDrawing) {
            c.View.DrawHandMoney(bets, hand, 1);
            // The Multiple Action hand keeps its cards and bets through every dealer hand: its sign
            // is all that tells the surrender was taken.
            if (c.Options.On(Opt::MultipleAction) && !c.Options.On(Opt::SuppressResultSigns))
                c.View.ShowResult(hand, " Surrender ", ResultColor(" Surrender "));
        }
    } else {
        c.Table.SeatSurrendered.at(s) = true;
        // In play all three dealer hands are due at once. While settling, only hand k is, and only
        // if still pending, so no stake is halved twice.
        const auto due = [&](int d) {
            return !settling || (k == d && pending.at(static_cast<std::size_t>(d)).at(s));
        };
        // The circle holds half dollars: a kept half's odd quarter is paid to the bankroll.
        Money quarters;
        const auto halve = [&](int kind) {
            const Money stake = bets(kind, hand);
            // Collects the gap between the amount kept and the amount SetBet reports: 1.25 kept
            // with 1.00 placed adds 0.25.
            quarters += SurrenderKept(stake) - SetBet(bets, kind, hand, SurrenderHalf(stake));
        };
        if (due(1)) {
            for (const int kind : {2, 0, 6})
                halve(kind);
            if (bets(6, hand) >= Money::FromWhole(1) && !c.SkipDrawing) c.View.ShowTurnMarker(0);
            pending[1].at(s) = false;
        }
        for (int d = 2; d <= 3; ++d) {
            if (!due(d)) continue;
            // Dealer hands 2 and 3 use entries 0 and 1 of ActionBetKinds, shifted by 2 to reach
            // the bet row.
            const int kind = c.Table.ActionBetKinds.at(static_cast<std::size_t>(d - 2)) + 2;
            if (bets(kind, hand) > Money()) halve(kind);
            pending.at(static_cast<std::size_t>(d)).at(s) = false;
        }
        if (quarters > Money()) {
            // In play the seat's own bankroll is the table's; once the dealer settles, it is parked.
            const Money rack = c.Table.Bankroll;
            if (settling)
                PayIntoBankroll(c.Table, hand, quarters);
            else
                c.Table.Bankroll += quarters;
            if (c.Table.Bankroll != rack && !c.SkipDrawing)
                c.View.DrawBankroll(c.Table.Bankroll, -1, DrawMode::Show);
        }
        HandLogRecord& log = c.Table.HandLogRecords.at(static_cast<std::size_t>(hand));
        // Must come before bet 5 is reduced or cleared below, since the test needs its old amount.
        if (log.logins == 'N' && bets(5, hand) > Money()) log.logins = 'L';
        if (c.Options.On(Opt::MultipleAction)) {
            if (bets(5, hand) > Money() && k >= 1 && k <= 3) {
                // Takes off half of this dealer hand's action bet, never going below zero: 30 with
                // an action bet of 10 leaves 25.
                Money rest =
                    bets(5, hand) - c.Table.ActionBetAmounts.at(static_cast<std::size_t>(k - 1)).MulDiv(1, 2);
                if (rest < Money()) rest = Money();
                SetBet(bets, 5, hand, rest);
            }
        } else {
            SetBet(bets, 5, hand, Money());
        }
        // Settled only if some stake remains in row 2 after the halving.
        if (bets(2, hand) > Money() && !m_round.SettleHandResult(" Surrender ", hand)) return false;
    }
    for (const ActionButton b : {ActionButton::Split, ActionButton::Hit, ActionButton::Stand,
                                 ActionButton::Surrender, ActionButton::Double})
        SetButton(b, false);
    return true;
}

}  // namespace ovanta
