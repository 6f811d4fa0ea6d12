#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "play/TablePlay.h"
#include "round/BetAmounts.h"
#include "round/HandMoney.h"
#include "round/SettleResult.h"
#include "shell/PeekPanels.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableCanvas.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "shell/frmwho.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/frmtableProbe.h"
#include "table_input/HeldStackOverlay.h"
#include "table_input/TableInput.h"

namespace ovanta {
namespace {

// A right-click menu's entry runs from the event queue, once the menu is done with the click.
void ChooseMenuEntry(QAction* entry) {
    entry->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// The program as main() composes it, after a new user's start.
struct InputRun : test::ComposedRun {
    InputRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Mouse Test")) {}
    bool Start() { return StartTable() && test::PlainTopTable(game, services, table); }
    // A new betting phase with nothing on the user's circles and the next cards chosen.
    void NewRound(std::vector<int> cards) {
        TableModel& t = game.Table;
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        round->OpenPlay();
        const int user = t.UserSpots.First;
        test::ReturnUserStakes(t, user);
        test::StackNext(t, cards);
        table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        table.View().DrawHandMoney(t.Bets, -1, 0);
        QApplication::processEvents();
    }
    Money UserMoney() const {
        const TableModel& t = game.Table;
        Money total = t.Bankroll;
        for (int kind = 0; kind < BetsTable::kKinds; ++kind)
            for (int h = 6; h < kHandSlots; ++h)
                if (t.SeatKinds[static_cast<std::size_t>(h)] == SeatKind::Human ||
                    t.SeatKinds[static_cast<std::size_t>(h)] == SeatKind::HumanSplit ||
                    h == t.UserSpots.First)
                    total += t.Bets(kind, h);
        return total;
    }
    QWidget& Canvas() { return table.frmtableX(); }
};

class TableInputWindowTest : public test::ProgramTest {
  protected:
    // A stroke over the felt away from the chips: from (x, y) by (dx, dy).
    static void Stroke(QWidget& canvas, QPoint from, QPoint by) {
        QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(&canvas, from + by / 2);
        QTest::mouseMove(&canvas, from + by);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, from + by);
    }
};

// A round played by mouse alone: chips dragged from the rack onto the circle, the deal by a
// double click on the felt, a Hit stroke and a Stand stroke; the money is all there at the end.
TEST_F(TableInputWindowTest, ARoundPlayedByMouse) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const TableLayout& l = run.game.Layout;
    // User 10 and 2, dealer 6 up; the user hits a 5 and stands on 17; the dealer's 16 draws a ten.
    run.NewRound({10, 6, 2, 23, 5, 13});
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    const Money before = run.UserMoney();

    // Press on the $5 stack's top chips and carry them to the circle.
    const int stack = 2;
    const int count = run.services.Chips.BankChipCounts[stack];
    ASSERT_GE(count, 3);
    const Point16 rack = l.BankPos[stack];
    const QPoint top(rack.X + l.ChipSize.Width / 2, rack.Y - (count - 1) * l.ChipStep + 2);
    QTest::mousePress(&run.Canvas(), Qt::LeftButton, {}, top);
    ASSERT_GE(run.input->Held().HeldFrom, 0) << "chips off a rack stack";
    const Money held = run.input->Held().HeldValue;
    EXPECT_GT(held, Money());
    const Point16 circle = l.BetPos(user);
    const QPoint onCircle(circle.X + l.ChipSize.Width, circle.Y);
    const QPoint halfway((top.x() + onCircle.x()) / 2, (top.y() + onCircle.y()) / 2);
    QTest::mouseMove(&run.Canvas(), halfway);
    QApplication::processEvents();
    EXPECT_TRUE(run.input->Overlay().isVisible());
    test::SaveScreenshot(run.table, QStringLiteral("table_input/chip-drag"));
    QTest::mouseMove(&run.Canvas(), onCircle);
    QTest::mouseRelease(&run.Canvas(), Qt::LeftButton, {}, onCircle);
    EXPECT_EQ(run.input->Held().HeldFrom, HeldSource::Nothing);
    EXPECT_FALSE(run.input->Overlay().isVisible());
    EXPECT_EQ(t.Bets(2, user), held);
    EXPECT_EQ(run.UserMoney(), before);

