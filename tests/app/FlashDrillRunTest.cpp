#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QGuiApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "DrillsRun.h"
#include "ExitDriver.h"
#include "ProgramRun.h"
#include "drills/frmflash.h"
#include "engine/StrategyLoader.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "platform/GeneratorFolder.h"
#include "shell/ToolBands.h"
#include "support/SystemInput.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

namespace input = test::SystemInput;
using FlashDrillRun = test::ProgramTest;

// The flash card drill from the table's drills screen; `body` works its window, which is then left
// by its option page's Exit.
void FlashFromTheTable(test::ComposedRun& run, const std::function<void(frmflash&)>& body) {
    bool done = false;
    test::DrillsFromTheTable(run, [&](frmdrills& screen) {
        screen.DialogShown = [&](QDialog& dialog) {
            auto* flash = qobject_cast<frmflash*>(&dialog);
            ASSERT_NE(flash, nullptr);
            body(*flash);
            input::Click(*flash->ExitOptions, flash->ExitOptions->rect().center());
            done = true;
        };
        input::Click(*screen.DrillButtons[0], screen.DrillButtons[0]->rect().center());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return done && QApplication::activeModalWidget() == &screen; }, 60000));
    });
    EXPECT_TRUE(done);
}

// The middle of a bar's handle, where a person takes hold of it.
QPoint HandleOf(QSlider& bar) {
    struct Look : QSlider {
        using QSlider::initStyleOption;
    };
    QStyleOptionSlider option;
    static_cast<const Look&>(bar).initStyleOption(&option);
    return bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar).center();
}

// The Decks bar of the flash drill's option page, moved by the wheel, by the arrow keys and by a
// click on its track, hands the drill the strategy of the deck count it shows after every move,
// and the player's decks follow it.
TEST_F(FlashDrillRun, TheDecksBarReloadsTheStrategyHoweverItMoves) {
    test::DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    const auto strategyFor = [&run](int decks) {
        PlayerRecord player = run.game.Player();
        player.Decks = static_cast<std::int16_t>(decks);
        StrategyState state;
        ReloadStrategy(
            state, player, run.game.Files.IndexMask.Blocks,
            StrategyFolders{run.services.DataFolder, ReadGeneratorFolder(run.services.DataFolder)});
        return state;
    };
    const auto same = [](const StrategyState& a, const StrategyState& b) {
        return a.IndexTables == b.IndexTables && a.InsuranceIndex == b.InsuranceIndex &&
               a.StartCounts == b.StartCounts;
    };
    std::vector<std::string> moved;
    FlashFromTheTable(run, [&](frmflash& flash) {
        QSlider& bar = *flash.Decks;
        ASSERT_EQ(bar.value(), 4);
        const auto judgedByTheBar = [&](const char* way, int before) {
            SCOPED_TRACE(way);
            ASSERT_TRUE(QTest::qWaitFor([&] { return bar.value() != before; }, 5000));
            // Only a move to a deck count with a strategy of its own can show the old one judging.
            ASSERT_FALSE(same(strategyFor(before), strategyFor(bar.value())))
                << before << " and " << bar.value() << " decks play alike";
            EXPECT_TRUE(same(flash.Drill().Setup().Engine.Strategy, strategyFor(bar.value())))
                << "the bar went from " << before << " to " << bar.value()
                << " decks; the strategy judging is not that of " << bar.value();
            EXPECT_EQ(flash.DecksText->text(), QString::number(bar.value()));
            EXPECT_EQ(run.game.Player().Decks, bar.value());
            moved.emplace_back(way);
        };
        int before = bar.value();
        input::Wheel(bar, HandleOf(bar), -1);
        judgedByTheBar("wheel", before);

        // The handle taken without moving gives the bar the keyboard.
        input::Click(bar, HandleOf(bar));
        input::Settle(50);
        ASSERT_TRUE(bar.hasFocus());
        before = bar.value();
        const Qt::Key back = before > 4 ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < 6; ++i) {
            input::TapKey(back);
            input::Settle(20);
        }
        judgedByTheBar("arrow keys", before);

        // A click on the track at the far end from the handle pages the bar over.
        before = bar.value();
        const QPoint handle = HandleOf(bar);
        const QPoint track(handle.x(), handle.y() < bar.height() / 2 ? bar.height() - 4 : 4);
        input::Click(bar, track);
        judgedByTheBar("track", before);
    });
    EXPECT_EQ(moved, (std::vector<std::string>{"wheel", "arrow keys", "track"}));
}

frmflash* Flash() {
    return dynamic_cast<frmflash*>(QApplication::activeModalWidget());
}

frmdrills* DrillsScreen() {
    return dynamic_cast<frmdrills*>(QApplication::activeModalWidget());
}

