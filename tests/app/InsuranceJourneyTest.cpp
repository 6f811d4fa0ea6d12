// Insurance answered by every way a person has, on every table family: the whole program with a new
// player's defaults, input queued through the window system, a stacked shoe with the dealer's ace up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>
#include <limits>
#include <string>

#include "Journey.h"
#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "base/Format.h"
#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TableSettings.h"
#include "graphics/ChipDrawing.h"
#include "graphics/HandMoneyDrawing.h"
#include "graphics/HandStack.h"
#include "graphics/PixelRound.h"
#include "graphics/SurfaceOps.h"
#include "round/DealOrder.h"
#include "round/HandSlots.h"
#include "round/OptionFlags.h"
#include "shell/TableCanvas.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "shell/frmtest.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/WindowFitCheck.h"
#include "table_input/ChipDrag.h"
#include "table_input/TableInput.h"
#include "table_input/TableKeyInput.h"

namespace ovanta::insurance_journeys {
namespace {

namespace SI = test::SystemInput;

enum class Family { UltraReal, DealerTop, DealerSide, MultipleAction };

struct FamilyLook {
    const char* Name;
    int Picture;  // User Setup's table picture
    QSize Screen;
};

const FamilyLook& LookOf(Family f) {
    static const FamilyLook kLooks[] = {{"UltraReal", 10, QSize(1280, 1024)},
                                        {"DealerTop", 3, QSize(1024, 768)},
                                        {"DealerSide", 1, QSize(1024, 768)},
                                        {"MultipleAction", 6, QSize(1024, 768)}};
    return kLooks[static_cast<int>(f)];
}

enum class Way { KeyY, KeyN, StrokeDown, StrokeSideways, BarInsure, MenuInsure, MenuPass, ChipDrag };

// One journey: a family, one input way, the user's hand and the dealer's hole card.
struct Journey {
    const char* Sentence;
    Family Table;
    Way Input;
    bool UserBlackjack;    // even money
    bool DealerBlackjack;  // the hole card is a king, else a nine
};

bool Insures(Way w) {
    return w != Way::KeyN && w != Way::StrokeSideways && w != Way::MenuPass;
}

// clang-format off
const Journey kJourneys[] = {
    {"On Ultra-Real, Y insures and the dealer's blackjack pays the insurance two to one", Family::UltraReal, Way::KeyY, false, true},
    {"On Ultra-Real, N passes and the dealer's blackjack takes the bet", Family::UltraReal, Way::KeyN, false, true},
    {"On Ultra-Real, a stroke down insures, and the insurance is lost to a dealer without blackjack", Family::UltraReal, Way::StrokeDown, false, false},
    {"On Ultra-Real, a stroke sideways passes and the hand is played on", Family::UltraReal, Way::StrokeSideways, false, false},
    {"On Ultra-Real, the bottom bar's Insure insures against the dealer's blackjack", Family::UltraReal, Way::BarInsure, false, true},
    {"On Ultra-Real, the right-click menu's Insure insures", Family::UltraReal, Way::MenuInsure, false, false},
    {"On Ultra-Real, the right-click menu's Pass passes", Family::UltraReal, Way::MenuPass, false, true},
    {"On Ultra-Real, a chip dragged onto the insurance line insures", Family::UltraReal, Way::ChipDrag, false, true},
    {"On Ultra-Real, Y on a blackjack takes even money from the dealer's blackjack", Family::UltraReal, Way::KeyY, true, true},
    {"On Ultra-Real, a stroke down on a blackjack takes even money", Family::UltraReal, Way::StrokeDown, true, false},
    {"On Ultra-Real, the bottom bar's Insure on a blackjack takes even money", Family::UltraReal, Way::BarInsure, true, true},
    {"With the dealer at the top, Y insures", Family::DealerTop, Way::KeyY, false, true},
    {"With the dealer at the top, a stroke down insures", Family::DealerTop, Way::StrokeDown, false, false},
    {"With the dealer at the top, the bottom bar's Insure insures", Family::DealerTop, Way::BarInsure, false, true},
    {"With the dealer at the top, the right-click menu's Insure insures", Family::DealerTop, Way::MenuInsure, false, true},
    {"With the dealer at the top, a chip dragged onto the insurance line insures", Family::DealerTop, Way::ChipDrag, false, false},
    {"With the dealer at the top, a stroke down on a blackjack takes even money", Family::DealerTop, Way::StrokeDown, true, true},
    {"With the dealer at the side, Y insures", Family::DealerSide, Way::KeyY, false, false},
    {"With the dealer at the side, a stroke down insures", Family::DealerSide, Way::StrokeDown, false, true},
    {"With the dealer at the side, the bottom bar's Insure insures", Family::DealerSide, Way::BarInsure, false, true},
    {"With the dealer at the side, the right-click menu's Pass passes", Family::DealerSide, Way::MenuPass, false, false},
    {"With the dealer at the side, a chip dragged onto the insurance line insures", Family::DealerSide, Way::ChipDrag, false, true},
    {"With the dealer at the side, Y on a blackjack takes even money", Family::DealerSide, Way::KeyY, true, false},
    {"At Multiple Action, Y insures", Family::MultipleAction, Way::KeyY, false, true},
    {"At Multiple Action, a stroke down insures", Family::MultipleAction, Way::StrokeDown, false, false},
    {"At Multiple Action, the bottom bar's Insure insures", Family::MultipleAction, Way::BarInsure, false, true},
    {"At Multiple Action, a chip dragged onto the insurance line insures", Family::MultipleAction, Way::ChipDrag, false, true},
    {"At Multiple Action, the bottom bar's Insure on a blackjack takes even money", Family::MultipleAction, Way::BarInsure, true, true},
};
// clang-format on

std::string Dollars(Money m) {
    return FormatNumber(m, "$##,##0.00");
}

// One journey in a program of its own: bet, deal the stacked round, answer " Insurance? " by the
// journey's way, play the hand out. The program runs its rounds inside its own waits, so the
// journey is a step a timer takes whenever the event loop runs.
class InsuranceRun {
  public:
    InsuranceRun(const std::filesystem::path& data, const std::filesystem::path& lock, const Journey& j)
        : m_run(data, lock,
                [&j](frmwho& who) {
                    test::WalkNewUser(who, QStringLiteral("Insurer"), LookOf(j.Table).Picture);
                },
                nullptr, {}, {LookOf(j.Table).Screen}),
          m_journey(j) {}

