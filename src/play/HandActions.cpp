/*
 * Holds the rules behind the action buttons as functions of hand facts and option flags: when to
 * question a play, what follows a hit, how a card is laid, and how busts and surrenders treat the
 * stakes. They decide and return, leaving the caller to act; only GatePlayCorrection and
 * TakeBustStakes write, and just to what they are passed. BustLimit supplies the limit for
 * AfterHit, and SurrenderHalf builds on SurrenderKept.
 */
#include "play/HandActions.h"

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/TableModel.h"

namespace ovanta {

GateStep GatePlayCorrection(const OptionFlags& options, bool& playCorrectionPending) {
    // The first press finds the flag clear and asks for the check. If the check holds the action,
    // the second press finds the flag set, clears it and goes ahead. With the option off, a
    // leftover flag is cleared too.
    if (!options.On(Opt::AllowPlayCorrection) || playCorrectionPending) {
        playCorrectionPending = false;
        return GateStep::GoAhead;
    }
    return GateStep::CheckFirst;
}

std::string OddPlayQuestion(const std::string& actionName) {
    return "Are you sure that you want to " + actionName + "?";
}

bool HitIsOddPlay(int hardTotal, const OptionFlags& options, bool endGamePhase) {
    return hardTotal > 16 && options.On(Opt::DealerPointsOutStupidPlays) && !endGamePhase;
}

bool StandIsOddPlay(int total, const OptionFlags& options) {
    // Takes the hand's total, not the hard total, and still asks in the end-game phase, unlike the
    // other two questions.
    return total < 12 && options.On(Opt::DealerPointsOutStupidPlays);
}

bool DoubleIsOddPlay(int hardTotal, const OptionFlags& options, bool endGamePhase) {
    return hardTotal > 11 && options.On(Opt::DealerPointsOutStupidPlays) && !endGamePhase;
}

int BustLimit(const OptionFlags& options) {
    return options.On(Opt::SevenAndAHalf) ? 15 : 21;
}

bool IsBust(int total, const OptionFlags& options) {
    // Under Seven and 1/2 a total of 16 is a bust; otherwise the first bust is 22.
    return total > 21 || (options.On(Opt::SevenAndAHalf) && total > 15);
}

// The order of the tests matters: a hand already closed must not be finished again, and a bust or
// a full total outranks the card-count and automatic plays below.
HitFollowUp AfterHit(const HitState& hand, const OptionFlags& options) {
    HitFollowUp up;
    if (hand.HandClosedByCardStep) {
        up.Next = HitNext::HandClosed;
        return up;
    }
    const int limit = BustLimit(options);
    if (hand.PlayerTotal > limit) {
        up.Next = HitNext::Busted;
        return up;
    }
    if (hand.PlayerTotal == limit) {
        up.Next = HitNext::Finish;
        return up;
    }
    // Set before the remaining returns, so the flag can come with Wait, Finish or HitAgain; the
    // caller should look at both fields.
    up.EnableSplit = hand.Cards == 2 && hand.MaySplitNow;
    if (options.On(Opt::SevenAndAHalf)) return up;
    // The total is below 21 by now, which is why the six-card rule for 20 or less needs no test of
    // its own.
    const bool cardCountWins = (hand.Cards == 5 && options.On(Opt::FiveCardsUnbustedWins)) ||
                               (hand.Cards == 6 && options.On(Opt::SixCardsUnbustedWins)) ||
                               (hand.Cards == 6 && options.On(Opt::SixCards20OrLessWins)) ||
                               (hand.Cards == 7 && options.On(Opt::SevenCardsUnbustedWins));
    if (cardCountWins) {
        up.Next = HitNext::Finish;
        return up;
    }
    if (options.On(Opt::DealerMakesObviousPlays) && !options.On(Opt::CardsDealtFaceDown) &&
        !hand.EndGamePhase) {
        // Equal totals mean no ace is counted as 11. Hard 17 finishes, but with two nines first 18
        // and 19 wait for the user. Soft 18, hard total 8, waits as well. Hard 11 hits again,
        // unless doubling on any number of cards gives the user a real choice.
        const bool hard = hand.PlayerTotal == hand.PlayerHardTotal;
        if (hand.PlayerHardTotal > 19 || (hard && hand.PlayerHardTotal > 16 && !hand.FirstTwoNines))
            up.Next = HitNext::Finish;
        else if (hard && hand.PlayerTotal < 12 && !options.On(Opt::DoubleOnAnyNumberOfCards))
            up.Next = HitNext::HitAgain;
    }
    return up;
}

bool DoubleAllowedAfterCard(int cardsBefore, const OptionFlags& options) {
    if (options.On(Opt::SevenAndAHalf)) return false;
    const bool anyCards = options.On(Opt::DoubleOnAnyNumberOfCards);
    if (!anyCards && !options.On(Opt::DoubleDownOnThreeCards)) return false;
    // With the three-card option alone, a third card just drawn (2 before it) still allows a
    // double, and a fourth does not.
    return anyCards || cardsBefore <= 2;
}

CardFace PlayerCardFace(bool doubleCardSideways, std::int16_t seatKind, const OptionFlags& options) {
    if (!doubleCardSideways) return CardFace::FaceUp;
    const bool faceUp = options.On(Opt::DoubleDownDealtFaceUp);
    // The peek needs the exact kind Human, so a split hand gets the card face down without one.
    // Dealing doubles face up makes the peek pointless and wins over it.
    if (options.On(Opt::PeekAtDoubleDownCard) && !faceUp && seatKind == SeatKind::Human)
        return CardFace::PeekThenFaceDown;
    return faceUp ? CardFace::FaceUp : CardFace::FaceDown;
}

bool BustSettledAtOnce(bool doubleCardSideways, const OptionFlags& options) {
    return !doubleCardSideways || options.On(Opt::MultipleAction);
}

bool BustTakesStakes(Money insuranceStake, const OptionFlags& options) {
    return insuranceStake == Money() && !options.On(Opt::BustedBetsRemainIfNoPeek);
}

void TakeBustStakes(BetsTable& bets, int hand, bool takeStakes) {
    if (takeStakes) {
        for (const int kind : {0, 2, 12, 16, 10, 14})
            SetBet(bets, kind, hand, Money());
    }
    // Outside the test above, so the tip is cleared even when the busted bets stay on the table.
    SetBet(bets, 6, hand, Money());
}

bool SurrenderAllowedAfterCard(int total, int cards, const OptionFlags& options) {
    // A bust rules out surrender before any option is asked.
    if (total >= 22) return false;
    return (options.On(Opt::SurrenderOnSplitSecondCard) && cards == 2) ||
           (options.On(Opt::MacaoSurrender) && cards == 5) || options.On(Opt::SurrenderAnyNumberOfCards);
}

bool CardStepFinishesHand(int cards, int handRoom, std::int16_t seatKind) {
    // Computer seats are left out even when their places are full.
    return cards >= handRoom && (seatKind == SeatKind::Human || seatKind == SeatKind::HumanSplit);
}

bool HideHeldCardsAtFinish(int seatSplitCount, bool doubleCardSideways) {
    return seatSplitCount == 0 && !doubleCardSideways;
}

bool SplitAceTakesOneCard(bool firstCardIsAce, int currentSplitCount, const OptionFlags& options) {
    return !options.On(Opt::MultipleDrawsAfterAceSplit) && firstCardIsAce &&
           (currentSplitCount == 1 || currentSplitCount == 2);
}

Money SurrenderKept(Money stake) {
    const Money half = stake.MulDiv(1, 2);
    const Money quarter = Money::FromCents(25);
    // The signed difference tells the two quarters apart: 4.50 halves to 2.25, which is 0.25 above
    // 2, and leaves 2.00; 1.50 halves to 0.75, which is 0.25 below 1, and stays. A half of 2.50 is
    // 0.50 from a whole number and stays too.
    return half - Money::FromWhole(half.RoundedWhole()) == quarter ? half - quarter : half;
}

Money SurrenderHalf(Money stake) {
    return RoundToHalfDollar(SurrenderKept(stake));
}

bool SurrenderDeferred(const SurrenderState& state, const OptionFlags& options) {
    // Tested first, so a seat already marked as surrendered is not put off again, whatever the
    // options say.
    if (state.SeatSurrendered) return false;
    return options.On(Opt::MultipleAction) || state.InsuranceStake > Money() ||
           (options.On(Opt::LateSurrender) && state.DealerMayHaveBlackjack && !state.SettlementStarted);
}

}  // namespace ovanta
