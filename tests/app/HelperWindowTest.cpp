#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "Journey.h"
#include "ProgramRun.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "helper/Helper.h"
#include "helper/HelperBalloon.h"
#include "helper/HelperFigure.h"
#include "helper/HelperTools.h"
#include "helper/frmquick.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableCanvas.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "shell/frmwho.h"
#include "strategies/frmMultP.h"
#include "strategies/frmsystems.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/TempFolder.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

// The program as main() composes it, from start-up to the table, with its helper character.
struct HelperRun : test::ComposedRun {
    HelperRun(const std::filesystem::path& data, const std::filesystem::path& lock,
              const test::WholeProgram::Choose& choose = {})
        : ComposedRun(
              data, lock, [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Helper Test")); }, choose),
          helper(whole.program.TheHelper()) {
        if (helper != nullptr && helper->Figure() != nullptr) helper->Figure()->SetVoice(false);
    }
    bool Start() { return whole.Start(); }
    Helper* helper;
};

using HelperWindowTest = test::ProgramTest;

// The table, with the figure and its balloon painted where they stand on the screen.
void SaveTableWithHelper(frmtable& table, const HelperFigure& figure, const QString& name) {
    QImage shot = table.grab().toImage();
    QPainter p(&shot);
    const QPoint origin = table.mapToGlobal(QPoint(0, 0));
    p.drawPixmap(figure.mapToGlobal(QPoint(0, 0)) - origin, const_cast<HelperFigure&>(figure).grab());
    if (figure.BalloonShown()) p.drawPixmap(figure.Balloon().pos() - origin, figure.Balloon().grab());
    p.end();
    const QString folder = qEnvironmentVariable("OVANTA_TEST_OUTPUT");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder + "/helper");
    shot.save(folder + "/helper/" + name + ".png", "PNG");
}

// The realistic table opened and shown at (0, 60), as the start-up leaves it.
void OpenRealisticTable(HelperRun& run) {
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::UltraReal, true);
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    run.table.show();
    run.game.Startup.StartingUp = false;
    run.table.move(0, 60);
    QApplication::processEvents();
}

TEST_F(HelperWindowTest, GreetsTheNewPlayerAndStandsOverTheRealisticTable) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    ASSERT_FALSE(run.helper->Missing());
    // User Setup's greeting for the new player (heard once said in sight, which the walk's quick
    // clicks may cut short).
    EXPECT_TRUE(run.helper->Figure()->RequestLog().contains("Speak Hello Helper Test"));

    ASSERT_NO_FATAL_FAILURE(OpenRealisticTable(run));
    emit run.table.MoveHelper();
    HelperFigure& figure = *run.helper->Figure();
    const QRect frame = run.table.frameGeometry();
    EXPECT_EQ(figure.x(), frame.left() + (frame.width() - figure.width()) / 2);
    EXPECT_EQ(figure.y(), frame.top() - HelperRaise(figure.FigureSize()));
    // Moved below the balloon's height for the picture: the balloon then stands above it.
    figure.move(figure.x(), frame.top() + 120);
    run.helper->Stop();  // User Setup's introductions would have ended by now
    run.helper->HelperSay("Place your bets.");
    EXPECT_EQ(figure.BalloonText(), "Place your bets.");
    EXPECT_TRUE(figure.BalloonShown());
    SaveTableWithHelper(run.table, figure, QStringLiteral("helper-table"));

    // A resized table forgets the screen "Explain (repeat)" would repeat.
    run.helper->IntroduceScreen(&run.table, 183);
    ASSERT_EQ(run.helper->State().State[1], 183);
    QResizeEvent resized(run.table.size(), run.table.size());
    QApplication::sendEvent(&run.table, &resized);
    EXPECT_EQ(run.helper->State().State[1], 0);
}