    bool Start() {
        if (!m_run.Start()) return false;
        // The journey deals by its own key once it has stacked the shoe: a dealer dealing by himself
        // dealt unstacked cards on a busy machine.
        m_run.DealerWaitsForBets();
        m_run.Activate();
        // The keyboard's keys go to the focused window, as a person's do once the table is in front.
        m_run.table.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_run.table)) return false;
        m_felt = test::CleanFelt(m_run.services.Surfaces);
        return m_run.game.Table.GameStarted;
    }

    // Runs the journey; the faults seen, empty when none.
    std::string Run() {
        auto* timer = new QTimer(&m_run.table);
        QObject::connect(timer, &QTimer::timeout, timer, [this] { Step(); });
        timer->start(2);
        const bool done = QTest::qWaitFor([this] { return m_stage == Stage::Done; }, 120000);
        timer->stop();
        if (!done) Fault("the journey stopped at stage " + std::to_string(int(m_stage)));
        return m_faults;
    }

  private:
    enum class Stage { Bet, Deal, Answered, Play, Done };

    TableModel& Table() { return m_run.game.Table; }
    const TableLayout& Layout() const { return m_run.game.Layout; }
    QWidget& Canvas() { return m_run.table.frmtableX(); }
    int User() { return Table().UserSpots.First; }
    bool MultipleAction() { return GetOption(m_run.game.Player(), Opt::MultipleAction); }

    void Fault(const std::string& text) {
        if (!m_faults.empty()) m_faults += "; ";
        m_faults += text;
    }

    // Everything the user has: the bankroll and every place of his seat.
    Money UserMoney() {
        TableModel& t = Table();
        Money total = t.Bankroll;
        for (int hand = User(); hand < User() + 6; ++hand)
            for (int kind = 0; kind < BetsTable::kKinds; ++kind)
                total += t.Bets(kind, hand);
        return total;
    }

    bool Busy() {
        return m_run.table.ViewAdapter().FlyingStack().ChipsMoving || QApplication::activeModalWidget();
    }