    // Not on the bankroll: a double click deals.
    const QPoint felt(l.TableSize.Width / 2, l.TableSize.Height / 3);
    QTest::mouseMove(&run.Canvas(), felt);
    QTest::mouseDClick(&run.Canvas(), Qt::LeftButton, {}, felt);
    ASSERT_TRUE(t.HandInProgress);
    ASSERT_TRUE(t.UserToPlay);
    ASSERT_EQ(t.CurrentHand, user);

    Stroke(run.Canvas(), felt, {0, 30});  // down: Hit
    EXPECT_EQ(t.HandCardValues[static_cast<std::size_t>(10 * user + 2)], 5);
    ASSERT_TRUE(t.UserToPlay);
    Stroke(run.Canvas(), felt, {40, 5});  // sideways: Stand
    EXPECT_FALSE(t.HandInProgress);
    EXPECT_EQ(run.play->Round().RoundsEnded(), 1);
    EXPECT_EQ(run.UserMoney() - before, held) << "17 against the dealer's 26 wins even money";
}

// A lifted bet released where it was lifted flies back to the rack, and a short stroke is no
// stroke at all.
TEST_F(TableInputWindowTest, ALiftedBetClickedFliesHome) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const TableLayout& l = run.game.Layout;
    run.NewRound({});
    const int user = t.UserSpots.First;
    const Money before = run.UserMoney();
    t.Bankroll -= SetBet(t.Bets, 2, user, Money::FromWhole(25));
    run.table.View().DrawHandMoney(t.Bets, user, 0);
    const Point16 circle = l.BetPos(user);
    const QPoint onStack(circle.X + l.ChipSize.Width + 2, circle.Y + l.ChipSize.Height / 2);
    QTest::mousePress(&run.Canvas(), Qt::LeftButton, {}, onStack);
    ASSERT_EQ(run.input->Held().HeldFrom, HeldSource::LiftedBet);
    EXPECT_EQ(t.Bets(2, user), Money());
    QTest::mouseRelease(&run.Canvas(), Qt::LeftButton, {}, onStack + QPoint(3, -2));
    EXPECT_EQ(t.Bets(2, user), Money());
    EXPECT_EQ(run.input->Held().HeldFrom, HeldSource::Nothing);
    EXPECT_EQ(run.UserMoney(), before);
}

// At a Multiple Action table a bet grown on the second place is lifted off that place by mouse and
// carried back to the rack, as the main bet is off its circle.
TEST_F(TableInputWindowTest, AGrownSecondBetIsLiftedOffItsPlace) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    std::int16_t format = 6;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    ASSERT_TRUE(GetOption(run.game.Player(), Opt::MultipleAction));
    TableModel& t = run.game.Table;
    const TableLayout& l = run.game.Layout;
    run.NewRound({});
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    const int second = BetsTable::kActionBetKinds[0] + 2;
    const Money before = run.UserMoney();
    t.Bankroll -= SetBet(t.Bets, 2, user, Money::FromWhole(5));
    t.Bankroll -= SetBet(t.Bets, second, user, Money::FromWhole(10));
    run.table.View().DrawHandMoney(t.Bets, user, 0);
    run.table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    // The bottom chip of the second place's stack.
    const int placeY = l.ActionBetPos[static_cast<std::size_t>(SeatOfHand(user))][1];
    const QPoint onPlace(l.BetPos(user).X + l.ChipSize.Width * 3 / 2, placeY + l.ChipSize.Height / 2);
    QTest::mousePress(&run.Canvas(), Qt::LeftButton, {}, onPlace);
    ASSERT_EQ(run.input->Held().HeldFrom, HeldSource::LiftedBet);
    EXPECT_EQ(run.input->Held().HeldValue, Money::FromWhole(10));
    EXPECT_EQ(t.Bets(second, user), Money());
    EXPECT_EQ(t.Bets(2, user), Money::FromWhole(5)) << "the main bet stays";
    const Point16 rack = l.BankPos[2];
    const QPoint onRack(rack.X + l.ChipSize.Width / 2, rack.Y + l.ChipSize.Height / 2);
    QTest::mouseMove(&run.Canvas(), onRack);
    QTest::mouseRelease(&run.Canvas(), Qt::LeftButton, {}, onRack);
    EXPECT_EQ(run.input->Held().HeldFrom, HeldSource::Nothing);
    EXPECT_EQ(run.UserMoney(), before);
    EXPECT_EQ(t.Bets(2, user) + t.Bets(second, user), Money::FromWhole(5));
}

