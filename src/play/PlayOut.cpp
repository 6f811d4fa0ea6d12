/*
 * Plays a round's hands in order from the one after CurrentHand and finishes with the dealer's
 * turn. PlayOutRound drives the loop: StartHand prepares a hand and routes it to the user's or the
 * computer's branch, and each branch answers Continue or Stop, with the reason for a stop left in
 * the walk. The position lives in the table model, so a call made after the user has acted picks
 * up behind the hand just played. Waits, deals and card exposure can let the round move on
 * underneath; a false or MovedOn result from them must end the walk at once, before it touches the
 * table again.
 */
#include "play/PlayOut.h"

#include "engine/OptionNumbers.h"
#include "layout/TableLayout.h"
#include "play/DealerTurn.h"
#include "play/DealerVoice.h"
#include "play/DoubleAndSplit.h"
#include "play/HandActions.h"
#include "play/HandSettlement.h"
#include "round/BetAmounts.h"
#include "round/DealCard.h"
#include "round/HandRules.h"
#include "round/RoundGuards.h"
#include "round/ShoeShuffle.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

constexpr int kOptionExceptDealerBlackjack = 57;  // "Except Dlr BJ"
constexpr int kOptionInsureThenSurrender = 48;
constexpr int kOptionRandomizeToss = 176;  // "Randomize BJ toss"

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// A hand's step ends with one of these; Continue walks on to the next hand.
enum class Step { Continue, Stop };

// State of a single PlayOutRound call. The reason in stop counts only when a step has returned
// Stop. shoeOut stays set once a deal found no card, so hands that come later in the same walk see
// it as well.
struct Walk {
    RoundContext& c;
    RoundFlow& flow;
    TableModel& t;
    PlayOutStop stop = PlayOutStop::RoundOver;
    bool shoeOut = false;

    bool On(int n) const { return c.Options.On(n); }
    HandTotals Totals(int slot) const { return TotalHand(t, slot, TotalFor::Player, c.Options); }
    std::int16_t Value(int slot) const { return t.HandCardValues[At(slot)]; }
    // A layout room of zero or less means no limit was given, and the ten card slots of a hand
    // then apply.
    int HandRoom(int hand) const {
        const int room = c.Layout.HandRoom[At(hand)];
        return room > 0 ? room : 10;
    }
    // Records the reason and yields Stop together, so that no branch can stop the walk without
    // saying why.
    Step Halt(PlayOutStop why) {
        stop = why;
        return Step::Stop;
    }
    [[nodiscard]] bool Expose(int slot, HeldCards how) { return c.Round->ExposeHeldCards(slot, how); }
    void Voice(int slot) { SpeakHandTotal(c, slot); }
    // The first split needs no option. With one split made, either resplit option allows another;
    // with two made, only ResplitToFourHands does, as a third split gives the fourth hand.
    bool SplitLimitAllows() const {
        const int n = t.CurrentSplitCount;
        return n == 0 || (n < 3 && On(Opt::ResplitToFourHands)) || (n < 2 && On(Opt::ResplitToThreeHands));
    }
    // Aces split once are split again only under ResplitAces; other pairs depend on MaySplit and
    // the split limit alone.
    bool SplitButtonAllowed(int w) const {
        return MaySplit(t, w, c.Options) &&
               (Value(w) != 1 || On(Opt::ResplitAces) || t.CurrentSplitCount == 0) && SplitLimitAllows();
    }

    Step StartHand(int v);
    Step UserHand(int v, int w);
    Step ComputerHand(int v, int w);
    Step ComputerDraw(int v, int w);
    Step TournamentPlay(int v, int w);
    // One card to the hand being played, its total called; a bust is settled at once. False: the
    // round moved on.
    bool HitOne(int v, bool sideways);
};