    void Step() {
        if (m_busy || m_stage == Stage::Done) return;
        m_busy = true;
        StepOnce();
        m_busy = false;
    }

    void StepOnce() {
        TableModel& t = Table();
        switch (m_stage) {
            case Stage::Bet:
                if (t.Phase != RoundPhase::Betting || t.HandInProgress || t.ComputerBetWait || Busy()) return;
                // One minimum bet by its key; the deal follows once the shoe is stacked.
                if (t.Bets(2, User()) == Money()) {
                    SI::Tap(QLatin1Char('b'));
                    SI::Settle(20);
                    return;
                }
                m_bet = t.Bets(2, User());
                if (MultipleAction()) m_bet = m_bet * 3;
                StackRound();
                m_moneyBefore = UserMoney();
                SI::Tap(QLatin1Char('g'));
                m_stage = Stage::Deal;
                return;
            case Stage::Deal:
                if (!t.HandInProgress && t.Phase == RoundPhase::Betting) return;
                if (!t.InsuranceOfferOpen) {
                    if (t.Phase == RoundPhase::Players || t.Phase == RoundPhase::Dealer) {
                        Fault("no insurance offer with the dealer's " + std::to_string(t.HandCardValues[0]) +
                              " up");
                        m_stage = Stage::Done;
                    }
                    return;
                }
                if (Busy()) return;
                if (t.HandCardValues[0] != 1) {
                    Fault("the stacked shoe gave the dealer a " + std::to_string(t.HandCardValues[0]));
                    m_stage = Stage::Done;
                    return;
                }
                m_cardsAtOffer = CardsOf(User());
                Answer();
                m_stage = Stage::Answered;
                return;
            case Stage::Answered:
                AfterAnswer();
                return;
            case Stage::Play:
                Play();
                return;
            case Stage::Done:
                return;
        }
    }

    // The stacked round: the dealer an ace up and a king or a nine in the hole, the user two tens
    // or a blackjack, every computer player eighteen.
    void StackRound() {
        TableModel& t = Table();
        PlayerRecord& player = m_run.game.Player();
        const OptionFlags options = OptionFlags::FromRecord(player);
        const DealPlan plan = test::NextDealPlan(m_run.game);
        std::vector<int> cards;
        if (BurnBeforeRound(options, t.ShoeState.CardsDealt, player.BurnCards)) cards.push_back(2);
        for (const DealStep& step : plan.Steps) {
            const int hand = step.Slot / 10;
            const int card = step.Slot % 10;
            if (step.Slot == 0) {
                cards.push_back(1);  // the ace up
            } else if (step.Slot == 1) {
                cards.push_back(m_journey.DealerBlackjack ? 13 : 9);
            } else if (hand == User()) {
                cards.push_back(m_journey.UserBlackjack ? (card == 0 ? 14 : 24) : (card == 0 ? 10 : 11));
            } else {
                cards.push_back(card == 0 ? 23 : 21);  // ten and eight
            }
        }
        // Under Multiple Action the dealer's three hands draw their second cards after the play.
        if (MultipleAction())
            for (int i = 0; i < 3; ++i)
                cards.push_back(m_journey.DealerBlackjack ? 12 : 9);
        test::StackNext(t, cards);
    }

    std::vector<int> CardsOf(int hand) {
        std::vector<int> cards;
        for (int i = 0; i < 10; ++i)
            if (const int v = Table().HandCardValues[static_cast<std::size_t>(10 * hand + i)]; v > 0)
                cards.push_back(v);
        return cards;
    }

    // A point of the felt away from the rack, the cards and the controls.
    QPoint FeltPoint() {
        const TableLayout& l = Layout();
        const Point16 bet = l.BetPos(User());
        // Above the user's circle, between the dealer and the players.
        QPoint p(bet.X + l.ChipSize.Width, static_cast<int>(l.TableSize.Height * 0.45));
        if (OverChipRack(l, p.x(), p.y())) p.setX(static_cast<int>(l.TableSize.Width * 0.3));
        return p;
    }