// Without a window manager the table shown again after the drills is not activated: its showing
// alone brings her back over it from where the drills put her.
TEST_F(HelperWindowTest, TheTableShownAgainHasHerOverIt) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    ASSERT_FALSE(run.helper->Missing());
    ASSERT_NO_FATAL_FAILURE(OpenRealisticTable(run));
    HelperFigure& figure = *run.helper->Figure();
    const auto over = [&] {
        const QRect frame = run.table.frameGeometry();
        return QPoint(frame.left() + (frame.width() - figure.width()) / 2,
                      frame.top() - HelperRaise(figure.FigureSize()));
    };
    ASSERT_EQ(figure.pos(), over());
    run.table.hide();
    run.helper->HideHelper();
    ASSERT_NE(figure.pos(), over());
    run.table.show();
    EXPECT_EQ(figure.pos(), over());
}

TEST_F(HelperWindowTest, QuickStartWizardPutsTheTableBack) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    run.whole.Activate();  // the first activation's wizard closed, the table between rounds
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::UltraReal, false);  // the demonstrations use eight decks
    TableModel& t = run.game.Table;
    t.Bankroll = Money::FromCents(5432150);
    t.ShoeState.CardsDealt = 37;
    player.PlayerSpeed = 12;
    const std::int16_t decks = player.Decks;
    const std::int16_t decksInPlay = t.DecksInPlay;
    run.table.View().ArmStepTimer(5000);
    const LimitSignLook sign = MakeLimitSign(player, player.LimitChoice, run.game.Layout.DealerSide);

    frmquick wizard(run.game, run.table, run.helper, *run.services.TableWaits, &run.services.Look);
    EXPECT_FALSE(run.table.StepTimer().isActive());  // stopped while the wizard is up
    EXPECT_EQ(wizard.Step(), 0);
    EXPECT_EQ(player.Decks, 8);
    wizard.Click(1);  // Back at step 0 stays at step 0
    EXPECT_EQ(wizard.Step(), 0);
    bool sawBankroll = false;
    bool balloonChecked = false;
    for (int step = 1; step <= 12; ++step) {
        // Where the wizard's first step puts her, wholly on the screen: only there does she speak.
        if (step == 6) run.helper->StandOver(wizard.frameGeometry());
        wizard.Click(0);
        ASSERT_EQ(wizard.Step(), step);
        for (int tick = 0; tick < 15; ++tick)
            wizard.Tick();
        if (step == 6 && run.helper->OnScreen()) {
            // The character reads the panel's text aloud; its balloon does not say it again.
            EXPECT_EQ(run.helper->Figure()->BalloonText(), wizard.PanelText());
            EXPECT_FALSE(run.helper->Figure()->BalloonShown());
            balloonChecked = true;
        }
        if (step == 5) {
            sawBankroll = t.Bankroll >= Money::FromWhole(1000) && t.Bankroll <= Money::FromWhole(12000);
            wizard.show();
            QApplication::processEvents();
            test::SaveScreenshot(wizard, QStringLiteral("helper/quick-start"));
        }
    }
    EXPECT_TRUE(sawBankroll);
    EXPECT_TRUE(balloonChecked);
    EXPECT_TRUE(wizard.PanelText().startsWith("You can start the Deal"));
    EXPECT_TRUE(run.helper->Figure()->RequestLog().contains("Play GestureLeft"));
    wizard.Click(0);  // DONE: "Place your bets." and the wizard closes
    EXPECT_TRUE(run.helper->Figure()->RequestLog().contains("Speak Place your bets."));
    EXPECT_TRUE(t.PlaceBetsSpoken);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);

    EXPECT_EQ(t.Bankroll, Money::FromCents(5432150));
    EXPECT_EQ(t.ShoeState.CardsDealt, 37);
    EXPECT_EQ(player.PlayerSpeed, 12);
    EXPECT_EQ(player.Decks, decks);
    EXPECT_EQ(t.DecksInPlay, decksInPlay);
    EXPECT_EQ(MakeLimitSign(player, player.LimitChoice, run.game.Layout.DealerSide).BackColor,
              sign.BackColor);
    EXPECT_FALSE(run.table.StepTimer().isActive());  // not restarted by the wizard
}

