/*
 * Drives the betting hub window through its controls and checks the player record, the saves and
 * the messages that result. The fixture's bench holds the player and counts saves; Host swaps in a
 * strategy load that counts calls and can refuse, and Recorder stands in for the configurator.
 * Attaching runs from the click through the configurator's answer to the load, whose result
 * decides whether the new strategy is kept or the old one put back. The last test takes the same
 * path through the registered tool and a saved player.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include "ConfiguratorAnswers.h"
#include "base/ImmediateWaits.h"
#include "betting/BetStrategyFiles.h"
#include "betting/BettingBench.h"
#include "betting/FRMSIMBET.h"
#include "betting/RegisterBettingTools.h"
#include "betting/frmBetNew.h"
#include "betting/frmMultB.h"
#include "engine/BetStrategyLoad.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::AttachInConfigurator;
using test::Child;
using test::Click;

// A hub over the bench, whose strategy loads count and can be refused.
class BetHubTest : public ::testing::Test {
  protected:
    BetHubTest() {
        bench.Player.BetStrategyNumber = 30000;
        bench.Player.BetStrategyName.Assign("1-6 Spread");
    }
    // The lambda keeps this, so the fixture must outlive the hub; the hubs are locals of the test
    // bodies, which end first.
    BettingHost Host() {
        BettingHost host = bench.Host();
        host.LoadBetStrategy = [this] {
            ++loads;
            // Refusing returns before LoadBetStrategy runs, so the plan stays as it was.
            if (refuse) return BetLoadResult{BetLoadStatus::TooManySpots, "Too many spots.", {}};
            BetStrategyContext context;
            context.DataFolder = bench.Data.Path();
            return LoadBetStrategy(plan, bench.Player, context);
        };
        return host;
    }
    // A configurator that records what it was asked and answers `answer`.
    std::function<BetConfiguratorOutcome(const BetConfiguratorRequest&)> Recorder(
        BetConfiguratorOutcome answer = {}) {
        // The answer is copied into the function, while the requests go to the fixture, where a
        // test can read them after the click.
        return [this, answer](const BetConfiguratorRequest& request) {
            requests.push_back(request);
            return answer;
        };
    }

    test::BettingBench bench;
    BetPlan plan;
    int loads = 0;
    bool refuse = false;
    std::vector<BetConfiguratorRequest> requests;
};

TEST_F(BetHubTest, ShowsThePlayersSettingsAndWritesThemBackOnTheCloseBox) {
    bench.Player.BetUnit = 25;
    // One nonzero rank tag is enough for the side count label to read as active.
    bench.Player.BetSideCountTags[1] = 10;
    SetOption(bench.Player, Opt::AllowBetCorrection, true);
    frmBetNew hub(Host());
    hub.show();
    EXPECT_EQ(hub.windowTitle(), "Casino Ovanta Betting Strategies");
    EXPECT_EQ(Child<QLabel>(hub, "pnlSCB")->text(), "Betting SC active");
    EXPECT_EQ(Child<QSpinBox>(hub, "sp(5)")->value(), 25);
    EXPECT_TRUE(Child<QCheckBox>(hub, "optx(7)")->isChecked());
    EXPECT_EQ(bench.Introduced, std::vector<int>{151});
    test::SaveScreenshot(hub, QStringLiteral("betting/hub"));

    Child<QSpinBox>(hub, "sp(5)")->setValue(40);
    Child<QCheckBox>(hub, "optx(6)")->setChecked(true);
    Child<QCheckBox>(hub, "optx(0)")->setChecked(true);
    Child<QLabel>(hub, "pnlbbbased")->setText(QString(45, 'n'));
    // Taken right before closing, so that the check below counts only the save made by the close.
    const int saves = bench.PlayerSaves;
    hub.close();
    EXPECT_EQ(bench.Player.BetUnit, 40);
    // The record stores the ticked box as -1.
    EXPECT_EQ(bench.Player.ForceShuffleOnRaise, -1);
    EXPECT_TRUE(GetOption(bench.Player, Opt::WarningOnBettingError));
    // The stored name ends after 40 characters, so the label's 45 are cut.
    EXPECT_EQ(bench.Player.BetStrategyName.Raw(), std::string(40, 'n'));
    EXPECT_EQ(bench.PlayerSaves, saves + 1);
}

TEST_F(BetHubTest, ClearWritesZerosAtOnce) {
    bench.Player.BetSideCountTags = {0, 0, 5, 0, 0, 0, 0, 0, 0, 0, -5};
    frmBetNew hub(Host());
    hub.show();
    Click(hub, "cmdClear(2)");
    EXPECT_EQ(Child<QLabel>(hub, "pnlSCB")->text(), "");
    EXPECT_EQ(bench.Player.BetSideCountTags, (std::array<std::int16_t, 11>{}));
    // The tags and the save are checked while the hub is still open, so neither waits for the
    // close box.
    EXPECT_EQ(bench.PlayerSaves, 1);
}

TEST_F(BetHubTest, ModifyAndDisplayOfTheSimpleAndIncludedStrategies) {
    bench.Player.BetStrategyNumber = 0;
    frmBetNew hub(Host());
    hub.ShowConfigurator = Recorder();
    hub.show();
    Click(hub, "Command3D3(0)");
    EXPECT_EQ(bench.Last(),
              "You are currently using a simple strategy. You need to attach one of the complex "
              "strategies.");
    Click(hub, "Command3D3(1)");
    EXPECT_EQ(bench.Shown().size(), 2U);
    EXPECT_TRUE(requests.empty());

    // The number changes while the hub is open, so the buttons must look at the player on each
    // click, not at a copy taken on opening.
    bench.Player.BetStrategyNumber = 30003;
    Click(hub, "Command3D3(0)");
    EXPECT_TRUE(bench.Last().startsWith("You cannot modify one of the included strategies"));
    EXPECT_TRUE(requests.empty());
    Click(hub, "Command3D3(1)");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_TRUE(requests[0].DisplayOnly);
    EXPECT_TRUE(requests[0].OpenCurrentStrategy);
    EXPECT_EQ(requests[0].ChosenStrategyNumber, 30003);
    EXPECT_EQ(loads, 0);  // a display reloads nothing

    Click(hub, "Command3D3(0)");  // still refused
    EXPECT_EQ(requests.size(), 1U);
}

TEST_F(BetHubTest, ACancelledAttachStillReloadsAndSaves) {
    frmBetNew hub(Host());
    hub.show();
    // An empty answer means cancel. It is set up before the click because the checks right after
    // the click already see the result.
    AttachInConfigurator({});
    Click(hub, "SSAttBet");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(bench.PlayerSaves, 1);
    EXPECT_EQ(bench.Player.BetStrategyNumber, 30000);
    EXPECT_EQ(hub.PrimaryName(), "1-6 Spread");
}

TEST_F(BetHubTest, ARefusedLoadPutsTheOldStrategyBack) {
    frmBetNew hub(Host());
    hub.show();
    // The load fails after 30002 has been picked, so both the number and the shown name have to
    // return to the old strategy.
    refuse = true;
    AttachInConfigurator(QStringLiteral("30002"));
    Click(hub, "SSAttBet");
    EXPECT_EQ(bench.Last(), "Too many spots.");
    EXPECT_EQ(bench.Player.BetStrategyNumber, 30000);
    EXPECT_EQ(hub.PrimaryName(), "1-6 Spread");

    // The same choice goes through once loads are accepted, so the refusal leaves nothing behind
    // that blocks it.
    refuse = false;
    AttachInConfigurator(QStringLiteral("30002"));
    Click(hub, "SSAttBet");
    EXPECT_EQ(bench.Player.BetStrategyNumber, 30002);
    EXPECT_EQ(hub.PrimaryName(), "Two Hands");
}

// The table's tool: the hub attaches "1-6 Spread" through the configurator, and the table's
// caption names it once the hub has closed.
TEST(BettingHubTool, AttachesThroughTheConfiguratorAndTheCaptionFollows) {
    test::BettingBench bench;
    Game game;
    Services services(
        game, {bench.Data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
               std::make_unique<ImmediateWaits>()});
    services.Messages.InstallTestAnswers();
    ASSERT_TRUE(services.Players.Open(bench.Data / "names.dat").Ok);
    game.Player().PlayerName.Assign("Tester");
    game.Player().TransitionsOff = -1;
    // Starting from another strategy makes sure that the later 30000 comes from the attach.
    game.Player().BetStrategyNumber = 30004;
    game.Player().BetStrategyName.Assign("Depth Charging");
    ASSERT_TRUE(services.Players.AppendPlayer(game.Player(), game.Start.PlayerNumber).Ok);
    RegisterBettingTools(services.Tools);

    QWidget table;
    // Queued before Open, which blocks while the hub is shown; the hub's event loop then runs this
    // and finds it as the active modal widget.
    QTimer::singleShot(0, [] {
        auto* hub = qobject_cast<frmBetNew*>(QApplication::activeModalWidget());
        ASSERT_NE(hub, nullptr);
        AttachInConfigurator(QStringLiteral("30000"));
        Click(*hub, "SSAttBet");
        EXPECT_EQ(hub->PrimaryName(), "1-6 Spread");
        // This is the last click on the hub, after which Open returns and the caption can be
        // checked.
        Click(*hub, "cmdInit");
    });
    ASSERT_TRUE(services.Tools.Open(QStringLiteral("betting strategies (complex)"), {table, game, services}));
    EXPECT_EQ(game.Player().BetStrategyNumber, 30000);
    EXPECT_TRUE(table.windowTitle().endsWith("Betting Strategy: 1-6 Spread"))
        << table.windowTitle().toStdString();
    PlayerRecord saved;
    // Reading back through the player store checks the saved record and not the game's own copy.
    ASSERT_TRUE(services.Players.ReadPlayer(game.Start.PlayerNumber, saved).Ok);
    EXPECT_EQ(saved.BetStrategyNumber, 30000);
    EXPECT_EQ(saved.BetStrategyName.Trimmed(), "1-6 Spread");
}

}  // namespace
}  // namespace ovanta
