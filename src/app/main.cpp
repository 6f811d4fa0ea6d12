#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "base/FileLookup.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/EventLoopWaits.h"
#include "platform/ProgramFolder.h"
#include "platform/QtSoundOutput.h"
#include "platform/SingleInstance.h"
#include "shell/Game.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/StartupProbe.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"

namespace {

// Start-up failures go to the terminal as well, for runs without anyone watching the screen.
int Refuse(ovanta::MessageBox& messages, const std::string& text, int exitCode) {
    std::fprintf(stderr, "ovanta: %s\n", text.c_str());
    messages.Ask(QStringLiteral("Error"), QString::fromStdString(text), ovanta::MessageBox::Buttons::Ok,
                 ovanta::MessageBox::Icon::Critical);
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    ovanta::StartupProbe probe;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Casino Ovanta"));
    ovanta::MessageBox earlyMessages;

    const ovanta::CommandLine commandLine = ovanta::CommandLine::Parse(QApplication::arguments());
    if (!commandLine.Error().empty()) return Refuse(earlyMessages, commandLine.Error(), 2);

    ovanta::DataFolder dataFolder;
    const std::filesystem::path programFolder = ovanta::ProgramFolder::Locate();
    if (!dataFolder.Open(commandLine.DataFolder(), ovanta::ProgramFolder::StarterData(programFolder)))
        return Refuse(earlyMessages, dataFolder.LastError(), 1);

    ovanta::Game game;
    // The one scale of every wait of the run.
    ovanta::Speeds speeds;
    ovanta::Services services(game,
                              {dataFolder.Path(), programFolder, std::make_unique<ovanta::QtSoundOutput>(),
                               std::make_unique<ovanta::EventLoopWaits>(speeds)});

    // The player file stays open for the whole run.
    const ovanta::PlayerFileStatus opened =
        services.Players.Open(ovanta::ResolveFileNoCase(dataFolder.Path(), ovanta::PlayerFile::kFileName));
    if (!opened.Ok) return Refuse(services.Messages, opened.Message, 1);
    if (!opened.Message.empty()) services.Notices.ShowMessage(QString::fromStdString(opened.Message));

    ovanta::frmtable table;
    services.Messages.SetOwner(&table);
    ovanta::frmBlack backdrop(&table);
    QApplication::instance()->installEventFilter(&services.Balloons);
    QObject::connect(&table, &ovanta::frmtable::Unloading, &app, &QApplication::quit);

    ovanta::SingleInstance instance;
    ovanta::Startup::Settings settings;
    settings.DrillsOnly = commandLine.DrillsOnly();
    settings.JournalOnly = commandLine.JournalOnly();
    settings.Setup.ProgramFolder = programFolder;
    ovanta::Startup startup(game, services, table, backdrop, instance, settings, probe.Hooks(table));
    const ovanta::Startup::Outcome outcome = startup.Run();
    if (!outcome.Continue) return outcome.ExitCode;
    return QApplication::exec();
}
