#include "shell/frmtableView.h"

#include "graphics/ChipDrawing.h"
#include "graphics/DrawCard.h"
#include "graphics/SurfaceOps.h"
#include "shell/PeekPanels.h"
#include "shell/TableControls.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"

namespace ovanta {

namespace {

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

template <typename Array>
QWidget* Member(const Array& controls, int index) {
    if (index < 0 || index >= static_cast<int>(controls.size())) return nullptr;
    return controls[static_cast<std::size_t>(index)];
}

}  // namespace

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
    TableControls& c = *m_window.m_controls;
    switch (button) {
        case ActionButton::Hit:
            return c.cmdhit;
        case ActionButton::Stand:
            return c.cmdstand;
        case ActionButton::Double:
            return c.cmddouble;
        case ActionButton::Split:
            return c.cmdSplit;
        case ActionButton::Surrender:
            return c.cmdsurrender;
    }
    return nullptr;
}

void frmtableView::ShowControl(TableControl control, bool shown, int index) {
    QWidget* widget = Control(control, index);
    if (widget == nullptr) return;
    // The Go and Stop buttons sit on their own frames, and the limit sign on its back.
    TableControls& c = *m_window.m_controls;
    if (control == TableControl::Go) widget = c.cmdGoP;
    if (control == TableControl::Stop) widget = c.cmdStopP;
    if (control == TableControl::LimitSign) c.cmdlimitback->setVisible(shown);
    widget->setVisible(shown);
}

void frmtableView::EnableControl(TableControl control, bool enabled, int index) {
    if (QWidget* widget = Control(control, index)) widget->setEnabled(enabled);
}

void frmtableView::SetCaption(TableControl control, const std::string& caption, int index) {
    QWidget* widget = Control(control, index);
    const QString text = QString::fromStdString(caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

void frmtableView::FocusDealControl() {
    m_window.m_controls->cmdcont->setFocus();
}

void frmtableView::SetActionButton(ActionButton button, bool enabled) {
    Button(button)->setEnabled(enabled);
    if (QAction* tool =
            m_window.m_tools->Tool(QStringLiteral("Controls"), QString::fromLatin1(ToolName(button))))
        tool->setEnabled(enabled);
}

void frmtableView::ShowActionButton(ActionButton button, bool shown) {
    Button(button)->setVisible(shown);
}

void frmtableView::ShowStatus(const std::string& text, std::uint32_t color) {
    m_window.ShowStatus(QString::fromStdString(text), color);
}

void frmtableView::ShowLimitSign(const std::string& caption, std::uint32_t backColor,
                                 std::uint32_t foreColor) {
    LimitSignLook look;
    look.Caption = caption;
    look.BackColor = backColor;
    look.ForeColor = foreColor;
    m_window.ShowLimitSign(look);
}

void frmtableView::DrawCard(int slot, int card, bool faceUp, CardAnimation animation) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr) return;
    cards->CardAnim = CardAnimCode(animation);
    ovanta::DrawCard(*cards, slot, card, faceUp ? 1 : 0);
}

void frmtableView::ClearHandCards(int hand) {
    DrawCardContext* cards = m_cards ? m_cards() : nullptr;
    if (cards == nullptr || hand < 0) return;
    const int w = cards->Face.CardSize.Width;
    const int h = cards->Face.CardSize.Height;
    for (int k = 0; k < 8; ++k) {
        const int slot = 10 * hand + k;
        if (slot >= kCardSlots) break;
        const Point16 at = cards->Layout.CardPos(slot);
        EraseShow(cards->Surfaces, at.X, at.Y, w, h);
    }
}

void frmtableView::RestoreDirtyAreas() {
    // The seat boxes' clean-up comes with the round's table clean-up.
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

void frmtableView::DrawHandMoney(const BetsTable&, int, int) {
    // The bet stacks come with the hand-money drawing.
}

void frmtableView::ShowSeatMoney(int, Money) {}

void frmtableView::ShowTurnMarker(int slot) {
    // The marker's keep-alive runs while a marker is shown.
    QTimer& keepAlive = m_window.m_timer3;
    keepAlive.stop();
    if (slot != 0) keepAlive.start(4000);
}

void frmtableView::DrawShoeAndTray(int, DrawMode) {}

void frmtableView::ShowCountPeek() {
    if (m_window.m_peekData) m_window.m_peeks->ShowCountPeek(*m_window.m_peekData);
}

void frmtableView::ShowPeekPanel(int panel) {
    if (m_window.m_peekData) m_window.m_peeks->ShowPeekPanel(panel, *m_window.m_peekData);
}

void frmtableView::HidePeekPanels() {
    m_window.m_peeks->HideAll();
}

void frmtableView::HideCountPeek() {
    m_window.m_peeks->pnlpeek->hide();
}

void frmtableView::ShowResult(int, const std::string&, std::uint32_t) {}

void frmtableView::ClearResults() {}

void frmtableView::PlaySound(const std::string& file) {
    m_window.PlaySoundFile(file);
}

void frmtableView::ArmStepTimer(int milliseconds) {
    m_window.m_timer1.start(milliseconds);
}

void frmtableView::StopStepTimer() {
    m_window.m_timer1.stop();
}

void frmtableView::SetTournamentClock(bool running) {
    if (running) {
        m_window.m_timer2.start();
    } else {
        m_window.m_timer2.stop();
    }
}

}  // namespace ovanta
