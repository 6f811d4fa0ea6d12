/*
 * Carries out what a round needs shown at the table window: cards, chips, money texts, result
 * labels, the turn marker, the cut card, and the state of buttons, tools and timers. Lasting
 * pictures belong on the back buffer theback, ShowRect copies an area of it to the visible
 * frmtableX, and TableChanged tells the window which area is new. Card work asks m_cards for a
 * drawing context and gives up when there is none. Because things overlap, the class remembers
 * labels, seat amounts, collected hands and uncovered areas. An erase is followed by the cards it
 * touched, and the labels still listed go on top of them.
 */
#include "shell/frmtableView.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <vector>

#include "base/Rounding.h"
#include "graphics/CardPlacement.h"
#include "graphics/ChipDrawing.h"
#include "graphics/ChipSplit.h"
#include "graphics/DrawCard.h"
#include "graphics/FeltCanvas.h"
#include "graphics/PixelRound.h"
#include "graphics/RasterOp.h"
#include "graphics/ResultLabel.h"
#include "graphics/SurfaceOps.h"
#include "graphics/TurnMarker.h"
#include "layout/SpriteMetrics.h"
#include "round/HandMoney.h"
#include "shell/PeekPanels.h"
#include "shell/TableControls.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"

namespace ovanta {

namespace {

// A result label: the word on a rounded plate of the result's colour (0xBBGGRR), black-edged,
// turned on its side for a sideways fan of cards.
QImage ResultLabelImage(std::string_view word, std::uint32_t color, int width, int height, bool sideways) {
    QImage plate(width, height, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    {
        QPainter p(&plate);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        // The lowest byte is red. 0x2040C0 gives red 192, green 64 and blue 32.
        p.setBrush(QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                          static_cast<int>((color >> 16) & 0xFF)));
        // The half-pixel offset centres the one-pixel pen on whole pixels, so the edge stays sharp
        // under antialiasing and inside the image.
        p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 3, 3);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        // The letters leave four pixels of the plate's height free but never go below 8: a height
        // of 24 gives 20, and 10 gives 8.
        font.setPixelSize(std::max(8, height - 4));
        p.setFont(font);
        p.drawText(QRect(0, 0, width, height), Qt::AlignCenter,
                   QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())));
    }
    if (!sideways) return plate;
    // The turn swaps the sides, so a 72 x 24 plate comes back 24 x 72. Callers have to take the
    // size from the image and not from the width and height they asked for.
    return plate.transformed(QTransform().rotate(90));
}

// Turns the animation into the number that DrawCardContext::CardAnim takes. The return after the
// switch covers a value outside the enumeration and means no animation.
int CardAnimCode(CardAnimation a) {
    switch (a) {
        case CardAnimation::None:
            return 0;
        case CardAnimation::TurnInPlace:
            return 1;
        case CardAnimation::TurnHoleCard:
            return 2;
        case CardAnimation::MoveDealerCard:
            return 3;
        case CardAnimation::FromShoe:
            return 45;
    }
    return 0;
}

// Gives the name under which the toolbar's Controls band holds the button's tool. An unknown
// button gets an empty name.
const char* ToolName(ActionButton b) {
    switch (b) {
        case ActionButton::Hit:
            return "cmdhit";
        case ActionButton::Stand:
            return "cmdstand";
        case ActionButton::Double:
            return "cmddouble";
        case ActionButton::Split:
            return "cmdsplit";
        case ActionButton::Surrender:
            return "cmdsurrender";
    }
    return "";
}

// The tool's caption while its button is on; a switched-off tool shows one blank.
const char* ToolCaption(ActionButton b) {
    // The ampersand marks the access key. The five letters H, S, D, P and R differ, so no two of
    // these tools answer to the same key.
    switch (b) {
        case ActionButton::Hit:
            return "&Hit";
        case ActionButton::Stand:
            return "&Stand";
        case ActionButton::Double:
            return "&Double";
        case ActionButton::Split:
            return "S&plit";
        case ActionButton::Surrender:
            return "Su&rrender";
    }
    return " ";
}

// Picks one control of an array and gives null for an index outside it, which the callers treat as
// no such control.
template <typename Array>
QWidget* Member(const Array& controls, int index) {
    if (index < 0 || index >= static_cast<int>(controls.size())) return nullptr;
    return controls[static_cast<std::size_t>(index)];
}

}  // namespace

// Maps a control's identity to its widget. The index counts only for the three array kinds at the
// end; the others ignore it. The result can be null, so callers check it before use.
QWidget* frmtableView::Control(TableControl control, int index) const {
    TableControls& c = *m_window.m_controls;
    switch (control) {
        case TableControl::StatusBox:
            return c.statbox;
        case TableControl::ErrorPanel:
            return c.pnlerr;
        case TableControl::ErrorPanelB:
            return c.PnlErrB;
        case TableControl::Question:
            return c.cmdq;
        case TableControl::Camouflage:
            return c.cmdCam;
        case TableControl::DealControl:
            return c.cmdcont;
        case TableControl::LimitSign:
            return c.cmdlimit;
        case TableControl::Marker:
            return c.cmdmarker;
        case TableControl::DealerError:
            return c.cmderror;
        case TableControl::Tray:
            return c.cmdTray;
        case TableControl::HideCustomize:
            return c.cmdhide;
        case TableControl::Customize:
            return c.cmdcust;
        case TableControl::SideBet:
            return c.cmdSBet;
        case TableControl::Go:
            return c.cmdGo;
        case TableControl::Stop:
            return c.cmdStop;
        case TableControl::Chips:
            return c.cmdChips;
        case TableControl::CardArea:
            return c.cardarea;
        case TableControl::TournamentBoard:
            return Member(c.pnltour, index);
        case TableControl::TournamentPanel:
            return Member(c.pnlt1, index);
        case TableControl::TablePanel:
            return Member(c.Panel3D1, index);
    }
    return nullptr;
}