    void Answer() {
        const QPoint felt = FeltPoint();
        switch (m_journey.Input) {
            case Way::KeyY:
                SI::Tap(QLatin1Char('y'));
                break;
            case Way::KeyN:
                SI::Tap(QLatin1Char('n'));
                break;
            case Way::StrokeDown:
                SI::Drag(Canvas(), felt, felt + QPoint(2, 60));
                break;
            case Way::StrokeSideways:
                SI::Drag(Canvas(), felt, felt + QPoint(60, 2));
                break;
            case Way::BarInsure: {
                QToolBar* bar = m_run.table.Tools().ControlsBar();
                QAction* tool =
                    m_run.table.Tools().Tool(QStringLiteral("Controls"), QStringLiteral("cmdinsure"));
                QWidget* button = bar && tool ? bar->widgetForAction(tool) : nullptr;
                if (button == nullptr || !button->isVisible()) {
                    Fault("the bottom bar shows no Insure");
                    return;
                }
                SI::Click(*button, button->rect().center());
                break;
            }
            case Way::MenuInsure:
            case Way::MenuPass:
                ChooseFromMenu(felt, m_journey.Input == Way::MenuInsure ? "PopI.cmdinsure" : "PopI.Pass");
                break;
            case Way::ChipDrag:
                DragChipToLine();
                break;
        }
    }