// The card's face follows the table's DoubleCardSideways flag, so a caller that doubles must set
// the flag before calling. The sideways argument only takes part in deciding whether a bust is
// settled at once.
bool Walk::HitOne(int v, bool sideways) {
    const int slot = t.NextCardSlot;
    // The slot is claimed before the deal, so the model already points past it while the card is
    // being dealt; a deal without a card gives it back below.
    t.NextCardSlot = static_cast<std::int16_t>(slot + 1);
    // A double card laid sideways comes face down (unless the rules deal it up) until the settlement.
    const bool doubleCard = t.DoubleCardSideways[At(v)] == 1;
    const int face = PlayerCardFace(doubleCard, t.SeatKinds[At(v)], c.Options) == CardFace::FaceUp ? 1 : 0;
    const CardDeal dealt = DealShoeCard(c, slot, face, flow.Delays.Dealer);
    // Checked before Dealt: once the round has moved on, the slot counter is no longer this hand's
    // to restore.
    if (dealt.MovedOn) return false;
    if (!dealt.Dealt) {
        // Not a card left even in a new shoe (every card lies on the table): the hand stands.
        t.NextCardSlot = static_cast<std::int16_t>(slot);
        shoeOut = true;
        return true;
    }
    // The card is seen, then the dealer calls the hand's total or its bust.
    if (!WaitOn(c, PlayerPause(c, flow.Delays.Player))) return false;
    Voice(FirstCardSlotOf(v));
    const HandTotals totals = Totals(FirstCardSlotOf(v));
    // A bust that the options do not settle at once also returns true and stays on the table for
    // the later settlement.
    if (!IsBust(totals.Best, c.Options) || !BustSettledAtOnce(sideways, c.Options)) return true;
    TakeBustStakes(t.Bets, v, BustTakesStakes(t.Bets(5, v), c.Options));
    return SettleHandResult(c, flow.Settle, " Bust ", v, false);
}

// Called for each hand number in turn, including places without a stake or cards. Those fall
// through to Continue, as does a human seat that has surrendered.
Step Walk::StartHand(int v) {
    c.Host.ParkHumanBankroll();
    c.View.SetActionButton(ActionButton::Double, false);
    t.SetCurrentHand(v);
    t.HandMainBet = t.Bets(2, v);
    const int w = FirstCardSlotOf(v);
    // Each seat owns six hand numbers, so a multiple of six is a seat's first hand. Hand 12 clears
    // the split count; hands 13 to 17 belong to the same seat and keep it.
    if (v % 6 == 0) t.CurrentSplitCount = 0;
    const std::int16_t kind = t.SeatKinds[At(v)];
    const bool bet = t.Bets(2, v) > Money();
    if (kind > 0 && bet) c.View.ShowTurnMarker(w + 1);
    Voice(w);
    HandLogRecord& record = t.HandLogRecords[At(v)];
    // Tips and bet are logged doubled and then truncated, which keeps halves: a bet of 7.5 is
    // logged as 15.
    record.tips = t.Bets(6, v).MulDiv(2, 1).TruncatedWhole();
    record.logbet = t.Bets(2, v).MulDiv(2, 1).TruncatedWhole();
    // Taken from the user's first spot only. Entry 0 is the main bet in row 2; the other two come
    // from the row that ActionBetKinds names, shifted by 2.
    if (v == t.UserSpots.First)
        for (int d = 0; d < 3; ++d)
            t.ActionBetAmounts[At(d)] =
                Money::FromWhole(t.Bets(d == 0 ? 2 : t.ActionBetKinds[At(d - 1)] + 2, v).TruncatedWhole());

    // A split hand's second card.
    if ((kind == SeatKind::HumanSplit || kind == SeatKind::ComputerSplit) && Value(w) > 0 &&
        Value(w + 1) == 0 && !On(Opt::SevenAndAHalf)) {
        // After more than one split, the seat's later hands may already show cards that the new
        // card would cover. They are drawn again in the same batch, up to the seat's last slot:
        // seat 1 ends at 1 * 60 + 59 = 119.
        const bool batch = t.CurrentSplitCount > 1;
        {
            const BatchDrawGuard batchGuard(c.View, batch);
            if (DealShoeCard(c, w + 1, 1, flow.Delays.Dealer).MovedOn) return Halt(PlayOutStop::MovedOn);
            if (batch) {
                const int seatLast = SeatOfHand(v) * 60 + 59;
                for (int s = w + 2; s <= seatLast && s < kCardSlots; ++s)
                    if (Value(s) > 0) c.View.DrawCard(s, t.HandCardCodes[At(s)], true, CardAnimation::None);
            }
        }
        Voice(w);
        if (kind == SeatKind::HumanSplit) {
            c.View.SetActionButton(ActionButton::Double,
                                   MayDouble(t, w, c.Options) && On(Opt::DoubleDownAfterSplit));
            c.View.SetActionButton(ActionButton::Split, SplitButtonAllowed(w));
        }
    }
    if ((kind == SeatKind::Human || kind == SeatKind::HumanSplit) && bet && Value(w) > 0) {
        const int seat = SeatOfHand(v);
        // SeatSurrendered starts at index 0 for seat 1, unlike SeatSplitCount, which is indexed by
        // the seat itself. The range test keeps seat - 1 inside the array.
        if (seat < 1 || seat > 7 || !t.SeatSurrendered[At(seat - 1)]) return UserHand(v, w);
    }
    if ((kind == SeatKind::Computer || kind == SeatKind::ComputerSplit) && bet && Value(w) > 0)
        return ComputerHand(v, w);
    return Step::Continue;
}

