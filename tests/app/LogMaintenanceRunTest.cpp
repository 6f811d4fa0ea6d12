#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "ProgramRun.h"
#include "base/Format.h"
#include "base/ImmediateWaits.h"
#include "charts/frmgraphs.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/HandMoney.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "stats/LogTree.h"
#include "stats/frmNewTrip.h"
#include "stats/frmlogs.h"
#include "support/SystemInput.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

std::string Dollars(Money amount) {
    return FormatNumber(amount, "0.00");
}

void LogAllHands(PlayerRecord& p) {
    SetOption(p, Opt::LogAllHands, true);
}

// 18 against the dealer's 17, stood by key: a won hand in the session's rows.
void WinAHand(Journey& j) {
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.StackDeal({10, 8}, 10, 7));
    j.Watch();
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    ASSERT_TRUE(j.Do(TableAction::Stand, InputWay::Key));
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
}

// The table's menu by its bar button, then `path` in it, with the steps of the window it opens.
void FromTheMenu(Journey& j, const QStringList& path, ExitDriver& steps) {
    steps.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(), path);
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(j.Until([&] { return steps.Done() || !steps.Fault().empty(); }, 60000, "the window's steps"));
    ASSERT_EQ(steps.Fault(), "");
}

frmlogs* Logs() {
    return qobject_cast<frmlogs*>(QApplication::activeModalWidget());
}

// Log Maintenance from the menu: `choose` selects what to delete (nothing: Delete All), its
// question answered Yes, then its close box.
void DeleteLogs(Journey& j, const std::function<void(frmlogs&)>& choose) {
    ExitDriver d;
    d.Await("Log Maintenance", test::Modal<frmlogs>());
    if (choose) d.Then("select", [choose] { choose(*Logs()); });
    d.Then("answer Yes", [&j] { j.Run().services.Messages.SetNextAnswer(MessageBox::Answer::Yes); })
        .Click("Delete",
               [all = !choose] {
                   return Logs()->findChild<QPushButton*>(all ? QStringLiteral("cmddeleteall")
                                                              : QStringLiteral("cmddelete"));
               })
        .Until("the rows deleted", [] { return Logs() != nullptr && Logs()->LogsDeleted(); })
        .CloseBox();
    FromTheMenu(j, {QStringLiteral("History"), QStringLiteral("Maintain Logs")}, d);
}

class LogMaintenanceRun : public test::ProgramTest {
  protected:
    // The table closed by its close box, and the program started again for the same player.
    void CloseAndStartAgain(Journey& j) {
        test::SystemInput::CloseRequest(j.Window());
        ASSERT_TRUE(j.Until([&] { return j.Table().TableClosed && !j.Window().isVisible(); }, 5000,
                            "the table closed"));
    }
    std::unique_ptr<test::WholeProgram> StartAgain() {
        auto again = std::make_unique<test::WholeProgram>(
            m_data, m_lock, [](frmwho& who) { test::Click(who, "cmdPlay"); },
            std::make_unique<ImmediateWaits>());
        EXPECT_TRUE(again->Start());
        again->Activate();
        return again;
    }
};

// What the tree shows: the key of its current node ("" for none) and the keys of the nodes open.
struct TreeView {
    std::string Current;
    std::vector<std::string> Open;
};

TreeView Shown(frmlogs& logs) {
    const auto key = [](const QTreeWidgetItem* item) {
        return item->data(0, Qt::UserRole + 1).toString().toStdString();
    };
    TreeView seen;
    auto* tree = logs.findChild<QTreeWidget*>(QStringLiteral("SST4"));
    if (tree->currentItem() != nullptr) seen.Current = key(tree->currentItem());
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        if ((*it)->isExpanded()) seen.Open.push_back(key(*it));
    return seen;
}

bool ToldLost(const test::WholeProgram& run) {
    const auto& shown = run.services.Messages.ShownBoxes();
    return std::any_of(shown.begin(), shown.end(), [](const MessageBox::Shown& box) {
        return box.text.contains(QStringLiteral("lost or replaced"));
    });
}

// Every log deleted after a won hand: the money starts afresh with no row of the player left. The
// next start opens with that money and tells of no lost Log: the player deleted it.
TEST_F(LogMaintenanceRun, AllLogsDeletedOpenWithTheMoneyShownAndNoLostLog) {
    Money shown;
    {
        Journey j(m_data, m_lock, TableFamily::DealerAtTop);
        ASSERT_TRUE(j.Start(LogAllHands));
        WinAHand(j);
        if (HasFatalFailure()) return;
        ASSERT_NE(j.MoneyOfUser(), j.Player().StartingMoney);
        DeleteLogs(j, {});
        if (HasFatalFailure()) return;
        ASSERT_TRUE(j.UntilBet()) << j.State();
        shown = j.MoneyOfUser();
        EXPECT_EQ(shown, j.Player().StartingMoney);
        CloseAndStartAgain(j);
        if (HasFatalFailure()) return;
    }
    const auto again = StartAgain();
    EXPECT_EQ(Dollars(UserMoney(again->game.Table)), Dollars(shown));
    EXPECT_FALSE(ToldLost(*again)) << "a Log the player deleted was told lost";
}

