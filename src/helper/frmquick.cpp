/*
 * Walks the player through numbered steps, each with a panel text and often a demonstration on the
 * live table. The constructor saves the values the demonstrations change and then makes the first
 * press itself. Later presses go through Click, which puts the table back, picks the step and
 * hands over to RunStep. RunStep plays the step through waits or starts m_timer1, whose Tick moves
 * it one frame at a time. A wait may let presses and closing in, so code after it checks again
 * that the dialog exists and is open. done makes the final restore, for Exit as for the last step.
 */
#include "helper/frmquick.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include "base/Waits.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "helper/Helper.h"
#include "shell/StyleForm.h"
#include "shell/TableCanvas.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"

namespace ovanta {
namespace {

constexpr int kHeadOn = 150;
constexpr int kUltraReal = 184;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;

// Design size 3585 x 2235 twips at 15 twips per pixel.
constexpr int kWidth = 239;
constexpr int kHeight = 149;

// A double-headed arrow along its long side, yellow with a dark rim, on a clear ground.
QPixmap ArrowPicture(bool vertical, int length) {
    // A third of the length, but at least 12 pixels: length 90 gives 30, length 30 is raised from
    // 10 to 12.
    const int thick = std::max(12, length / 3);
    QPixmap picture(vertical ? thick : length, vertical ? length : thick);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (vertical) {
        // The path below is laid out lying flat, l by t. The shift and quarter turn send a point
        // (x, y) to (thick - y, x), so the same path fills the upright picture; without the shift
        // it would fall outside the left edge.
        p.translate(thick, 0);
        p.rotate(90);
    }
    // For length 90 and thickness 30 each head is 27 long and the shaft 10.8 wide, from y 9.6 to
    // 20.4.
    const double l = length, t = thick, head = t * 0.9, shaft = t * 0.36;
    QPainterPath path;
    path.moveTo(0, t / 2);
    // The heads stop one pixel short of the edges, which leaves room for the 1.5 pixel pen.
    path.lineTo(head, 1);
    path.lineTo(head, (t - shaft) / 2);
    path.lineTo(l - head, (t - shaft) / 2);
    path.lineTo(l - head, 1);
    path.lineTo(l, t / 2);
    path.lineTo(l - head, t - 1);
    path.lineTo(l - head, (t + shaft) / 2);
    path.lineTo(head, (t + shaft) / 2);
    path.lineTo(head, t - 1);
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 40, 0), 1.5));
    p.setBrush(QColor(255, 214, 40));
    p.drawPath(path);
    return picture;
}

}  // namespace