QWidget* frmtableView::Button(ActionButton button) const {
    return m_window.ActionButtonOf(button);
}

// Shows or hides a control together with whatever carries it. An unknown control or index changes
// nothing.
void frmtableView::ShowControl(TableControl control, bool shown, int index) {
    QWidget* widget = Control(control, index);
    if (widget == nullptr) return;
    // The Go and Stop buttons sit on their own frames, and the limit sign on its back.
    TableControls& c = *m_window.m_controls;
    // The frame is switched in place of the button, whose own visible flag is left alone.
    if (control == TableControl::Go) widget = c.cmdGoP;
    if (control == TableControl::Stop) widget = c.cmdStopP;
    if (control == TableControl::LimitSign) c.cmdlimitback->setVisible(shown);
    widget->setVisible(shown);
}

void frmtableView::EnableControl(TableControl control, bool enabled, int index) {
    // Unlike ShowControl this acts on the widget itself, so for Go and Stop the button is switched
    // and not its frame.
    if (QWidget* widget = Control(control, index)) widget->setEnabled(enabled);
}

void frmtableView::SetCaption(TableControl control, const std::string& caption, int index) {
    QWidget* widget = Control(control, index);
    const QString text = QString::fromStdString(caption);
    // A cast of a null widget gives null again, so a missing control falls through both branches.
    // So does a widget that is neither a label nor a button.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

// The two error panels are coloured by the window's own routine, as number 0 and 1. Other controls
// get a style sheet, and of an array kind only the first member is coloured.
void frmtableView::ColorControl(TableControl control, std::uint32_t back, std::uint32_t fore) {
    if (control == TableControl::ErrorPanel || control == TableControl::ErrorPanelB) {
        m_window.ShowAccuracyPanel(control == TableControl::ErrorPanel ? 0 : 1, back, fore, nullptr);
        return;
    }
    if (QWidget* widget = Control(control, 0))
        widget->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                                  .arg(FromColorRef(back).name(), FromColorRef(fore).name()));
}

void frmtableView::FocusDealControl() {
    m_window.m_controls->cmdcont->setFocus();
}

void frmtableView::SetActionButton(ActionButton button, bool enabled) {
    QWidget* widget = Button(button);
    // The tool follows the button only when the button changes. With an equal state the tool keeps
    // what SetDealTools last gave it.
    if (widget->isEnabled() == enabled) return;
    widget->setEnabled(enabled);
    if (QAction* tool =
            m_window.m_tools->Tool(QStringLiteral("Controls"), QString::fromLatin1(ToolName(button)))) {
        tool->setEnabled(enabled);
        tool->setText(enabled ? QString::fromLatin1(ToolCaption(button)) : QStringLiteral(" "));
    }
}

void frmtableView::SetInsureTool(bool open) {
    if (QAction* tool = m_window.m_tools->Tool(QStringLiteral("Controls"), QStringLiteral("cmdinsure"))) {
        tool->setEnabled(open);
        tool->setText(open ? QStringLiteral("&Insure") : QStringLiteral(" "));
    }
}

// Between rounds the Hit and Stand tools serve as Deal and Rebet. When between is false both are
// switched off and blank, and SetActionButton gives them back their playing captions as the
// buttons come on.
void frmtableView::SetDealTools(bool between) {
    for (const auto& [name, caption] : {std::pair{"cmdhit", "&Deal"}, std::pair{"cmdstand", "&Rebet"}}) {
        if (QAction* tool = m_window.m_tools->Tool(QStringLiteral("Controls"), QString::fromLatin1(name))) {
            tool->setEnabled(between);
            tool->setText(between ? QString::fromLatin1(caption) : QStringLiteral(" "));
        }
    }
}

void frmtableView::SetMenuTool(bool between) {
    // The menus rest while a hand is dealt and played; a tournament keeps its own menu state.
    if (m_window.m_tournament) return;
    if (QAction* menu = m_window.m_tools->Tool(QStringLiteral("Controls"), QStringLiteral("Menu"))) {
        menu->setEnabled(between);
        menu->setText(between ? QStringLiteral("&Menu") : QStringLiteral(" "));
    }
}

// The Foul tool exists in two bands. The one in Controls loses its caption while off, the one in
// PopB is only switched and keeps its text.
void frmtableView::SetFoulTools(bool open) {
    if (QAction* foul = m_window.m_tools->Tool(QStringLiteral("Controls"), QStringLiteral("Foul"))) {
        foul->setEnabled(open);
        foul->setText(open ? QStringLiteral("&Foul") : QStringLiteral(" "));
    }
    if (QAction* foul = m_window.m_tools->Tool(QStringLiteral("PopB"), QStringLiteral("Foul")))
        foul->setEnabled(open);
}

void frmtableView::ShowActionButton(ActionButton button, bool shown) {
    Button(button)->setVisible(shown);
}

void frmtableView::ShowStatus(const std::string& text, std::uint32_t color) {
    // The text goes in first because the width below is measured from what the box then holds. An
    // empty text or a hidden box keeps its old geometry.
    m_window.ShowStatus(QString::fromStdString(text), color);
    QLabel& box = *m_window.m_controls->statbox;
    if (text.empty() || !box.isVisible()) return;
    // Sized to the text and centred over the table, beside the dealer when the dealer sits at a side.
    // The layout placed it across the top under Multiple Action and on the Head-On table; only the
    // width follows the text there.
    const TableLayout& layout = m_window.m_layout;
    const ControlRect& placed = layout.Controls.statbox;
    const int textWidth = box.fontMetrics().horizontalAdvance(box.text()) + 2 * box.margin() + 6;
    // Nothing records the layout's choice directly, so it is read from the placement: a status box
    // with the same left edge and width as the limit sign's back was laid across the top.
    const bool acrossTop = placed.Width == layout.Controls.cmdlimitback.Width &&
                           placed.Left == layout.Controls.cmdlimitback.Left;
    int left = box.x();
    if (!acrossTop) {
        // A canvas 800 wide and a text width of 200 give 300. Where LayoutScale(55) is 55, a
        // dealer at side 1 moves that to 245 and at side 2 to 355.
        double h = (m_window.m_canvas->width() - textWidth) / 2.0;
        if (layout.DealerSide == 1) h -= layout.LayoutScale(55);
        if (layout.DealerSide == 2) h += layout.LayoutScale(55);
        // Halves go to the even pixel: 300.5 becomes 300.
        left = static_cast<int>(RoundHalfEven(h));
    }
    box.setGeometry(left, box.y(), acrossTop ? box.width() : textWidth, box.height());
    box.raise();
}

