// The dealer's movements that take cards off the table: his own gather at the round's end and
// the pick-up of the players' hands.
#include <QPainter>
#include <vector>

#include "graphics/DealerGather.h"
#include "graphics/DrawCard.h"
#include "graphics/HandPickUp.h"
#include "graphics/SurfaceOps.h"
#include "round/HandSlots.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"

namespace ovanta {

namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

QRect Box(const DrawRect& r) {
    return QRect(r.X, r.Y, r.W, r.H);
}

}  // namespace

// Plays the pile's way off the table, first the pile stretched to each Flatten rectangle, then the
// hand's picture at each Hand rectangle. The pictures go onto frmtableX alone, so ShowRect can
// bring the table back from the back buffer after each one. Both callers therefore erase the pile
// from the back buffer first.
void frmtableView::DrawCarryOff(const CarryOff& carry, const QImage& pile, Waits& waits) {
    TableSurfaces& t = *m_surfaces;
    QRect last;
    // The felt comes back under the last picture before the next is drawn.
    const auto frame = [&](const DrawRect& r, const QImage& picture) {
        // On the first picture last is still null, so there is nothing to put back.
        if (!last.isNull()) ShowRect(t, last.x(), last.y(), last.width(), last.height());
        {
            QPainter painter(&t.frmtableX);
            painter.drawImage(Box(r), picture);
        }
        // The changed area covers both the old place and the new one. A last picture of 50 x 70 at
        // (100, 100) and a new one at (110, 90) give 60 x 80 at (100, 90).
        m_window.TableChanged(last.isNull() ? Box(r) : Box(r).united(last));
        last = Box(r);
        waits.Delay(carry.FrameWait);
    };
    for (const DrawRect& r : carry.Flatten)
        frame(r, pile);
    // The dealer's hand takes the pile on; the sprite sheet may be smaller than its largest picture.
    const QImage& hands = t.Slots[HandDC];
    // Where the source lies wholly off the sheet the result is empty and the hand's pictures are
    // left out. A source partly off is cut, and the cut piece is stretched to the rectangles.
    const QRect source = Box(carry.HandSource).intersected(hands.rect());
    if (!source.isEmpty()) {
        const QImage hand = hands.copy(source);
        for (const DrawRect& r : carry.Hand)
            frame(r, hand);
    }
    // The frame lambda clears a picture only when the next one comes, so the last one has to be
    // taken off here.
    if (!last.isNull()) {
        ShowRect(t, last.x(), last.y(), last.width(), last.height());
        m_window.TableChanged(last);
    }
}

// Collects the dealer's ten slots into a plan, plays its pictures, then lifts the finished pile
// off as an image for DrawCarryOff. It returns only after the whole movement and its waits.
void frmtableView::GatherDealerCards(bool noHoleCard) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr || m_surfaces == nullptr) return;
    TableSurfaces& t = *m_surfaces;
    DealerGatherInputs in;
    for (int s = 0; s < 10; ++s) {
        in.Values[At(s)] = cards->Table.HandCardValues[At(s)];
        in.Codes[At(s)] = cards->Table.HandCardCodes[At(s)];
        in.Places[At(s)] = cards->Layout.CardPos(s);
    }
    in.CardWidth = cards->Face.CardSize.Width;
    in.CardHeight = cards->Face.CardSize.Height;
    in.NoHoleCard = noHoleCard;
    in.PlayerSpeed = cards->Options.PlayerSpeed;
    in.SizeClass = cards->Face.SizeClass;
    in.LayoutScale = cards->Layout.LayoutScale(1.0);
    const DealerGatherPlan plan = PlanDealerGather(in);
    if (plan.Gather.empty()) return;
    // Raised after the early returns, so each path that sets it also reaches the line that clears
    // it.
    m_gathering = true;
    // Each picture draws the cards at the places it gives them, on a copy of the layout.
    TableLayout moved = cards->Layout;
    DrawCardContext at{t,  cards->Face,       moved, cards->Table, cards->Waits, cards->Options, 0,
                       {}, cards->FaceInputs, {},    cards->Frames};
    for (const GatherPicture& p : plan.Gather) {
        // One erase comes before all the cards of a picture. An erase between them would wipe
        // overlapping cards just drawn.
        EraseRect(t, p.Area.X, p.Area.Y, p.Area.W, p.Area.H);
        for (const GatherCard& c : p.Cards) {
            moved.CardPos(c.Slot) = {static_cast<std::int16_t>(c.X), static_cast<std::int16_t>(c.Y)};
            // 0 is the code for no animation: the planned pictures already are the movement.
            at.CardAnim = 0;
            ovanta::DrawCard(at, c.Slot, c.Code, 1);
        }
        ShowRect(t, p.Area.X, p.Area.Y, p.Area.W, p.Area.H);
        m_window.TableChanged(Box(p.Area));
        cards->Waits.Delay(plan.StepWait);
    }
    cards->Waits.Delay(5 * plan.StepWait);
    // The pile's picture, then the felt under it.
    const int w = in.CardWidth;
    const int h = in.CardHeight;
    // The pile must be copied before EraseShow, which takes it off the table.
    const QImage pile = t.frmtableX.copy(plan.Pile.X, plan.Pile.Y, w, h);
    EraseShow(t, plan.Pile.X, plan.Pile.Y, w, h);
    DrawCarryOff(plan.Carry, pile, cards->Waits);
    m_gathering = false;
}