// A round played by keys: the minimum bet, Enter deals, the Stand key stands.
TEST_F(TableInputWindowTest, ARoundPlayedByKeys) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    run.NewRound({10, 6, 9, 23, 13});
    const int user = t.UserSpots.First;
    const Money before = run.UserMoney();
    QTest::keyClick(&run.table, Qt::Key_B);
    EXPECT_EQ(t.Bets(2, user), t.TableMinimum);
    QTest::keyClick(&run.table, Qt::Key_B);
    EXPECT_EQ(t.Bets(2, user), t.TableMinimum * 2) << "each press adds the minimum";
    QTest::keyClick(&run.table, Qt::Key_0);
    EXPECT_EQ(t.Bets(2, user), Money()) << "Clear all bets";
    QTest::keyClick(&run.table, Qt::Key_B);
    QTest::keyClick(&run.table, Qt::Key_Return);
    ASSERT_TRUE(t.UserToPlay);
    QTest::keyClick(&run.table, Qt::Key_S);
    EXPECT_FALSE(t.HandInProgress);
    EXPECT_EQ(run.play->Round().RoundsEnded(), 1);
    EXPECT_EQ(run.UserMoney() - before, t.TableMinimum) << "19 against the dealer's bust";
}

// The bet box: "+" opens it over the circle, digits from either row, deletions, a refusal that
// leaves it open and empty, and Enter that bets and deals.
TEST_F(TableInputWindowTest, TheBetBoxBetsAndDeals) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    SetOption(run.game.Player(), Opt::KeypadBetting, true);
    TableModel& t = run.game.Table;
    run.NewRound({10, 6, 9, 23, 13});
    const int user = t.UserSpots.First;
    QTest::keyClick(&run.table, Qt::Key_Plus);
    QLabel* box = run.input->BetBox();
    ASSERT_TRUE(box->isVisible());
    QTest::keyClick(&run.table, Qt::Key_9);
    QTest::keyClick(&run.table, Qt::Key_9, Qt::KeypadModifier);
    QTest::keyClick(&run.table, Qt::Key_Backspace);
    QTest::keyClick(&run.table, Qt::Key_PageUp);  // the pad's 9 with NumLock off
    EXPECT_EQ(box->text(), QStringLiteral("99"));
    const Money tooMuch = t.Bankroll + Money::FromWhole(1);
    box->setText(QString::number(tooMuch.Raw() / Money::kScale));
    QTest::keyClick(&run.table, Qt::Key_Return);
    ASSERT_FALSE(run.services.Messages.ShownBoxes().empty());
    EXPECT_EQ(run.services.Messages.ShownBoxes().back().text,
              QStringLiteral("You do not have that much money."));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(t.Bets(2, user), Money());
    // Each of the user's seats in turn; the deal follows the last one's bet.
    const Money bet = t.TableMinimum;
    const std::int16_t seats[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    for (const std::int16_t seat : seats) {
        if (seat <= 0) break;
        SCOPED_TRACE(seat);
        if (!box->isVisible()) QTest::keyClick(&run.table, Qt::Key_Plus);
        ASSERT_TRUE(box->isVisible());
        EXPECT_FALSE(t.HandInProgress);
        for (const QChar c : QString::number(bet.Raw() / Money::kScale))
            QTest::keyClick(&run.table, static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()));
        QTest::keyClick(&run.table, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(t.Bets(2, seat), bet);
    }
    EXPECT_EQ(run.round->Engine().LastOutcome(), DealOutcome::Dealt);
    EXPECT_TRUE(t.HandInProgress);
}