// Step 1 flashes the menu band twice and leaves it hidden; steps 9 and 10 sweep the hit and stand
// arrows over the table, and the next step takes them off.
TEST_F(HelperWindowTest, QuickStartFlashesTheMenuBandAndSweepsTheGestureArrows) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    auto* waits = dynamic_cast<ImmediateWaits*>(run.services.TableWaits.get());
    ASSERT_NE(waits, nullptr);
    ToolBands& tools = run.table.Tools();
    std::vector<bool> band;
    waits->SetDuringWait([&](const ImmediateWaits::Call& call) {
        if (call.Kind == Waits::WaitKind::Pausable) band.push_back(tools.MenuBandShown());
    });
    frmquick wizard(run.game, run.table, nullptr, *waits);
    wizard.Click(0);
    waits->SetDuringWait(nullptr);
    ASSERT_EQ(wizard.Step(), 1);
    EXPECT_TRUE(wizard.PanelText().startsWith("The menu is normally hidden."));
    EXPECT_EQ(band, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_FALSE(tools.MenuBandShown());

    for (int i = 0; i < 8; ++i)
        wizard.Click(0);
    ASSERT_EQ(wizard.Step(), 9);
    auto* hit = run.table.frmtableX().findChild<QLabel*>(QStringLiteral("arrow2"));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->isVisible());
    const QPoint start = hit->pos();
    wizard.Tick();
    wizard.Tick();
    EXPECT_EQ(hit->x(), start.x());
    EXPECT_GT(hit->y(), start.y());
    QApplication::processEvents();
    test::SaveScreenshot(run.table, QStringLiteral("helper/quick-start-hit-arrow"));

    wizard.Click(0);
    ASSERT_EQ(wizard.Step(), 10);
    EXPECT_FALSE(hit->isVisible());
    EXPECT_TRUE(wizard.PanelText().contains("Push the mouse button and"));
    auto* stand = run.table.frmtableX().findChild<QLabel*>(QStringLiteral("arrow1"));
    ASSERT_NE(stand, nullptr);
    EXPECT_TRUE(stand->isVisible());
    const QPoint across = stand->pos();
    wizard.Tick();
    EXPECT_GT(stand->x(), across.x());
    EXPECT_EQ(stand->y(), across.y());

    wizard.Click(0);
    wizard.Click(0);
    ASSERT_EQ(wizard.Step(), 12);
    EXPECT_FALSE(stand->isVisible());
    EXPECT_TRUE(wizard.PanelText().contains("hitting G,"));
    wizard.Click(2);
    EXPECT_EQ(run.table.frmtableX().findChild<QLabel*>(QStringLiteral("arrow1")), nullptr);
}

TEST_F(HelperWindowTest, ExitMidWayLeavesTheTableAsFound) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const Money bankroll = t.Bankroll;
    const std::int16_t dealt = t.ShoeState.CardsDealt;
    const std::int16_t decks = run.game.Player().Decks;
    frmquick wizard(run.game, run.table, nullptr, *run.services.TableWaits);  // no character: silent
    for (int i = 0; i < 5; ++i)
        wizard.Click(0);
    for (int tick = 0; tick < 5; ++tick)
        wizard.Tick();
    EXPECT_NE(t.Bankroll, bankroll);  // step 5 counts the bankroll up
    wizard.Click(2);
    EXPECT_EQ(t.Bankroll, bankroll);
    EXPECT_EQ(t.ShoeState.CardsDealt, dealt);
    EXPECT_EQ(run.game.Player().Decks, decks);
}