// A helper that is Missing() is stored as null, so the other methods need only test m_helper. The
// closing Click(0) runs the first step, its wait included, before the constructor returns.
frmquick::frmquick(Game& game, frmtable& table, Helper* helper, Waits& waits, FormLook* look)
    : QDialog(&table, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_game(game),
      m_table(table),
      m_helper(helper && !helper->Missing() ? helper : nullptr),
      m_waits(waits) {
    setWindowTitle(QStringLiteral("Quick Start Wizard"));
    setFixedSize(kWidth, kHeight);
    m_pp = new QLabel(QString::fromLatin1(kQuickStartIntro), this);
    m_pp->setObjectName(QStringLiteral("pp"));
    m_pp->setGeometry(0, 0, 241, 125);
    m_pp->setWordWrap(true);
    m_pp->setAlignment(Qt::AlignCenter);
    m_pp->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_pp->setMargin(4);
    const char* captions[3] = {"&Next", "&Back", "E&xit"};
    // In index order Next, Back, Exit; on screen Back stands left, Next in the middle and Exit
    // right, with one pixel between them: Back ends at -1 + 80 = 79 and Next starts at 80.
    const int lefts[3] = {80, -1, 161};
    for (int i = 0; i < 3; ++i) {
        m_cmdcmd[static_cast<std::size_t>(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        m_cmdcmd[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("cmdcmd%1").arg(i));
        m_cmdcmd[static_cast<std::size_t>(i)]->setGeometry(lefts[i], 123, 80, 26);
        connect(m_cmdcmd[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Click(i); });
    }
    if (look != nullptr) StyleForm(*this, *look, m_game.Player());

    // Load: a clear status box, the window beside the table, the table's state saved.
    m_table.View().ShowStatus("", 0xFFFFFF);
    PlayerRecord& player = m_game.Player();
    TableModel& t = m_game.Table;
    // The dialog is still hidden, so this moves only the dialog; showEvent brings the helper over
    // later.
    Place(player.TableFormat == 1 || player.TableFormat == 4 ? QuickSide::Left : QuickSide::Right);
    // The saving has to come before demoDecks is written below, or the user's own deck count would
    // be lost.
    m_saved.Decks = player.Decks;
    m_saved.DecksInPlay = t.DecksInPlay;
    m_saved.CardsDealt = t.ShoeState.CardsDealt;
    m_saved.CountCardsDealt = m_game.CountIn.CardsDealt;
    m_saved.Bankroll = t.Bankroll;
    m_saved.PlayerSpeed = player.PlayerSpeed;
    m_sign = MakeLimitSign(player, player.LimitChoice, m_game.Layout.DealerSide);
    const std::int16_t demoDecks = GetOption(player, kUltraReal) ? 6 : 8;
    player.Decks = demoDecks;
    t.DecksInPlay = demoDecks;
    m_table.View().StopStepTimer();
    m_timer1.setInterval(50);
    connect(&m_timer1, &QTimer::timeout, this, &frmquick::Tick);
    // With m_step at -1 this press lands on step 0 and skips PutTableBack, which would overwrite
    // the player.Decks just set.
    Click(0);
}

frmquick::~frmquick() = default;

QString frmquick::PanelText() const {
    return m_pp->text();
}

void frmquick::Place(QuickSide side) {
    if (side == QuickSide::Unchanged) return;
    const QRect frame = m_table.frameGeometry();
    // Drops the dialog below the table's frame and the deal control: a frame top at 100, 40 pixels
    // of frame and a control 30 high give 170.
    const int top = frame.top() + (frame.height() - m_table.height()) +
                    (m_table.DealControl() ? m_table.DealControl()->height() : 0);
    // With this option the dialog is centred over the table, whichever side was asked for.
    if (GetOption(m_game.Player(), kUltraReal))
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
    else
        move(side == QuickSide::Left ? frame.left() : frame.right() - width(), top);
    // "Just below me": off the screen beside an ordinary table, she comes to stand over the wizard.
    if (m_helper && isVisible()) m_helper->StandOver(frameGeometry());
}

void frmquick::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_helper) m_helper->StandOver(frameGeometry());
}

// Undoes the demonstrations from m_saved and redraws what they touched. It runs between steps and
// again on closing, so it has to bear repeating: it writes only saved or fixed values. DecksInPlay
// is written here only under kUltraReal; done restores the user's number.
void frmquick::PutTableBack() {
    PlayerRecord& player = m_game.Player();
    TableModel& t = m_game.Table;
    player.Decks = m_saved.Decks;
    if (GetOption(player, kUltraReal)) {
        player.Decks = 6;
        t.DecksInPlay = 6;
    }
    // Step 3 slows the timer to 700 ms, and the other timed steps rely on finding 50.
    m_timer1.setInterval(50);
    t.ShoeState.CardsDealt = m_saved.CardsDealt;
    m_game.CountIn.CardsDealt = m_saved.CountCardsDealt;
    t.Bankroll = m_saved.Bankroll;
    player.PlayerSpeed = m_saved.PlayerSpeed;
    TableView& view = m_table.View();
    view.DrawShoeAndTray(t.ShoeState.CardsDealt, DrawMode::Show);
    view.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    // Draws from the table's own bets, which wipes out a stake left by steps 6 to 8.
    view.DrawHandMoney(t.Bets, -1, 0);
    view.HidePeekPanels();
    HideArrows();
    // Step 3 may have stopped on the swapped colours.
    m_table.ShowLimitSign(m_sign);
}

// Builds the arrow when its pointer is null, otherwise returns the one already made. The label is
// a child of the table's canvas and dies with it; the QPointer then turns null instead of
// dangling.
QLabel* frmquick::Arrow(int step) {
    QPointer<QLabel>& arrow = step == 9 ? m_arrow2 : m_arrow1;
    if (!arrow) {
        QWidget& canvas = m_table.frmtableX();
        arrow = new QLabel(&canvas);
        arrow->setObjectName(step == 9 ? QStringLiteral("arrow2") : QStringLiteral("arrow1"));
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A seventh of the canvas height, but at least 48: a canvas 700 high gives an arrow 100
        // long. The size stays as it was when the arrow was made.
        arrow->setPixmap(ArrowPicture(step == 9, std::max(48, canvas.height() / 7)));
        arrow->adjustSize();
    }
    return arrow;
}

void frmquick::HideArrows() {
    for (QLabel* arrow : {m_arrow1.data(), m_arrow2.data()})
        if (arrow) arrow->hide();
}

// A press may arrive inside a wait of RunStep. The new step then runs nested within the older
// call, which is why RunStep compares m_step with the step it began.
void frmquick::Click(int index) {
    if (m_closed) return;
    if (m_step >= 0 || index != 0) PutTableBack();
    const QuickButton button = static_cast<QuickButton>(index);
    if (button == QuickButton::Exit) {
        if (m_helper) m_helper->Stop();
        FinishWizard();
        return;
    }
    m_step = m_step < 0 ? 0 : QuickStartMove(m_step, button, GetOption(m_game.Player(), kHeadOn));
    Place(QuickStartSide(m_game.Player().TableFormat, m_step));
    m_counter = 0;
    if (m_helper) m_helper->Stop();
    RunStep();
}

// Steps 1 and 11 play out here through waits and start no timer, the last step waits and closes
// the dialog, and the others start m_timer1 and leave any movement to Tick.
void frmquick::RunStep() {
    const QuickStartStep& step = QuickStartStepAt(m_step);
    // self turns null if the dialog is deleted during a wait, so it is tested before a member is
    // read. at shows whether a press has moved on: going from step 1 to step 2 inside the wait
    // leaves at on 1.
    const QPointer<frmquick> self(this);
    const int at = m_step;
    // Otherwise the timer would tick on during the waits below, already with the new m_step.
    m_timer1.stop();
    if (m_step == 0) {
        m_waits.Delay(1.0);
        if (!self || m_closed || m_step != at) return;
    }
    if (m_helper && step.Gesture[0] != '\0') m_helper->Play(step.Gesture);
    QFont f = font();
    if (m_step == kQuickStartLastStep) {
        f.setPointSize(18);
        m_pp->setFont(f);
        m_pp->setText(QString::fromLatin1(step.Text));
        if (m_helper) m_helper->Speak("That's it. Use the Help for more information.");
        m_waits.Delay(2.0);
        if (!self || m_closed) return;
        if (m_helper) {
            m_helper->Play("ShowHands");
            m_game.Table.PlaceBetsSpoken = true;
            m_helper->Speak("Place your bets.");
        }
        FinishWizard();
        return;
    }
    m_pp->setFont(font());
    const std::string text = QuickStartPanelText(m_step, m_game.Player().KeyMap.At(0));
    m_pp->setText(QString::fromLatin1(text.c_str()));
    // The panel shows the step's text; a balloon would say it twice.
    if (m_helper) m_helper->SpeakShownText(text);
    switch (m_step) {
        case 1:
        case 11: {
            // The menu band and the peek panels shown in turn; a click inside a wait moves on.
            m_waits.PausableWait(m_step == 1 ? 2.0 : 1.0);
            if (!self || m_closed || m_step != at) return;
            if (at == 1) {
                ToolBands& tools = m_table.Tools();
                // Flashes the band twice and ends with it hidden.
                for (const bool shown : {true, false, true, false}) {
                    tools.ShowMenuBand(shown);
                    m_waits.PausableWait(1.0);
                    if (!self) return;
                    // Moved on inside the wait: the band does not stay out over the next step.
                    if (m_closed || m_step != at) {
                        tools.ShowMenuBand(false);
                        return;
                    }
                }
            }
            if (at == 11) {
                // An early return needs no clearing up: the press or closing behind it has already
                // hidden the panels through PutTableBack.
                for (int panel = 10; panel <= 13; ++panel) {
                    m_table.View().ShowPeekPanel(panel);
                    m_waits.PausableWait(1.0);
                    if (!self || m_closed || m_step != at) return;
                }
                m_table.View().HidePeekPanels();
            }
            break;
        }
        case 3:
            m_timer1.setInterval(700);
            m_timer1.start();
            break;
        case 5:
            // The demonstration counts from zero; the real bankroll waits in m_saved.
            m_game.Table.Bankroll = Money();
            m_timer1.start();
            break;
        case 9:
        case 10: {
            // False means outward bound, so the first tick moves the arrow forth from place 0.
            m_toggle = false;
            QLabel* arrow = Arrow(m_step);
            const QWidget& canvas = m_table.frmtableX();
            const ArrowPlace place = QuickArrowPlace(m_step, 0, canvas.width(), canvas.height());
            arrow->move(place.X, place.Y);
            arrow->show();
            arrow->raise();
            m_timer1.start();
            break;
        }
        case 6:
        case 7:
        case 8:
            m_game.Player().PlayerSpeed = 30;
            m_timer1.start();
            break;
        default:
            m_timer1.start();
            break;
    }
}

void frmquick::Tick() {
    TableModel& t = m_game.Table;
    PlayerRecord& player = m_game.Player();
    TableView& view = m_table.View();
    const bool ultraReal = GetOption(player, kUltraReal);
    if (t.ShoePenetration == 0) t.ShoePenetration = 80;
    switch (m_step) {
        case 2: {
            const ShoeTickResult r = QuickShoeTick(t.ShoeState.CardsDealt, t.ShoeState.CardsPerDeck,
                                                   t.DecksInPlay, t.ShoePenetration, ultraReal);
            t.ShoeState.CardsDealt = static_cast<std::int16_t>(r.CardsDealt);
            view.DrawShoeAndTray(r.CardsDealt, DrawMode::Show);
            break;
        }
        case 3:
            m_toggle = !m_toggle;
            view.ShowLimitSign(m_sign.Caption, m_toggle ? kRed : kBlack, m_toggle ? kBlack : kRed);
            break;
        case 4:
            player.PlayerSpeed = m_saved.PlayerSpeed;
            t.ShoeState.CardsDealt = static_cast<std::int16_t>(t.ShoeState.CardsDealt + 6);
            if (!ultraReal) {
                t.DecksInPlay = m_saved.Decks;
                player.Decks = m_saved.Decks;
            }
            // The count starts again before it passes the last card: with 6 decks the limit is
            // 311, so 306 + 6 = 312 goes back to 0.
            if (player.Decks * 52 - 1 < t.ShoeState.CardsDealt) t.ShoeState.CardsDealt = 0;
            view.DrawShoeAndTray(t.ShoeState.CardsDealt, DrawMode::Show);
            break;
        case 5:
            t.Bankroll = QuickBankrollTick(t.Bankroll);
            view.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
            break;
        case 9:
        case 10: {
            // m_toggle set: the arrow is on its way back.
            const ArrowSweep sweep = QuickArrowTick({m_counter, !m_toggle});
            m_counter = sweep.Counter;
            m_toggle = !sweep.Up;
            const QWidget& canvas = m_table.frmtableX();
            // Worked out from the canvas size at each tick, so the sweep follows a resized table.
            const ArrowPlace place = QuickArrowPlace(m_step, m_counter, canvas.width(), canvas.height());
            Arrow(m_step)->move(place.X, place.Y);
            break;
        }
        case 6:
        case 7:
        case 8: {
            // A demonstration stake on the user's first circle (or the insurance line), drawn from a
            // copy: the table's own bets never change.
            const int hand = t.UserSpots.First > 0 ? t.UserSpots.First : 6;
            BetsTable demo = t.Bets;
            const int kind = m_step == 8 ? 5 : 2;
            const Money amount = Money::FromWhole(m_step == 6 ? 75 : (m_step == 7 ? 300 : 150));
            m_toggle = !m_toggle;
            // Step 7 runs the other way round: when m_toggle turns true, steps 6 and 8 lay the
            // stake down and step 7 takes it off; the next tick reverses this.
            const bool shown = (m_step == 7) != m_toggle;
            demo(kind, hand) = shown ? amount : Money();
            // The chips fly in from the bankroll before they are drawn, and back after they go.
            const int place = m_step == 8 ? ChipPlace::Insurance : hand;
            // Only steps 6 and 8 fly chips in. Step 7 just draws its stake, and on the other tick
            // erases it and flies it back to the bankroll.
            if (shown && m_step != 7) {
                // The insurance place is the current hand's; the round's own hand comes back after.
                const int current = t.CurrentHand;
                t.SetCurrentHand(hand);
                view.MoveChips(ChipPlace::Bankroll, place, amount, 0, 0);
                t.SetCurrentHand(current);
                // Closed during the flight: the hand's own money is drawn over where the stack landed.
                if (m_closed) demo = t.Bets;
            }
            view.DrawHandMoney(demo, hand, 0);
            if (!shown && m_step == 7) view.MoveChips(place, ChipPlace::Bankroll, amount, 0, 0);
            break;
        }
        default:
            break;
    }
}

void frmquick::FinishWizard() {
    if (m_closed) return;
    done(QDialog::Accepted);
}

void frmquick::done(int result) {
    // Unload: the decks go back and the animations stop; the table's step timer stays stopped.
    if (!m_closed) {
        // Set first, so that a press or a resumed wait returns early from here on and a second
        // call of done leaves the table alone.
        m_closed = true;
        m_timer1.stop();
        PutTableBack();
        // The arrows belong to the canvas, so they would outlive the dialog.
        delete m_arrow1;
        delete m_arrow2;
        // Must follow PutTableBack, which writes 6 decks under kUltraReal.
        m_game.Player().Decks = m_saved.Decks;
        m_game.Table.DecksInPlay = m_saved.DecksInPlay;
    }
    QDialog::done(result);
}

}  // namespace ovanta