// Each pop-up menu as the right button opens it, shot for a person; the bet menu's Deal deals.
// The menus pop in as a band over the top of the table while the pointer is near the top edge
// between rounds (on the table or on the deal control), and the tool "Menu" pops them up.
TEST_F(TableInputWindowTest, TheMenuBandPopsInNearTheTopBetweenRounds) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    ToolBands& tools = run.table.Tools();
    QMenuBar* band = tools.PopInBand();
    QWidget& canvas = run.Canvas();
    const QPoint picture = canvas.mapToGlobal(QPoint(0, 0));
    // The table's moves as the window hands them to the input.
    const auto moveTo = [&run](int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(420, y), QPointF(420, y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        run.input->TableMouseMove(move);
    };
    EXPECT_FALSE(band->isVisible());

    moveTo(10);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->mapToGlobal(QPoint(0, 0)), picture);  // over the picture, which stays put
    EXPECT_EQ(canvas.mapToGlobal(QPoint(0, 0)), picture);
    EXPECT_EQ(band->actions().size(), 8);
    test::SaveScreenshot(run.table, QStringLiteral("table_input/menu-band"));
    moveTo(27);
    EXPECT_TRUE(band->isVisible());
    moveTo(28);
    EXPECT_FALSE(band->isVisible());

    // During a hand the band neither shows nor hides.
    run.game.Table.HandInProgress = true;
    moveTo(5);
    EXPECT_FALSE(band->isVisible());
    run.game.Table.HandInProgress = false;
    moveTo(5);
    run.game.Table.HandInProgress = true;
    moveTo(300);
    EXPECT_TRUE(band->isVisible());
    run.game.Table.HandInProgress = false;
    moveTo(300);
    EXPECT_FALSE(band->isVisible());

    // The deal control's top strip does the same.
    QWidget* deal = run.table.DealControl();
    const auto moveOnDeal = [deal](int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, y), deal->mapToGlobal(QPointF(3, y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(deal, &move);
    };
    moveOnDeal(3);
    EXPECT_TRUE(band->isVisible());
    moveTo(300);
    EXPECT_FALSE(band->isVisible());

    tools.Tool(QStringLiteral("Controls"), QStringLiteral("Menu"))->trigger();
    EXPECT_TRUE(tools.MenuPopup()->isVisible());
    EXPECT_EQ(tools.MenuPopup()->actions(), band->actions());
    tools.MenuPopup()->close();
}