// The peek panels of step 11 show during responsive waits; "E&xit" pressed inside one ends the
// demonstration there.
TEST_F(HelperWindowTest, ExitInsideAStepsWaitEndsItsDemonstration) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    auto* waits = dynamic_cast<ImmediateWaits*>(run.services.TableWaits.get());
    ASSERT_NE(waits, nullptr);
    const Money bankroll = run.game.Table.Bankroll;
    frmquick wizard(run.game, run.table, nullptr, *waits);
    for (int i = 0; i < 10; ++i)
        wizard.Click(0);
    int pausable = 0;
    waits->SetDuringWait([&](const ImmediateWaits::Call& call) {
        if (call.Kind == Waits::WaitKind::Pausable && ++pausable == 2) wizard.Click(2);
    });
    wizard.Click(0);  // step 11
    waits->SetDuringWait(nullptr);
    EXPECT_EQ(pausable, 2);  // no wait after the wizard closed
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(run.game.Table.Bankroll, bankroll);
}

// The bet step flies its $75 from the bankroll to the user's first circle, and the insurance step
// its $150 to the insurance place without taking the round's current hand. Exit during a flight
// leaves no demonstration stake behind.
TEST_F(HelperWindowTest, QuickStartStakesFlyFromTheBankroll) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    auto* waits = dynamic_cast<ImmediateWaits*>(run.services.TableWaits.get());
    ASSERT_NE(waits, nullptr);
    TableModel& t = run.game.Table;
    t.SetCurrentHand(12);
    const frmtableView& view = run.table.ViewAdapter();
    std::vector<Money> flown;
    waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        const HeldChipStack& held = view.FlyingStack();
        if (held.ChipsMoving && (flown.empty() || flown.back() != held.HeldChips))
            flown.push_back(held.HeldChips);
    });
    frmquick wizard(run.game, run.table, nullptr, *waits);
    for (int i = 0; i < 6; ++i)
        wizard.Click(0);
    ASSERT_EQ(wizard.Step(), 6);
    wizard.Tick();
    EXPECT_EQ(flown, std::vector<Money>{Money::FromWhole(75)});
    for (int i = 0; i < 2; ++i)
        wizard.Click(0);
    ASSERT_EQ(wizard.Step(), 8);
    flown.clear();
    // The demonstration alternates, its phase carried over from the bet step.
    wizard.Tick();
    wizard.Tick();
    EXPECT_EQ(flown, std::vector<Money>{Money::FromWhole(150)});
    EXPECT_EQ(t.CurrentHand, 12);

    wizard.Tick();  // the stake goes
    const TableSurfaces& surfaces = run.services.Surfaces;
    const QImage before = surfaces.frmtableX.copy();
    QRect landing;
    const int chipW = run.services.Chips.ChipSize.Width;
    waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        const HeldChipStack& held = view.FlyingStack();
        if (!held.ChipsMoving) return;
        landing = QRect(held.SaveUnderPos.X, held.SaveUnderPos.Y, chipW, held.SaveUnderHeight);
        if (!wizard.isHidden()) wizard.Click(2);
    });
    wizard.show();
    wizard.Tick();
    waits->SetDuringWait(nullptr);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    ASSERT_FALSE(landing.isEmpty());
    EXPECT_TRUE(surfaces.frmtableX.copy(landing) == before.copy(landing));
    EXPECT_TRUE(surfaces.theback.copy(landing) == before.copy(landing));
}

TEST_F(HelperWindowTest, TheMenuToolOpensTheWizard) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    int shownAtStep = -1;
    QTimer::singleShot(0, &run.table, [&shownAtStep] {
        if (auto* wizard = qobject_cast<frmquick*>(QApplication::activeModalWidget())) {
            shownAtStep = wizard->Step();
            wizard->Click(2);
        }
    });
    emit run.table.Tools().ToolTriggered(QStringLiteral("File"), QStringLiteral("Quick Start Wizard"));
    EXPECT_EQ(shownAtStep, 0);
}