// Only a two-card 21 lets the walk continue from here. Otherwise the walk stops, either waiting
// for the user's buttons or because FinishHand was called for a hand that stands by itself.
Step Walk::UserHand(int v, int w) {
    const int seat = SeatOfHand(v);
    c.Host.HandOverTurn(seat, " Play");
    if (!Expose(w, HeldCards::TurnUp)) return Halt(PlayOutStop::MovedOn);
    t.NextCardSlot = static_cast<std::int16_t>(w + (On(Opt::SevenAndAHalf) ? 1 : 2));
    const HandTotals totals = Totals(w);
    // An empty third slot proves the 21 has two cards. Hands of kind HumanSplit never qualify, and
    // the seat's first hand after a split does so only under SplitTensThenAceIsBlackjack.
    if (t.SeatKinds[At(v)] == SeatKind::Human && totals.Best == 21 && Value(w + 2) == 0 &&
        (t.SeatSplitCount[At(seat)] == 0 || On(Opt::SplitTensThenAceIsBlackjack))) {
        if (!c.Round->SettleSpecialSevens(v)) return Halt(PlayOutStop::MovedOn);
        // While the dealer may still have blackjack nothing is paid here, and the walk simply goes
        // on to the next hand.
        if (!t.DealerMayHaveBlackjack && !PayBlackjackNow(c, flow, v)) return Halt(PlayOutStop::MovedOn);
        return Step::Continue;
    }
    // Stands for the user through FinishHand. Even on success the walk ends, as Nested, so this
    // loop does not go on to the following hands itself.
    auto standNow = [&]() {
        t.UserToPlay = true;
        if (!c.Round->FinishHand()) return Halt(PlayOutStop::MovedOn);
        return Halt(PlayOutStop::Nested);
    };
    // A tournament's closing stretch leaves every decision to the player.
    const bool obvious = On(Opt::DealerMakesObviousPlays) && !On(Opt::CardsDealtFaceDown) && !t.EndGamePhase;
    // Two nines make a hard 18 and would stand below, but splitting them is a real choice, so the
    // user is asked.
    const bool pairOfNines = Value(w) == 9 && Value(w + 1) == 9;
    // Best equals Hard when no ace counts as 11. A hard 17 therefore stands unasked, while ace and
    // seven (Best 18, Hard 8) is left to the user.
    if (obvious && !pairOfNines && (totals.Hard >= 20 || (totals.Best == totals.Hard && totals.Hard >= 17)))
        return standNow();
    const UserButtons buttons = UserHandButtons(t, v, c.Options);
    if (buttons.AutoStand) return standNow();
    // Without Draws the Hit, Double and Surrender buttons are not touched; only Stand and Split
    // are set.
    if (buttons.Draws) {
        c.View.SetActionButton(ActionButton::Hit, buttons.Buttons.Hit);
        c.View.SetActionButton(ActionButton::Double, buttons.Buttons.Double);
        c.View.SetActionButton(ActionButton::Surrender, buttons.Buttons.Surrender);
    }
    c.View.SetActionButton(ActionButton::Stand, buttons.Buttons.Stand);
    c.View.SetActionButton(ActionButton::Split, buttons.Buttons.Split);
    t.UserToPlay = true;
    return Halt(PlayOutStop::AwaitingUser);
}