// The play the drill's strategy wants for the situation on show.
int RightPlay(frmflash& w) {
    FlashEngine engine = w.Drill().Setup().Engine;
    return FlashCorrectPlay(w.Drill().Hand(), 0, AllowedActions(w.Drill().Setup().Options),
                            w.Drill().CountShown(), w.Drill().Setup().DoubleAnyCards, engine);
}

// The visible text of the drill screen that says what the situation on show waits for.
QString WaitingSaid(frmflash& w) {
    for (const QLabel* label : w.findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(QStringLiteral("marked in blue")))
            return label->text();
    return {};
}

// A new player hears the drills screen's and a drill's introductions once each, the drills screen's
// with her on the screen beside it; opening them again says nothing more.
TEST_F(FlashDrillRun, TheDrillScreensIntroduceThemselvesOnce) {
    test::DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    Helper* helper = run.whole.program.TheHelper();
    ASSERT_TRUE(helper != nullptr && !helper->Missing() && helper->Figure() != nullptr);
    helper->Figure()->SetVoice(false);
    const auto spoken = [helper](const char* opening) {
        return helper->Figure()
            ->RequestLog()
            .filter(QStringLiteral("Speak ") + QLatin1String(opening))
            .size();
    };
    const char* const drillsText = "Welcome to the Blackjack testing machine.";
    const char* const flashText = "Flashcard Drills are used to practice playing strategy.";
    const auto& heard = run.game.Player().IntroShown;
    ASSERT_EQ(heard[165], 0);
    ASSERT_EQ(heard[158], 0);
    QRect at, beside;
    test::DrillsFromTheTable(run, [&](frmdrills& screen) {
        input::Settle(100);
        EXPECT_EQ(heard[165], -1);
        EXPECT_EQ(helper->State().State[1], 165);
        EXPECT_TRUE(helper->OnScreen());
        at = helper->Figure()->frameGeometry();
        beside = screen.frameGeometry();
    });
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(at) && !at.intersects(beside))
        << "she stands at " << at.x() << "," << at.y() << " by the drills screen at " << beside.x() << ","
        << beside.y() << " (" << beside.width() << "x" << beside.height() << ")";
    EXPECT_EQ(heard[158], 0);
    // The drill is heard only where she stands whole on the screen beside it; where it leaves her no
    // room (this 800-pixel screen) its words stay unheard and are asked for again at its next opening.
    bool seen = false;
    FlashFromTheTable(run, [&](frmflash&) {
        for (int waited = 0; waited < 10000 && heard[158] != -1; waited += 50) {
            input::Settle(50);
            seen = seen || helper->OnScreen();
        }
        EXPECT_EQ(heard[158], seen ? -1 : 0);
        EXPECT_EQ(helper->State().State[1], 158);
    });
    EXPECT_EQ(spoken(drillsText), 1);
    EXPECT_EQ(spoken(flashText), 1);
    FlashFromTheTable(run, [](frmflash&) {});
    EXPECT_EQ(spoken(drillsText), 1);
    EXPECT_EQ(spoken(flashText), seen ? 1 : 2);
}

