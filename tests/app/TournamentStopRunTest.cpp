#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "Journey.h"
#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/FileLookup.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TournamentOwnOptions.h"
#include "play/TablePlay.h"
#include "round/BetAmounts.h"
#include "settings/frmenvopt.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "stats/frmNewTrip.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogTools.h"
#include "table_input/TableDialogs.h"

namespace ovanta {
namespace {

// The program as main() composes it; the restart is a stand-in that counts its calls, and the
// Settings dialogs shown are counted and closed.
struct StopRun : test::ComposedRun {
    StopRun(const std::filesystem::path& data, const std::filesystem::path& lock,
            const QString& user = QStringLiteral("Stop Test"))
        : ComposedRun(data, lock, user) {
        whole.program.DialogHooks().Relaunch = [this] {
            ++relaunches;
            return relaunchWorks;
        };
        settingsWatch.setInterval(10);
        QObject::connect(&settingsWatch, &QTimer::timeout, [this] {
            // Back in ordinary play the table asks how the new session starts: a new session.
            if (auto* trip = qobject_cast<frmNewTrip*>(QApplication::activeModalWidget())) {
                trip->StartSession();
                return;
            }
            auto* settings = qobject_cast<frmenvopt*>(QApplication::activeModalWidget());
            if (settings == nullptr || !settings->isVisible()) return;
            ++settingsShown;
            if (beforeOk) beforeOk(*settings);
            if (auto* ok = settings->findChild<QPushButton*>(QStringLiteral("cmdOptOK")); ok && settingsOk)
                ok->click();
            else
                settings->close();
        });
        settingsWatch.start();
    }
    // A fixed-hands tournament in its first round.
    void StartTournament() {
        PlayerRecord& p = game.Player();
        p.TournamentMode = 1;
        p.TournamentSettings.BuyIn = 600;
        p.RoundLength = 10;
        SetOption(p, Opt::LogAllHands, true);
        commands->SeatTournament();
        commands->SetupTournament();
        table.GoButton()->click();
    }
    // The Stop button, answered with button `answer` of the dialog.
    bool Stop(int answer) {
        bool shown = false;
        QTimer::singleShot(0, [answer, &shown] {
            frmstop* dialog = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        dialog = qobject_cast<frmstop*>(QApplication::activeModalWidget());
                        return dialog != nullptr && dialog->isVisible();
                    },
                    30000))
                return;
            shown = true;
            dialog->Answer(answer)->click();
        });
        table.StopButton()->click();
        return shown;
    }

    QTimer settingsWatch;
    int settingsShown = 0;
    bool settingsOk = false;                   // the Settings left by OK, else by the close box
    std::function<void(frmenvopt&)> beforeOk;  // what a person changes in the Settings first
    int relaunches = 0;
    bool relaunchWorks = true;
};

struct StopCase {
    int answer;
    bool relaunchWorks;
    int mode;         // TournamentMode afterwards
    int round;        // TournamentRound afterwards
    const char* go;   // the Go button's caption
    bool unloaded;    // the table closed (its ordinary unload)
    int settings;     // Settings dialogs shown
    int relaunches;   // restarts asked for
    bool playGoesOn;  // the notice that the restart failed
};

class TournamentStopRun : public test::ProgramTest, public ::testing::WithParamInterface<StopCase> {};