void frmtableView::ShowLimitSign(const std::string& caption, std::uint32_t backColor,
                                 std::uint32_t foreColor) {
    LimitSignLook look;
    look.Caption = caption;
    look.BackColor = backColor;
    look.ForeColor = foreColor;
    m_window.ShowLimitSign(look);
}

// Draws one card for the round. The animation code goes into the context, and the card may cover
// labels, so CardDrawn has to follow the drawing.
void frmtableView::DrawCard(int slot, int card, bool faceUp, CardAnimation animation) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr) return;
    cards->CardAnim = CardAnimCode(animation);
    ovanta::DrawCard(*cards, slot, card, faceUp ? 1 : 0);
    CardDrawn(*cards, slot);
}

void frmtableView::DrawPastCard(int slot, int card) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr) return;
    ovanta::DrawPastCard(*cards, slot, card);
    CardDrawn(*cards, slot);
}

void frmtableView::ShowFrame() {
    if (m_surfaces != nullptr)
        m_window.TableChanged(QRect(0, 0, m_surfaces->TableWidth, m_surfaces->TableHeight));
}

// Finishes a card drawing: labels the card may have covered come back, then the whole canvas is
// reported as changed. A slot outside the table skips the labels and still reports.
void frmtableView::CardDrawn(const DrawCardContext& cards, int slot) {
    if (slot >= 0 && slot < kCardSlots) {
        const Point16 at = cards.Layout.CardPos(slot);
        KeepLabelsOnTop(QRect(at.X, at.Y, cards.Face.CardSize.Width, cards.Face.CardSize.Height));
    }
    m_window.TableChanged(m_window.m_canvas->rect());
}

void frmtableView::KeepLabelsOnTop(const QRect& card) {
    if (m_surfaces == nullptr) return;
    for (const ShownLabel& label : m_labels) {
        // A sideways card reaches past its upright place: any label near it goes back on top.
        if (!label.Area.intersects(
                card.adjusted(-card.height(), -card.height(), card.height(), card.height())))
            continue;
        {
            // The kept picture is painted onto the back buffer, so later copies from there show
            // the label too.
            QPainter painter(&m_surfaces->theback);
            painter.drawImage(label.Area.topLeft(), label.Picture);
        }
        ShowOrCollect(*m_surfaces, label.Area.x(), label.Area.y(), label.Area.width(), label.Area.height());
    }
}

// Gives the table area that a hand's first eight places can cover, whether or not cards lie there.
// Hand 3 means slots 30 to 37.
QRegion frmtableView::HandPlaces(const DrawCardContext& cards, int hand) const {
    QRegion places;
    for (int k = 0; k < 8; ++k) {
        const int slot = 10 * hand + k;
        if (slot >= kCardSlots) break;
        CardPlaceInputs pin = PlaceInputs(cards, slot);
        // A third card drawn crosswise before a fourth came still lies there until the next redraw.
        pin.FourthCardValue = 0;
        places += QRect(pin.X, pin.Y, pin.W, pin.H);
        // A card lying sideways (an end seat's, a doubled hand's third) reaches past its place.
        const CardPlace place = PlaceCard(pin);
        // Such a card adds its real rectangle to the upright place and does not replace it, so the
        // region covers both.
        if (place.Sideways || place.Doubled)
            places += QRect(place.Rect.X, place.Rect.Y, place.Rect.W, place.Rect.H);
    }
    return places;
}

// Takes a seat's cards off the picture and marks the hand so that redraws leave it out while the
// model still holds its cards. The dealer's hand 0 is refused.
void frmtableView::CollectHandCards(int hand) {
    if (hand <= 0 || hand >= kHandSlots) return;
    // ClearHandCards resets the mark, so the mark has to be set after it.
    ClearHandCards(hand);
    m_collected[static_cast<std::size_t>(hand)] = true;
}

// Ten slots make a hand, so slot 37 asks for hand 3. A slot outside the table counts as not
// collected.
bool frmtableView::CardCollected(int slot) const {
    return slot >= 0 && slot / 10 < kHandSlots && m_collected[static_cast<std::size_t>(slot / 10)];
}

// Erases a hand's places and its label, then repairs what the erase took from its neighbours. The
// collected mark is dropped even when there is no drawing context.
void frmtableView::ClearHandCards(int hand) {
    if (hand >= 0 && hand < kHandSlots) m_collected[static_cast<std::size_t>(hand)] = false;
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr || hand < 0) return;
    // The hand's label goes with its cards.
    std::vector<QRect> labels;
    // The label must be off the list before cards are redrawn, since DrawCard puts listed labels
    // back on top.
    std::erase_if(m_labels, [&](const ShownLabel& l) {
        if (l.Hand == hand) labels.push_back(l.Area);
        return l.Hand == hand;
    });
    // This region grows with each erase below and then decides which chips and cards have to be
    // drawn again.
    QRegion erased = HandPlaces(*cards, hand);
    for (const QRect& r : erased)
        EraseShow(cards->Surfaces, r.x(), r.y(), r.width(), r.height());
    // The dealer's cards may still lie where their places were before the places moved on: the
    // felt comes back under everything they covered.
    if (hand == 0 && !cards->Surfaces.SeatBoxes.IsEmpty(0)) {
        const DrawRect box = cards->Surfaces.SeatBoxes.Box(0);
        EraseShow(cards->Surfaces, box.X, box.Y, box.W, box.H);
        erased += QRect(box.X, box.Y, box.W, box.H);
    }
    RedrawCardsUnder(hand, erased);
    for (const QRect& area : labels)
        EraseLabel(area);
}