// The table's first activation shows the wizard once per player, never in a tournament.
TEST_F(HelperWindowTest, FirstActivationShowsTheWizardOnce) {
    // What the program's first activation runs before the wizard's check, recorded.
    std::vector<bool> opened;
    HelperRun run(m_data, m_lock, [&opened](ProgramChoices& choices) {
        choices.StartHooks = [next = choices.StartHooks, &opened](StartupHooks& hooks, frmtable& table) {
            next(hooks, table);
            hooks.OpeningPlay = [&opened](bool tournament) { opened.push_back(tournament); };
        };
    });
    ASSERT_TRUE(run.Start());
    run.table.show();
    // The first activation: a new player's wizard, closed.
    run.whole.Activate();
    ASSERT_EQ(opened, std::vector<bool>{false});
    int shown = 0;
    const auto closeWizard = [&run, &shown] {
        QTimer::singleShot(0, &run.table, [&shown] {
            if (auto* wizard = qobject_cast<frmquick*>(QApplication::activeModalWidget())) {
                ++shown;
                wizard->Click(2);
            }
        });
    };
    PlayerRecord& player = run.game.Player();
    player.QuickStartShown.Assign("N");
    closeWizard();
    emit run.table.OpeningPlay(true);
    QApplication::processEvents();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(player.QuickStartShown.At(0), 'N');

    closeWizard();
    emit run.table.OpeningPlay(false);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(player.QuickStartShown.At(0), 'Y');
    PlayerRecord saved;
    ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
    EXPECT_EQ(saved.QuickStartShown.At(0), 'Y');

    closeWizard();
    emit run.table.OpeningPlay(false);
    QApplication::processEvents();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(opened, (std::vector<bool>{false, true, false, false}));
}

// Back at the table, "Explain (repeat)" has no closed dialog's introduction to repeat.
TEST_F(HelperWindowTest, ExplainAtTheTableRepeatsNoClosedDialog) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    run.whole.Activate();
    bool seen = false;
    test::WhenShown<QDialog>(
        [&](QDialog& tabscout) {
            EXPECT_EQ(run.helper->State().State[1], 182);
            tabscout.reject();
        },
        &seen);
    run.services.Tools.Open(QStringLiteral("tabscout load rules"), {run.table, run.game, run.services});
    ASSERT_TRUE(seen);
    EXPECT_EQ(run.helper->State().State[1], 0);
    const QStringList before = run.helper->Figure()->RequestLog();
    emit run.helper->Figure()->ExplainRequested();
    const QStringList after = run.helper->Figure()->RequestLog();
    EXPECT_FALSE(after.mid(before.size()).join("|").contains("subscriber")) << after.join("|").toStdString();
}

// A right click on the figure opens her menu, also while a dialog is modal over the table, as
// her greeting tells ("right-click on me and select Explain").
TEST_F(HelperWindowTest, ARightClickOpensHerMenuOverAModalDialog) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    run.whole.Activate();
    ASSERT_NE(run.helper->Figure(), nullptr);
    HelperFigure& figure = *run.helper->Figure();
    QStringList items;
    bool seen = false;
    test::WhenShown<QDialog>(
        [&](QDialog& keys) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return run.helper->OnScreen(); }, 5000));
            // The menu runs its own loop: a timer reads it and closes it.
            QTimer look;
            look.setInterval(10);
            QObject::connect(&look, &QTimer::timeout, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr) return;
                for (QAction* action : menu->actions())
                    if (!action->isSeparator()) items << action->text();
                look.stop();
                menu->close();
            });
            look.start();
            test::SystemInput::Click(figure, figure.rect().center(), Qt::RightButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !items.isEmpty(); }, 5000));
            look.stop();
            keys.reject();
        },
        &seen);
    run.services.Tools.Open(QStringLiteral("keyboard"), {run.table, run.game, run.services});
    ASSERT_TRUE(seen);
    EXPECT_TRUE(items.contains(QStringLiteral("Explain (repeat)"))) << items.join("|").toStdString();
}

