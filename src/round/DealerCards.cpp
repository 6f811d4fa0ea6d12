#include "round/DealerCards.h"

#include "engine/OptionNumbers.h"
#include "round/DealCard.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

namespace ovanta {

bool DealerCardsTakeWidePlaces(const OptionFlags& o) {
    return !o.On(Opt::DealerCardsLeftToRight) && !o.On(Opt::DoubleExposure) && !o.On(Opt::MultipleAction);
}

void RedrawDealerCards(RoundContext& c, bool upCardFirst) {
    const TableModel& t = c.Table;
    const BatchDrawGuard batch(c.View);
    c.View.ClearHandCards(0);
    auto draw = [&](int slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (t.HandCardValues[at] != 0) c.View.DrawCard(slot, t.HandCardCodes[at], true, CardAnimation::None);
    };
    draw(upCardFirst ? 0 : 1);
    draw(upCardFirst ? 1 : 0);
    for (int slot = 2; slot < 10; ++slot)
        draw(slot);
}

void RepositionDealerCards(RoundContext& c, bool dealerAtTop) {
    const OptionFlags& o = c.Options;
    c.Round->ForgetPlayError();
    if (!c.SkipDrawing) c.View.ShowControl(TableControl::Question, false);
    if (o.On(Opt::NoDealerHoleCard) || o.On(Opt::DoubleExposure)) return;
    if (c.Table.HandCardValues[1] == 0) return;
    if (o.On(Opt::DealerCardsLeftToRight)) {
        TurnCard(c, 1, 1, CardAnimation::None);
        return;
    }
    if (!o.On(Opt::MultipleAction) && o.On(Opt::AnimateCards) && dealerAtTop) {
        // The cards are laid again at their places: the hole card slides out from under the up card.
        if (!c.SkipDrawing) {
            c.View.ClearHandCards(0);
            c.View.DrawCard(0, c.Table.HandCardCodes[0], true, CardAnimation::None);
        }
        TurnCard(c, 1, 1, CardAnimation::TurnHoleCard);
        return;
    }
    if (o.On(Opt::MultipleAction)) {
        // The felt under the old places first: the first two cards move to hand 1's.
        if (!c.SkipDrawing) c.View.ClearHandCards(0);
        c.Host.MoveDealerPlaces(DealerPlaceMove::MultipleAction);
    }
    ShowCard(c.Table, c.Counting, 1, 1);
    // The turned hole card goes down first and the up card over it: where the two places overlap
    // (the dealer at a side, Multiple Action) the up card stays readable.
    if (!c.SkipDrawing) RedrawDealerCards(c, false);
}

}  // namespace ovanta