Step Walk::ComputerHand(int v, int w) {
    const int seat = SeatOfHand(v);
    t.NextCardSlot = static_cast<std::int16_t>(w + (On(Opt::SevenAndAHalf) ? 1 : 2));
    const HandTotals totals = Totals(w);
    if (totals.Best == 21 && Value(w + 2) == 0 && t.SeatKinds[At(v)] == SeatKind::Computer &&
        !On(Opt::SevenAndAHalf) &&
        (t.SeatSplitCount[At(seat)] == 0 || On(Opt::SplitTensThenAceIsBlackjack))) {
        if (!Expose(w, HeldCards::TurnUp)) return Halt(PlayOutStop::MovedOn);
        if (!t.DealerMayHaveBlackjack && !PayBlackjackNow(c, flow, v)) return Halt(PlayOutStop::MovedOn);
        return Step::Continue;
    }
    // Tournament seats branch off after the blackjack test, so the fixed doubling, splitting and
    // drawing rules below do not apply to them.
    if (flow.Tournament) return TournamentPlay(v, w);

    if ((totals.Best == 10 || totals.Best == 11) && c.Layout.SeatMayDouble[At(seat)] == -1 &&
        !On(Opt::SevenAndAHalf)) {
        if (!WaitOn(c, PlayerPause(c, flow.Delays.Player))) return Halt(PlayOutStop::MovedOn);
        // Doubling copies each base row to its partner row: a main bet of 10 in row 2 puts another
        // 10 in row 0, and rows 12 and 16 do the same for 10 and 14.
        SetBet(t.Bets, 0, v, t.Bets(2, v));
        SetBet(t.Bets, 10, v, t.Bets(12, v));
        SetBet(t.Bets, 14, v, t.Bets(16, v));
        c.View.DrawHandMoney(t.Bets, v, 1);
        t.DoubledHand[At(v)] = 1;
        // Must be set before Expose, which reads the flag: a hand whose double card lies sideways
        // has its held cards turned up in place instead of tossed.
        if (DoubleCardSideways(t.SeatSplitCount[At(seat)])) t.DoubleCardSideways[At(v)] = 1;
        if (!Expose(v * 10, HeldCards::Toss)) return Halt(PlayOutStop::MovedOn);
        c.View.ShowTurnMarker(t.NextCardSlot);
        if (!WaitOn(c, PlayerPause(c, flow.Delays.Player) / 2)) return Halt(PlayOutStop::MovedOn);
        // A doubled hand gets exactly one card and never enters the drawing loop.
        return HitOne(v, false) ? Step::Continue : Halt(PlayOutStop::MovedOn);
    }
    // Only eights and aces are split. The condition is read afresh after each split because the
    // hand's cards have changed. A further split also needs its place free of bet and cards: for
    // seat 2, hand 16 under the four-hand option or hand 15 under the three-hand one.
    while ((Value(w) == 8 || Value(w) == 1) && c.Layout.SeatMaySplit[At(seat)] == -1 &&
           !On(Opt::SevenAndAHalf) && MaySplit(t, w, c.Options) &&
           (Value(w) != 1 || t.CurrentSplitCount == 0 || On(Opt::ResplitAces)) &&
           (t.CurrentSplitCount == 0 ||
            (On(Opt::ResplitToFourHands) && t.Bets(2, seat * 6 + 4) == Money() &&
             !t.HandHasCards(seat * 6 + 4)) ||
            (On(Opt::ResplitToThreeHands) && t.Bets(2, seat * 6 + 3) == Money() &&
             !t.HandHasCards(seat * 6 + 3)))) {
        if (!c.Round->SplitHand()) return Halt(PlayOutStop::MovedOn);
        // SplitHand may have carried play further. If the hand is over or another seat is current,
        // this walk must not play on.
        if (!t.HandInProgress || SeatOfHand(t.CurrentHand) != seat) return Halt(PlayOutStop::Nested);
    }
    return ComputerDraw(v, w);
}

