#include "round/DealCard.h"

#include <algorithm>

#include "engine/OptionNumbers.h"
#include "round/HandSlots.h"
#include "round/RoundGuards.h"
#include "round/ShoeRules.h"

namespace ovanta {

namespace {

// A doubled hand's third card lies across the seat only while it is the last: with a fourth card it
// takes the seat's own way, and its crosswise picture goes with the hand's redraw.
void RedrawDoubledHandOnFourthCard(RoundContext& c, int slot) {
    const int hand = slot / 10;
    const TableModel& t = c.Table;
    if (slot % 10 != 3 || hand < kFirstSeatHand || hand >= kHandSlots ||
        t.DoubledHand[static_cast<std::size_t>(hand)] != 1)
        return;
    const BatchDrawGuard batch(c.View);
    c.View.ClearHandCards(hand);
    c.View.DrawHandMoney(t.Bets, hand, 1);
    for (int s = FirstCardSlotOf(hand); s <= slot; ++s) {
        const auto at = static_cast<std::size_t>(s);
        if (t.HandCardValues[at] > 0)
            c.View.DrawCard(s, t.HandCardCodes[at], t.CardFaceUp[at] != 0, CardAnimation::None);
    }
}

}  // namespace

DealResult DealCard(RoundContext& c, int slot, int face, double delay, CardAnimation animation) {
    DealResult result;
    c.Round->ForgetPlayError();
    int picked = 0;
    const OptionFlags& o = c.Options;
    const PickableCards left = PickableInShoe(c.Table.ShoeState);
    // A spent shoe offers nothing to pick: no picker, and the dealing step deals nothing either.
    const bool anyLeft = std::find(left.begin(), left.end(), true) != left.end();
    // A burn card dealt face down goes to the tray unseen: a pick for it would show nowhere and put
    // every later pick one card further along.
    const bool unseenBurn = slot >= kFirstBurnSlot && slot < kFirstBurnSlot + 5 && face == 0;
    if (anyLeft && !unseenBurn && o.On(Opt::StackTheDeck) && !o.On(Opt::TeamPlay) &&
        !o.On(Opt::TeamPlayShowsCount)) {
        // The picker is modal: other handlers may run while it is up.
        if (!AskOn(c, [&] { picked = c.Host.PickCard(left); })) {
            result.MovedOn = true;
            return result;
        }
    }
    result.Card = DealCardToSlot(c.Table, c.Counting, slot, face, picked);
    if (!result.Card.Dealt) return result;
    if (!c.SkipDrawing) {
        // The card's flight waits between its frames: the step answers for those waits too.
        const RoundEpochCheck flight(c.Table);
        c.View.DrawCard(slot, result.Card.Card, face == 1, animation);
        c.View.PlaySound("cl1.wav");
        if (flight.MovedOn()) {
            result.MovedOn = true;
            return result;
        }
        RedrawDoubledHandOnFourthCard(c, slot);
    }
    if (delay > 0) result.MovedOn = !WaitOn(c, delay);
    return result;
}

bool TurnCard(RoundContext& c, int slot, int face, CardAnimation animation) {
    const bool counted = ShowCard(c.Table, c.Counting, slot, face);
    const auto at = static_cast<std::size_t>(slot);
    if (!c.SkipDrawing && slot >= 0 && slot < kCardSlots && c.Table.HandCardValues[at] != 0)
        c.View.DrawCard(slot, c.Table.HandCardCodes[at], face == 1, animation);
    return counted;
}

}  // namespace ovanta