// The Stop button of a running tournament round, answered from the real dialog.
TEST_P(TournamentStopRun, EachAnswerActsOnTheTable) {
    const StopCase& c = GetParam();
    StopRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    run.StartTournament();
    PlayerRecord& p = run.game.Player();
    ASSERT_EQ(p.TournamentRound, 1);
    ASSERT_EQ(run.table.GoButton()->text(), QStringLiteral("Pause"));
    run.relaunchWorks = c.relaunchWorks;
    QSignalSpy unloads(&run.table, &frmtable::Unloading);

    ASSERT_TRUE(run.Stop(c.answer));
    EXPECT_EQ(p.TournamentMode, c.mode);
    EXPECT_EQ(p.TournamentRound, c.round);
    EXPECT_EQ(run.table.GoButton()->text(), QString::fromLatin1(c.go));
    EXPECT_EQ(unloads.count(), c.unloaded ? 1 : 0);
    EXPECT_EQ(run.settingsShown, c.settings);
    EXPECT_EQ(run.relaunches, c.relaunches);
    const auto& boxes = run.services.Messages.ShownBoxes();
    EXPECT_EQ(
        !boxes.empty() && boxes.back().text.startsWith(QStringLiteral("The program could not be started")),
        c.playGoesOn);
    if (c.answer == 0) {
        // Ordinary play again, with the player's own money, and names.dat knows it.
        EXPECT_EQ(run.game.Table.Bankroll, p.StartingMoney);
        PlayerRecord saved;
        ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
        EXPECT_EQ(saved.TournamentMode, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TournamentStopRun,
    ::testing::Values(
        // answer, restart works, mode, round, Go, unloaded, settings, restarts, failed-restart notice
        StopCase{0, true, 2, 0, "Pause", false, 0, 0, false},  // exit tournament mode
        StopCase{1, true, 1, 1, "Pause", true, 0, 0, false},   // exit the program: the table unloads
        StopCase{2, true, 1, 1, "Pause", false, 0, 0, false},  // a new tournament starts its round 1
        StopCase{3, true, 1, 0, "Start", false, 1, 0, false},  // Settings, then a new start
        StopCase{4, true, 1, 1, "Pause", true, 0, 1, false},   // the player screen: restart, unload
        StopCase{4, false, 1, 1, "Pause", false, 0, 1, true},  // a failed restart: play goes on
        StopCase{5, true, 1, 1, "Pause", false, 0, 0, false}));

class TournamentOwnOptions : public test::ProgramTest {
  protected:
    // The tournament has the dealer deal without waiting for bets; ordinary play, left by the Stop
    // button's `answer` (3 with the tournament switched off in the Settings), gives the player's
    // own choice back, in names.dat too.
    void LeaveBy(int answer) {
        StopRun run(m_data, m_lock);
        ASSERT_TRUE(run.StartTable());
        PlayerRecord& p = run.game.Player();
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        run.StartTournament();
        ASSERT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet));
        run.whole.program.DialogHooks().OpenSettings = [&p](StopTable& stop) {
            p.TournamentMode = 2;
            stop.TournamentMode = 2;
        };
        ASSERT_TRUE(run.Stop(answer));
        ASSERT_EQ(p.TournamentMode, 2);
        EXPECT_FALSE(GetOption(p, Opt::DealerDoesntWaitForBet));
        PlayerRecord saved;
        ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
        EXPECT_FALSE(GetOption(saved, Opt::DealerDoesntWaitForBet));
    }
};

TEST_F(TournamentOwnOptions, ExitTournamentModeGivesBackTheDealersWait) {
    LeaveBy(0);
}

TEST_F(TournamentOwnOptions, TheSettingsGiveBackTheDealersWait) {
    LeaveBy(3);
}

// tourown.dat damaged while the tournament holds the player's own options: cut at a record's end or
// emptied, the leave tells it once, keeps the file as it was, and what it lost comes back as a new
// player has it, not as the tournament set it; grown too large for its format, the file is moved
// aside unread and the player's own record, read at its place, is still given back.
TEST_F(TournamentOwnOptions, ADamagedHoldingFileIsToldAndWhatItHoldsGivenBack) {
    const struct {
        const char* what;
        std::uintmax_t size;  // the file cut or grown to this many bytes
    } cases[] = {
        {"cut at a record's end", TournamentOwnOptionsRecord::kSize},
        {"emptied", 0},
        {"too large", std::uintmax_t{2} << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(m_data))
            if (entry.path().filename().string().starts_with("tourown.dat"))
                std::filesystem::remove(entry.path());
        StopRun run(m_data, m_lock, QString::fromLatin1(c.what));  // a new player each time
        ASSERT_TRUE(run.StartTable());
        PlayerRecord& p = run.game.Player();
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        run.StartTournament();
        ASSERT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet));
        const std::filesystem::path file = ResolveFileNoCase(m_data, TournamentOwnOptionsRecord::kFileName);
        ASSERT_EQ(std::filesystem::file_size(file),
                  static_cast<std::uintmax_t>(run.game.PlayerNumber()) * TournamentOwnOptionsRecord::kSize);
        std::filesystem::resize_file(file, c.size);  // sparse when grown: nothing is written
        const std::size_t before = run.services.Messages.ShownBoxes().size();
        ASSERT_TRUE(run.Stop(0));
        EXPECT_FALSE(GetOption(p, Opt::DealerDoesntWaitForBet)) << "the tournament's dealer stayed";
        std::filesystem::path copy;
        for (const auto& entry : std::filesystem::directory_iterator(m_data))
            if (entry.path().filename().string().starts_with("tourown.dat.damaged-")) copy = entry.path();
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(std::filesystem::file_size(copy), c.size);
        const auto& shown = run.services.Messages.ShownBoxes();
        ASSERT_GT(shown.size(), before);
        EXPECT_EQ(
            std::count_if(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end(),
                          [&copy](const MessageBox::Shown& box) {
                              return box.text.contains(QString::fromStdString(copy.filename().string()));
                          }),
            1);
    }
}