// Puts back chips and cards of the other hands after an erase. The chips go first and the cards
// over them, in hand order from the dealer's hand up; the erased hand itself is left out.
void frmtableView::RedrawCardsUnder(int hand, const QRegion& erased) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr || m_window.m_model == nullptr) return;
    // The empty places of a hand reach into the seat beside it: its cards still on the table come
    // back, the whole hand in dealing order so that its cards lie on one another as before.
    const TableModel& model = *m_window.m_model;
    // The other seats' chips first: the cards were dealt onto the table after the bets.
    if (m_surfaces != nullptr && m_chips != nullptr) {
        for (int other = kFirstSeatHand; other <= kLastSeatHand; ++other) {
            const int seat = SeatOfHand(other);
            if (other == hand || m_surfaces->SeatBoxes.IsEmpty(seat)) continue;
            const DrawRect box = m_surfaces->SeatBoxes.Box(seat);
            // A seat's recorded box shows where its money was drawn. Without an overlap the chips
            // were not touched and stay.
            if (!erased.intersects(QRect(box.X, box.Y, box.W, box.H))) continue;
            // The erase may have wiped these chips, so the record of what is drawn is cleared
            // before the money is drawn anew.
            m_money.BetsDrawn[static_cast<std::size_t>(other)].fill(0);
            m_money.StackTop[static_cast<std::size_t>(other)] = 0;
            ovanta::DrawHandMoney(*m_surfaces, *m_chips, m_window.m_layout, m_money, model.Bets, MoneyMarks(),
                                  other, 1);
            m_money.Uncovered.clear();  // the hand's cards come back below
        }
    }
    const int w = cards->Face.CardSize.Width;
    const int h = cards->Face.CardSize.Height;
    for (int other = 0; other * 10 < kCardSlots; ++other) {
        // The slot for hand 4 is 40, and CardCollected turns it back into hand 4. Collected hands
        // stay off even though the model still has their cards.
        if (other == hand || CardCollected(10 * other)) continue;
        const int first = 10 * other;
        const int last = std::min(first + 10, kCardSlots);
        // A first pass only looks for one card near the erased region. The second pass then draws
        // the whole hand, because drawing a single lower card would put it over its neighbours.
        bool under = false;
        for (int slot = first; slot < last && !under; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            // A zero value or a zero code marks an empty slot, which has nothing to draw.
            if (model.HandCardValues[at] == 0 || model.HandCardCodes[at] == 0) continue;
            const Point16 pos = cards->Layout.CardPos(slot);
            // A sideways card reaches past its upright place.
            const QRect near = QRect(pos.X, pos.Y, w, h).adjusted(-h, -h, h, h);
            under = erased.intersects(near);
        }
        if (!under) continue;
        for (int slot = first; slot < last; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            if (model.HandCardValues[at] == 0 || model.HandCardCodes[at] == 0) continue;
            // No animation, as these cards are already dealt and only come back where they lay.
            DrawCard(slot, model.HandCardCodes[at], model.CardFaceUp[at] != 0, CardAnimation::None);
        }
    }
}

// Takes the cut card off before a card is dealt to a place that reaches it. Box 8 is the one
// ShowCutCard grows, and while it is empty no cut card lies on the table.
void frmtableView::EraseCutCardUnder(int place) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr || place < 0 || place >= kCardSlots) return;
    TableSurfaces& t = cards->Surfaces;
    if (t.SeatBoxes.IsEmpty(8)) return;
    const DrawRect box = t.SeatBoxes.Box(8);
    // Only a place toward the cut card's end of the table reaches it.
    if (cards->Layout.CardPos(place).X >= box.X + box.X + box.W) return;
    if (EraseCutCard(t)) m_window.TableChanged(QRect(box.X, box.Y, box.W, box.H));
}

// Takes the whole cut card off when a seat hand's places overlap it. This applies only with
// DealerSide 0, where the card stands upright among the seats' places.
void frmtableView::EraseCutCardOver(int hand) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr || hand <= 0 || hand * 10 >= kCardSlots) return;
    TableSurfaces& t = cards->Surfaces;
    if (cards->Layout.DealerSide != 0 || t.SeatBoxes.IsEmpty(8)) return;
    const DrawRect box = t.SeatBoxes.Box(8);
    // The test uses one rectangle around all the places, so a cut card in a gap between them
    // counts as reached.
    const QRect area = HandPlaces(*cards, hand).boundingRect();
    // The hand's erase left what it did not cover of the cut card: the whole card goes.
    const double reach = cards->Layout.LayoutScale(45);
    // Edges that only touch do not overlap: with box.X at 100 and a reach of 45, an area starting
    // at 145 is left alone and one at 144 is not.
    if (box.Y >= area.y() + area.height() || box.X >= area.x() + area.width() || box.X + reach <= area.x())
        return;
    if (EraseCutCard(t)) m_window.TableChanged(QRect(box.X, box.Y, box.W, box.H));
}

// Cleans the table after a round and draws again the money still standing, using the bets
// DrawHandMoney last received.
void frmtableView::RestoreDirtyAreas() {
    if (m_surfaces == nullptr || m_chips == nullptr) return;
    ovanta::RestoreDirtyAreas(*m_surfaces, *m_chips, m_window.m_layout, m_money, m_betsShown, MoneyMarks());
    m_money.Uncovered.clear();  // between rounds: no cards lie there
    // The next round's hands start unmarked, otherwise their cards would be skipped in redraws.
    m_collected.fill(false);
    // The felt came back under the money texts too; the money still on the table gets its text.
    m_seatLabels.fill(std::nullopt);
    // With the remembered amounts gone each amount on the table differs from its record, so the
    // sync draws it again. The -1 stands for every seat.
    SyncSeatMoneyLabels(-1);
    m_window.TableChanged(m_window.m_canvas->rect());
}

