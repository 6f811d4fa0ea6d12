/*
 * Runs start-up and the table on a temporary data folder to check two ways into the journal: the
 * table's tool and the journal-only start. JournalRun builds and wires the objects, Start answers
 * User Setup from a timer callback, and CloseJournalWhenShown shuts the journal from inside its
 * modal loop. Such a callback must be set up before the call that opens the window, because that
 * call returns only after the window has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/SetupWalk.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "game/Game.h"
#include "journal/JournalTools.h"
#include "journal/frmJournal.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

// The program's objects for one run, with the journal wired as the composition root wires it.
struct JournalRun {
    JournalRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : services(game, {data, ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                          std::make_unique<ImmediateWaits>()}),
          instance(QString::fromStdString(lock.string())) {
        services.Messages.InstallTestAnswers();
        EXPECT_TRUE(services.Players.Open(ResolveFileNoCase(data, PlayerFile::kFileName)).Ok);
        test::UseTestScreen(settings);
        ConnectTableTools(table, game, services);
        RegisterJournalTools(services.Tools);
    }
    Startup::Outcome Start(std::function<void(frmwho&)> answer) {
        StartupHooks hooks;
        hooks.SetupShown = [answer](frmwho& who) {
            // The timer fires once an event loop runs. With who as its context it is dropped if
            // the dialog is destroyed first, and answer is called only if page 1 comes up in time.
            QTimer::singleShot(0, &who, [&who, answer] {
                if (QTest::qWaitFor([&] { return who.CurrentPage() == 1; })) answer(who);
            });
        };
        hooks.RunJournal = [this] {
            // Looked up when the journal is about to open, so a test may set it at any time before
            // that.
            if (BeforeJournal) BeforeJournal();
            RunJournal(game, services, &table);
        };
        startup = std::make_unique<Startup>(game, services, table, backdrop, instance, settings, hooks);
        return startup->Run();
    }

    // The order of the members matters: services is built from game, and startup, which is given
    // the objects above it, is destroyed before them.
    Game game;
    Services services;
    frmtable table;
    frmBlack backdrop;
    SingleInstance instance;
    Startup::Settings settings;
    std::unique_ptr<Startup> startup;
    std::function<void()> BeforeJournal;
};

// Closes the journal once it is up; counts how often it was.
void CloseJournalWhenShown(int& shown) {
    // The callback runs after this function has returned and holds shown by reference, so the
    // counter must still exist then.
    QTimer::singleShot(0, [&shown] {
        frmJournal* journal = nullptr;
        if (QTest::qWaitFor(
                [&] { return (journal = qobject_cast<frmJournal*>(QApplication::activeModalWidget())); })) {
            ++shown;
            journal->OnTool(QStringLiteral("exit2"));
        }
    });
}

TEST(JournalStart, TheTableToolAndJrOpenTheJournal) {
    testing::TempFolder folder;
    const auto data = folder / "data";
    const auto lock = folder / "lock";
    DataFolder seeded;
    ASSERT_TRUE(seeded.Open(data, ProgramFolder::StarterData(ProgramFolder::Locate()))) << seeded.LastError();
    std::filesystem::create_directories(lock);
    int shown = 0;
    {
        // Has a scope of its own so that this run is destroyed before the second one uses the same
        // data and lock folders.
        JournalRun run(data, lock);
        ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Ann")); }).Continue);
        CloseJournalWhenShown(shown);
        emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ovjournal"));
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(run.table.isVisible());
    }
    EXPECT_TRUE(std::filesystem::exists(data / "jrn.mdb"));
    JournalRun run(data, lock);
    run.settings.JournalOnly = true;
    // Asked for when the journal opens: User Setup's own loop has ended by then.
    run.BeforeJournal = [&shown] { CloseJournalWhenShown(shown); };
    // Ann is in the player file since the first run, so a click on cmdPlay is enough.
    const Startup::Outcome outcome = run.Start([](frmwho& who) { test::Click(who, "cmdPlay"); });
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(outcome.Continue);
    EXPECT_EQ(outcome.ExitCode, 0);
}

}  // namespace
}  // namespace ovanta