// A new player's flash card drill with its own options (Auto, five seconds a situation, "Warn on
// Error") and real waits: the right play clicked and then keyed within the time scores 100 %; a
// situation left past its time counts one miss, lights the right play and waits for it; that play
// clicked, the run goes on, and Stop shows the run's rounds and accuracy.
TEST_F(FlashDrillRun, RightAnswersScoreAndATimedOutSituationCountsOneMiss) {
    test::WholeProgram run(m_data, m_lock,
                           [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Flash Walker")); });
    ASSERT_TRUE(run.Start());
    run.Activate();
    const auto frame = [] { return &Flash()->Drill().Frame(); };
    const auto shown = [frame](int n) {
        return
            [frame, n] { return Flash() != nullptr && frame()->QuestionOpen && frame()->QuestionsPut == n; };
    };
    const auto right = [] { return Flash()->AnswerButtons[static_cast<std::size_t>(RightPlay(*Flash()))]; };
    std::vector<std::string> live;
    int timedOut = -1;
    QString waitingSaid;
    DrillResults results;
    test::ExitDriver driver;
    driver.Await("the drills screen", test::Modal<frmdrills>())
        .Click("Flashcard Drills", [] { return DrillsScreen()->DrillButtons[0]; })
        .Await("the flash card drill", test::Modal<frmflash>())
        .Click("Launch", [] { return Flash()->Launch; })
        .Until("the first situation", shown(1))
        .Click("its right play", right)
        .Until("the second situation, the keyboard at the drill",
               [shown] { return shown(2)() && QGuiApplication::focusWindow() == Flash()->windowHandle(); })
        .Then("its right play keyed", [] { input::Tap(QChar::fromLatin1("HSDPR"[RightPlay(*Flash())])); })
        .Until("the third situation", shown(3))
        .Then("the live accuracy", [&] { live.push_back(Flash()->AccuracyPanel->text().toStdString()); })
        .Until(
            "its time to run out", [frame] { return frame()->DrillErrors == 1; }, 20000)
        .Then("the play lit",
              [&] {
                  timedOut = Flash()->Drill().MarkedButton();
                  EXPECT_EQ(timedOut, RightPlay(*Flash()));
                  EXPECT_TRUE(frame()->QuestionOpen);
                  waitingSaid = WaitingSaid(*Flash());
              })
        .Click("the play lit", right)
        .Until("the fourth situation", shown(4))
        .Then("the live accuracy", [&] { live.push_back(Flash()->AccuracyPanel->text().toStdString()); })
        .Click("Stop", [] { return Flash()->Stop; })
        .Until("the results", [frame] { return !frame()->Running && Flash()->Results->isVisible(); })
        .Then("the run's figures", [&] { results = frame()->Results(); })
        .Click("Exit", [] { return Flash()->ExitDrill; })
        .Click("Exit of the options", [] { return Flash()->ExitOptions; })
        .Await("the drills screen back", test::Modal<frmdrills>())
        .Click("Exit back to Game", []() -> QWidget* { return DrillsScreen()->Exit; });
    driver.Start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("drills"));
    EXPECT_EQ(driver.Fault(), "");
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(live, (std::vector<std::string>{"100%", "67%"}));
    EXPECT_GE(timedOut, 0);
    EXPECT_EQ(waitingSaid, QStringLiteral("Time is up. Click the play marked in blue to go on."))
        << "the drill waits without saying for what";
    EXPECT_EQ(results.Rounds, 3);
    EXPECT_EQ(results.Errors, 1);
    EXPECT_EQ(results.Accuracy, 67);
    EXPECT_GT(results.Rating, 0);
}

using FlashDrillHelperChild = test::ProgramTest;

// Run on a framed 1024x768 screen by FlashDrillHelper below. The drill's option page leaves the
// helper no room beside it: she stands wholly on the screen over none of its buttons, nor over its
// title bar, where a window manager puts the window's own buttons.
TEST_F(FlashDrillHelperChild, ClearOfTheOptionPagesButtonsAndTitleBar) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside FlashDrillHelper.AtAFramedScreen";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    test::DrillsRun run(m_data, m_lock, [&screen](ProgramChoices& choices) {
        test::UseTestScreen(choices.Start, test::TestMachine{screen.size()});
    });
    ASSERT_TRUE(run.StartTable());
    Helper* helper = run.whole.program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_FALSE(helper->Missing());
    helper->Figure()->SetVoice(false);
    bool looked = false;
    FlashFromTheTable(run, [&](frmflash& flash) {
        input::Settle(300);
        // Where a window manager with a title bar put it at 1024x768, after it was shown: too tall
        // a frame to leave her room above or below.
        flash.move(172, 133);
        input::Settle(300);
        looked = true;
        const QRect frame = flash.frameGeometry();
        const QRect inside = flash.geometry();
        ASSERT_GT(inside.top(), frame.top()) << "the window has no frame";
        const QRect titleBar(frame.left(), frame.top(), frame.width(), inside.top() - frame.top());
        const HelperFigure* figure = helper->Figure();
        const QRect at = figure->frameGeometry();
        EXPECT_TRUE(screen.contains(at))
            << "she stands at " << at.x() << "," << at.y() << " (" << at.width() << "x" << at.height() << ")";
        const QRect outline = figure->mask().boundingRect().translated(figure->pos());
        EXPECT_FALSE(outline.intersects(titleBar))
            << "her outline " << outline.x() << "," << outline.y() << " (" << outline.width() << "x"
            << outline.height() << ") covers the title bar " << titleBar.x() << "," << titleBar.y() << " ("
            << titleBar.width() << "x" << titleBar.height() << ")";
        QStringList covered;
        for (const QWidget* w : flash.findChildren<QWidget*>())
            if ((qobject_cast<const QAbstractButton*>(w) != nullptr ||
                 qobject_cast<const QLineEdit*>(w) != nullptr ||
                 qobject_cast<const QAbstractSlider*>(w) != nullptr) &&
                w->isVisible() && outline.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
                covered << w->objectName();
        EXPECT_TRUE(covered.isEmpty()) << "she covers " << covered.join(", ").toStdString();
    });
    EXPECT_TRUE(looked);
}

TEST(FlashDrillHelper, AtAFramedScreen) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("FlashDrillHelperChild.*"), {QSize(1024, 768)}, true);
}

}  // namespace
}  // namespace ovanta