// "Do not display Mira during play" picked from her menu above the realistic table takes her off
// at once, not at the next round; picked again, she is back above the table.
TEST_F(HelperWindowTest, HidingHerDuringPlayTakesEffectAtOnce) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    run.whole.Activate();
    ASSERT_NE(run.helper->Figure(), nullptr);
    HelperFigure& figure = *run.helper->Figure();
    ASSERT_TRUE(GetOption(run.game.Player(), Opt::UltraReal));
    const auto pick = [&] {
        bool picked = false;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !menu->isVisible()) return;
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Do not display Mira during play")) {
                    test::SystemInput::Click(*menu, menu->actionGeometry(action).center());
                    picked = true;
                    look.stop();
                }
        });
        look.start();
        test::SystemInput::Click(figure, figure.rect().center(), Qt::RightButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return picked && QApplication::activePopupWidget() == nullptr; }, 5000));
        test::SystemInput::Settle(50);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.helper->OnScreen(); }, 5000));
    pick();
    EXPECT_TRUE(GetOption(run.game.Player(), Opt::HelperHidden));
    EXPECT_FALSE(run.helper->OnScreen());
    // Brought back on the screen to be reached, she takes her place above the table again.
    figure.move(10, 10);
    pick();
    EXPECT_FALSE(GetOption(run.game.Player(), Opt::HelperHidden));
    const QRect frame = run.table.frameGeometry();
    EXPECT_EQ(figure.x(), frame.left() + (frame.width() - figure.width()) / 2);
}

// She rests while the cards are out and idles again (a blink now and then) once the next bets are
// called for.
TEST_F(HelperWindowTest, SheIdlesAgainAtTheNextBettingPhase) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    const Helper* helper = j.Run().program.TheHelper();
    ASSERT_TRUE(helper != nullptr && !helper->Missing() && helper->Figure() != nullptr);
    const HelperFigure& figure = *helper->Figure();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.DealToDecision({10, 8}, 9, 10)) << j.State();
    EXPECT_FALSE(figure.Idle());
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_TRUE(figure.Idle());
}

// Windows opened from the table's menu: those with an introduction give it (and stand her
// beside them), those without step her out of the way.
TEST_F(HelperWindowTest, MenuWindowsIntroduceThemselvesOrMoveHerAway) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    run.whole.Activate();
    ASSERT_NE(run.helper->Figure(), nullptr);
    const struct {
        const char* Tool;
        int Screen;  // 0: the window moves her off the screen
    } cases[] = {
        {"seat selection", 180},     {"advantage calculator", 150}, {"cmdtray", 161},
        {"dealer probabilities", 0}, {"over/under strategy", 0},    {"deck edit", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tool);
        // She stands above the realistic table between windows.
        emit run.table.MoveHelper();
        ASSERT_TRUE(run.helper->OnScreen());
        bool seen = false, onScreen = true;
        int last = -1;
        test::WhenShown<QDialog>(
            [&](QDialog& dialog) {
                test::SystemInput::Settle(50);
                onScreen = run.helper->OnScreen();
                last = run.helper->State().State[1];
                dialog.reject();
            },
            &seen);
        run.services.Tools.Open(QString::fromLatin1(c.Tool), {run.table, run.game, run.services});
        ASSERT_TRUE(seen);
        if (c.Screen != 0) {
            EXPECT_EQ(last, c.Screen);
            EXPECT_TRUE(run.game.Player().IntroShown[static_cast<std::size_t>(c.Screen)] != 0);
        } else {
            EXPECT_FALSE(onScreen);
        }
    }
}

using HelperBesideDialogsChild = test::ProgramTest;

// Runs `act` on the modal of type Dialog once it is up, looked for between events: a window that
// opens inside a click's own events is not waited for from within them.
template <class Dialog>
std::unique_ptr<QTimer> WhenUp(std::function<void(Dialog&)> act, bool* seen) {
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QTimer* timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [timer, act, seen] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        timer->stop();
        *seen = true;
        act(*dialog);
    });
    timer->start();
    return poll;
}