// A won hand, a new session with another, then that session deleted: the money starts afresh while
// the older session's won hand stays the player's last row. The next start opens with the money
// the table showed, not with that row's.
TEST_F(LogMaintenanceRun, TheCurrentSessionDeletedOpensWithTheMoneyShownNotTheOlderSessions) {
    Money shown;
    {
        Journey j(m_data, m_lock, TableFamily::DealerAtTop);
        ASSERT_TRUE(j.Start(LogAllHands));
        WinAHand(j);
        if (HasFatalFailure()) return;
        ExitDriver session;
        session.Await("New Trip/Session", test::Modal<frmNewTrip>()).Click("Start a New Session", [] {
            return QApplication::activeModalWidget()->findChild<QPushButton*>(QStringLiteral("cmdNew1"));
        });
        FromTheMenu(j, {QStringLiteral("File"), QStringLiteral("New Session")}, session);
        if (HasFatalFailure()) return;
        WinAHand(j);
        if (HasFatalFailure()) return;
        const PlayerRecord& p = j.Player();
        const LogTreeKey current =
            LogTreeKey::ForSession(j.Run().game.PlayerNumber(), p.TripNumber, p.SessionCounter);
        DeleteLogs(j, [current](frmlogs& logs) {
            const auto& nodes = logs.Tree().Nodes;
            ASSERT_TRUE(std::any_of(nodes.begin(), nodes.end(),
                                    [&](const LogTreeNode& node) { return node.Key == current; }));
            logs.Select({current});
        });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(j.UntilBet()) << j.State();
        shown = j.MoneyOfUser();
        EXPECT_EQ(shown, j.Player().StartingMoney);
        CloseAndStartAgain(j);
        if (HasFatalFailure()) return;
    }
    const auto again = StartAgain();
    EXPECT_EQ(Dollars(UserMoney(again->game.Table)), Dollars(shown));
    EXPECT_FALSE(ToldLost(*again)) << "a Log the player deleted was told lost";
}

// The current session deleted: the new one has no counted hand and so no node, and nothing is
// current; after Delete and after the charts the tree shows the root open and the user closed.
// Once the new session has a hand, Log Maintenance opens at it, its user and trip open.
TEST_F(LogMaintenanceRun, ANewSessionWithoutHandsHasNoNodeUntilItsFirstHand) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start(LogAllHands));
    WinAHand(j);
    if (HasFatalFailure()) return;
    const auto currentKey = [&j] {
        const PlayerRecord& p = j.Player();
        return LogTreeKey::ForSession(j.Run().game.PlayerNumber(), p.TripNumber, p.SessionCounter);
    };
    const LogTreeKey deleted = currentKey();
    TreeView opened, afterDelete, afterGraphs, next;
    ExitDriver d;
    d.Await("Log Maintenance", test::Modal<frmlogs>())
        .Then("select the current session",
              [&] {
                  opened = Shown(*Logs());
                  Logs()->Select({deleted});
              })
        .Then("answer Yes", [&j] { j.Run().services.Messages.SetNextAnswer(MessageBox::Answer::Yes); })
        .Click("Delete", [] { return Logs()->findChild<QPushButton*>(QStringLiteral("cmddelete")); })
        .Until("the rows deleted", [] { return Logs() != nullptr && Logs()->LogsDeleted(); })
        .Then("select the user",
              [&] {
                  afterDelete = Shown(*Logs());
                  Logs()->Select({LogTreeKey::ForUser(deleted.User)});
              })
        .Click("Graphs", [] { return Logs()->findChild<QPushButton*>(QStringLiteral("cmdgraphit")); })
        .Await("the charts", test::Modal<frmgraphs>())
        .Key("Esc", Qt::Key_Escape)
        .Await("Log Maintenance back", test::Modal<frmlogs>())
        .Then("look", [&] { afterGraphs = Shown(*Logs()); })
        .CloseBox();
    FromTheMenu(j, {QStringLiteral("History"), QStringLiteral("Maintain Logs")}, d);
    if (HasFatalFailure()) return;
    const LogTreeKey user = LogTreeKey::ForUser(deleted.User);
    const std::vector<std::string> userOpen{"Logs", KeyName(user),
                                            KeyName(LogTreeKey::ForTrip(deleted.User, deleted.Trip))};
    EXPECT_EQ(opened.Current, KeyName(deleted));
    EXPECT_EQ(opened.Open, userOpen);
    EXPECT_FALSE(currentKey() == deleted) << "no new session started";
    for (const TreeView* seen : {&afterDelete, &afterGraphs}) {
        EXPECT_EQ(seen->Current, "");
        EXPECT_EQ(seen->Open, std::vector<std::string>{"Logs"});
    }

    WinAHand(j);
    if (HasFatalFailure()) return;
    ExitDriver again;
    again.Await("Log Maintenance", test::Modal<frmlogs>())
        .Then("look", [&] { next = Shown(*Logs()); })
        .CloseBox();
    FromTheMenu(j, {QStringLiteral("History"), QStringLiteral("Maintain Logs")}, again);
    if (HasFatalFailure()) return;
    EXPECT_EQ(next.Current, KeyName(currentKey()));
    EXPECT_EQ(next.Open, userOpen);
    ASSERT_TRUE(j.UntilBet()) << j.State();
}

}  // namespace
}  // namespace ovanta