// "Tournament Mode Off" chosen in the Settings from the table's menu.
TEST_F(TournamentOwnOptions, TournamentModeOffInTheSettingsGivesBackTheDealersWait) {
    StopRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& p = run.game.Player();
    SetOption(p, Opt::DealerDoesntWaitForBet, false);
    run.StartTournament();
    ASSERT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet));
    run.settingsOk = true;
    run.beforeOk = [](frmenvopt& settings) {
        if (auto* off = settings.findChild<QRadioButton*>(QStringLiteral("optc(2)"))) off->click();
    };
    emit run.table.Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("Settings"));
    ASSERT_EQ(run.settingsShown, 1);
    ASSERT_EQ(p.TournamentMode, 2);
    EXPECT_FALSE(GetOption(p, Opt::DealerDoesntWaitForBet));
}

using TournamentStopAfterAHand = test::ProgramTest;

// A hand played, then Stop and "Change Options & Restart": the button reads "Start" and starts the
// new tournament's first round with its chips.
TEST_F(TournamentStopAfterAHand, TheRestartedTournamentStarts) {
    StopRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& p = run.game.Player();
    run.StartTournament();
    TableModel& t = run.game.Table;
    QPushButton* go = run.table.GoButton();
    // Tens for everyone: every hand stands on twenty.
    test::StackNext(t, {10, 23, 36, 49, 11, 24, 37, 50, 12, 25, 38, 51, 13, 26, 39, 52});
    t.Bankroll -= SetBet(t.Bets, 2, t.UserSpots.First, Money::FromWhole(100));
    run.commands->DealOrContinue();
    ASSERT_TRUE(t.HandInProgress);
    EXPECT_FALSE(go->isEnabled()) << "the hand in play";
    run.whole.program.Play().Round().Play().Stand();
    ASSERT_FALSE(t.HandInProgress);
    EXPECT_TRUE(go->isEnabled()) << "between hands the tournament can be paused";

    run.settingsOk = true;
    ASSERT_TRUE(run.Stop(3));
    ASSERT_EQ(go->text(), QStringLiteral("Start"));
    EXPECT_EQ(test::TableShowsModel(run.game, run.services, test::CleanFelt(run.services.Surfaces)), "");
    ASSERT_TRUE(go->isEnabled());
    go->click();
    EXPECT_EQ(go->text(), QStringLiteral("Pause"));
    EXPECT_EQ(p.TournamentRound, 1);
    EXPECT_EQ(t.Bankroll, Money::FromWhole(600));
}

// Hands played, then Stop and "Exit Tournament Mode": ordinary play's betting is open and the
// bar's first two tools deal and rebet.
TEST_F(TournamentStopAfterAHand, OrdinaryPlayDealsFromTheBar) {
    StopRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    run.StartTournament();
    TableModel& t = run.game.Table;
    // Two hands: every hand stands on twenty, and the bet rides.
    t.Bankroll -= SetBet(t.Bets, 2, t.UserSpots.First, Money::FromWhole(100));
    for (int hand = 0; hand < 2; ++hand) {
        test::StackNext(t, {10, 23, 36, 49, 11, 24, 37, 50, 12, 25, 38, 51, 13, 26, 39, 52});
        run.commands->DealOrContinue();
        ASSERT_TRUE(t.HandInProgress);
        run.whole.program.Play().Round().Play().Stand();
        ASSERT_FALSE(t.HandInProgress);
    }

    ASSERT_TRUE(run.Stop(0));
    ASSERT_EQ(run.game.Player().TournamentMode, 2);
    for (const auto& [tool, caption] : {std::pair{"cmdhit", "&Deal"}, std::pair{"cmdstand", "&Rebet"}}) {
        QAction* action = run.table.Tools().Tool(QStringLiteral("Controls"), QString::fromLatin1(tool));
        ASSERT_NE(action, nullptr) << tool;
        EXPECT_TRUE(action->isEnabled()) << tool;
        EXPECT_EQ(action->text(), QString::fromLatin1(caption));
    }
}

using TournamentStopKey = test::ProgramTest;

// Stop's underlined letter: Alt+P at the table opens the Stop dialog between hands.
TEST_F(TournamentStopKey, AltPPressesStop) {
    StopRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    run.StartTournament();
    QPushButton* stop = run.table.StopButton();
    ASSERT_TRUE(stop->isVisible() && stop->isEnabled());
    run.table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&run.table));
    // The button's letter presses it a moment later: the dialog is answered from the event loop.
    bool shown = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        auto* dialog = qobject_cast<frmstop*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        shown = true;
        dialog->Answer(5)->click();  // back to the tournament
    });
    answer.start(10);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &run.table, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown; }, 5000)) << stop->text().toStdString();
    EXPECT_EQ(run.game.Player().TournamentMode, 1);
}

}  // namespace
}  // namespace ovanta