Step Walk::ComputerDraw(int v, int w) {
    const std::int16_t up = Value(0);
    for (;;) {
        if (!WaitOn(c, PlayerPause(c, flow.Delays.Player))) return Halt(PlayOutStop::MovedOn);
        const HandTotals totals = Totals(w);
        const int cards = t.NextCardSlot - w;
        bool stand = false;
        if (On(Opt::SevenAndAHalf)) {
            const int total = totals.Best;
            // The standing point depends on the dealer's up card: 4 against a 3 or 4, 6 against an
            // ace, 2 or 10, 11 against a 5. Up cards 8 and 9 have no point of their own, so
            // drawing goes on until the total passes 14.
            stand = ((up == 1 || up == 2 || up == 10) && total >= 6) ||
                    ((up == 3 || up == 4) && total >= 4) || (up == 5 && total >= 11) ||
                    (up == 6 && total >= 13) || (up == 7 && total >= 15) || cards >= HandRoom(v) ||
                    total > 14 || total == 0;
        } else {
            // Against 2 to 6 a hand without an ace in its first two cards stands from 12: ten and
            // three against a 5 stands, but ace and two draws, and so does ten and three against a
            // 7. The card-count options stop a hand that has reached its winning number of cards,
            // and split aces stop unless multiple draws are allowed.
            stand = cards >= HandRoom(v) || totals.Best > 16 || totals.Best == 0 ||
                    (Value(w) != 1 && Value(w + 1) != 1 && up >= 2 && up <= 6 && totals.Best >= 12) ||
                    (cards == 5 && On(Opt::FiveCardsUnbustedWins)) ||
                    (cards == 6 && On(Opt::SixCardsUnbustedWins)) ||
                    (cards == 6 && On(Opt::SixCards20OrLessWins)) ||
                    (cards == 7 && On(Opt::SevenCardsUnbustedWins)) ||
                    (Value(w) == 1 && t.CurrentSplitCount > 0 && !On(Opt::MultipleDrawsAfterAceSplit));
        }
        // A failed draw changes neither the total nor the slot counter, so without the shoeOut
        // test the loop would repeat forever.
        if (stand || shoeOut) return Step::Continue;
        c.View.ShowTurnMarker(t.NextCardSlot);
        if (!HitOne(v, false)) return Halt(PlayOutStop::MovedOn);
    }
}

// Asks DecideComputerPlay before each move: 0 draws, 2 doubles, 3 splits, and any other answer
// ends the hand. Doubling and splitting are honoured only while no card has been drawn.
Step Walk::TournamentPlay(int v, int w) {
    const int seat = SeatOfHand(v);
    bool first = true;
    for (;;) {
        const HandTotals totals = Totals(w);
        const int cards = t.NextCardSlot - w;
        // Skipped on the first pass, so the decision is asked at least once unless the hand is a
        // split ace limited to one card.
        if (!first && (cards >= HandRoom(v) || totals.Best == 0 || totals.Best > 20)) return Step::Continue;
        if (Value(w) == 1 && t.CurrentSplitCount > 0 && !On(Opt::MultipleDrawsAfterAceSplit))
            return Step::Continue;
        const int action = c.Round->DecideComputerPlay(v, first);
        if (action == 0) {
            c.View.ShowTurnMarker(t.NextCardSlot);
            if (!HitOne(v, false)) return Halt(PlayOutStop::MovedOn);
            if (shoeOut) return Step::Continue;
        } else if (action == 2 && first) {
            t.DoubledHand[At(v)] = 1;
            if (DoubleCardSideways(t.SeatSplitCount[At(seat)])) t.DoubleCardSideways[At(v)] = 1;
            if (!Expose(v * 10, HeldCards::TurnUp)) return Halt(PlayOutStop::MovedOn);
            if (!WaitOn(c, flow.Delays.Player)) return Halt(PlayOutStop::MovedOn);
            SetBet(t.Bets, 0, v, t.Bets(2, v));
            c.View.DrawHandMoney(t.Bets, v, 1);
            // The second stake leaves the seat's bankroll here, at the moment of doubling.
            // Bankrolls are indexed from seat 1 at 0.
            t.SeatBankrolls[At(seat - 1)] -= t.Bets(2, v);
            c.View.ShowTurnMarker(t.NextCardSlot);
            if (!WaitOn(c, flow.Delays.Player / 2)) return Halt(PlayOutStop::MovedOn);
            return HitOne(v, false) ? Step::Continue : Halt(PlayOutStop::MovedOn);
        } else if (action == 3 && first) {
            if (!c.Round->SplitHand()) return Halt(PlayOutStop::MovedOn);
            if (!t.HandInProgress || SeatOfHand(t.CurrentHand) != seat) return Halt(PlayOutStop::Nested);
            // first stays true, so the hand left after a split may be doubled or split again.
            continue;
        } else {
            return Step::Continue;
        }
        first = false;
    }
}

