/*
 * Turns one start of the program into an exit code, in steps whose order matters. The command line
 * is settled before any window system exists; then the data folder is prepared, claimed by a
 * single-instance guard and only after that seeded and opened. The objects are locals of main that
 * refer to one another, so they are declared before their users and destroyed after them. Exit
 * code 0 covers help, version and a hand-over, 1 a refused start and 2 a bad command line;
 * otherwise the code comes from the start-up outcome or the event loop.
 */
#include <QApplication>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/QtPath.h"
#include "platform/SingleInstance.h"
#include "program/Program.h"
#include "shell/StartupProbe.h"

namespace {

// Start-up failures go to the terminal as well, for runs without anyone watching the screen.
int Refuse(ovanta::MessageBox& messages, const std::string& text, int exitCode) {
    // The terminal line goes out before the box is asked for, so the text is there whatever
    // becomes of the box.
    std::fprintf(stderr, "ovanta: %s\n", text.c_str());
    messages.Ask(QStringLiteral("Error"), QString::fromStdString(text), ovanta::MessageBox::Buttons::Ok,
                 ovanta::MessageBox::Icon::Critical);
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before any window system is needed: --help and --version work without a display and
    // touch no folder.
    const QStringList arguments = ovanta::CommandLine::FromMain(argc, argv);
    const ovanta::CommandLine commandLine = ovanta::CommandLine::ParseMain(argc, argv);
    const QString programName = arguments.isEmpty() ? QString() : arguments.front();
    switch (commandLine.RequestedAction()) {
        case ovanta::CommandLine::Action::Help:
            std::fputs(ovanta::CommandLine::Usage(programName).toLocal8Bit().constData(), stdout);
            return 0;
        case ovanta::CommandLine::Action::Version:
            std::fputs(
                ovanta::CommandLine::VersionText(QStringLiteral(OVANTA_VERSION)).toLocal8Bit().constData(),
                stdout);
            return 0;
        case ovanta::CommandLine::Action::Error:
            std::fprintf(stderr, "ovanta: %s\n\n%s", commandLine.Error().c_str(),
                         ovanta::CommandLine::Usage(programName).toLocal8Bit().constData());
            return 2;
        case ovanta::CommandLine::Action::Run:
            break;
    }

    ovanta::StartupProbe probe;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Casino Ovanta"));
    QApplication::setApplicationVersion(QStringLiteral(OVANTA_VERSION));
    ovanta::MessageBox earlyMessages;

    ovanta::DataFolder dataFolder;
    const std::filesystem::path programFolder = ovanta::ProgramFolder::Locate();
    // This has to come before the instance guard, which is keyed by the path that Prepare settles.
    if (!dataFolder.Prepare(commandLine.DataFolder()))
        return Refuse(earlyMessages, dataFolder.LastError(), 1);

    // One program per data folder: a second start hands over to the running one before it
    // copies or opens anything there.
    ovanta::SingleInstance instance(ovanta::QtPath(dataFolder.Path()));
    if (instance.Acquire() == ovanta::SingleInstance::Result::AlreadyRunning) {
        if (!instance.HandOver())
            std::fprintf(stderr, "ovanta: Casino Ovanta is already running on %s.\n",
                         dataFolder.Path().string().c_str());
        // A second start ends with 0 even when the hand-over fails; only the line on stderr tells
        // the difference.
        return 0;
    }
    if (!dataFolder.Seed(ovanta::ProgramFolder::StarterData(programFolder)))
        return Refuse(earlyMessages, dataFolder.LastError(), 1);

    ovanta::ProgramChoices choices;
    choices.DataFolder = dataFolder.Path();
    choices.ProgramFolder = programFolder;
    choices.Start.DrillsOnly = commandLine.DrillsOnly();
    choices.Start.JournalOnly = commandLine.JournalOnly();
    choices.Start.Setup.ProgramFolder = programFolder;
    // The hook keeps a reference to the probe, which is declared ahead of the program and so
    // outlives it.
    choices.StartHooks = [&probe](ovanta::StartupHooks& hooks, ovanta::frmtable& table) {
        hooks = probe.Hooks(table);
    };
    ovanta::Program program(std::move(choices), instance);
    // The program is already built here, so its own message service shows the failure. The check
    // comes before the table is fetched or any signal is connected.
    if (!program.PlayersOpened().Ok)
        return Refuse(program.TheServices().Messages, program.PlayersOpened().Message, 1);
    ovanta::frmtable& table = program.Table();
    QObject::connect(&table, &ovanta::frmtable::Unloading, &app, &QApplication::quit);
    instance.Listen();
    QObject::connect(&instance, &ovanta::SingleInstance::StartHandedOver, &table,
                     [&table] { ovanta::SingleInstance::BringToFront(&table); });
    const ovanta::Startup::Outcome outcome = program.Start();
    // A start that says not to continue leaves before the event loop runs, with the exit code it
    // chose.
    if (!outcome.Continue) return outcome.ExitCode;
    return QApplication::exec();
}