int frmtableView::OpenBatches() const {
    return m_surfaces != nullptr ? m_surfaces->BatchDepth : 0;
}

void frmtableView::BeginBatchDraw() {
    if (m_surfaces) ovanta::BeginBatchDraw(*m_surfaces);
}

void frmtableView::EndBatchDraw() {
    if (m_surfaces) ovanta::EndBatchDraw(*m_surfaces);
}

void frmtableView::DrawBankroll(Money bankroll, int stack, DrawMode mode) {
    if (m_surfaces == nullptr || m_chips == nullptr) return;
    // The chips below the table minimum are not broken into.
    const Money minimum = m_window.m_model != nullptr ? m_window.m_model->TableMinimum : Money();
    ovanta::DrawBankroll(*m_surfaces, *m_chips, bankroll, minimum, stack, static_cast<int>(mode));
    m_window.TableChanged(m_window.m_canvas->rect());
}

// Gathers which seats get a surrender or secret bet marker. Without a model the marks stay as they
// were created.
HandMoneyMarks frmtableView::MoneyMarks() const {
    HandMoneyMarks marks;
    if (m_window.m_model == nullptr) return marks;
    const TableModel& model = *m_window.m_model;
    // The marks are indexed from 1 and the model's arrays from 0, so seat 3 reads entry 2. Seat 7
    // has no secret bet entry and keeps its starting value.
    for (std::size_t seat = 1; seat <= 7; ++seat) {
        // The marker shows a surrender that waits for the dealer's first hand; a settled one
        // leaves its half stake plain. The flags stay until the next deal: only a running round marks.
        marks.SurrenderPending[seat] = model.HandInProgress && model.SurrenderPending[1][seat - 1];
        if (seat <= 6) marks.SecretBet[seat] = model.SecretBetThisRound[seat - 1];
    }
    return marks;
}

void frmtableView::DrawHandMoney(const BetsTable& bets, int hand, int mode) {
    // Kept before the surfaces are checked, so RestoreDirtyAreas has the latest bets even if
    // nothing could be drawn at this call.
    m_betsShown = bets;
    if (m_surfaces == nullptr || m_chips == nullptr) return;
    ovanta::DrawHandMoney(*m_surfaces, *m_chips, m_window.m_layout, m_money, bets, MoneyMarks(), hand, mode);
    // Drawing money may uncover cards. They are put back first, then the seat's money text is
    // brought up to date.
    RedrawUncovered();
    SyncSeatMoneyLabels(hand);
    // A drawing meant for the back buffer alone reports no change here.
    if (mode != static_cast<int>(DrawMode::BackOnly)) m_window.TableChanged(m_window.m_canvas->rect());
}

// Writes a seat's amount and remembers it. The record tells SyncSeatMoneyLabels that the text is
// already right and EraseSeatMoneyLabel that there is one to erase.
void frmtableView::ShowSeatMoney(int seat, Money amount) {
    if (m_surfaces == nullptr || m_chips == nullptr || seat < 1 || seat > 7) return;
    // No money, no text: an emptied circle keeps no old amount.
    if (amount <= Money()) {
        EraseSeatMoneyLabel(seat);
        return;
    }
    DrawSeatMoney(*m_surfaces, *m_chips, m_window.m_layout, seat, amount);
    m_seatLabels[static_cast<std::size_t>(seat)] = amount;
    m_window.TableChanged(m_window.m_canvas->rect());
}

std::optional<Money> frmtableView::SeatMoneyLabel(int seat) const {
    if (seat < 1 || seat > 7) return std::nullopt;
    return m_seatLabels[static_cast<std::size_t>(seat)];
}

// Expects a seat from 1 to 7 and existing surfaces, which ShowSeatMoney checks before calling. A
// seat without a text is left untouched.
void frmtableView::EraseSeatMoneyLabel(int seat) {
    auto& shown = m_seatLabels[static_cast<std::size_t>(seat)];
    if (!shown) return;
    shown.reset();
    ovanta::EraseSeatMoney(*m_surfaces, *m_chips, m_window.m_layout, seat);
    m_window.TableChanged(m_window.m_canvas->rect());
}

// Brings the texts in line with the model, for the seat of one hand or for all seats with -1. Hand
// 0 is the dealer's and has no money text.
void frmtableView::SyncSeatMoneyLabels(int hand) {
    if (m_window.m_model == nullptr || hand == 0) return;
    const TableModel& model = *m_window.m_model;
    for (int seat = 1; seat <= 7; ++seat) {
        if (hand != -1 && SeatOfHand(hand) != seat) continue;
        const std::int16_t kind = model.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))];
        const bool human = kind == SeatKind::Human || kind == SeatKind::HumanSplit;
        // A seat not played by a human counts as zero, so an old text there is erased and no new
        // one appears.
        const Money amount = human ? SeatMoneyOnTable(model, seat) : Money();
        // A text already showing 25 is not drawn again while 25 lies there. Zero always goes on to
        // ShowSeatMoney, which erases only where a text is recorded.
        if (m_seatLabels[static_cast<std::size_t>(seat)] != std::optional<Money>(amount) || amount <= Money())
            ShowSeatMoney(seat, amount);
    }
}