// The computer players throw their blackjacks on the felt as the round's play begins: always, or
// each with an even chance under "Randomize BJ toss". False when the round moved on inside a toss.
bool TossBlackjacksEarly(RoundContext& c) {
    TableModel& t = c.Table;
    // The toss works on the table's current hand, so the loop below moves it. It is put back to
    // the place before the first hand to act, because the walk starts at CurrentHand + 1.
    const int resume = t.FirstToAct[1] - 1;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; hand += 6) {
        const int w = FirstCardSlotOf(hand);
        const int a = t.HandCardValues[At(w)];
        const int b = t.HandCardValues[At(w + 1)];
        if (!((a == 1 && b == 10) || (a == 10 && b == 1))) continue;
        // A number is drawn for every blackjack found, before the seat's kind and the option are
        // looked at. Moving the call would change the random sequence for everything after it.
        const double r = c.Random.Rnd();
        if (t.SeatKinds[At(hand)] != SeatKind::Computer || (r <= 0.5 && c.Options.On(kOptionRandomizeToss)))
            continue;
        t.SetCurrentHand(hand);
        if (!c.Round->ExposeHeldCards(w, HeldCards::Toss)) return false;
    }
    t.SetCurrentHand(resume);
    return true;
}

}  // namespace

// Works the buttons out from the model and options without drawing or changing anything. AutoStand
// means there is nothing to choose; Draws false means only Stand and Split are on offer.
UserButtons UserHandButtons(const TableModel& t, int hand, const OptionFlags& o) {
    UserButtons out;
    const int w = FirstCardSlotOf(hand);
    const auto value = [&t](int slot) { return t.HandCardValues[At(slot)]; };
    const int n = t.CurrentSplitCount;
    const bool splitLimit =
        n == 0 || (n < 3 && o.On(Opt::ResplitToFourHands)) || (n < 2 && o.On(Opt::ResplitToThreeHands));
    bool drawButtons = true;
    // Split aces limited to one card can at most be split again. That takes ResplitAces, a second
    // ace and a split to spare: after two splits ResplitToThreeHands rules it out, after three it
    // is ruled out anyway.
    if (value(w) == 1 && n > 0 && !o.On(Opt::MultipleDrawsAfterAceSplit)) {
        const bool resplit = o.On(Opt::ResplitAces) && value(w + 1) == 1 && n != 3 &&
                             !(n == 2 && o.On(Opt::ResplitToThreeHands));
        if (!resplit) {
            out.AutoStand = true;
            return out;
        }
        drawButtons = false;
    }
    if (drawButtons) {
        out.Draws = true;
        out.Buttons.Hit = true;
        out.Buttons.Double = MayDouble(t, w, o) && (o.On(Opt::DoubleDownAfterSplit) || n == 0);
        // Needs one of the surrender rules, an unsplit hand or the option for split hands, and
        // nothing in bet row 5 unless option 48 is on.
        out.Buttons.Surrender =
            (o.On(Opt::LateSurrender) || o.On(Opt::EarlySurrender) || o.On(Opt::EarlySurrenderVs10)) &&
            (n == 0 || o.On(Opt::SurrenderOnSplitSecondCard)) &&
            (o.On(kOptionInsureThenSurrender) || t.Bets(5, hand) == Money());
    }
    out.Buttons.Stand = true;
    out.Buttons.Split =
        MaySplit(t, w, o) && (value(w) != 1 || o.On(Opt::ResplitAces) || n == 0) && splitLimit;
    return out;
}

