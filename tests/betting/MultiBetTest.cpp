/*
 * Works the multi-strategy dialog through its own widgets, alone and from the hub, and follows a
 * set of strategies from the rows on screen to the saved file and the loaded plan. The dialogs get
 * a host built on the bench, whose player, header and data folder they share with the checks, and
 * whose load callback fills the fixture's plan. The answer of the configurator is arranged before
 * each click that opens it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include "ConfiguratorAnswers.h"
#include "betting/BetStrategyFiles.h"
#include "betting/BettingBench.h"
#include "betting/FRMSIMBET.h"
#include "betting/frmBetNew.h"
#include "betting/frmMultB.h"
#include "engine/BetStrategyLoad.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::AttachInConfigurator;
using test::Child;
using test::Click;

QString Text(QWidget& window, const char* name) {
    return Child<QLabel>(window, name)->text();
}

// Holds the state that the dialogs change and the tests inspect. The host's callback captures the
// fixture, so dialogs built from it must not outlive the test.
class MultiBetTest : public ::testing::Test {
  protected:
    // The player starts with a strategy that no test attaches to a row, so a change of the
    // player's number too early would be noticed.
    MultiBetTest() {
        bench.Player.BetStrategyNumber = 30004;
        bench.Player.BetStrategyName.Assign("Depth Charging");
    }
    BettingHost Host() {
        BettingHost host = bench.Host();
        // Loads from the bench folder into the plan, and counts the calls so that tests can tell
        // that a save led to exactly one load.
        host.LoadBetStrategy = [this] {
            ++loads;
            BetStrategyContext context;
            context.DataFolder = bench.Data.Path();
            return LoadBetStrategy(plan, bench.Player, context);
        };
        return host;
    }
    BetStrategyRecord Read(int number) {
        BetStrategyRecord r;
        std::string error;
        // A fatal assertion is only allowed in a function returning void, so a failed read is
        // reported here and the test goes on with the record as it is.
        EXPECT_TRUE(ReadBetStrategyFile(BetStrategyPath(bench.Data.Path(), number), r, error)) << error;
        return r;
    }

    test::BettingBench bench;
    BetPlan plan;
    int loads = 0;
};

// Two included strategies assembled from the hub; the table plays the first from card 1 and the
// second from card 100.
TEST_F(MultiBetTest, ASetAssembledFromTheHubIsAttachedAndPlayed) {
    frmBetNew hub(Host());
    hub.move(100, 80);
    hub.show();
    // The click on cmdMultB below stays inside the modal dialog until it closes. The steps are
    // therefore queued first, and run from the dialog's own event loop.
    QTimer::singleShot(0, [this, &hub] {
        auto* dialog = qobject_cast<frmMultB*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Casino Ovanta Multi-Strategy Facility");
        // The dialog opens 28 pixels right of and below the hub: a hub at (100, 80) puts it at
        // (128, 108).
        EXPECT_EQ(dialog->pos(), hub.pos() + QPoint(28, 28));
        EXPECT_EQ(dialog->MultiNumber(), 100);
        // The start card of the second row stays locked until a strategy is attached to that row.
        EXPECT_FALSE(Child<QSpinBox>(*dialog, "sp99(1)")->isEnabled());
        AttachInConfigurator(QStringLiteral("30000"));
        Click(*dialog, "cmdAtt(0)");
        AttachInConfigurator(QStringLiteral("30002"));
        Click(*dialog, "cmdAtt(1)");
        EXPECT_EQ(Text(*dialog, "SSName(1)"), "Two Hands");
        EXPECT_EQ(Text(*dialog, "SSHands(6)"), "2");
        EXPECT_TRUE(Child<QSpinBox>(*dialog, "sp99(1)")->isEnabled());
        Child<QSpinBox>(*dialog, "sp99(1)")->setValue(100);
        // The player keeps its strategy while rows are attached.
        EXPECT_EQ(bench.Player.BetStrategyNumber, 30004);
        // Saving without a name is refused with a message and leaves the dialog open, so the same
        // button can be clicked again once a name is there.
        Click(*dialog, "cmdSave(1)");
        EXPECT_EQ(bench.Last(), "You must supply a strategy name.");
        Child<QLineEdit>(*dialog, "pnlbbname")->setText(QStringLiteral("Spread then two"));
        test::SaveScreenshot(*dialog, QStringLiteral("betting/multi-betting"));
        Click(*dialog, "cmdSave(1)");
    });
    // Returns only after the queued steps have saved and closed the dialog, so the checks below
    // see the final state.
    Click(hub, "cmdMultB");

    EXPECT_EQ(bench.Header.LastBetStrategyNumber, 100);
    EXPECT_EQ(bench.Player.BetStrategyNumber, 100);
    EXPECT_EQ(hub.PrimaryName(), "Spread then two");
    const BetStrategyRecord set = Read(100);
    EXPECT_EQ(set.MultiStrategySet, -1);
    EXPECT_EQ(set.SubStrategyNumbers[0], 30000);
    EXPECT_EQ(set.SubStrategyNumbers[1], 30002);
    EXPECT_EQ(set.SubStartCards[1], 100);
    // 9999 closes the list of start cards: the set has two rows, and the third entry lies beyond
    // them.
    EXPECT_EQ(set.SubStartCards[2], 9999);
    EXPECT_EQ(set.SpotsNeeded, 2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(plan.BetMultiActive, -1);
    // The plan maps a card position to the index of the row in force. The second row starts at
    // card 100, so 99 still gives row 0, while 100 itself and later positions such as 415 give row
    // 1.
    EXPECT_EQ(plan.BetSubByCard[99], 0);
    EXPECT_EQ(plan.BetSubByCard[100], 1);
    EXPECT_EQ(plan.BetSubByCard[415], 1);
}

TEST_F(MultiBetTest, CancelsKeepRowsAndNumbersStayUsed) {
    {
        frmMultB dialog(Host(), false, 0, {});
        dialog.show();
        AttachInConfigurator(QStringLiteral("30000"));
        Click(dialog, "cmdAtt(0)");
        // An empty answer stands for leaving the configurator without attaching. The second row
        // must stay empty and locked, and the first must keep what it had.
        AttachInConfigurator({});
        Click(dialog, "cmdAtt(1)");
        EXPECT_EQ(Text(dialog, "SSName(1)"), "");
        EXPECT_FALSE(Child<QSpinBox>(dialog, "sp99(1)")->isEnabled());
        EXPECT_EQ(Text(dialog, "SSName(0)"), "1-6 Spread");
        EXPECT_EQ(bench.Player.BetStrategyNumber, 30004);
        Click(dialog, "cmdExit(0)");
        EXPECT_EQ(dialog.ChosenStrategyNumber(), 0);
    }
    {
        frmMultB dialog(Host(), false, 0, {});
        // The dialog before this one took number 100 and saved nothing, yet the number is not
        // handed out again.
        EXPECT_EQ(dialog.MultiNumber(), 101);
        dialog.show();
        dialog.close();  // the close box saves nothing either
        EXPECT_EQ(dialog.ChosenStrategyNumber(), 0);
    }
    // One header write for each of the two dialogs: the number is recorded although no set is
    // saved, which is what keeps it used while no file appears.
    EXPECT_EQ(bench.HeaderWrites, 2);
    EXPECT_FALSE(std::filesystem::exists(bench.Data / "dazazu100.ov"));
}

TEST_F(MultiBetTest, ANewNumberSkipsAnExistingFile) {
    // The content of the file does not matter here, only that its number is occupied. The header
    // knows nothing of it, so the dialog has to look at the folder as well.
    BetStrategyRecord user = Read(30000);
    std::string error;
    ASSERT_TRUE(WriteBetStrategyFile(bench.Data / "dazazu100.ov", user, error));
    frmMultB dialog(Host(), false, 0, {});
    EXPECT_EQ(dialog.MultiNumber(), 101);
}

TEST_F(MultiBetTest, ModifyOnAnIncludedRowOnlyDisplaysIt) {
    BetStrategyRecord set;
    set.MultiStrategySet = -1;
    set.BetName.Assign("Mine");
    set.SubStrategyNumbers = {30001, 30002};
    // The first row plays from card 1 and the second from card 200; 9999 ends the list.
    set.SubStartCards = {1, 200, 9999};
    std::vector<BetConfiguratorRequest> requests;
    frmMultB dialog(Host(), true, 120, set);
    // Takes the place of the real configurator: it notes the request and returns an empty outcome,
    // so no modal window opens.
    dialog.ShowConfigurator = [&requests](const BetConfiguratorRequest& request) {
        requests.push_back(request);
        return BetConfiguratorOutcome{};
    };
    dialog.show();
    EXPECT_EQ(Text(dialog, "SSName(0)"), "1-6 Spread Heavy Cover");
    EXPECT_EQ(Child<QSpinBox>(dialog, "sp99(1)")->value(), 200);
    EXPECT_EQ(Child<QLineEdit>(dialog, "pnlbbname")->text(), "Mine");
    Click(dialog, "SSMod(0)");
    EXPECT_EQ(bench.Last(),
              "You cannot modify one of the included strategies as they are included primarily as "
              "examples. Click OK to display it.");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_TRUE(requests[0].DisplayOnly);
    EXPECT_EQ(requests[0].ChosenStrategyNumber, 30001);
    Click(dialog, "SSMod(2)");  // an empty row opens nothing
    EXPECT_EQ(requests.size(), 1U);
}

// Modify Current Strategy on a set: the set opens in multi-betting, its save is loaded at once.
TEST_F(MultiBetTest, TheHubOpensTheAttachedSet) {
    // A complete record is read first and then turned into a set, so the fields not named below
    // keep usable values.
    BetStrategyRecord set = Read(30000);
    set.MultiStrategySet = -1;
    set.BetName.Assign("Mine");
    set.SubStrategyNumbers = {30000, 30003};
    set.SubStartCards = {1, 60, 9999};
    std::string error;
    ASSERT_TRUE(WriteBetStrategyFile(bench.Data / "dazazu120.ov", set, error));
    bench.Player.BetStrategyNumber = 120;
    frmBetNew hub(Host());
    int shown = 0;
    // The hub hands over the dialog instead of running it modally, so the steps can be done right
    // here without a timer.
    hub.ShowMultiBetting = [&shown](frmMultB& dialog) {
        ++shown;
        EXPECT_EQ(dialog.MultiNumber(), 120);
        EXPECT_EQ(dialog.Rows().Rows[1].Strategy, 30003);
        dialog.show();
        Child<QSpinBox>(dialog, "sp99(1)")->setValue(80);
        Click(dialog, "cmdSave(1)");
    };
    hub.show();
    Click(hub, "Command3D3(1)");
    EXPECT_EQ(shown, 1);
    // The set is written back under its own number, with the start card moved from 60 to 80.
    EXPECT_EQ(Read(120).SubStartCards[1], 80);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(plan.BetSubByCard[80], 1);
    EXPECT_EQ(bench.Header.LastBetStrategyNumber, 0);  // no new number for an existing set
}

}  // namespace
}  // namespace ovanta