// Flies a stack of chips from one place to another and returns when the flight is over. Nothing
// happens with chip animation off or while another stack is moving.
void frmtableView::MoveChips(int from, int to, Money amount, int dx, int dy) {
    if (m_surfaces == nullptr || m_chips == nullptr || !m_flight || m_flightWaits == nullptr) return;
    ChipFlight flight = m_flight();
    if (!flight.AnimateChips || m_held.ChipsMoving) return;
    flight.HelperVisible = m_helperShown && m_helperShown();
    // The stack flies over the table, whatever picture the chips are drawn on elsewhere.
    ChipTable chips = *m_chips;
    chips.ChipsOnBankWindow = chips.ChipsOnDrill = false;
    const int count = amount == Money::FromWhole(kSingleChip)
                          ? 1
                          : CountChips(amount, chips.ChipValue, chips.Options.TwoFiftyChips);
    std::vector<int> faces = SplitChips(amount, chips.ChipValue, chips.Options.TwoFiftyChips);
    // The list is cut or filled with zeros to the counted chips, and is at least one long, so
    // DrawFlyingStack can rely on a top chip.
    faces.resize(static_cast<std::size_t>(std::max(count, 1)), 0);
    // The flight reports its positions through this callback, and each one draws the stack anew.
    // It holds references to the local chips and faces, so it must not outlive this call.
    flight.TrackTableMouse = [this, &chips, &faces](int, int, int x, int y) {
        DrawFlyingStack(chips, faces, x, y);
    };
    // Emptied beforehand, so an empty area after the flight means that no picture was drawn.
    m_flightArea = QRect();
    ovanta::MoveChips(*m_surfaces, m_window.m_layout, chips, m_held, flight, *m_flightWaits, from, to, amount,
                      dx, dy);
    // The flight put the back buffer back under the stack's last place; the visible table follows
    // at once, so a landing the money redraw does not cover leaves no stack behind.
    if (m_flightArea.isEmpty()) return;
    ShowRect(*m_surfaces, m_flightArea.x(), m_flightArea.y(), m_flightArea.width(), m_flightArea.height());
    m_window.TableChanged(m_flightArea);
}

// Draws one picture of the flight: the table under the old place comes back, the table under the
// new place is saved, then the chips go on and are shown.
void frmtableView::DrawFlyingStack(const ChipTable& chips, const std::vector<int>& faces, int x, int y) {
    TableSurfaces& t = *m_surfaces;
    HeldChipStack& held = m_held;
    const int w = chips.ChipSize.Width;
    QRect changed;
    if (held.SaveUnderPos.X > 0) {
        const PixelPoint at = held.SaveUnderPos;
        // This must come before the new save. Where the two places overlap, the old stack would
        // otherwise be saved as part of the table.
        Blit(t.theback, at.X, at.Y, w, held.SaveUnderHeight, t.savearea, 0, 0, Rop::Copy);
        ShowRect(t, at.X, at.Y, w, held.SaveUnderHeight);
        changed = QRect(at.X, at.Y, w, held.SaveUnderHeight);
    }
    const int count = static_cast<int>(faces.size());
    // Four chips of height 20 with a step of 3 need 3 * 3 + 20 = 29 pixels.
    const int height = (count - 1) * chips.ChipStep + chips.ChipSize.Height;
    const int left = x - held.GrabOffset.X;
    // This is the upper edge of the lowest chip, not of the ground under it. At 300 with four
    // chips and a step of 3, top becomes 291 and the stack ends at 320.
    const int bottom = y - held.GrabOffset.Y;
    const int top = bottom - (count - 1) * chips.ChipStep;
    // Parts off the table copy as nothing and go back as nothing.
    t.savearea = t.theback.copy(left, top, w, height);
    held.SaveUnderPos = {left, top};
    held.SaveUnderHeight = height;
    // Largest chip at the bottom; only the top chip shows its face.
    for (int i = 0; i < count; ++i)
        DrawChip(t, chips, left, bottom - i * chips.ChipStep, 6 - faces[static_cast<std::size_t>(i)],
                 count - 1 - i);
    ShowRect(t, left, top, w, height);
    m_flightArea = QRect(left, top, w, height);
    // Old and new place are reported together, so the window also refreshes where the stack has
    // just left.
    m_window.TableChanged(changed | m_flightArea);
}

// Moves the turn marker to a card's slot, or takes it away with slot 0. Because the picture under
// it is saved, no cards need redrawing when it goes.
void frmtableView::ShowTurnMarker(int slot) {
    // The marker's keep-alive runs while a marker is shown.
    QTimer& keepAlive = m_window.m_timer3;
    keepAlive.stop();
    // The timer is stopped first in either case, so each new marker begins a full interval of 4000
    // milliseconds.
    if (slot != 0) keepAlive.start(4000);
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr) return;
    TableSurfaces& t = cards->Surfaces;
    const int s = SpriteMetrics(cards->Layout.SizeClass, cards->Layout.UltraReal, false).TurnMarkSize;
    // Only one marker: the picture under the old one comes back first.
    if (m_markPos.x() > 0 && !m_markSave.isNull()) {
        Blit(t.theback, m_markPos.x(), m_markPos.y(), s, s, m_markSave, 0, 0, Rop::Copy);
        ShowRect(t, m_markPos.x(), m_markPos.y(), s, s);
        m_window.TableChanged(QRect(m_markPos, QSize(s, s)));
        // An empty position means no marker is shown, so the saved picture is not put back a
        // second time.
        m_markPos = QPoint();
    }
    if (slot <= 0 || slot >= kCardSlots || s <= 0) return;
    const int seat = (slot / 10) / 6;
    // A seat outside SeatFan gets orientation 0.
    const int orientation = seat >= 0 && seat < static_cast<int>(cards->Layout.SeatFan.size())
                                ? cards->Layout.SeatFan[static_cast<std::size_t>(seat)]
                                : 0;
    const Point16 at = cards->Layout.CardPos(slot);
    const TurnMarkerSpot spot =
        TurnMarkerPlace(orientation, at.X, at.Y, cards->Face.CardSize.Width, cards->Face.CardSize.Height, s);
    if (spot.X <= 0) return;
    m_markPos = QPoint(spot.X, spot.Y);
    // The save has to come before the two Blits, or it would hold the marker itself.
    m_markSave = t.theback.copy(spot.X, spot.Y, s, s);
    const QImage& sheet = t.Slots[TurnMarkDC];
    const int row = TurnMarkerSpriteRow(orientation);
    // Transparent sprite: the mask cuts the shape, the sprite fills it.
    Blit(t.theback, spot.X, spot.Y, s, s, sheet, 1, 1 + (s + 1) * (row + 4), Rop::And);
    Blit(t.theback, spot.X, spot.Y, s, s, sheet, 1, 1 + (s + 1) * row, Rop::Invert);
    ShowRect(t, spot.X, spot.Y, s, s);
    m_window.TableChanged(QRect(m_markPos, QSize(s, s)));
}