    void ChooseFromMenu(QPoint at, const char* toolName) {
        SI::Click(Canvas(), at, Qt::RightButton);
        QMenu* menu = nullptr;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 3000) {
            menu = m_run.program.Input().Popup();
            if (menu != nullptr && menu->isVisible()) break;
            SI::Settle(5);
        }
        if (menu == nullptr || !menu->isVisible()) {
            Fault("the right-click opened no menu");
            return;
        }
        if (menu->objectName() != QLatin1String("PopI")) {
            Fault("the right-click opened " + menu->objectName().toStdString() +
                  ", not the insurance answer");
            menu->close();
            return;
        }
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(toolName));
        if (action == nullptr || !action->isVisible()) {
            Fault(std::string("the menu has no ") + toolName);
            menu->close();
            return;
        }
        SI::Click(*menu, menu->actionGeometry(action).center());
    }

    // Where the insurance stack of the user's hand is drawn: its bottom chip.
    QRect InsuranceChipRect(int chipsHigh) {
        const TableLayout& l = Layout();
        const ChipTable& chips = m_run.services.Chips;
        const int w = chips.ChipSize.Width;
        const int h = chips.ChipSize.Height;
        const Point16 bet = l.BetPos(User());
        const int seat = SeatOfHand(User());
        const int x = RoundPixel(bet.X + w / 2.0);
        const int y = RoundPixel(l.SeatBetY[static_cast<std::size_t>(seat - 1)] + h / 2.0);
        const int up = std::max(chipsHigh, 1) - 1;
        return QRect(x, y - up * chips.ChipStep, w, h + up * chips.ChipStep);
    }

    // A chip from the rack carried onto the insurance line the felt shows.
    void DragChipToLine() {
        const TableLayout& l = Layout();
        const ChipTable& chips = m_run.services.Chips;
        int stack = -1;
        for (int k = 0; k < 7 && stack < 0; ++k)
            if (chips.BankChipCounts[static_cast<std::size_t>(k)] > 0) stack = k;
        if (stack < 0) {
            Fault("the rack is empty");
            return;
        }
        const int count = chips.BankChipCounts[static_cast<std::size_t>(stack)];
        const Point16 rack = l.BankPos[static_cast<std::size_t>(stack)];
        const QPoint top(rack.X + l.ChipSize.Width / 2, rack.Y - (count - 1) * l.ChipStep + 2);
        // The Ultra-Real felt paints the line itself; the other felts' insurance pictures are
        // not lines to aim at, so the drop goes where the stake is drawn.
        const QPoint place = InsuranceChipRect(1).center();
        SI::Drag(Canvas(), top, m_journey.Table == Family::UltraReal ? LineOnFelt(place) : place);
    }

    // Where a person aims: the middle of the gold insurance line the clean felt shows in the
    // column of `place`, the band of it nearest `place`; `place` itself when the column shows none.
    QPoint LineOnFelt(QPoint place) const {
        return test::GoldLineNear(m_felt, place, std::max(4, Layout().ChipSize.Height / 3));
    }

    // Once the answer is in: the stake as the model holds it, drawn on the line, taken from the
    // bankroll, the money conserved, no card dealt.
    void AfterAnswer() {
        TableModel& t = Table();
        const Money stake = t.Bets(5, User());
        const Money expected = Insures(m_journey.Input) ? InsuranceStake(m_bet, false) : Money();
        const bool open = t.InsuranceOfferOpen;
        if (Busy()) return;
        if (expected > Money() && stake == Money()) {
            if (!open) {
                Fault("the answer closed the offer without an insurance bet");
                m_stage = Stage::Play;
            }
            return;
        }
        if (expected == Money() && open) return;
        // The handler that took the answer finishes its drawing first.
        if (!m_settling.isValid()) m_settling.start();
        if (m_settling.elapsed() < 100) return;
        if (stake != expected) Fault("the insurance bet is " + Dollars(stake) + ", not " + Dollars(expected));
        if (CardsOf(User()) != m_cardsAtOffer) Fault("the answer dealt the user a card");
        if (UserMoney() != m_moneyBefore)
            Fault("the user's money went from " + Dollars(m_moneyBefore) + " to " + Dollars(UserMoney()));
        CheckShown(stake);
        // Over a blackjack the dealer's peek may already be turning the hole card in sight.
        if (const std::string shown = test::TableShowsModel(m_run.game, m_run.services, m_felt);
            !shown.empty() && !(m_journey.DealerBlackjack && shown == "card slot 1 is not drawn"))
            Fault(shown + " after the answer");
        if (expected > Money() && m_journey.Table == Family::UltraReal && m_journey.Input == Way::KeyY &&
            !m_journey.UserBlackjack)
            test::SaveScreenshot(m_run.table, QStringLiteral("journeys/insurance-ultra-real"));
        m_stake = stake;
        m_stage = Stage::Play;
    }

    // What the window shows is what the model holds: the insurance stack and the bankroll panel.
    void CheckShown(Money stake) {
        const TableModel& t = Table();
        const TableSurfaces& surfaces = m_run.services.Surfaces;
        const QImage& visible = surfaces.frmtableX;
        ChipTable chips = m_run.services.Chips;
        const int high =
            stake > Money()
                ? static_cast<int>(HandStackChips(stake, chips.ChipValue, chips.Options.TwoFiftyChips).size())
                : 1;
        const QRect place = InsuranceChipRect(high);
        if (stake > Money()) {
            TableSurfaces scratch = surfaces;
            HandMoneyState state;
            state.MultipleAction = MultipleAction();
            RestoreRect(scratch, scratch.theback, place.x(), place.y(), place.width(), place.height());
            DrawHandMoney(scratch, chips, Layout(), state, t.Bets, HandMoneyMarks{}, User(), 5);
            if (test::ShareOffFelt(visible, m_felt, place) < 0.5 ||
                test::MismatchShare(visible, scratch.frmtableX, m_felt, place) > 0.1)
                Fault("the insurance line does not show the " + Dollars(stake) + " bet");
        } else if (test::ShareOffFelt(visible, m_felt, place) > 0.2) {
            Fault("chips are drawn on the insurance line with no insurance bet");
        }
        TableSurfaces scratch = surfaces;
        chips.BankChipsShown.fill(-1);
        DrawBankroll(scratch, chips, t.Bankroll, t.TableMinimum, -1, 0);
        const QRect strip(chips.BankTextPos.X - 3 * chips.ChipSize.Width, chips.BankTextPos.Y,
                          chips.ChipSize.Width * 54 / 10, chips.ChipSize.Height * 6 / 10);
        if (test::MismatchShare(visible, scratch.frmtableX, m_felt, strip) > 0.1)
            Fault("the bankroll panel does not show " + Dollars(t.Bankroll));
    }

    // The hand played out: a stand on twenty; the round settled as the cards say.
    void Play() {
        TableModel& t = Table();
        if (Busy()) return;
        if (t.UserToPlay && t.HandInProgress && !t.InsuranceOfferOpen &&
            m_run.services.TableWaits->Depth() == 0) {
            if (!m_stood) SI::Tap(QLatin1Char('s'));
            m_stood = true;
            return;
        }
        if (t.HandInProgress || t.Phase != RoundPhase::Betting) return;
        // Insurance pays two to one against a blackjack and is lost otherwise; twenty pushes a
        // dealer's soft twenty and loses to his blackjack; a blackjack pushes his blackjack and is
        // paid three to two otherwise.
        const int dealerHands = MultipleAction() ? 3 : 1;
        const Money oneBet = m_bet.MulDiv(1, dealerHands);
        Money result = m_journey.DealerBlackjack ? m_stake * 2 : -m_stake;
        for (int i = 0; i < dealerHands; ++i) {
            if (m_journey.UserBlackjack)
                result += m_journey.DealerBlackjack ? Money() : oneBet.MulDiv(3, 2);
            else
                result += m_journey.DealerBlackjack ? -oneBet : Money();
        }
        if (t.Bets(5, User()) != Money()) Fault("the insurance bet is still on the line after the round");
        // What rides on the circle after the round is the user's too.
        if (UserMoney() != m_moneyBefore + result)
            Fault("after the round the user has " + Dollars(UserMoney()) + ", not " +
                  Dollars(m_moneyBefore + result));
        if (!Busy()) CheckShown(Money());
        m_stage = Stage::Done;
    }

    test::WholeProgram m_run;
    const Journey& m_journey;
    QImage m_felt;
    Stage m_stage = Stage::Bet;
    bool m_busy = false;
    bool m_stood = false;
    Money m_bet;
    Money m_stake;
    Money m_moneyBefore;
    std::vector<int> m_cardsAtOffer;
    QElapsedTimer m_settling;
    std::string m_faults;
};