// None of the dialog's enabled controls lies under `at` (a window of the helper's, `what`).
void ExpectBoxClearOf(const QRect& at, const QWidget& dialog, const char* what) {
    QStringList covered;
    for (const QWidget* control : dialog.findChildren<QWidget*>())
        if (control->isVisible() && control->isEnabled() &&
            at.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())) &&
            control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            covered << control->objectName() + "/" + control->metaObject()->className();
    EXPECT_TRUE(covered.isEmpty()) << dialog.objectName().toStdString() << " under the " << what << " at "
                                   << at.x() << "," << at.y() << " (" << at.width() << "x" << at.height()
                                   << "): " << covered.join(", ").toStdString();
}

// The figure stands clear of the dialog: none of its enabled controls lies under the figure.
void ExpectClearOf(const HelperFigure& figure, const QWidget& dialog) {
    if (!figure.isVisible() || figure.x() < -1) return;  // off the screen it covers nothing
    ExpectBoxClearOf(figure.frameGeometry(), dialog, "figure");
}

// Dragged two thirds off the screen's left edge, she stands wholly on the screen again once a
// window opens over the table, over none of its controls.
TEST_F(HelperWindowTest, PartlyOffTheScreenSheStandsWholeOnItBesideADialog) {
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    run.whole.Activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.helper->OnScreen(); }, 5000));
    HelperFigure& figure = *run.helper->Figure();
    // Where a drag of hers leaves her.
    figure.move(-figure.width() * 2 / 3, figure.y());
    QDialog dialog(&run.table);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(10, 10, 80, 30);
    dialog.resize(400, 300);
    bool looked = false;
    QTimer::singleShot(300, &dialog, [&] {
        looked = true;
        const QRect at = figure.frameGeometry();
        const QRect screen = figure.screen()->geometry();
        EXPECT_TRUE(screen.contains(at))
            << "she stands at " << at.x() << "," << at.y() << " (" << at.width() << "x" << at.height() << ")";
        ExpectBoxClearOf(at, dialog, "figure");
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(looked);
}

// Run at 1280x1024 by HelperBesideDialogs below: the Ultra-Real table's figure steps aside for every
// dialog, and a click where she stood reaches the dialog's button.
TEST_F(HelperBesideDialogsChild, NeverCoversADialogsControls) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperBesideDialogs.AtTheLargeScreen";
    HelperRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    run.whole.Activate();
    ASSERT_FALSE(run.helper->Missing());
    HelperFigure& figure = *run.helper->Figure();
    ASSERT_TRUE(run.helper->OnScreen());
    const auto open = [&](const char* tool, const std::function<void(QDialog&)>& inside) {
        SCOPED_TRACE(tool);
        bool seen = false;
        test::WhenShown<QDialog>(
            [&](QDialog& dialog) {
                test::SystemInput::Settle(300);  // her introduction, the window placed
                ExpectClearOf(figure, dialog);
                if (inside) inside(dialog);
                dialog.reject();
            },
            &seen);
        run.services.Tools.Open(QString::fromLatin1(tool), {run.table, run.game, run.services});
        EXPECT_TRUE(seen);
    };
    for (const char* tool : {"playing strategy", "error tables", "view casino data base", "city maps"})
        open(tool, {});
    // Complex Strategies > Assemble Multi-Strategy > Attach, clicked where the figure stood.
    bool attached = false;
    open("playing strategies (complex)", [&](QDialog& hub) {
        bool multi = false;
        std::unique_ptr<QTimer> facilityWatch = WhenUp<frmMultP>(
            [&](frmMultP& facility) {
                const QRect before = figure.frameGeometry();
                test::SystemInput::Settle(300);
                ExpectClearOf(figure, facility);
                auto* attach = facility.findChild<QAbstractButton*>(QStringLiteral("cmdAtt(0)"));
                ASSERT_NE(attach, nullptr);
                // A point of the button inside where she stood when the facility opened, else its centre.
                const QRect button(attach->mapToGlobal(QPoint(0, 0)), attach->size());
                const QRect shared = button.intersected(before);
                const QPoint at = shared.isEmpty() ? button.center() : shared.center();
                std::unique_ptr<QTimer> chooserWatch = WhenUp<frmsystems>(
                    [&](frmsystems& chooser) {
                        test::SystemInput::Settle(300);
                        ExpectClearOf(figure, chooser);
                        static_cast<QDialog&>(chooser).reject();
                    },
                    &attached);
                EXPECT_EQ(test::SystemInput::ClickOnScreen(at), &facility);
                test::SystemInput::Settle(200);
                static_cast<QDialog&>(facility).reject();
            },
            &multi);
        hub.findChild<QAbstractButton*>(QStringLiteral("cmdMultP"))->click();
        EXPECT_TRUE(multi);
    });
    EXPECT_TRUE(attached) << "the click on Attach did not reach the button";
}