// First half of taking a hand away: its cards are gathered into a pile, and the pile's image and
// route stay in m_pickedPile and m_pickedCarry until GatherCards carries them off.
void frmtableView::PickUpCards(int hand) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr || m_surfaces == nullptr || hand < kFirstSeatHand || hand > kLastSeatHand) return;
    TableSurfaces& t = *m_surfaces;
    // The plan counts slots from the seat's first card. With seatFirst at 60, plan slot 12 is
    // table slot 72.
    const int seatFirst = FirstCardSlotOf(FirstHandOfSeat(SeatOfHand(hand)));
    HandPickUpInputs in;
    in.Hand = hand;
    for (int s = 0; s < 50 && seatFirst + s < kCardSlots; ++s) {
        in.Values[At(s)] = cards->Table.HandCardValues[At(seatFirst + s)];
        in.Codes[At(s)] = cards->Table.HandCardCodes[At(seatFirst + s)];
        in.Places[At(s)] = cards->Layout.CardPos(seatFirst + s);
    }
    in.CardWidth = cards->Face.CardSize.Width;
    in.CardHeight = cards->Face.CardSize.Height;
    in.PlayerSpeed = cards->Options.PlayerSpeed;
    in.SizeClass = cards->Face.SizeClass;
    in.LayoutScale = cards->Layout.LayoutScale(1.0);
    const HandPickUpPlan plan = PlanHandPickUp(in);
    // Emptied before the next return, so a hand without a pile leaves GatherCards nothing to
    // carry.
    m_pickedPile = QImage();
    m_pickedCarry = {};
    if (plan.Pile.Code == 0) return;
    m_pickingUp = hand;
    // The hand's result label goes before its cards move.
    std::vector<QRect> labels;
    // The labels leave the list first, because KeepLabelsOnTop in the loop below would paint a
    // listed one again.
    std::erase_if(m_labels, [&](const ShownLabel& l) {
        if (l.Hand == hand) labels.push_back(l.Area);
        return l.Hand == hand;
    });
    for (const QRect& area : labels)
        EraseLabel(area);
    TableLayout moved = cards->Layout;
    DrawCardContext at{t,  cards->Face,       moved, cards->Table, cards->Waits, cards->Options, 0,
                       {}, cards->FaceInputs, {},    cards->Frames};
    for (const GatherPicture& p : plan.PickUp) {
        EraseRect(t, p.Area.X, p.Area.Y, p.Area.W, p.Area.H);
        for (const GatherCard& c : p.Cards) {
            const int slot = seatFirst + c.Slot;
            moved.CardPos(slot) = {static_cast<std::int16_t>(c.X), static_cast<std::int16_t>(c.Y)};
            at.CardAnim = 0;
            ovanta::DrawCard(at, slot, c.Code, 1);
        }
        ShowRect(t, p.Area.X, p.Area.Y, p.Area.W, p.Area.H);
        // The erased area may have held other hands' labels, so this follows the cards and
        // ShowRect.
        KeepLabelsOnTop(Box(p.Area));
        m_window.TableChanged(Box(p.Area));
        cards->Waits.Delay(plan.StepWait);
    }
    cards->Waits.Delay(plan.SettleWait);
    // The card left, taken off its place; the carry takes its picture on.
    const int w = in.CardWidth;
    const int h = in.CardHeight;
    m_pickedPile = t.frmtableX.copy(plan.Pile.X, plan.Pile.Y, w, h);
    m_pickedCarry = plan.Carry;
    EraseShow(t, plan.Pile.X, plan.Pile.Y, w, h);
    m_window.TableChanged(QRect(plan.Pile.X, plan.Pile.Y, w, h));
    m_pickingUp = 0;
}

// Second half of the pick-up: plays the route kept by PickUpCards. A null pile means nothing is
// waiting.
void frmtableView::GatherCards(int hand) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr || m_surfaces == nullptr || m_pickedPile.isNull()) return;
    m_pickingUp = hand;
    DrawCarryOff(m_pickedCarry, m_pickedPile, cards->Waits);
    // The pile is used up, so a second call does nothing until the next pick-up.
    m_pickedPile = QImage();
    m_pickingUp = 0;
}

}  // namespace ovanta