TEST_F(TableInputWindowTest, RightClicksOpenThePopupMenus) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::Insurance, true);
    player.TrackingOn = 1;
    TableModel& t = run.game.Table;
    const TableLayout& l = run.game.Layout;
    // Dealer ace up: the insurance offer, then the user's 10 and 8 plays against 17.
    run.NewRound({10, 1, 8, 6, 13});
    const int user = t.UserSpots.First;
    t.Bankroll -= SetBet(t.Bets, 2, user, Money::FromWhole(10));
    const QPoint felt(l.TableSize.Width / 2, l.TableSize.Height / 3);
    const auto popupAt = [&](QPoint at) -> QMenu* {
        QTest::mouseClick(&run.Canvas(), Qt::RightButton, {}, at);
        QMenu* menu = run.input->Popup();
        return menu && menu->isVisible() ? menu : nullptr;
    };
    const auto names = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            list << a->objectName();
        return list;
    };
    QMenu* popB = popupAt(felt);
    ASSERT_NE(popB, nullptr);
    EXPECT_EQ(popB->objectName(), QStringLiteral("PopB"));
    EXPECT_EQ(names(popB).front(), QStringLiteral("PopB.Deal"));
    test::SaveScreenshot(*popB, QStringLiteral("table_input/popup-popb"));
    popB->close();

    bool insuranceSeen = false;
    run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
        if (!t.InsuranceOfferOpen || insuranceSeen) return;
        insuranceSeen = true;
        QMenu* popI = popupAt(felt);
        ASSERT_NE(popI, nullptr);
        EXPECT_EQ(names(popI), (QStringList{QStringLiteral("PopI.cmdinsure"), QStringLiteral("PopI.Pass")}));
        test::SaveScreenshot(*popI, QStringLiteral("table_input/popup-popi"));
        ChooseMenuEntry(popI->actions().at(1));  // Pass
        EXPECT_EQ(t.DragState, DragStates::Answered);
    });
    // The Deal of the bet menu deals.
    QMenu* again = popupAt(felt);
    ASSERT_NE(again, nullptr);
    ChooseMenuEntry(again->actions().front());
    run.Waits().SetDuringWait(nullptr);
    EXPECT_TRUE(insuranceSeen);
    ASSERT_TRUE(t.UserToPlay);
    EXPECT_EQ(t.Bets(5, user), Money()) << "passed";

    // On the user's face-up card: the playing menu with the marking entry.
    // Where the user's cards overlap, the second one is under the pointer.
    const Point16 card = l.CardPos(10 * user + 1);
    QMenu* pop = popupAt(QPoint(card.X + 3, card.Y + 3));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->objectName(), QStringLiteral("Pop"));
    EXPECT_TRUE(names(pop).contains(QStringLiteral("Pop.mark")));
    EXPECT_EQ(pop->actions().back()->text(), QStringLiteral("Mark 8"));
    test::SaveScreenshot(*pop, QStringLiteral("table_input/popup-pop"));
    ChooseMenuEntry(pop->actions().back());
    EXPECT_EQ(t.SlotMarks[static_cast<std::size_t>(10 * user + 1)], 1);

    // While the dealer plays, only a card's marking entries.
    bool markingSeen = false;
    run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
        if (markingSeen || t.Phase != RoundPhase::Dealer || t.HandCardSeen[1] != 'Y') return;
        const Point16 hole = l.CardPos(1);
        QMenu* popM = popupAt(QPoint(hole.X + 3, hole.Y + 3));
        if (!popM) return;
        markingSeen = true;
        EXPECT_EQ(popM->objectName(), QStringLiteral("PopM"));
        test::SaveScreenshot(*popM, QStringLiteral("table_input/popup-popm"));
        popM->close();
    });
    QMenu* stand = popupAt(felt);
    ASSERT_NE(stand, nullptr);
    ChooseMenuEntry(stand->actions().at(1));  // Stand
    run.Waits().SetDuringWait(nullptr);
    EXPECT_TRUE(markingSeen);
    EXPECT_FALSE(t.HandInProgress);
    // The marked card went to the tray with its mark: the slot's next card is not marked.
    EXPECT_EQ(t.SlotMarks[static_cast<std::size_t>(10 * user + 1)], 0);
}