// Passed on to the shoe's own drawing routine; when none is set, nothing is drawn.
void frmtableView::DrawShoeAndTray(int cardsDealt, DrawMode mode) {
    if (m_shoe) m_shoe(cardsDealt, mode);
}

// Works out where the cut card rests, by the dealer's side and the kind of table. The result is
// empty when the card has no size or the back buffer is missing, and callers then draw nothing.
QRect frmtableView::CutCardPlace(const DrawCardContext& cards) const {
    const TableSurfaces& t = cards.Surfaces;
    const TableLayout& l = cards.Layout;
    const int cw = l.CardSize.Width;
    const int ch = l.CardSize.Height;
    if (cw <= 0 || ch <= 0 || t.theback.isNull()) return {};
    int x = 0;
    int y = 0;
    int w = cw;
    int h = ch;
    const DealerCardsWay way = m_dealerCardsWay ? m_dealerCardsWay() : DealerCardsWay{};
    if (l.DealerSide == 0 && way.HeadOn) {
        // The Head-On table has a place of its own for it, in table pixels.
        x = 144;
        y = ch + 10;
    } else if (l.DealerSide == 0) {
        // Upright past the last place of the seat beside the dealer's right hand.
        const int hand = std::clamp((l.SeatCount - 2) * 6, 0, kHandSlots - 2);
        const int room = std::max<int>(l.HandRoom[static_cast<std::size_t>(hand)], 1);
        const Point16 at = l.CardPos(std::min((hand + 1) * 10 + room - 1, kCardSlots - 1));
        x = at.X;
        y = at.Y;
    } else {
        // Sideways at the foot of the dealer's side.
        w = ch;
        h = cw;
        const int margin = RoundPixel(l.LayoutScale(5));
        x = l.DealerSide == 1 ? margin : t.theback.width() - ch - margin;
        y = t.theback.height() - ch;
    }
    // Keeps the card on the table. The inner max holds the upper limit at zero or more when the
    // card is larger than the table, since clamp needs its limits in order.
    x = std::clamp(x, 0, std::max(0, t.theback.width() - w));
    y = std::clamp(y, 0, std::max(0, t.theback.height() - h));
    return QRect(x, y, w, h);
}

namespace {

// The cut card: a white card edged in dark grey with a red face, upright or sideways as `card` is.
void PaintCutCard(QImage& into, const QRect& card, int cardWidth) {
    QPainter p(&into);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF edge(card.x() + 0.5, card.y() + 0.5, card.width() - 1, card.height() - 1);
    const double corner = std::max(2.0, cardWidth / 12.0);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(edge, corner, corner);
    const double inset = std::max(2.0, cardWidth / 14.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawRoundedRect(edge.adjusted(inset, inset, -inset, -inset), corner / 2, corner / 2);
}

}  // namespace

// Removes the sliding card's last picture by copying the back buffer over it. This works because
// SlideCutCard paints on the visible table only.
void frmtableView::TakeOffCutCardFrame(TableSurfaces& t) {
    if (m_cutCardFrame.isEmpty()) return;
    const QRect frame = m_cutCardFrame;
    m_cutCardFrame = {};
    ShowRect(t, frame.x(), frame.y(), frame.width(), frame.height());
    m_window.TableChanged(frame);
}

// Tells the caller how many pictures the slide has. SlideCutCard takes frame numbers from 0 up to
// one less than this.
int frmtableView::CutCardFrames() const {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    return cards == nullptr ? 0 : static_cast<int>(CutCardSlide(cards->Layout.DealerSide).size());
}

// Shows one picture of the cut card on its way in. The caller sets the pace by calling it frame by
// frame and ends with ShowCutCard.
void frmtableView::SlideCutCard(int frame) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr) return;
    const std::vector<int> slide = CutCardSlide(cards->Layout.DealerSide);
    if (frame < 0 || frame >= static_cast<int>(slide.size())) return;
    const int quarters = slide[static_cast<std::size_t>(frame)];
    TableSurfaces& t = cards->Surfaces;
    const QRect place = CutCardPlace(*cards);
    if (place.isEmpty()) return;
    // Only the visible table shows the card on its way; the back buffer keeps the felt under it.
    TakeOffCutCardFrame(t);
    // The slide counts in quarters of a card's width: 3 quarters of a 72-pixel card are 54 pixels.
    // With DealerSide 0 a positive shift goes right, otherwise up.
    const int shift = quarters * cards->Layout.CardSize.Width / 4;
    const QRect card = place.translated(cards->Layout.DealerSide == 0 ? QPoint(shift, 0) : QPoint(0, -shift));
    // Only the visible part is recorded for the later clean-up, while the painting takes the full
    // card so that its shape is not squeezed at the edge.
    const QRect shown = card.intersected(t.frmtableX.rect());
    if (shown.isEmpty()) return;
    PaintCutCard(t.frmtableX, card, cards->Layout.CardSize.Width);
    m_cutCardFrame = shown;
    m_window.TableChanged(shown);
}

// Lays the cut card down for good. It goes onto the back buffer here, so it becomes part of the
// table and no longer counts as a slide picture.
void frmtableView::ShowCutCard() {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr) return;
    TableSurfaces& t = cards->Surfaces;
    TakeOffCutCardFrame(t);
    const QRect place = CutCardPlace(*cards);
    if (place.isEmpty()) return;
    PaintCutCard(t.theback, place, cards->Layout.CardSize.Width);
    // The round's clean-up erases the seat box it lies in.
    GrowSeatBox(t, 8, place.x(), place.y(), place.width(), place.height());
    ShowRect(t, place.x(), place.y(), place.width(), place.height());
    m_window.TableChanged(place);
}

