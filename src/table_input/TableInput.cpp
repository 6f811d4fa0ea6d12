/*
 * Turns mouse events and tool hovers on the table into chip handling, play actions and deals. A
 * left press lifts chips into m_held, moves carry their picture along, and the release empties the
 * hand and then flies the chips back, judges a hand gesture or drops the chips on a target. The
 * other mouse buttons run actions chosen in the player record. Chip rules work through a context
 * built afresh for each step, while m_returning and m_peeking guard the waits during which new
 * events can arrive. The table and the round keep links to this object, which the destructor takes
 * back.
 */
#include "table_input/TableInput.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Rounding.h"
#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"
#include "game/Game.h"
#include "play/FullRound.h"
#include "round/DealStep.h"
#include "round/HandMoney.h"
#include "round/StepTimers.h"
#include "shell/Services.h"
#include "shell/TableCanvas.h"
#include "shell/TableRound.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "table_input/Gestures.h"
#include "table_input/HeldStackOverlay.h"
#include "table_input/HoverPeek.h"
#include "table_input/MenuBandHover.h"

namespace ovanta {

namespace {

constexpr int kPeekUnderMouse = 198;  // "Peek under mouse"

// The handlers compare against these codes: 1 left, 2 right, 4 middle. Any other button gives 0,
// which lifts no chips.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

// The table becomes the QObject parent and so deletes this object. The play pointer may be null,
// and every use of it in these methods tests it first.
TableInput::TableInput(Game& game, Services& services, frmtable& table, TableRound& round, FullRound* play)
    : QObject(&table), m_game(game), m_services(services), m_table(table), m_round(round), m_play(play) {
    QWidget& canvas = table.frmtableX();
    m_overlay = new HeldStackOverlay(canvas, services.Surfaces, services.Chips);
    m_menuBand = new MenuBandHover(game, table);
    m_betBox = new QLabel(&canvas);
    m_betBox->setObjectName(QStringLiteral("pnlbet"));
    m_betBox->setAutoFillBackground(true);
    m_betBox->setFrameShape(QFrame::Panel);
    m_betBox->setFrameShadow(QFrame::Sunken);
    m_betBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_betBox->setStyleSheet(QStringLiteral("background: white; color: black;"));
    m_betBox->hide();
    m_pickUpCount = new QLabel(&canvas);
    m_pickUpCount->setObjectName(QStringLiteral("pnlnum"));
    m_pickUpCount->setAutoFillBackground(true);
    m_pickUpCount->setAlignment(Qt::AlignCenter);
    m_pickUpCount->setStyleSheet(QStringLiteral("background: #ffffc0; color: black;"));
    m_pickUpCount->hide();
    table.SetInputSink(this);
    // The round asks this callback whether chips are in hand. It captures a bare this, so the
    // destructor has to replace it before the object goes.
    round.SetChipsInHand([this] { return m_held.HeldFrom != HeldSource::Nothing; });
    connect(&table.Tools(), &ToolBands::ToolHovered, this, &TableInput::ToolHover);
    // Help: "Suggested Play" shows the correct play while the user's hand is being played.
    QPointer<TableInput> self(this);
    // The tool registrations are not withdrawn in the destructor. Their lambdas therefore hold a
    // guarded pointer and do nothing once this object is gone.
    services.Tools.Register(QStringLiteral("suggestion play"), [self](const TableToolContext&) {
        // One read of the guarded pointer: each use of the QPointer reads it again, and the
        // compiler cannot tell those later reads are not null.
        TableInput* input = self.data();
        if (input == nullptr) return;
        input->m_table.StepTimer().stop();
        if (input->Open(ActionButton::Hit)) input->RunTool("suggest");
    });
    // The control bar's action tools act as the pop-up menu's tools of the same names.
    for (const char* name : {"cmdhit", "cmdstand", "cmddouble", "cmdsplit", "cmdsurrender", "cmdinsure"}) {
        // Capturing the bare name pointer is enough, since the names are string literals and live
        // as long as the program.
        services.Tools.Register(QString::fromLatin1(name), [self, name](const TableToolContext&) {
            if (TableInput* input = self.data()) input->RunTool(name);
        });
    }
}

TableInput::~TableInput() {
    m_table.SetInputSink(nullptr);
    m_round.SetChipsInHand({});
}

// Read from the player record at every call, so an option changed in a dialog counts from the next
// mouse event on.
OptionFlags TableInput::Options() const {
    return OptionFlags::FromRecord(m_game.Player());
}

// A turn-seat function, when one is set, takes precedence over the table's current seat.
int TableInput::TurnSeat() const {
    return m_turnSeat ? m_turnSeat() : m_game.Table.CurrentSeat;
}

bool TableInput::Tournament() const {
    // Mode 2 is the one value that means no tournament; every other value counts as one.
    return m_game.Player().TournamentMode != 2;
}

// An enabled button alone is not enough, as a hand must also be in progress. The methods below use
// this as their test of whether the user may act.
bool TableInput::Open(ActionButton button) const {
    return m_game.Table.HandInProgress && m_table.ActionEnabled(button);
}

ChipInputContext TableInput::Context() {
    m_options = Options();
    ChipTable& chips = m_services.Chips;
    // The span views the first seven live bank counts and is no copy, so a write through the
    // context changes the chip table itself. The enabled flags, by contrast, are a snapshot: build
    // a new context for each step.
    ChipInputContext c{.Layout = m_game.Layout,
                       .Options = m_options,
                       .ChipValue = chips.ChipValue,
                       .BankChipCounts = std::span<int, 7>(chips.BankChipCounts.data(), 7)};
    c.TwoFiftyChips = chips.Options.TwoFiftyChips;
    c.InputBlocked = InputBlocked();
    c.HitEnabled = Open(ActionButton::Hit);
    c.StandEnabled = Open(ActionButton::Stand);
    c.DoubleEnabled = Open(ActionButton::Double);
    c.SplitEnabled = Open(ActionButton::Split);
    c.SurrenderEnabled = Open(ActionButton::Surrender);
    c.TurnSeat = TurnSeat();
    c.BustOutOfferOpen = m_game.Table.BustOutOffered;
    c.Tournament = Tournament();
    c.StackTop = [this](int hand, int place) {
        const TableModel& t = m_game.Table;
        const TableLayout& l = m_game.Layout;
        // Place 1 is the main bet, kind 2. Higher places look up their kind in the action table,
        // starting from place 2 at index 0.
        const int kind = place == 1 ? 2 : BetsTable::kActionBetKinds[static_cast<std::size_t>(place - 2)] + 2;
        const int count = std::max(1, CountChips(t.Bets(kind, hand), m_services.Chips.ChipValue, false));
        // A Multiple Action place's chips stand on that place, above the circle.
        const int base = place == 1
                             ? l.BetPos(hand).Y
                             : l.ActionBetPos[static_cast<std::size_t>(std::clamp(SeatOfHand(hand), 0, 7))]
                                             [static_cast<std::size_t>(place - 1)];
        // Gives the Y of the topmost chip. With a step of 4, five chips put it 16 pixels above the
        // base. An empty place counts as one chip and so gives the base itself.
        return base - (count - 1) * l.ChipStep;
    };
    return c;
}

// A deal function set from outside replaces the round's own request. Every deal started by the
// mouse goes through here.
void TableInput::Deal() {
    if (m_deal)
        m_deal();
    else
        m_round.DealRequested();
}

void TableInput::ArmStepTimer() {
    const TableModel& t = m_game.Table;
    // A betting time of zero or less means none is set, and 10 is used instead.
    const float window = m_game.Start.Run.BetInsureTime > 0 ? m_game.Start.Run.BetInsureTime : 10;
    // The middle argument is false just when a tournament's start is still pending.
    ovanta::ArmStepTimer(m_round.Context(), !Tournament() || !t.TournamentStartPending, window);
}

// Callers pass the bank stack concerned, 0 to 6, or -1 when the change belongs to no single stack.
void TableInput::RedrawBankroll(int stack) {
    m_table.View().DrawBankroll(m_game.Table.Bankroll, stack, DrawMode::Show);
}

void TableInput::RedrawHand(int hand, int mode) {
    // Through the round's drawing, so the seat's money text follows the chips.
    DrawHandMoney(m_round.Context(), hand, mode);
}

void TableInput::ShowMessage(const std::string& text, const std::string& title, bool critical) {
    m_services.Messages.Ask(QString::fromStdString(title), QString::fromStdString(text),
                            MessageBox::Buttons::Ok,
                            critical ? MessageBox::Icon::Critical : MessageBox::Icon::None, &m_table);
}

// Redraws just the place the chips were lifted from: the hand, the whole bankroll or one bank
// stack. The lifted chips themselves are drawn by ShowHeld().
void TableInput::Redraw(const PressResult& r) {
    switch (r.What) {
        case PressResult::Kind::LiftedBet:
            RedrawHand(r.Hand);
            break;
        case PressResult::Kind::TookStake:
            RedrawBankroll(-1);
            break;
        case PressResult::Kind::TookBankChips:
            RedrawBankroll(r.Stack);
            break;
        default:
            break;
    }
}

void TableInput::ShowHeld() {
    const ChipTable& chips = m_services.Chips;
    std::vector<HeldStackOverlay::Stack> stacks;
    // A source from 0 to 6 is a bank stack, so the picture is HeldCount chips of that one
    // denomination.
    if (m_held.HeldFrom >= 0 && m_held.HeldFrom <= 6) {
        stacks.push_back({std::vector<int>(static_cast<std::size_t>(m_held.HeldCount), m_held.HeldFrom), {}});
    } else if (m_held.HeldFrom == HeldSource::LiftedBet || m_held.HeldFrom == HeldSource::Stake) {
        // A lifted bet shows its own value first, a stake its HeldChips; both may carry two more
        // amounts. Each amount above zero becomes a stack of its own, and the rest are skipped
        // without leaving a gap.
        const Money amounts[] = {
            m_held.HeldFrom == HeldSource::LiftedBet ? m_held.HeldValue : m_held.HeldChips, m_held.HeldChips2,
            m_held.HeldChips3};
        int lift = 0;
        for (const Money& amount : amounts) {
            if (!(amount > Money())) continue;
            HeldStackOverlay::Stack s;
            for (const int denomination : SplitChips(amount, chips.ChipValue, chips.Options.TwoFiftyChips))
                s.Chips.push_back(6 - denomination);
            // The second and third stacks ride above the first, as they lie on the felt.
            s.Offset = QPoint(0, -lift);
            // Raises the next stack by this one's height plus 1.6 chip heights. Three chips with a
            // step of 4 and a chip height of 20 give 12 + 32 = 44 pixels.
            lift += static_cast<int>(s.Chips.size()) * chips.ChipStep +
                    RoundHalfEven(1.6 * chips.ChipSize.Height);
            stacks.push_back(std::move(s));
        }
    }
    const int chipH = chips.ChipSize.Height;
    (void)chipH;
    // The grab offset is the pointer's place within the chips. Subtracting it keeps the same point
    // of the stack under the pointer during the whole drag.
    const QPoint origin(m_lastPointer.x() - m_held.GrabOffset.X, m_lastPointer.y() - m_held.GrabOffset.Y);
    m_overlay->Show(std::move(stacks), origin);
}

QRect TableInput::ClipRect() const {
    // The pointer is not confined here: the held stack and the drop point stay inside this rectangle.
    const TableLayout& l = m_game.Layout;
    const double height = l.TableSize.Height;
    const OptionFlags options = Options();
    const bool high = options.On(Opt::HeadOn) || options.On(Opt::MultipleAction);
    // With the pointer at this limit, the stack's left edge lies one pixel inside the canvas.
    const int left = m_held.GrabOffset.X + 1;
    // Keeps the chips out of the upper part of the table. With a table height of 600 the limit is
    // 240, or 180 in head-on or Multiple Action play.
    const int top = static_cast<int>(RoundHalfEven((high ? 0.3 : 0.4) * height));
    const QSize inner = m_table.frmtableX().size();
    // Leaves one pixel to the right of the stack. With a canvas width of 1000, a chip width of 40
    // and a grab offset of 10 the limit is 969; the stack then spans 959 to 999.
    const int right =
        static_cast<int>(RoundHalfEven(m_held.GrabOffset.X + inner.width() - l.ChipSize.Width - 1));
    const int bottom =
        static_cast<int>(RoundHalfEven(m_held.GrabOffset.Y + inner.height() - l.ChipSize.Height - 1));
    // On a very small canvas the right or bottom limit could fall below the left or top one.
    // Taking the larger keeps the bounds in order, as std::clamp requires.
    return QRect(QPoint(left, top), QPoint(std::max(left, right), std::max(top, bottom)));
}

QPointF TableInput::Clipped(double x, double y) const {
    // With an empty hand the point passes unchanged, so hovering and gestures can use the whole
    // canvas.
    if (m_held.HeldFrom == HeldSource::Nothing) return {x, y};
    const QRect clip = ClipRect();
    return {std::clamp<double>(x, clip.left(), clip.right()),
            std::clamp<double>(y, clip.top(), clip.bottom())};
}

void TableInput::TableMousePress(QMouseEvent& e) {
    MouseDown(ButtonCode(e.button()), e.position().x(), e.position().y());
}

void TableInput::TableMouseMove(QMouseEvent& e) {
    MouseMove(e.position().x(), e.position().y());
}

void TableInput::TableMouseRelease(QMouseEvent& e) {
    MouseUp(ButtonCode(e.button()), e.position().x(), e.position().y());
}

void TableInput::TableDoubleClick(QMouseEvent& e) {
    if (e.button() != Qt::LeftButton) return;
    // Not over the bankroll: the deal control's action.
    const TableLayout& l = m_game.Layout;
    // Uses the pointer position remembered from the last press, move or return of chips, and not
    // the one carried by this event.
    const int px = m_lastPointer.x();
    const int py = m_lastPointer.y();
    const auto bx = [&](int i) { return l.BankPos[static_cast<std::size_t>(i)].X; };
    // The bank lies elsewhere for each dealer side, so each needs its own test. Side 0 excludes a
    // corner beyond stack 2 and below stack 0, side 1 everything to the right of stack 0, and the
    // others everything left of a chip width past stack 0.
    switch (l.DealerSide) {
        case 0:
            if (px > bx(2) && py > l.BankPos[0].Y) return;
            break;
        case 1:
            if (px > bx(0)) return;
            break;
        default:
            if (px < bx(0) + l.ChipSize.Width) return;
            break;
    }
    Deal();
}

void TableInput::MouseDown(int button, double x, double y) {
    // While chips fly back they are still in hand and not yet credited, so a new press must wait.
    if (m_returning) return;
    TableView& view = m_table.View();
    // Any button closes the peek panels and the pick-up count, but just the left one goes on to
    // lift chips.
    view.HidePeekPanels();
    m_pickUpCount->hide();
    if (button != 1) return;
    // The table is ready for play from the end of its load: a click leaves the status box's call
    // for bets standing.
    m_table.StepTimer().stop();
    TableModel& t = m_game.Table;
    ChipInputContext context = Context();
    const PressResult r = LeftPress(context, t, m_held, x, y);
    if (!r.Error.empty()) {
        ShowMessage(r.Error, "Error", true);
        return;
    }
    // Nothing was lifted, so there is no picture to show. A press that begins a gesture is judged
    // when the button is released.
    if (r.What == PressResult::Kind::Ignored || r.What == PressResult::Kind::Gesture) return;
    Redraw(r);
    // The chips in hand take the place of the pointer while they are carried.
    m_table.frmtableX().setCursor(Qt::BlankCursor);
    m_lastPointer = QPoint(RoundClampTo16(x), RoundClampTo16(y));
    // Must follow LeftPress, because Clipped() limits the point just when HeldFrom names a source,
    // and its limits depend on the grab offset.
    const QPointF at = Clipped(x, y);
    m_lastPointer = QPoint(RoundClampTo16(at.x()), RoundClampTo16(at.y()));
    ShowHeld();
}

void TableInput::MouseMove(double x, double y) {
    // The menu band and the tool highlight follow the pointer even while input on the table is
    // blocked.
    m_menuBand->TableMoved(y);
    m_table.Tools().EndHighlight();
    if (InputBlocked()) return;
    const QPointF at = Clipped(x, y);
    m_lastPointer = QPoint(RoundClampTo16(at.x()), RoundClampTo16(at.y()));
    const TableModel& t = m_game.Table;
    QWidget& canvas = m_table.frmtableX();
    // While chips are carried, their picture is all that follows the pointer. The cursor shape,
    // the pick-up count and the peeks are left alone.
    if (m_held.HeldFrom != HeldSource::Nothing) {
        m_overlay->MoveTo(
            QPoint(m_lastPointer.x() - m_held.GrabOffset.X, m_lastPointer.y() - m_held.GrabOffset.Y));
        return;
    }
    if (t.UserToPlay) {
        canvas.setCursor(OverChipRack(m_game.Layout, x, y) ? Qt::ArrowCursor : Qt::SizeAllCursor);
        m_pickUpCount->hide();
    } else {
        canvas.unsetCursor();
        // The pick-up aid: how many chips a press here would lift.
        const int stack = OverChipRack(m_game.Layout, x, y) ? BankStackUnder(m_game.Layout, x, y) : -1;
        const int count = stack >= 0 ? m_services.Chips.BankChipCounts[static_cast<std::size_t>(stack)] : 0;
        if (Options().On(Opt::ChipPickUpAid) && count > 0) {
            const TableLayout& l = m_game.Layout;
            const Point16 at16 = l.BankPos[static_cast<std::size_t>(stack)];
            m_pickUpCount->setText(QString::number(PickUpCount(l, stack, count, y)));
            // The label sits above the stack's position, and higher for stack 6: with a chip
            // height of 20 that is 56 pixels up, against 36 for the others.
            const double lift = stack == 6 ? 2.8 : 1.8;
            m_pickUpCount->setGeometry(static_cast<int>(RoundHalfEven(at16.X + l.ChipSize.Width / 6.0)),
                                       static_cast<int>(RoundHalfEven(at16.Y - lift * l.ChipSize.Height)),
                                       l.ChipSize.Width,
                                       static_cast<int>(RoundHalfEven(0.8 * l.ChipSize.Height)));
            m_pickUpCount->show();
        } else {
            m_pickUpCount->hide();
        }
    }
    // While a decision is open, each move stretches the box around the pointer's path. MouseUp()
    // later reads hit, stand or an insurance answer from it.
    if (Open(ActionButton::Hit) || Open(ActionButton::Stand) || t.InsuranceOfferOpen)
        WidenGestureBox(m_held.GestureBox, RoundClampTo16(x), RoundClampTo16(y));
    // PeekUnderMouse() waits while the cards are shown, and moves can arrive during that wait. The
    // flag keeps them from starting a second peek inside the first.
    if (!m_peeking && Options().On(kPeekUnderMouse) && Open(ActionButton::Hit)) PeekUnderMouse(x, y);
    HoverPeekPanels(x, y);
}

void TableInput::HoverPeekPanels(double x, double y) {
    // The pointer is on the table: a tool it comes back to is a new hover.
    m_hoverTool.clear();
    const TableLayout& l = m_game.Layout;
    const HoverPeek peek = HoverPeekAt(x, y, l.PeekZones, m_game.Player().ShownStatGrids, l.SizeClass,
                                       Options().On(Opt::UltraReal));
    if (peek.Zone >= 0) {
        // A hot spot that opens nothing leaves what is shown as it is.
        if (peek.Open && peek.Zone != m_hoverZone) {
            m_table.View().ShowPeekPanel(peek.Zone);
            m_hoverZone = peek.Zone;
        }
        return;
    }
    // Onto the table: whatever a hot spot or a tool opened goes.
    if (m_hoverZone >= 0 || m_table.PeekShown()) {
        m_table.View().HidePeekPanels();
        m_hoverZone = -1;
    }
    const PlayerRecord& player = m_game.Player();
    // Reached just when the pointer is on no hot spot and older panels are closed, so a tracking
    // picture never competes with a peek panel.
    const int picture =
        HoverTrackPictureAt(x, y, l.PeekZones, l.SizeClass, player.TrackingOn != 0,
                            player.TrackingDisplayFlags[PlayerRecord::kTrackPicsOnHover] != 0);
    if (picture >= 0) m_table.ShowShoeTrackPicture(picture);
}

void TableInput::ToolHover(const QString& band, const QString& name) {
    if (band != QLatin1String("Controls")) return;
    // Not a person's hover: the same tool under a pointer that has not moved, hovered again as a
    // modal window closes. What the deal hid since stays hidden.
    const QPoint at = QCursor::pos();
    if (name == m_hoverTool && at == m_hoverToolAt) return;
    m_hoverTool = name;
    m_hoverToolAt = at;
    m_table.View().StopStepTimer();
    m_table.Tools().Highlight();
    // The panels open centred left of the bar: panel n + 10.
    static constexpr std::pair<const char*, int> kPanels[] = {
        {"tray", 13}, {"errors", 12}, {"bankroll", 11}, {"shoe", 10}};
    const QString tool = name.toLower();
    // This tool slides the tracking panel instead of opening one of the numbered panels, so it is
    // handled before the table lookup.
    if (tool == QLatin1String("cards")) {
        m_table.SlideTrackingPanel(*m_services.TableWaits);
        return;
    }
    for (const auto& [toolName, panel] : kPanels) {
        if (tool == QLatin1String(toolName)) {
            m_table.View().ShowPeekPanel(panel);
            return;
        }
    }
    // A tool without a panel of its own closes whatever is open. Resetting m_hoverZone lets the
    // same hot spot open its panel again.
    m_table.View().HidePeekPanels();
    m_hoverZone = -1;
}

void TableInput::PeekUnderMouse(double x, double y) {
    TableModel& t = m_game.Table;
    const TableLayout& l = m_game.Layout;
    TableView& view = m_table.View();
    const auto at = [](int slot) { return static_cast<std::size_t>(slot); };
    // Hands run from 6 to 42 in steps of six, and each owns ten card slots from 10 * hand on: hand
    // 12 has slots 120 to 129. An empty first slot means there is no hand there.
    for (int hand = 6; hand <= 42; hand += 6) {
        const int first = 10 * hand;
        if (t.HandCardValues[at(first)] <= 0) continue;
        for (int slot = first; slot < first + 3; ++slot) {
            // Just cards still marked unseen start a peek, and of each hand the first three slots
            // are searched.
            if (t.HandCardSeen[at(slot)] != 'N' || t.HandCardValues[at(slot)] <= 0) continue;
            const Point16 p = l.CardPos(slot);
            if (!(p.X < x && x < p.X + l.CardSize.Width && p.Y < y && y < p.Y + l.CardSize.Height)) continue;
            // The peeked places as they lay.
            std::array<std::int16_t, 3> codeBefore{};
            std::array<std::int16_t, 3> faceBefore{};
            for (int k = 0; k < 3; ++k) {
                codeBefore[at(k)] = t.HandCardCodes[at(first + k)];
                faceBefore[at(k)] = t.CardFaceUp[at(first + k)];
            }
            // Pointing at one unseen card turns up all the cards in the hand's first three slots.
            for (int s = first; s < first + 3; ++s) {
                if (t.HandCardValues[at(s)] <= 0) continue;
                ShowCard(t, m_round.Context().Counting, s, 1);
                view.DrawCard(s, t.HandCardCodes[at(s)], true, CardAnimation::None);
            }
            m_peeking = true;
            // Other events can be handled during this wait, so the table may have changed by the
            // time it returns.
            m_services.TableWaits->Delay(0.6);
            m_peeking = false;
            // Back as they lay, in the model too, so that a later redraw keeps a face-down double
            // card down; a card dealt meanwhile keeps its own face. The peeked cards stay seen, so
            // pointing again shows nothing.
            for (int k = 0; k < 3; ++k)
                if (t.HandCardCodes[at(first + k)] == codeBefore[at(k)])
                    t.CardFaceUp[at(first + k)] = faceBefore[at(k)];
            // Redraws all ten slots in order and not just the three peeked ones, so later cards
            // are painted after them again.
            for (int s = first; s < first + 10; ++s)
                if (t.HandCardValues[at(s)] > 0)
                    view.DrawCard(s, t.HandCardCodes[at(s)], t.CardFaceUp[at(s)] != 0, CardAnimation::None);
            // Ends the search in this hand; the outer loop goes on to the next one.
            break;
        }
    }
}

void TableInput::MouseUp(int button, double rawX, double rawY) {
    // A release during the flight home would handle the same chips a second time.
    if (m_returning) return;
    // The right button has its own path, taken before the check for blocked input and without
    // touching chips in hand.
    if (button == 2) {
        RightRelease(rawX, rawY);
        return;
    }
    TableModel& t = m_game.Table;
    const OptionFlags options = Options();
    if (options.On(Opt::UltraReal) && !t.HandInProgress) {
        const ScaleFraction& s = m_game.Layout.LayoutScale;
        // The corner that deals scales with the layout. Where s(n) equals n, it lies right of 734
        // / 1.6 = 458.75 and above 194 / 1.6 = 121.25.
        if (rawX > s(734) / 1.6 && rawY < s(194) / 1.6) {
            // A release on the deal control has dealt already; passed on here it would deal again
            // once a round that ends at once is over.
            const QWidget* control = m_table.DealControl();
            const bool dealt = control != nullptr && control->isVisible() &&
                               control->geometry().contains(QPointF(rawX, rawY).toPoint());
            if (!dealt) Deal();
            return;
        }
    }
    // With an empty hand the middle button runs the player's chosen action. With chips in hand its
    // release goes on below as a drop.
    if (button == 4 && m_held.HeldFrom == HeldSource::Nothing) {
        RunMouseButtonAction(4);
        return;
    }
    if (InputBlocked()) return;
    // Has to come before HeldFrom is cleared, since Clipped() returns the raw point once the hand
    // is empty and the drop could then fall outside the permitted area.
    const QPointF at = Clipped(rawX, rawY);
    const double x = at.x();
    const double y = at.y();
    // The source is kept in a local and the hand emptied at once, so whatever runs next, such as a
    // message box, no longer finds chips in hand. The amounts stay in m_held for the drop or
    // return.
    const int saved = m_held.HeldFrom;
    m_held.HeldFrom = HeldSource::Nothing;
    m_table.frmtableX().unsetCursor();
    m_overlay->Clear();
    const Point16 press = m_held.PressPoint;
    // Between rounds, a release less than 5 pixels from the press on both axes is a click and not
    // a drag: for a press at 100, 96 to 104 count. The chips go back.
    if (!t.HandInProgress && press.X - 5 < x && x < press.X + 5 && press.Y - 5 < y && y < press.Y + 5) {
        FlyBack(saved, x, y);
        return;
    }
    // Gestures are made with an empty hand. One that is not recognised falls through to the drop
    // handling.
    if (saved == HeldSource::Nothing && AnswerGesture()) return;
    DropOrReturn(saved, x, y);
}

bool TableInput::AnswerGesture() {
    const TableModel& t = m_game.Table;
    GestureState state;
    state.HitEnabled = Open(ActionButton::Hit);
    state.StandEnabled = Open(ActionButton::Stand);
    state.DecisionOpen = t.InsuranceOfferOpen;
    const GestureAnswer answer = JudgeGesture(m_held.GestureBox, state);
    // False tells MouseUp() that the release has not been used. Any recognised answer returns true
    // and ends the handling there.
    if (answer == GestureAnswer::NotAGesture) return false;
    m_held.GestureBox[0] = 0;
    const std::array<char, 17> keys = TableKeysOf(m_game.Player().KeyMap);
    switch (answer) {
        case GestureAnswer::Hit:
            m_table.RunAction(ActionButton::Hit);
            break;
        case GestureAnswer::Stand:
            m_table.RunAction(ActionButton::Stand);
            break;
        case GestureAnswer::Insure:
            // Insurance answers are sent as the key the player has assigned, so they take the same
            // path as the keyboard. The cast keeps codes above 127 from turning negative where
            // char is signed.
            KeyPress(static_cast<unsigned char>(keys[static_cast<std::size_t>(TableKey::Insure)]));
            break;
        case GestureAnswer::Pass:
            KeyPress(static_cast<unsigned char>(keys[static_cast<std::size_t>(TableKey::Pass)]));
            break;
        default:
            break;
    }
    return true;
}

void TableInput::DropOrReturn(int saved, double x, double y) {
    TableModel& t = m_game.Table;
    ChipInputContext context = Context();
    // The target decides everything that follows. A miss flies the chips home, play decisions go
    // to UseStake(), insurance is placed and then checked, and the rest are ordinary or side bets.
    const DropTarget target = FindDropTarget(context, t, saved, x, y);
    switch (target.What) {
        case DropTarget::Kind::None:
            FlyBack(saved, x, y);
            return;
        case DropTarget::Kind::DoubleOrSplit:
        case DropTarget::Kind::Surrender:
        case DropTarget::Kind::EarlySurrender:
            UseStake(saved, target, x, y);
            return;
        case DropTarget::Kind::Insurance: {
            PlaceHeldChips(context, t, m_held, saved, target);
            RedrawHand(target.Hand, 5);
            RedrawBankroll(-1);
            if (m_play) m_play->Play().CheckPlay(5, -1);
            return;
        }
        default:
            break;
    }
    const std::string refusal = PlaceHeldChips(context, t, m_held, saved, target);
    // A refused bet comes back as a text. The bank is redrawn before the message appears, so the
    // user does not read it over an outdated bankroll.
    if (!refusal.empty()) {
        RedrawBankroll(saved >= 0 && saved <= 6 ? saved : -1);
        ShowMessage(refusal, "Error", true);
        // Armed after the message has been answered, so that reading it does not use up betting
        // time.
        ArmStepTimer();
        return;
    }
    // A side bet redraws each of the user's spots and not just the target hand. A spot number of 0
    // is unused and skipped.
    if (target.What == DropTarget::Kind::SideA || target.What == DropTarget::Kind::SideB) {
        for (const int s : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third})
            if (s > 0) RedrawHand(s);
    } else {
        RedrawHand(target.Hand);
    }
    RedrawBankroll(-1);
    ArmStepTimer();
}

void TableInput::UseStake(int saved, const DropTarget& target, double x, double y) {
    TableModel& t = m_game.Table;
    ChipInputContext context = Context();
    if (target.What == DropTarget::Kind::DoubleOrSplit) {
        const auto first = static_cast<std::size_t>(FirstCardSlotOf(target.Hand));
        const int c1 = t.HandCardValues[first];
        const int c2 = t.HandCardValues[first + 1];
        // The choice rests on which buttons are enabled and on the hand's first two card values.
        // If that does not settle it, the user is asked, and any answer but Yes means split.
        DoubleOrSplit choice = ChooseDoubleOrSplit(context.DoubleEnabled, context.SplitEnabled, c1, c2);
        if (choice == DoubleOrSplit::Ask)
            choice = m_services.Messages.Ask(QStringLiteral("Split/Double"),
                                             QStringLiteral("Do you wish to Double Down?"),
                                             MessageBox::Buttons::YesNo, MessageBox::Icon::Question,
                                             &m_table) == MessageBox::Answer::Yes
                         ? DoubleOrSplit::Double
                         : DoubleOrSplit::Split;
        // The action takes its own stake from the bankroll: the stake in hand goes back there
        // first, so the money moves once.
        ReturnHeldChips(context, t, m_held, saved);
        RedrawBankroll(-1);
        m_table.RunAction(choice == DoubleOrSplit::Double ? ActionButton::Double : ActionButton::Split);
        return;
    }
    (void)x;
    (void)y;
    if (target.What == DropTarget::Kind::Surrender) {
        // Surrender runs as the same table action as its button, with no stake placed on the felt.
        m_table.RunAction(ActionButton::Surrender);
        return;
    }
    // Early surrender while the insurance offer is open.
    if (!m_play) return;
    // The checker judges the current hand, which the deal left at the last seat it swept.
    t.SetCurrentHand(target.Hand);
    // The checker's advice pauses; a round moved on meanwhile takes no surrender.
    if (!m_play->Play().CheckPlay(4, -1) || !m_play->Play().SettleSurrender(target.Hand)) return;
    // With two or more human players, the answer is also recorded in the drag state.
    if (t.HumanPlayers >= 2) t.DragState = DragStates::Answered;
}

void TableInput::FlyBack(int saved, double x, double y) {
    TableModel& t = m_game.Table;
    ChipInputContext context = Context();
    // An empty hand skips the flight but still reaches the end of the method, where the step timer
    // that a press stopped is armed again.
    if (saved != HeldSource::Nothing) {
        const int g = ReturnStackFor(saved, m_held.HeldValue);
        const TableLayout& l = m_game.Layout;
        const Point16 home = l.BankPos[static_cast<std::size_t>(g)];
        double dx = home.X - x;
        // The flight ends one chip step below the stack's position, and when moving left one chip
        // width short of it.
        const double dy = home.Y - y + l.ChipStep;
        if (dx < 0) dx += l.ChipSize.Width;
        const double steps = m_game.Start.Run.BetInsureTime > 0 ? m_game.Start.Run.BetInsureTime : 10;
        // Longer trips get more steps. With the default of 10, a drop less than a third of the
        // table width away gives 10 * 4 * 5 = 200, then 200 / 14 = 14 steps; a farther one gives
        // 300 / 14 = 21.
        auto n =
            static_cast<int>(RoundHalfEven(steps * (std::abs(dx) < l.TableSize.Width / 3.0 ? 4 : 6) * 5));
        n = static_cast<int>(RoundHalfEven(n / 14.0));
        // A drop within a chip's width of home, or a count that rounds to nothing, takes a single
        // step. This also keeps the division by n below from meeting zero.
        if (std::abs(dx) < l.ChipSize.Width || n < 1) n = 1;
        // The chips fly home; presses and releases meanwhile would credit them twice.
        m_returning = true;
        // MouseUp() has already emptied the hand, and ShowHeld() draws nothing without a source,
        // so it is put back for the flight.
        m_held.HeldFrom = saved;
        m_lastPointer = QPoint(RoundClampTo16(x), RoundClampTo16(y));
        ShowHeld();
        // Each delay can run other events, and closing the table there would delete this object.
        // The guarded pointer is tested before any member is touched again.
        const QPointer<QObject> alive(this);
        // Position i / n of the way, so the last step lands exactly on the goal. With no sideways
        // distance the flight is skipped.
        for (int i = 1; i <= n && dx != 0; ++i) {
            m_overlay->MoveTo(QPoint(RoundClampTo16(x + dx * i / n - m_held.GrabOffset.X),
                                     RoundClampTo16(y + dy * i / n - m_held.GrabOffset.Y)));
            m_services.TableWaits->Delay(0.004);
            if (!alive) return;
        }
        m_overlay->Clear();
        m_held.HeldFrom = HeldSource::Nothing;
        m_returning = false;
    }
    // The money goes back after the flight and once. It is credited by the saved source, since
    // HeldFrom is empty again by now.
    ReturnHeldChips(context, t, m_held, saved);
    RedrawBankroll(saved >= 0 && saved <= 6 ? saved : -1);
    ArmStepTimer();
}

void TableInput::RunMouseButtonAction(int button) {
    const PlayerRecord& p = m_game.Player();
    // Entry 0 belongs to the right button and entry 1 to the middle one.
    const std::int16_t code = p.MouseButtonActions[button == 2 ? 0 : 1];
    // The stored code is weighed against the state of the table, so one setting can lead to
    // different actions, or to none, depending on the moment.
    switch (MouseButtonAction(code, Open(ActionButton::Hit), Tournament(), m_game.Table.HandInProgress)) {
        case MouseAction::CountPanel:
            m_table.View().ShowCountPanel();
            break;
        case MouseAction::Suggest:
            if (m_play) m_play->Play().CheckPlay(-1, 0);
            break;
        case MouseAction::Deal:
        case MouseAction::Continue:
            Deal();
            break;
        case MouseAction::PlayForMe:
            PlayForMe();
            break;
        case MouseAction::Rebet:
            RunTool("Rebet");
            break;
        case MouseAction::None:
            break;
    }
}

void TableInput::PlayForMe() {
    if (!m_play) return;
    // Suggestions 0 to 4 stand for hit, stand, double, split and surrender. Any other number plays
    // nothing.
    switch (m_play->Play().SuggestedAction()) {
        case 0:
            m_table.RunAction(ActionButton::Hit);
            break;
        case 1:
            m_table.RunAction(ActionButton::Stand);
            break;
        case 2:
            m_table.RunAction(ActionButton::Double);
            break;
        case 3:
            m_table.RunAction(ActionButton::Split);
            break;
        case 4:
            m_table.RunAction(ActionButton::Surrender);
            break;
        default:
            break;
    }
}

void TableInput::StatusBoxRelease(QMouseEvent& e) {
    const int button = ButtonCode(e.button());
    if (button == 1) {
        ClickStatusBox();
        return;
    }
    // Right and middle clicks act here as they do on the table, but not while chips are in hand.
    if ((button == 2 || button == 4) && m_held.HeldFrom == HeldSource::Nothing) RunMouseButtonAction(button);
}

void TableInput::ClickStatusBox() {
    TableModel& t = m_game.Table;
    // A click here answers an open insurance offer, and just with fewer than two human players.
    if (!t.InsuranceOfferOpen || t.HumanPlayers >= 2) return;
    const InsureAllResult r = InsureAllSpots(t, t.BustOutOffered, Tournament());
    // On an error the method stops after the message, with nothing redrawn and no play checked.
    if (!r.Error.empty()) {
        ShowMessage(r.Error, "Error", true);
        return;
    }
    for (const int s : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third})
        if (s > 0) RedrawHand(s, 5);
    // The play is judged just when a stake was really placed, with the same check as for insurance
    // chips dropped by hand.
    if (r.Staked && m_play) m_play->Play().CheckPlay(5, -1);
    // The bankroll is redrawn just when the total taken from it is above zero.
    if (r.Total > Money()) RedrawBankroll(-1);
}

}  // namespace ovanta