// The bet menu's amounts are the betting strategy's codes in bet units, in the order the strategy
// gives them; an entry takes back every stake of the user's seats, bets on the first seat (and on
// the next one for a code of two hands) and deals. A seat it empties shows empty again.
TEST_F(TableInputWindowTest, TheBetMenuBetsOnTheUsersSeatsAndDeals) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.game.Player().BetUnit = 5;
    BetPlan& plan = run.game.Plan;
    plan.ShuffleBetCode = 5;
    plan.BetPlanFirst.assign(22, {});
    plan.BetPlanSecond.assign(22, {});
    plan.BetPlanFirst[0] = {1, 5, 10};  // column 0 is not a bet of the menu
    plan.BetPlanSecond[3] = {1, 0, 1010, 5};
    TableModel& t = run.game.Table;
    const TableLayout& l = run.game.Layout;
    run.NewRound({10, 6, 9, 23, 13, 7, 8});
    const int first = t.UserSpots.First;
    const int second = t.UserSpots.Second;
    ASSERT_GT(second, 0);
    const Point16 circle = l.BetPos(second);
    const QRect around(circle.X - l.ChipSize.Width, circle.Y - 2 * l.ChipSize.Height, 4 * l.ChipSize.Width,
                       4 * l.ChipSize.Height);
    const QImage& shown = run.services.Surfaces.frmtableX;
    const QImage emptySeat = shown.copy(around);
    t.Bankroll -= SetBet(t.Bets, 2, second, Money::FromWhole(550));
    DrawHandMoney(run.round->Context(), second, 0);
    ASSERT_NE(shown.copy(around), emptySeat);
    const Money before = run.UserMoney();

    const QPoint felt(l.TableSize.Width / 2, l.TableSize.Height / 3);
    QTest::mouseClick(&run.Canvas(), Qt::RightButton, {}, felt);
    QMenu* menu = run.input->Popup();
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (const QAction* a : menu->actions())
        captions << a->objectName() + QLatin1Char(' ') + a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("PopB.Deal &Deal"), QStringLiteral("PopB.bet1 $25"),
                                     QStringLiteral("PopB.bet2 $50"), QStringLiteral("PopB.bet3 2x$50")}));
    menu->actions().at(1)->trigger();
    // The entry runs once the menu is done with the click, never inside it: its round would
    // otherwise hold the menu's click open while a right click inside its waits frees the menu.
    EXPECT_EQ(t.Bets(2, first), Money()) << "the entry ran inside its menu's click";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(t.Bets(2, first), Money::FromWhole(25));
    EXPECT_EQ(t.Bets(2, second), Money());
    EXPECT_EQ(shown.copy(around), emptySeat) << "the emptied seat keeps no chips and no old label";
    EXPECT_TRUE(t.HandInProgress) << "the entry deals";
    EXPECT_EQ(run.UserMoney(), before);
}

// The control bar's tools act as the buttons: "Deal" deals between rounds, "Stand" stands.
TEST_F(TableInputWindowTest, TheControlBarDealsAndStands) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    TableModel& t = run.game.Table;
    run.NewRound({10, 6, 9, 23, 13});
    const int user = t.UserSpots.First;
    test::StakeUser(t, user, t.TableMinimum);
    auto* bar = run.table.findChild<QToolBar*>(QStringLiteral("BBar.Controls"));
    ASSERT_NE(bar, nullptr);
    const auto click = [&](const char* name) {
        QAction* tool = run.table.Tools().Tool(QStringLiteral("Controls"), QString::fromLatin1(name));
        ASSERT_NE(tool, nullptr);
        QWidget* button = bar->widgetForAction(tool);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    click("cmdhit");  // reads "&Deal" between rounds
    ASSERT_TRUE(t.UserToPlay);
    EXPECT_EQ(run.table.Tools().Tool(QStringLiteral("Controls"), QStringLiteral("cmdstand"))->text(),
              QStringLiteral("&Stand"));
    click("cmdstand");
    EXPECT_FALSE(t.HandInProgress);
    EXPECT_EQ(run.play->Round().RoundsEnded(), 1);
}