class InsuranceJourneyTest : public test::ProgramTest, public ::testing::WithParamInterface<Journey> {};

TEST_P(InsuranceJourneyTest, TheInsuranceBetIsTakenDrawnAndSettled) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside InsuranceJourneys.EveryFamilySideBySide";
    const Journey& j = GetParam();
    SCOPED_TRACE(j.Sentence);
    InsuranceRun run(m_data, m_lock, j);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.Run(), "") << j.Sentence;
}

std::string JourneyName(const ::testing::TestParamInfo<Journey>& param) {
    return std::string(LookOf(param.param.Table).Name) + "_" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(Journeys, InsuranceJourneyTest, ::testing::ValuesIn(kJourneys), JourneyName);

// Each family's journeys in a program run of its own on its screen, the families side by side.
TEST(InsuranceJourneys, EveryFamilySideBySide) {
    if (test::InScreenChild()) GTEST_SKIP();
    std::vector<test::ChildRun> runs;
    for (const Family f : {Family::UltraReal, Family::DealerTop, Family::DealerSide, Family::MultipleAction})
        runs.push_back(
            {QStringLiteral("Journeys/InsuranceJourneyTest.*/%1_*").arg(QString::fromLatin1(LookOf(f).Name)),
             LookOf(f).Screen});
    test::RunSideBySide(runs);
}

// Stack the Deck as a person uses it: "Pick a Card" asks for every card dealt, and the rank is
// clicked. The initial deal's cards go by the deal's order: the user's wished cards, the dealer's
// up and hole card, a ten for everybody else; after it the next of `later`, then tens.
class RidingCardPicker {
  public:
    RidingCardPicker(test::Journey& j) : m_j(j) {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Look(); });
        m_timer.start(5);
    }
    void Wish(std::vector<int> user, int up, int hole, std::vector<int> later = {}) {
        m_user = std::move(user);
        m_up = up;
        m_hole = hole;
        m_later = std::move(later);
        m_planned = false;
    }

  private:
    void Look() {
        auto* picker = qobject_cast<frmtest*>(QApplication::activeModalWidget());
        if (picker == nullptr || !picker->isVisible()) {
            m_clicked = false;
            return;
        }
        if (m_clicked) return;
        const int value = Next();
        QPushButton* rank = picker->RankButton(value - 1);
        // That card of the chosen suit is gone from the shoe: a person picks another suit first.
        for (int suit = 0; suit < 4 && !rank->isEnabled(); ++suit) {
            QPushButton* button = picker->SuitButton(suit);
            test::SystemInput::Click(*button, button->rect().center());
        }
        m_clicked = true;
        test::SystemInput::Click(*rank, rank->rect().center());
    }

    int Next() {
        TableModel& t = m_j.Table();
        if (!m_planned) {
            // The plan of the deal that asks now: its bets are final.
            m_slots.clear();
            for (const DealStep& step : test::NextDealPlan(m_j.TheGame()).Steps)
                m_slots.push_back(step.Slot);
            m_planned = true;
        }
        for (const int slot : m_slots) {
            if (t.HandCardValues[static_cast<std::size_t>(slot)] > 0) continue;
            if (slot == 0) return m_up;
            if (slot == 1) return m_hole;
            const int user = t.UserSpots.First;
            if (slot / 10 == user && static_cast<std::size_t>(slot % 10) < m_user.size())
                return m_user[static_cast<std::size_t>(slot % 10)];
            return 10;
        }
        if (m_later.empty()) return 10;
        const int value = m_later.front();
        m_later.erase(m_later.begin());
        return value;
    }

    test::Journey& m_j;
    QTimer m_timer;
    bool m_clicked = false;
    bool m_planned = false;
    std::vector<int> m_slots;
    std::vector<int> m_user;
    int m_up = 0;
    int m_hole = 0;
    std::vector<int> m_later;
};

