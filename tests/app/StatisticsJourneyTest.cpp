#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "stats/frmstats.h"

namespace ovanta {
namespace {

class StatisticsJourneyTest : public test::ProgramTest {
  protected:
    // History > Statistics Tables, chosen from the bottom bar's menu with the mouse.
    static void ChooseStatisticsTables(test::Journey& j) {
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("History"), QStringLiteral("Statistics Tables")});
        ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    }
    static int StatsWindows() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<frmstats*>(w) != nullptr && w->isVisible() ? 1 : 0;
        return n;
    }
};

// Statistics Tables holds the table while its window is up: chips carried to the circle stay in
// the rack until the window is closed. A statistics window already open beside the table is only
// brought forward, and the table plays on behind it.
TEST_F(StatisticsJourneyTest, TheTableWaitsBehindTheStatisticsUnlessTheyAreAlreadyOpen) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::LogAllHands, true); }));
    TableModel& t = j.Table();
    Game& game = j.Run().game;

    // A window beside the table that has read its tables.
    QPointer<frmstats> beside = new frmstats(game, j.Run().services, &j.Window());
    beside->setAttribute(Qt::WA_DeleteOnClose, true);
    beside->show();
    ASSERT_TRUE(j.Until([&] { return game.Stats.StatsWindowOpen; }, 30000, "the first read"));
    j.Front();
    ASSERT_TRUE(j.UntilBet());
    ChooseStatisticsTables(j);
    ASSERT_TRUE(j.Until([&] { return QApplication::activeWindow() == beside.data(); }, 20000,
                        "the open window in front"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(StatsWindows(), 1);
    j.Front();
    ASSERT_TRUE(j.StackDeal({10, 6}, 9, 8));
    EXPECT_EQ(j.TakesABetAndDeals(), "") << "the table plays beside the open statistics";
    beside->close();
    ASSERT_TRUE(j.Until([&] { return beside.isNull() && !game.Stats.StatsWindowOpen; }, 20000, "closed"));
    j.Front();

    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();

    // At the next bets the statistics come up over the table.
    ASSERT_TRUE(j.UntilBet());
    const Money bankroll = t.Bankroll;
    Money bankrollBehind;
    bool heldAtOpen = false;
    test::ExitDriver stats;
    stats.Await("the statistics", test::Modal<frmstats>())
        .Until("their first read", [&] { return game.Stats.StatsWindowOpen; })
        .Then("chips carried to the circle behind them",
              [&] {
                  heldAtOpen = !j.Window().StepTimer().isActive();
                  j.Drag(j.RackTop(j.BetStack()), j.Circle());
                  QTest::qWait(500);
                  bankrollBehind = t.Bankroll;
              })
        .Click("Exit", test::ModalControl("cmdcancel"));
    stats.Start();
    ChooseStatisticsTables(j);
    ASSERT_TRUE(j.Until([&] { return stats.Done() || !stats.Fault().empty(); }, 60000, "the statistics"));
    ASSERT_EQ(stats.Fault(), "");
    EXPECT_TRUE(heldAtOpen);
    EXPECT_EQ(bankrollBehind, bankroll) << "the table took chips behind the statistics";
    EXPECT_TRUE(j.Until([] { return StatsWindows() == 0; }, 20000, "the statistics closed"));
    EXPECT_FALSE(game.Stats.StatsWindowOpen);

    // Closed, the table takes the bet and deals.
    j.Front();
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