TEST(HelperBesideDialogs, AtTheLargeScreen) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("HelperBesideDialogsChild.*"), {QSize(1280, 1024)});
}

using HelperBalloonBesideSetupChild = test::ProgramTest;

// The screen as a person sees it: the dialog, the figure and her balloon where they stand.
void SaveSetupWithHelper(QWidget& dialog, const HelperFigure& figure, const QString& name) {
    QImage shot(dialog.screen()->geometry().size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    QPainter p(&shot);
    p.drawPixmap(dialog.geometry().topLeft(), dialog.grab());
    if (figure.isVisible()) p.drawPixmap(figure.pos(), const_cast<HelperFigure&>(figure).grab());
    if (figure.BalloonShown()) p.drawPixmap(figure.Balloon().pos(), figure.Balloon().grab());
    p.end();
    test::SaveImage(shot, QStringLiteral("helper/") + name);
}

// Run at 1024x768 by HelperBalloonBesideSetup below: there the figure fits left of User Setup but
// her full-width balloon does not; on each page the balloon, up with her greeting, covers none of
// the page's controls.
TEST_F(HelperBalloonBesideSetupChild, NeverCoversUserSetupsControls) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperBalloonBesideSetup.AtTheSmallScreen";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    Helper* helper = nullptr;
    std::vector<int> pagesSeen;
    const auto atEachPage = [&](frmwho& who) {
        ASSERT_NE(helper, nullptr);
        HelperFigure& figure = *helper->Figure();
        const int page = who.CurrentPage();
        SCOPED_TRACE(page);
        const bool up = QTest::qWaitFor([&] { return figure.BalloonShown(); }, 30000);
        EXPECT_TRUE(up) << "no balloon on page " << page
                        << "; asked: " << figure.RequestLog().join("|").toStdString();
        if (!up) return;
        test::SystemInput::Settle(300);  // the page laid out, the figure stepped aside
        ASSERT_TRUE(figure.BalloonShown());
        pagesSeen.push_back(page);
        // Her window's see-through margin lets clicks pass: what she covers is her outline.
        ExpectBoxClearOf(figure.mask().boundingRect().translated(figure.pos()), who, "figure");
        ExpectBoxClearOf(figure.Balloon().frameGeometry(), who, "balloon");
        const QRect balloon = figure.Balloon().frameGeometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(balloon)) << balloon.x() << "," << balloon.y();
        SaveSetupWithHelper(who, figure, QStringLiteral("setup-balloon-page%1").arg(page));
    };
    test::WholeProgram whole(
        m_data, m_lock,
        [&](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Balloon Test"), 9, {}, atEachPage); },
        nullptr, {}, test::TestMachine{screen});
    helper = whole.program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_FALSE(helper->Missing());
    helper->Figure()->SetVoice(false);
    EXPECT_TRUE(whole.Start());
    EXPECT_EQ(pagesSeen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(HelperBalloonBesideSetup, AtTheSmallScreen) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("HelperBalloonBesideSetupChild.*"), {QSize(1024, 768)});
}

}  // namespace
}  // namespace ovanta