class InsuranceRidingJourneyTest : public test::ProgramTest {};

// A blackjack's winnings ride on the circle into the next round, and the dealer's ace asks
// " Insurance? " of a bet whose half has quarters ($37.50). A chip carried from the rack onto the
// insurance line at a person's pace, a few seconds into the question, insures the half less its
// quarter ($18.50), and the dealer's blackjack pays it two to one; nothing is lost on the way.
TEST_F(InsuranceRidingJourneyTest, AChipOnTheLineInsuresTheBetABlackjackLeftRiding) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal, {}, QSize(1280, 1024));
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::AllowPlayCorrection, true);
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        // The dealer does not peek: the insurance stays on its line until the round's end.
        SetOption(p, Opt::DealerPeeksOnAce, false);
        // A new player's speeds and time to answer.
        p.DealerSpeeds = {60, 60, 50, 60};
        p.PlayerSpeed = 10;
    }));
    TableModel& t = j.Table();
    const int user = t.UserSpots.First;
    ASSERT_TRUE(j.UntilBet());
    // Stack the Deck, switched on at the table: the deals ask for their cards from here on.
    SetOption(j.Player(), Opt::StackTheDeck, true);
    RidingCardPicker picker(j);
    while (t.Bets(2, user) < Money::FromWhole(15))
        ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_EQ(t.Bets(2, user), Money::FromWhole(15)) << j.State();

    // The blackjack against a nine is paid three to two, and the whole of it rides.
    picker.Wish({1, 10}, 9, 8);
    j.Watch();
    const std::uint32_t epoch = t.RoundEpoch;
    j.Tap('g');
    ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != epoch; }, 20000, "deal"));
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    Money riding;
    for (int kind = 0; kind < BetsTable::kKinds; ++kind)
        riding += t.Bets(kind, user);
    ASSERT_EQ(riding, Money::FromCents(3750)) << j.State();

    const Money before = j.MoneyOfUser();
    const Money stake = InsuranceStake(riding, false);
    ASSERT_EQ(stake, Money::FromCents(1850));
    const std::size_t messages = j.MessagesShown();
    // Sixteen against the ace; the right play after the question is a hit, which makes 21.
    picker.Wish({10, 6}, 1, 10, {5});
    j.DragPace(2, 250);
    j.AnswerInsurance(test::TableAction::Insure, test::InputWay::ChipDrag, 3500);
    j.Watch();
    j.Tap('g');
    ASSERT_TRUE(j.Until([&j] { return j.InsuranceAnswer() != 0; }, 30000, "insurance question"));
    ASSERT_EQ(j.InsuranceAnswer(), 1);
    ASSERT_TRUE(j.Until([&] { return !t.InsuranceOfferOpen && j.Quiet(); }, 15000, "the question's close"));
    EXPECT_EQ(t.Bets(5, user), stake) << j.State();
    EXPECT_EQ(j.MoneyOfUser(), before) << j.State();
    j.Picture("insurance-riding-bet");
    EXPECT_EQ(j.MessagesShown(), messages) << j.LastMessage();
    // A dealer who does not peek shows his blackjack at the end.
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    j.Tap('h');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    // The insurance's two to one against the lost bet.
    EXPECT_EQ(j.MoneyOfUser(), before - riding + stake * 2) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
}

}  // namespace
}  // namespace ovanta::insurance_journeys