void frmtableView::ShowCountPeek() {
    // The dealer waits while the player reads the count, wherever it is shown.
    StopStepTimer();
    // The timer is already stopped by now, so without fresh data the dealer still waits although
    // no panel opens.
    if (const PeekPanelData* data = m_window.FreshPeekData()) m_window.m_peeks->ShowCountPeek(*data);
}

void frmtableView::ShowCountPanel() {
    // The dealer waits while the player reads the count.
    StopStepTimer();
    if (const PeekPanelData* data = m_window.FreshPeekData()) m_window.m_peeks->ShowCountPanel(*data);
}

void frmtableView::ShowPeekPanel(int panel) {
    // The counts' panel, at its own place or centre left, holds the dealer too.
    if (panel == 3 || panel == 13) StopStepTimer();
    if (const PeekPanelData* data = m_window.FreshPeekData()) m_window.m_peeks->ShowPeekPanel(panel, *data);
}

void frmtableView::HidePeekPanels() {
    m_window.m_peeks->HideAll();
}

void frmtableView::HideCountPeek() {
    m_window.m_peeks->HideCountPeek();
}

// Puts a hand's result label on the table and remembers it. A text without a label picture, or a
// hand without a spot for it, shows nothing.
void frmtableView::ShowResult(int hand, const std::string& text, std::uint32_t color) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    const int picture = ResultLabelPicture(text);
    if (cards == nullptr || m_window.m_model == nullptr || picture < 0) return;
    const Size16 card = cards->Layout.CardSize;
    // The label takes nine tenths of the card's width and a height that goes 4.5 times into the
    // card's. An 80 x 108 card gives 72 x 24, and small cards stop at 24 x 12.
    const int w = std::max(24, RoundToInt(card.Width * 0.9));
    const int h = std::max(12, RoundToInt(card.Height / 4.5));
    const DealerCardsWay way = m_dealerCardsWay ? m_dealerCardsWay() : DealerCardsWay{};
    const ResultLabelSpot spot =
        ResultLabelPlace(cards->Layout, *m_window.m_model, hand, w, h, way.LeftToRight, way.HeadOn);
    if (spot.X <= 0 && spot.Y <= 0) return;
    const QImage label = ResultLabelImage(ResultLabelWord(picture), color, w, h, spot.Sideways);
    TableSurfaces& t = cards->Surfaces;
    {
        QPainter painter(&t.theback);
        painter.drawImage(spot.X, spot.Y, label);
    }
    ShowRect(t, spot.X, spot.Y, label.width(), label.height());
    // Measured on the image, since a sideways label has its sides swapped against w and h.
    const QRect area(spot.X, spot.Y, label.width(), label.height());
    // The picture is kept with its area so that KeepLabelsOnTop can paint it again after a card
    // covers it.
    m_labels.push_back({hand, area, label});
    m_window.TableChanged(area);
}

// This text is not entered in m_labels, so neither KeepLabelsOnTop nor ClearResults knows of it.
void frmtableView::ShowSideBetResult(int hand, int kind, const std::string& text) {
    if (m_surfaces == nullptr || m_chips == nullptr) return;
    const QRect area =
        DrawSideBetResult(*m_surfaces, *m_chips, m_window.m_layout, hand, kind, QString::fromStdString(text));
    if (!area.isEmpty()) m_window.TableChanged(area);
}

// Takes a label's picture off and draws the cards beneath it again. It does not touch m_labels;
// callers remove the entry beforehand.
void frmtableView::EraseLabel(const QRect& area) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr) return;
    EraseShow(cards->Surfaces, area.x(), area.y(), area.width(), area.height());
    RedrawCardsUnder(area);
}

void frmtableView::RedrawUncovered() {
    std::vector<QRect> areas;
    // The list is taken over and emptied in one step, so the same areas are not handled again at
    // the next money drawing.
    areas.swap(m_money.Uncovered);
    for (const QRect& area : areas)
        RedrawCardsUnder(area);
}

// The smaller repair, for one rectangle: it draws only cards whose upright place meets the area
// and leaves chips and labels alone. It calls the free DrawCard, so no label is put back on the
// way.
void frmtableView::RedrawCardsUnder(const QRect& area) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr) return;
    // The cards still on the table under the area come back.
    if (m_window.m_model != nullptr) {
        const TableModel& model = *m_window.m_model;
        const Size16 size = cards->Layout.CardSize;
        for (int slot = 0; slot < kCardSlots; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            if (model.HandCardValues[at] == 0 || model.HandCardCodes[at] == 0 || CardCollected(slot))
                continue;
            const Point16 pos = cards->Layout.CardPos(slot);
            if (!QRect(pos.X, pos.Y, size.Width, size.Height).intersects(area)) continue;
            cards->CardAnim = 0;
            ovanta::DrawCard(*cards, slot, model.HandCardCodes[at], model.CardFaceUp[at]);
        }
    }
    m_window.TableChanged(area);
}

void frmtableView::ClearResults() {
    std::vector<ShownLabel> labels;
    // The list is empty before the first erase, so nothing drawn meanwhile finds an old label
    // there. The labels then go in reverse order, the newest first.
    labels.swap(m_labels);
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        EraseLabel(it->Area);
}

void frmtableView::PlaySound(const std::string& file) {
    m_window.PlaySoundFile(file);
}

// Sets the wait before the dealer's next step. Starting a running timer begins its wait anew, so
// the latest call decides.
void frmtableView::ArmStepTimer(int milliseconds) {
    // A closed table deals no more.
    if (m_window.m_model != nullptr && m_window.m_model->TableAway && !m_window.isVisible()) return;
    m_window.m_timer1.start(milliseconds);
}

void frmtableView::StopStepTimer() {
    m_window.m_timer1.stop();
}

void frmtableView::SetTournamentClock(bool running) {
    if (running) {
        // Started without a time, so the timer runs with the interval it already has.
        m_window.m_timer2.start();
    } else {
        m_window.m_timer2.stop();
    }
}

}  // namespace ovanta
