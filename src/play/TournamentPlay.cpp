/*
 * Turns a computer seat's hand into a question for DecidePlay and narrows the answer to four
 * actions. The total and the cards are always filled in, while the permissions to double or split
 * are worked out only for a first decision. The table and the round's counting state are read and
 * never written.
 */
#include "play/TournamentPlay.h"

#include "engine/DecisionEngine.h"
#include "engine/OptionNumbers.h"
#include "layout/TableLayout.h"
#include "round/HandRules.h"
#include "round/HandSlots.h"
#include "round/RoundContext.h"

namespace ovanta {
namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

int DecideTournamentPlay(RoundContext& c, int hand, bool firstDecision,
                         const TournamentPlaySettings& settings) {
    const TableModel& t = c.Table;
    const OptionFlags& o = c.Options;
    const int w = FirstCardSlotOf(hand);
    const int seat = SeatOfHand(hand);
    const int splits = t.CurrentSplitCount;
    // A split ace that may not draw again stands.
    if (t.HandCardValues[At(w)] == 1 && splits > 0 && !o.On(Opt::MultipleDrawsAfterAceSplit))
        return kActionStand;

    const HandTotals totals = TotalHand(t, w, TotalFor::Player, o);
    PlayQuestion q;
    q.Total = static_cast<std::int16_t>(totals.Best);
    q.HardTotal = static_cast<std::int16_t>(totals.Hard);
    q.UpCard = t.HandCardValues[0];
    q.Card1 = t.HandCardValues[At(w)];
    q.Card2 = t.HandCardValues[At(w + 1)];
    // Best and Hard differ only when an ace counts as 11, so a soft hand of any length is asked as
    // an ace plus the rest: ace, 2, 4 has Best 17 and becomes 1 and 6.
    if (totals.Best != totals.Hard) {
        q.Card1 = 1;
        q.Card2 = static_cast<std::int16_t>(totals.Best - 11);
    }
    q.PairCardNumbers = {t.HandCardCodes[At(w)], t.HandCardCodes[At(w + 1)]};
    q.CardCount = static_cast<std::int16_t>(std::max(t.NextCardSlot - w, 2));
    q.Count = c.Counting.Count.PlayCount;
    if (firstDecision) {
        const bool seatIndexed = seat >= 1 && seat <= 6;
        const Money chips = seatIndexed ? t.SeatBankrolls[At(seat - 1)] : Money();
        // A double or split needs a second stake of the same size, so the seat's chips must cover
        // the bet.
        const bool affords = seatIndexed && chips >= t.Bets(2, hand);
        const bool afterSplit = o.On(Opt::DoubleDownAfterSplit) || splits == 0;
        const bool seatMayDouble = c.Layout.SeatMayDouble[At(seat)] == -1;
        const bool seatMaySplit = c.Layout.SeatMaySplit[At(seat)] == -1;
        q.HardDoubleAllowed = afterSplit && seatMayDouble && MayDouble(t, w, o) && affords;
        q.SoftDoubleAllowed = afterSplit && affords;
        // With one split made, either resplit option allows another; with two made, only
        // ResplitToFourHands does; after three, none.
        const bool moreSplits = splits == 0 || (splits < 3 && o.On(Opt::ResplitToFourHands)) ||
                                (splits < 2 && o.On(Opt::ResplitToThreeHands));
        // Card1 is also 1 for a 6 and an ace after the soft rewrite above, so the hand's real
        // first card is tested too.
        const bool aces = q.Card1 == 1 && t.HandCardValues[At(w)] == 1;
        q.SplitAllowed = MaySplit(t, w, o) && moreSplits &&
                         (!aces || splits == 0 || o.On(Opt::ResplitAces)) && affords && seatMaySplit;
        if (seatIndexed && settings.PlayingMode[At(seat - 1)] == 1) q.Count = 0;
    }
    // DecidePlay switches depth members and recomputes counts: it is asked on copies.
    StrategyState strategy = c.Counting.Strategy;
    CountState count = c.Counting.Count;
    DecisionTrace trace;
    const PlayAction action = DecidePlay(q, strategy, count, c.Counting.Inputs, c.Counting.Player, trace);
    switch (action) {
        case kActionHit:
        case kActionDouble:
        case kActionSplit:
            return action;
        // Any other answer becomes a stand, so the caller gets only the four codes.
        default:
            return kActionStand;
    }
}

}  // namespace ovanta