// Round after round by keys alone: B bets, G deals, Y insures, S stands; G deals every round.
TEST_F(TableInputWindowTest, ManyRoundsByKeys) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    SetOption(run.game.Player(), Opt::Insurance, true);
    // Standing on any total: the dealer's question about an odd stand would be answered No here.
    SetOption(run.game.Player(), Opt::DealerPointsOutStupidPlays, false);
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    Money betSum, topBet, lowBet = Money::FromWhole(99999999);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_FALSE(t.HandInProgress);
        const int ended = run.play->Round().RoundsEnded();
        // Won chips stay in the circle: cleared first, or a run of wins passes the table's maximum
        // and the deal is refused.
        QTest::keyClick(&run.table, Qt::Key_0);
        QTest::keyClick(&run.table, Qt::Key_B);
        ASSERT_EQ(t.Bets(2, user), t.TableMinimum);
        bool insured = false;
        run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
            if (t.InsuranceOfferOpen && !insured) {
                insured = true;
                QTest::keyClick(&run.table, Qt::Key_Y);
            }
        });
        QTest::keyClick(&run.table, Qt::Key_G);
        // A G during the computer players' betting is queued for the step timer, which deals when
        // its betting window (several seconds at a new player's speed) is over.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return t.HandInProgress || run.play->Round().RoundsEnded() > ended; }, 30000));
        // The table's timers run between the keys, as they do for a person. The deadline only
        // guards against a hang; a loaded machine may need many presses.
        QElapsedTimer playing;
        playing.start();
        while (t.HandInProgress && playing.elapsed() < 60000) {
            QTest::keyClick(&run.table, Qt::Key_S);
            QTest::qWait(20);
        }
        run.Waits().SetDuringWait(nullptr);
        ASSERT_EQ(run.play->Round().RoundsEnded(), ended + 1)
            << "phase " << static_cast<int>(t.Phase) << " to play " << t.UserToPlay << " offer "
            << t.InsuranceOfferOpen << " depth " << t.StepDepth << " step " << t.StepAllowed << " drag "
            << static_cast<int>(t.DragState) << " hand " << t.CurrentHand << " timer "
            << run.table.StepTimer().isActive() << " cards "
            << t.HandCardValues[static_cast<std::size_t>(10 * user)] << ","
            << t.HandCardValues[static_cast<std::size_t>(10 * user + 1)] << ","
            << t.HandCardValues[static_cast<std::size_t>(10 * user + 2)] << " dealer " << t.HandCardValues[0]
            << "," << t.HandCardValues[1] << " stand " << run.table.ActionEnabled(ActionButton::Stand)
            << " hit " << run.table.ActionEnabled(ActionButton::Hit);
        const Money total = t.LastBets[0] + t.LastBets[1] + t.LastBets[20];
        betSum += total;
        topBet = std::max(topBet, total);
        lowBet = std::min(lowBet, total);
    }
    // Every round's bet reached the session figures of the player's record and its panel.
    const PlayerRecord::SessionExtremesGroup& session = run.game.Player().SessionExtremes;
    EXPECT_EQ(session.Rounds, 20);
    EXPECT_EQ(session.BetSum, betSum);
    EXPECT_EQ(session.LowBet, lowBet);
    EXPECT_EQ(session.TopBet, topBet);
    QAction* bankroll = run.table.Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Bankroll"));
    ASSERT_NE(bankroll, nullptr);
    bankroll->hover();
    const QTableWidget* figures = frmtableProbe::Peeks(run.table).GN[1];
    const auto value = [figures](const char* label) {
        for (int row = 0; row < figures->rowCount(); ++row)
            if (figures->item(row, 0) && figures->item(row, 0)->text().trimmed() == QLatin1String(label))
                return figures->item(row, 1)->text().trimmed();
        return QStringLiteral("no row");
    };
    EXPECT_EQ(value("Rounds Played"), QStringLiteral("20"));
    const auto shown = [](Money m) { return QString::number(static_cast<double>(m.Raw()) / Money::kScale); };
    EXPECT_EQ(value("Top Bet"), shown(topBet));
    EXPECT_EQ(value("Low Bet"), shown(lowBet));
}