// Returns true both when the hand was paid and when there was nothing to settle; false only comes
// from SettleHandResult, and callers then stop as moved on.
bool PayBlackjackNow(RoundContext& c, RoundFlow& flow, int hand) {
    TableModel& t = c.Table;
    DealerHandFacts facts;
    facts.DealerHandNumber = 1;
    // Settled as the blackjack it is, before the dealer's hand exists.
    facts.DealerMayHaveBlackjack = true;
    facts.UpCardValue = t.HandCardValues[0];
    facts.ActionBetAmounts = t.ActionBetAmounts;
    facts.SeatSurrendered = t.SeatSurrendered;
    for (int s = 0; s < 8; ++s)
        facts.SeatSplitCount[At(s)] = t.SeatSplitCount[At(s)];
    facts.DealerErrorRate = flow.DealerErrorRate;
    // Tells the settlement that an earlier dealer error is still open. A new error it reports
    // replaces the pending one below.
    facts.ErrorPending = flow.Settle.PendingError.Hand != 0;
    const HandSettlement settled = SettleHand(t, hand, facts, c.Options, c.Random);
    if (!settled.Settled || settled.ResultText.empty()) return true;
    // Applied to the model first, since the money drawn below is read from the table's bets.
    ApplyHandSettlement(t, settled);
    HandLogRecord& record = t.HandLogRecords[At(hand)];
    if (settled.logbj) record.logbj = *settled.logbj;
    if (settled.NewError) flow.Settle.PendingError = *settled.NewError;
    FlySettlementChips(c.View, settled);
    c.View.DrawHandMoney(t.Bets, hand, 1);
    return SettleHandResult(c, flow.Settle, settled.ResultText, hand, false);
}

// Safe to enter again during a round: it resumes after CurrentHand, and the steps meant for the
// start are guarded by their own conditions.
PlayOutStop PlayOutRound(RoundContext& c, RoundFlow& flow) {
    TableModel& t = c.Table;
    t.UserToPlay = false;
    if (!t.HandInProgress) return PlayOutStop::NotInProgress;
    t.Phase = RoundPhase::Players;
    t.SettleKindBase = 0;
    c.Options.Set(kOptionExceptDealerBlackjack);
    // With a dealer blackjack no hand is played; the round goes straight to the dealer's turn.
    if (t.DealerHasBlackjack) {
        t.DealerBlackjackCopy = true;
        return RunDealerTurn(c, flow) ? PlayOutStop::RoundOver : PlayOutStop::MovedOn;
    }
    // Only true before the first hand to act, so a later call in the same round does not toss
    // again.
    if (c.Options.On(Opt::TossBlackjacksEarly) && !flow.Tournament && t.CurrentHand == t.FirstToAct[1] - 1 &&
        !TossBlackjacksEarly(c))
        return PlayOutStop::MovedOn;
    Walk walk{c, flow, t};
    for (;;) {
        const int limit = std::min<int>(t.LastHandToPlay, kLastSeatHand);
        for (int v = t.CurrentHand + 1; v <= limit; ++v)
            if (walk.StartHand(v) == Step::Stop) return walk.stop;
        // With a rotating deal the first pass runs from the first hand to act to the end of the
        // table, and one second pass takes the seats before it. If hand 18 acts first, the second
        // pass covers 6 to 17: CurrentHand 5 makes it start at 6. RotationWrapped keeps it from
        // happening twice, also across calls.
        if (flow.RotateDeal && !t.RotationWrapped && flow.Tournament) {
            t.RotationWrapped = true;
            t.LastHandToPlay = static_cast<std::int16_t>(t.FirstToAct[1] - 1);
            t.CurrentHand = 5;
            if (t.LastHandToPlay > 4) continue;
        }
        break;
    }
    return RunDealerTurn(c, flow) ? PlayOutStop::RoundOver : PlayOutStop::MovedOn;
}

}  // namespace ovanta
