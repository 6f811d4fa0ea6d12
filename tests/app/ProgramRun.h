#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "SetupWalk.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "helper/frmquick.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "program/Program.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/TableRound.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "shell/frmwho.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"

namespace ovanta::test {

// The program as main() composes it, on a test's data folder: message boxes answered, sounds
// recorded, the real waits unless a test hands in others, on the computer `machine`. `answer`
// drives User Setup once its player list is up; `choose` changes the choices (the start's settings,
// its hooks) before the program is made.
struct WholeProgram {
    using Answer = std::function<void(frmwho&)>;
    using Choose = std::function<void(ProgramChoices&)>;
    WholeProgram(const std::filesystem::path& data, const std::filesystem::path& lockFolder,
                 Answer firstAnswer = {}, std::unique_ptr<Waits> waits = nullptr, const Choose& choose = {},
                 const TestMachine& machine = {})
        : answer(std::move(firstAnswer)),
          instance(QString::fromStdString(lockFolder.string())),
          program(Choices(data, std::move(waits), choose, machine, this), instance),
          game(program.TheGame()),
          services(program.TheServices()),
          table(program.Table()) {
        EXPECT_TRUE(program.PlayersOpened().Ok);
    }
    bool Start() { return Start(answer).Continue; }
    // The start with `how` driving User Setup.
    Startup::Outcome Start(Answer how) {
        answer = std::move(how);
        const Startup::Outcome outcome = program.Start();
        if (outcome.Continue) CloseFirstWizard();
        return outcome;
    }
    // The table's first activation.
    void Activate() { table.Activate(); }
    // The dealer waits for the test's own deal: one dealing by himself when the betting time is up
    // raced the tests' bets and stacked cards on a busy machine. The timer the open betting phase
    // armed goes too: it deals at its first tick whatever the option says by then.
    void DealerWaitsForBets() {
        SetOption(game.Player(), Opt::DealerDoesntWaitForBet, false);
        program.Round().RefreshSettings();
        table.View().StopStepTimer();
    }
    // A new player's first activation of the table opens the Quick Start Wizard, whenever it comes
    // (a shown table is activated by the window system): a person closes it.
    void CloseFirstWizard() {
        auto* watch = new QTimer(&table);
        watch->setInterval(10);
        QObject::connect(watch, &QTimer::timeout, watch, [watch] {
            if (auto* wizard = qobject_cast<frmquick*>(QApplication::activeModalWidget())) {
                wizard->close();
                watch->deleteLater();
            }
        });
        // Emitted after the wizard has closed, or without one (a known player, a tournament).
        QObject::connect(&table, &frmtable::OpeningPlay, watch, [watch] { watch->deleteLater(); });
        watch->start();
    }
    RecordingSoundOutput& Sound() { return static_cast<RecordingSoundOutput&>(*services.Sound); }

    static ProgramChoices Choices(const std::filesystem::path& data, std::unique_ptr<Waits> waits,
                                  const Choose& choose, const TestMachine& machine, WholeProgram* run) {
        ProgramChoices choices;
        choices.DataFolder = data;
        choices.ProgramFolder = ProgramFolder::Locate();
        choices.Sound = std::make_unique<RecordingSoundOutput>();
        choices.TableWaits = std::move(waits);
        choices.AnsweredMessages = true;
        UseTestScreen(choices.Start, machine);
        choices.StartHooks = [run](StartupHooks& hooks, frmtable&) {
            // Looked at between events, never waited for: the helper's greeting runs its own
            // waits beside User Setup and must be able to end.
            hooks.SetupShown = [run](frmwho& who) {
                run->setupShown = true;
                auto* look = new QTimer(&who);
                look->setInterval(10);
                QObject::connect(look, &QTimer::timeout, &who, [look, &who, run] {
                    // A person answers once the greeting beside it has ended.
                    if (!who.isVisible() || who.CurrentPage() != 1 || run->services.TableWaits->Depth() > 0)
                        return;
                    look->stop();
                    look->deleteLater();
                    if (run->answer) run->answer(who);
                });
                look->start();
            };
        };
        if (choose) choose(choices);
        return choices;
    }

    Answer answer;
    bool setupShown = false;
    SingleInstance instance;
    Program program;
    Game& game;
    Services& services;
    frmtable& table;
};

// The composition with waits that end at once, for tests that check what a step does rather than
// its pace; the round, the play, the mouse and keys and the commands at hand.
struct ComposedRun {
    ComposedRun(const std::filesystem::path& data, const std::filesystem::path& lock, const QString& user,
                const WholeProgram::Choose& choose = {})
        : ComposedRun(
              data, lock, [user](frmwho& who) { WalkNewUser(who, user); }, choose) {}
    ComposedRun(const std::filesystem::path& data, const std::filesystem::path& lock,
                WholeProgram::Answer answer, const WholeProgram::Choose& choose = {})
        : whole(data, lock, std::move(answer), std::make_unique<ImmediateWaits>(), choose),
          game(whole.game),
          services(whole.services),
          table(whole.table),
          round(&whole.program.Round()),
          play(&whole.program.Play()),
          input(&whole.program.Input()),
          commands(&whole.program.Commands()) {}
    // User Setup walked and the table's first activation.
    bool StartTable() {
        if (!whole.Start()) return false;
        whole.Activate();
        return game.Table.GameStarted;
    }
    ImmediateWaits& Waits() { return static_cast<ImmediateWaits&>(*services.TableWaits); }

    WholeProgram whole;
    Game& game;
    Services& services;
    frmtable& table;
    TableRound* round;
    TablePlay* play;
    TableInput* input;
    TableCommands* commands;
};

// Runs `act` on the next modal window of type Dialog once it is up; a window that never comes fails.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act, bool* seen) {
    QTimer::singleShot(0, [act, seen] {
        Dialog* dialog = nullptr;
        const bool up = QTest::qWaitFor([&] {
            dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return dialog != nullptr && dialog->isVisible();
        });
        ASSERT_TRUE(up);
        *seen = true;
        act(*dialog);
    });
}

// A fresh data folder from the starter data, and a lock folder of its own.
class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() {
        DataFolder folder;
        EXPECT_TRUE(folder.Open(m_data, ProgramFolder::StarterData(ProgramFolder::Locate())))
            << folder.LastError();
        std::filesystem::create_directories(m_lock);
    }
    testing::TempFolder m_folder;
    std::filesystem::path m_data = m_folder / "data";
    std::filesystem::path m_lock = m_folder / "lock";
};

}  // namespace ovanta::test
