/*
 * Runs the limits, markers and keyboard tools through the real table window: a tool signal from
 * frmtable reaches the registered handler, which opens a modal dialog and writes its outcome to
 * the game. A counting round stands in for play, so the tests can tell whether a dialog led to a
 * new betting phase. Since a modal dialog holds up the trigger, the action on it is scheduled
 * beforehand with OnDialog. A separate test starts a small script to see which folder and
 * arguments a relaunch hands over.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>

#include "base/ImmediateWaits.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"
#include "table_input/TableDialogTools.h"

namespace ovanta {
namespace {

// The round the dialogs act on: only the betting phases they open are counted.
class CountingDialogRound : public TableDialogRound {
  public:
    int BettingPhases = 0;
    bool TableReady() const override { return true; }
    void ResumeBetting() override { ++BettingPhases; }
    void ResumeStepTimer() override {}
    void ClickGo() override {}
    void EndTournamentMode() override {}
    void ResumeOrdinaryPlay() override {}
    void CloseChipStandings() override {}
};

// The table with the dialog tools registered, in ordinary play between hands.
class TableDialogToolsTest : public ::testing::Test {
  protected:
    // Sounds are recorded and waits return at once, and the data folder is a temporary one.
    TableDialogToolsTest()
        : services(game,
                   {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                    std::make_unique<ImmediateWaits>()}) {
        services.Messages.InstallTestAnswers();
        hooks = RegisterTableDialogTools(services.Tools, round);
        ConnectTableTools(table, game, services);
        PlayerRecord& p = game.Player();
        p.TournamentMode = 2;
        // Four usable pairs would hide the empty case, so pair 2 is left at zero; pair 1 is 25 to
        // 1000.
        p.TableLimits = {5, 500, 25, 1000, 0, 0, 100, 5000, 0, 0, 0, 0};
        p.StartingMoney = Money::FromWhole(1000);
    }
    void Trigger(const QString& tool) { emit table.Tools().ToolTriggered(QStringLiteral("Controls"), tool); }
    // Runs `act` on the modal dialog the next trigger opens.
    template <typename Dialog>
    void OnDialog(std::function<void(Dialog&)> act) {
        // Must be queued before Trigger, which does not return until the dialog closes; the zero
        // timer then fires inside the dialog's own event loop. The action is copied because
        // OnDialog has returned by that time.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // Closes a dialog the action left open, otherwise the trigger would wait forever.
            if (dialog->isVisible()) dialog->reject();
        });
    }

    // The order of these members matters: services is built from data and game, and bettingPhases
    // refers into round, so each must come after what it uses.
    testing::TempFolder data;
    Game game;
    Services services;
    frmtable table;
    CountingDialogRound round;
    std::shared_ptr<TableDialogHooks> hooks;
    int& bettingPhases = round.BettingPhases;
};

TEST_F(TableDialogToolsTest, LimitsPickAPresetAndStartABettingPhase) {
    OnDialog<frmlimits>([](frmlimits& d) { d.ClickPreset(1); });
    Trigger(QStringLiteral("limits"));
    // Choice 1 reads slots 2 and 3, which gives the 25 and 1000 checked next.
    EXPECT_EQ(game.Player().LimitChoice, 1);
    EXPECT_EQ(game.Table.TableMinimum, Money::FromWhole(25));
    EXPECT_EQ(game.Table.TableMaximum, Money::FromWhole(1000));
    EXPECT_EQ(bettingPhases, 1);
}

TEST_F(TableDialogToolsTest, LimitRefusalsShowErrorBoxes) {
    game.Table.HandInProgress = true;
    Trigger(QStringLiteral("limits"));
    // Cleared before the tournament attempt, because a hand in progress is reported ahead of a
    // tournament.
    game.Table.HandInProgress = false;
    game.Player().TournamentMode = 0;
    Trigger(QStringLiteral("limits"));
    // Held by reference, so the box from the markers tool below shows up here without asking
    // again.
    const auto& boxes = services.Messages.ShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("You cannot change the limit while a hand is in progress."));
    EXPECT_EQ(boxes[1].text, QStringLiteral("You cannot change the limit during a tournament."));
    EXPECT_EQ(bettingPhases, 0);

    Trigger(QStringLiteral("markers"));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text, QStringLiteral("Sorry, you cannot buy markers during a tournament."));
}

TEST_F(TableDialogToolsTest, MarkersBorrowAndRepay) {
    // 200 plus two loans of 1000 less one repayment leaves 1200 in hand and 1000 owed. The betting
    // phase starts once for the whole dialog, not once per click.
    game.Table.Bankroll = Money::FromWhole(200);
    OnDialog<frmmarkers>([](frmmarkers& d) {
        d.BorrowButton()->click();
        d.BorrowButton()->click();
        d.PayOffButton()->click();
    });
    Trigger(QStringLiteral("markers"));
    EXPECT_EQ(game.Table.Bankroll, Money::FromWhole(1200));
    EXPECT_EQ(game.Table.MarkersOutstanding, Money::FromWhole(1000));
    EXPECT_EQ(bettingPhases, 1);
}

TEST_F(TableDialogToolsTest, KeyboardToolStoresTheKeys) {
    OnDialog<frmKeys>([](frmKeys& d) { d.Box(1)->setEditText(QStringLiteral("J")); });
    Trigger(QStringLiteral("keyboard"));
    EXPECT_EQ(game.Player().KeyMap.At(1), 'J');
}

// The relaunched program finds the data folder whatever its name: a UTF-8 name as the argument,
// another as its working folder.
TEST(Relaunch, TheNewProcessReachesTheDataFolder) {
    testing::TempFolder root;
    const std::filesystem::path script = root / "show.sh";
    // The script writes beside itself: first its physical working folder, then its arguments. The
    // first write truncates the file, so the second round cannot read the first one's result.
    std::ofstream(script) << "#!/bin/sh\npwd -P > \"$0.out\"\necho \"$@\" >> \"$0.out\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The first name is valid UTF-8 and can travel as an argument. The second is not, so it is
    // expected as the working folder with "--data ." as the argument.
    for (const std::string name : {"caf\xC3\xA9", "d\xE9j\xE0"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = root / name;
        std::filesystem::create_directory(folder);
        QProcess process;
        PrepareRelaunch(process, folder);
        // Set after PrepareRelaunch so that the script runs in place of the program, with the
        // prepared arguments and working folder.
        process.setProgram(QString::fromStdString(script.string()));
        process.start();
        ASSERT_TRUE(process.waitForFinished(10000));
        std::ifstream out(root / "show.sh.out", std::ios::binary);
        std::string where, arguments;
        std::getline(out, where);
        std::getline(out, arguments);
        const bool utf8 = name.starts_with("caf");
        EXPECT_EQ(arguments, utf8 ? "--data " + folder.string() : std::string("--data ."));
        if (!utf8) {
            // Compared in the native form, byte for byte, because this name has no valid UTF-8
            // text.
            EXPECT_EQ(where, folder.native());
        }
    }
}

}  // namespace
}  // namespace ovanta