// During " Insurance? " a vertical stroke insures with the configured Insure key.
TEST_F(TableInputWindowTest, AStrokeInsures) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::Insurance, true);
    // No peek after the question: the insurance stays on its line for the test to see.
    SetOption(player, Opt::DealerPeeksOnAce, false);
    player.KeyMap.Set(static_cast<std::size_t>(TableKey::Insure), 'K');
    TableModel& t = run.game.Table;
    const TableLayout& l = run.game.Layout;
    run.NewRound({10, 1, 8, 6, 13});
    const int user = t.UserSpots.First;
    t.Bankroll -= SetBet(t.Bets, 2, user, Money::FromWhole(10));
    const Money before = run.UserMoney();
    const QPoint felt(l.TableSize.Width / 2, l.TableSize.Height / 3);
    bool stroked = false;
    run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
        if (!t.InsuranceOfferOpen || stroked) return;
        stroked = true;
        Stroke(run.Canvas(), felt, {2, 25});
    });
    QTest::keyClick(&run.table, Qt::Key_G);  // the Deal key
    run.Waits().SetDuringWait(nullptr);
    EXPECT_TRUE(stroked);
    EXPECT_EQ(t.Bets(5, user), Money::FromWhole(5));
    EXPECT_EQ(run.UserMoney(), before);
}

// The pointer on the control bar's Tray, Errors, Bankroll and Shoe tools opens that statistics
// panel; on any other tool the panels close.
TEST_F(TableInputWindowTest, ControlBarToolsOpenTheirPanelsOnHover) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PeekPanels& peeks = frmtableProbe::Peeks(run.table);
    const auto hover = [&](const char* name) {
        QAction* tool = run.table.Tools().Tool(QStringLiteral("Controls"), QString::fromLatin1(name));
        ASSERT_NE(tool, nullptr) << name;
        tool->hover();
    };
    const struct {
        const char* Tool;
        std::size_t Panel;
    } cases[] = {{"Tray", 3}, {"Errors", 2}, {"Bankroll", 1}, {"Shoe", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tool);
        hover(c.Tool);
        for (std::size_t p = 0; p < peeks.pnlPeekN.size(); ++p)
            EXPECT_EQ(peeks.pnlPeekN[p]->isVisible(), p == c.Panel) << p;
        hover("Help");
        for (QFrame* panel : peeks.pnlPeekN)
            EXPECT_FALSE(panel->isVisible());
    }
}

// The seat keys pick the seat that "B" and "0" bet on and clear, for the round: once the round is
// over the keys act on the user's first seat again.
TEST_F(TableInputWindowTest, TheBettingSeatGoesBackToTheFirstSeatAfterTheRound) {
    InputRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    ASSERT_LT(t.HumanPlayers, 2);
    const int first = t.UserSpots.First;
    const int second = t.UserSpots.Second;
    ASSERT_GT(second, 0);
    const Money minimum = t.TableMinimum;
    // 19 and 20 against the dealer's 6 and ten, who draws a ten.
    run.NewRound({10, 10, 6, 9, 10, 23, 12});
    QTest::keyClick(&run.table, Qt::Key_2);
    QTest::keyClick(&run.table, Qt::Key_B);
    EXPECT_EQ(t.Bets(2, first), Money());
    EXPECT_EQ(t.Bets(2, second), minimum);
    QTest::keyClick(&run.table, Qt::Key_B);
    QTest::keyClick(&run.table, Qt::Key_0);
    EXPECT_EQ(t.Bets(2, second), Money());
    QTest::keyClick(&run.table, Qt::Key_B);
    QTest::keyClick(&run.table, Qt::Key_Return);
    ASSERT_TRUE(t.HandInProgress);
    QPushButton* stand = frmtableProbe::Controls(run.table).cmdstand;
    for (int i = 0; i < 4 && t.HandInProgress; ++i)
        if (t.UserToPlay) QTest::mouseClick(stand, Qt::LeftButton);
    ASSERT_FALSE(t.HandInProgress);

    // The next round's keys start at the first seat.
    run.NewRound({});
    test::ReturnUserStakes(t, second);
    QTest::keyClick(&run.table, Qt::Key_B);
    EXPECT_EQ(t.Bets(2, first), minimum);
    EXPECT_EQ(t.Bets(2, second), Money());
    QTest::keyClick(&run.table, Qt::Key_0);
    EXPECT_EQ(t.Bets(2, first), Money());
}

}  // namespace
}  // namespace ovanta
