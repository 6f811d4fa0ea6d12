// Windows shown over a table whose bets wait for the deal, as a person meets them: the whole
// program with a new player's defaults, input through the window system's queue. Each betting
// phase moves the round on once, so the round's epoch counts the phases opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "ExitDriver.h"
#include "Journey.h"
#include "drills/frmdrills.h"
#include "round/RoundEngine.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/TableDialogs.h"

namespace ovanta {
namespace {

class BettingOnceJourney : public test::ProgramTest {
  protected:
    // Looks at the table every millisecond, inside the program's own waits too: a computer player
    // asked for a bet is noted.
    void WatchComputerBets(test::Journey& j) {
        m_watch = std::make_unique<QTimer>();
        m_watch->setInterval(1);
        QObject::connect(m_watch.get(), &QTimer::timeout, [this, &j] {
            if (j.Table().ComputerBetWait) computerAskedToBet = true;
        });
        m_watch->start();
    }
    // G, and the wait for the user's decision on the round it deals.
    static bool Deals(test::Journey& j) {
        const std::uint32_t epoch = j.Table().RoundEpoch;
        j.Tap('g');
        return j.Until([&] { return j.Table().RoundEpoch != epoch && j.Table().HandInProgress; }, 20000,
                       "the deal") &&
               j.UntilDecision();
    }

    bool computerAskedToBet = false;
    std::unique_ptr<QTimer> m_watch;
};

// The drills entered and left with the user's bet on the circle: the table comes back with one
// betting phase, not one opened behind the drills and another after them; the bet is still there
// and G deals it.
TEST_F(BettingOnceJourney, TheDrillsLeftOpenOneBettingPhaseAndTheBetStays) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    const Money stake = t.Bets(2, t.UserSpots.First);
    const Money money = j.MoneyOfUser();
    const std::uint32_t epoch = t.RoundEpoch;

    test::ExitDriver d;
    d.Await("the drills screen", test::Modal<frmdrills>())
        .Then("a look at the screen", [] { test::SystemInput::Settle(200); })
        .Click("Exit back to Game", [] {
            auto* screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
            return screen ? screen->Exit : nullptr;
        });
    d.Start();
    emit j.Window().Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("drills"));
    ASSERT_EQ(d.Fault(), "");
    ASSERT_TRUE(d.Done());
    j.Front();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    EXPECT_EQ(t.RoundEpoch - epoch, 1u) << "betting phases opened by the drills' visit";
    EXPECT_EQ(t.Bets(2, t.UserSpots.First), stake) << j.State();
    EXPECT_EQ(j.MoneyOfUser(), money);
    EXPECT_EQ(j.TableShowsModel(), "");
    ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
    ASSERT_TRUE(Deals(j)) << j.State();
    EXPECT_EQ(t.Bets(2, t.UserSpots.First), stake);
}

// The limits' or the markers' window opened and left over bets that wait for the deal: no betting
// phase opens over them (no computer player is asked again), the user's bet stays, and G deals it.
struct WaitingRow {
    const char* Name;
    std::function<void(test::Journey&)> Open;
};

TEST_F(BettingOnceJourney, LimitsAndMarkersOverBetsWaitingForTheDealKeepThemAndDeal) {
    const WaitingRow rows[] = {
        {"the limit sign clicked",
         [](test::Journey& j) {
             QWidget& sign = *frmtableProbe::Controls(j.Window()).cmdlimit;
             test::SystemInput::Click(sign, sign.rect().center());
         }},
        {"the Change Limits key", [](test::Journey& j) { j.Tap('l'); }},
        {"Markers from the menu",
         [](test::Journey& j) {
             emit j.Window().Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("markers"));
         }},
    };
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    for (const WaitingRow& row : rows) {
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(j.UntilBet()) << j.State();
        if (t.Bets(2, t.UserSpots.First) == Money()) {
            ASSERT_TRUE(j.BetByMouse()) << j.State();
        }
        const Money stake = t.Bets(2, t.UserSpots.First);
        const Money money = j.MoneyOfUser();
        const std::uint32_t epoch = t.RoundEpoch;
        const int deals = j.Run().program.Round().Engine().DealsRun();

        test::ExitDriver d;
        d.Await("the window", []() -> QWidget* {
             QWidget* w = QApplication::activeModalWidget();
             return qobject_cast<frmlimits*>(w) != nullptr || qobject_cast<frmmarkers*>(w) != nullptr
                        ? w
                        : nullptr;
         }).Key("Esc", Qt::Key_Escape);
        d.Start();
        computerAskedToBet = false;
        WatchComputerBets(j);
        row.Open(j);
        ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 30000, row.Name));
        ASSERT_EQ(d.Fault(), "");
        j.Front();
        j.Settle(500);
        m_watch->stop();
        EXPECT_EQ(t.RoundEpoch, epoch) << "a betting phase opened over the bets";
        EXPECT_FALSE(computerAskedToBet) << "the computer players were asked for their bets again";
        EXPECT_EQ(t.Bets(2, t.UserSpots.First), stake) << j.State();
        EXPECT_EQ(j.MoneyOfUser(), money);
        EXPECT_EQ(j.TableShowsModel(), "");
        ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
        ASSERT_TRUE(Deals(j)) << j.State();
        EXPECT_EQ(j.Run().program.Round().Engine().DealsRun(), deals + 1);
        EXPECT_EQ(t.Bets(2, t.UserSpots.First), stake);
        j.Tap('s');
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    }
}

}  // namespace
}  // namespace ovanta
